// "MN.DAT": the data file of the interaction pass, the caller's data file asking for
// the positive moment and the iterative method (record 16 = 1).
#include "engine/datacopy.h"
#include "engine/steps.h"

#include "common/numtext.h"

namespace zub::moment {

// Copies the caller's data file into "MN.DAT" in `workdir`, line by line. Lines starting with '*'
// pass through, and moment-sign lines among them get sign 1. Blank lines become empty lines, and
// numbered records are rewritten. A line that parses as none of these ends the copy through
// `badSourceLine`, and nothing is written.
void mndata(const std::string& path, const std::string& workdir, std::int32_t& flag)
{
    std::vector<std::string> source;
    if (!readSourceLines(path, source, flag))
        return;
    constexpr const char* kIterative = "iterative procedure";
    std::vector<std::string> out;
    bool iterativeMet = false;
    for (std::size_t i = 0; i < source.size(); ++i) {
        const std::string& line = source[i];
        if (!line.empty() && line.front() == '*') {
            out.push_back(isMomentSignLine(line) ? withMomentSign(line, 1) : line);
            continue;
        }
        if (line.find_first_not_of(' ') == std::string::npos) {
            out.emplace_back();
            continue;
        }
        if (givesNoRecord(line)) {
            out.push_back(line);
            continue;
        }
        const auto l = parseNumberedLine(line);
        if (!l) {
            badSourceLine(path, i + 1, line, flag);
            return;
        }
        // Record 16 always becomes 1, 1 with the iterative comment, whatever values the file gave.
        if (l->record == 16) {
            out.push_back(rewrittenLine(16, 1.0, 1.0, kIterative));
            iterativeMet = true;
        } else {
            out.push_back(rewrittenLine(l->record, l->first, l->second, l->comment));
        }
    }
    // Without a record 16 in the file, one is appended so the pass still asks for the iterative
    // method.
    if (!iterativeMet)
        out.push_back(formatIntField(16, 4) + " " + formatIntField(1, 9) + " " + formatIntField(1, 9)
                      + "   " + kIterative);
    writeCopy(workdir, "MN.DAT", out, flag);
}

}  // namespace zub::moment
