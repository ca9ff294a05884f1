#include "protocolconvert.h"

#include "rtfconvert.h"

#include "model/mylib.h"

#include "common/callfiles.h"
#include "common/files.h"
#include "common/rtftext.h"
#include "common/numtext.h"

#include <algorithm>
#include <cerrno>
#include <vector>

int ProtoLevel = 1;

namespace {
constexpr const char* ProtocolFile = "protocol.out";
constexpr const char* ProtocolRtf = "protocol.rtf";
// Characters of a converted line kept after its level digit.
constexpr std::size_t MaxLineLength = 200;
constexpr std::string_view ParagraphEnd = "\\par ";
constexpr const char* MessageIndent = "   ";

std::string NoMessagesLine(const std::string& text)
{
    return "\\pard\\plain\\b " + text + "\n";
}
}  // namespace

std::string NoProtocolMessagesText(int level)
{
    // What the level holds, of which there is none: errors (1), errors and warnings
    // (2), every message (3).
    static const char* const keys[] = {"Empty1", "Empty2", "Empty3"};
    return LangText("Protocol", keys[std::clamp(level, 1, 3) - 1]);
}

std::string ProtocolToRtf(const std::string& bytes, int level)
{
    const std::vector<std::string> lines = zub::splitLines(bytes);
    TabDefinitions.clear();
    for (const std::string& line : lines)
        TabDefinitions += CollectTabDefs(line);

    std::string out = RtfDocumentHead(false);
    out += "\\deff2\\pard\\plain\\fs20\n";
    int written = 0;
    for (const std::string& raw : lines) {
        const std::string_view line = zub::trim(raw);
        const int lineLevel = !line.empty() && line[0] >= '0' && line[0] <= '9' ? line[0] - '0' : 0;
        if (lineLevel < 1 || lineLevel > level)
            continue;
        // Every message stands at one indent, three blanks after its level, however
        // many blanks its writer put there.
        std::string_view text = line.substr(1);
        while (!text.empty() && text.front() == ' ')
            text.remove_prefix(1);
        // The libraries write their numbers with "."; the user reads them as the screen
        // shows numbers ("erf. a = 8,87 mm" on a German one).
        const std::string message = std::string(1, line[0]) + MessageIndent + WithScreenSeparator(text);
        std::string rtf = BlankMarkupToRtf(message).substr(1, MaxLineLength);
        // A message cut short keeps its own paragraph: the next one never runs into it.
        if (!rtf.ends_with(ParagraphEnd))
            rtf += std::string(ParagraphEnd);
        out += rtf + "\n";
        ++written;
    }
    if (written == 0)
        out += NoMessagesLine(NoProtocolMessagesText(level));
    out += "}\n";
    return out;
}

std::string ProtocolAsRtf(const std::string& folder, int level)
{
    std::string bytes;
    bool absent = false;
    const std::string problem = zub::readCallFileIn(folder, ProtocolFile, bytes, &absent);
    if (problem.empty())
        return ProtocolToRtf(bytes, level);
    // No protocol: the calculation had nothing to report. What stands in its place and
    // cannot be read is said, never taken for a protocol without messages.
    TabDefinitions.clear();
    return RtfDocumentHead(false) + "\\deff2\\pard\\plain\\fs20\n" +
           NoMessagesLine(absent ? NoProtocolMessagesText(3) : zub::markupEscaped(problem)) + "}\n";
}

bool ConvertProtocol(const std::string& folder, int level)
{
    const std::string out = ProtocolAsRtf(folder, level);
    if (!zub::writeOwnFile(zub::pathForNewFile(folder, ProtocolRtf), out)) {
        // The write's own failure is the one to tell, not that of the clean-up.
        const int error = errno;
        zub::removeFileNoCase(folder, ProtocolRtf);
        errno = error;
        return false;
    }
    return true;
}
