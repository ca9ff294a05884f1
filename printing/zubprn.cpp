// The library's entry points: each copies its texts, builds its form, previews or
// prints it and frees it before returning. The library keeps nothing between calls.
#include "zubprn.h"

#include "frmprint.h"
#include "frmreprt.h"

#include "common/codepage.h"
#include "common/export.h"

#include <atomic>
#include <cstring>

namespace {

// A second call while one runs (a preview is modal and spins the event loop) is
// refused rather than raced.
std::atomic_flag Busy = ATOMIC_FLAG_INIT;

struct TCallGuard {
    bool entered = !Busy.test_and_set();
    ~TCallGuard()
    {
        if (entered)
            Busy.clear();
    }
};

QString Text(const char* bytes)
{
    QString text;
    if (!bytes)
        return text;
    const size_t n = std::strlen(bytes);
    text.reserve(static_cast<qsizetype>(n));
    for (size_t i = 0; i < n; ++i)
        text += QChar(zub::Win1252ToUnicode(static_cast<unsigned char>(bytes[i])));
    return text;
}

// The header and footer texts that both reports print, copied.
zubprint::TReportTexts Texts(const char* projectLabel, const char* projectText,
                             const char* jointLabel, const char* jointText,
                             const char* pageLabel, const char* versionText,
                             const char* userName1, const char* userName2,
                             const char* reportTitle)
{
    zubprint::TReportTexts texts;
    texts.projectLabel = Text(projectLabel);
    texts.projectText = Text(projectText);
    texts.jointLabel = Text(jointLabel);
    texts.jointText = Text(jointText);
    texts.pageLabel = Text(pageLabel);
    texts.versionText = Text(versionText);
    texts.userName1 = Text(userName1);
    texts.userName2 = Text(userName2);
    texts.reportTitle = Text(reportTitle);
    return texts;
}

std::string Path(const char* bytes)
{
    return bytes ? std::string(bytes) : std::string();
}

}  // namespace

ZUB_EXPORT bool DoPrint(const char* Folder, const char* ProjectLabel, const char* ProjectText,
                        const char* JointLabel, const char* JointText, const char* PageLabel,
                        const char* ElevationLabel, const char* SectionLabel,
                        const char* DetailLabel, const char* ResultsLabel,
                        const char* VersionText, const char* UserName1,
                        const char* UserName2, const char* ReportTitle, bool Preview)
{
    const TCallGuard guard;
    if (!guard.entered)
        return false;
    const zubprint::TReportTexts texts =
        Texts(ProjectLabel, ProjectText, JointLabel, JointText, PageLabel, VersionText,
              UserName1, UserName2, ReportTitle);
    zubprint::TSummaryLabels labels{Text(ElevationLabel), Text(SectionLabel),
                                    Text(DetailLabel), Text(ResultsLabel)};
    zubprint::TFrmPrint form(texts, labels);
    std::string error;
    if (!form.load(Path(Folder), error))
        return false;
    // The sheet goes where the user says: a printer or a PDF file.
    return zubprint::PreviewOrPrint(form, Preview, true);
}

ZUB_EXPORT bool PrintReportOld(const char* RtfFile, const char* ProjectLabel,
                               const char* ProjectText, const char* JointLabel,
                               const char* JointText, const char* PageLabel,
                               const char* VersionText, const char* UserName1,
                               const char* UserName2, const char* ReportTitle, bool Preview)
{
    const TCallGuard guard;
    if (!guard.entered)
        return false;
    const zubprint::TReportTexts texts =
        Texts(ProjectLabel, ProjectText, JointLabel, JointText, PageLabel, VersionText,
              UserName1, UserName2, ReportTitle);
    zubprint::TFrmReprt form(texts);
    if (!form.load(Path(RtfFile)))
        return false;
    // The report goes where the user says, as the summary sheet does: a printer or a
    // PDF file, so that a machine without a printer prints too.
    return zubprint::PreviewOrPrint(form, Preview, true);
}

ZUB_EXPORT int32_t TestFunc(int32_t A, int32_t B, int32_t C, char* S, int32_t SCapacity,
                            int32_t /*D*/)
{
    static constexpr char Appended[] = " - Zubprn";
    if (S && SCapacity > 0) {
        const size_t capacity = static_cast<size_t>(SCapacity);
        const size_t used = strnlen(S, capacity);
        if (used < capacity) {
            const size_t room = capacity - 1 - used;
            const size_t n = std::min(room, sizeof(Appended) - 1);
            std::memcpy(S + used, Appended, n);
            S[used + n] = '\0';
        }
    }
    // Wrapping sums as the 32-bit integers of the caller do, without overflow in C++.
    return static_cast<int32_t>(static_cast<uint32_t>(A) + static_cast<uint32_t>(B) +
                                static_cast<uint32_t>(C));
}
