/*
 * Loads the printing library from the program folder and looks up its two entry points, DoPrint
 * and PrintReportOld. Each wrapper cuts the header and label texts to 255 characters and passes
 * them as C strings with the preview flag. A wrapper returns an empty optional when its entry
 * point is not set. PrintLib keeps one shared instance and tries loading it again on each call
 * until a load succeeds.
 */
#include "printlibrary.h"

#include "model/mylib.h"

#include "common/files.h"

#include <array>

namespace {
// What the printing library takes of one text.
constexpr std::size_t MaxTextLength = 255;

// substr with a count past the end keeps the whole text, so a 10-character text is unchanged and a
// 300-character one keeps its first 255.
std::string Cut(const std::string& text)
{
    return text.substr(0, MaxTextLength);
}
}  // namespace

bool TPrintLibrary::load(const std::string& programDir)
{
    doPrint_ = nullptr;
    printReportOld_ = nullptr;
    if (!lib_.open(zub::joinPath(programDir, FileName))) {
        error_ = lib_.error();
        return false;
    }
    doPrint_ = reinterpret_cast<DoPrintFn>(lib_.symbol("DoPrint"));
    printReportOld_ = reinterpret_cast<PrintReportOldFn>(lib_.symbol("PrintReportOld"));
    // The message names DoPrint when that lookup failed, else PrintReportOld; both pointers are
    // then cleared, so a half-found library leaves neither callable.
    if (!loaded()) {
        error_ = lib_.path() + " lacks its entry point " +
                 (doPrint_ ? "PrintReportOld" : "DoPrint");
        doPrint_ = nullptr;
        printReportOld_ = nullptr;
        return false;
    }
    error_.clear();
    return true;
}

std::optional<bool> TPrintLibrary::DoPrint(const std::string& folder,
                                           const TPrintHeaderTexts& t,
                                           const TSummaryLabels& labels, bool preview) const
{
    if (!doPrint_)
        return std::nullopt;
    // The array owns the cut copies, so the c_str pointers stay valid through the call; the folder
    // itself is passed uncut.
    const std::array<std::string, 14> s = {
        folder, Cut(t.ProjectLabel), Cut(t.ProjectText), Cut(t.JointLabel), Cut(t.JointText),
        Cut(t.PageLabel), Cut(labels.Elevation), Cut(labels.Section), Cut(labels.Detail),
        Cut(labels.Results), Cut(t.VersionText), Cut(t.UserName1), Cut(t.UserName2),
        Cut(t.ReportTitle)};
    return doPrint_(s[0].c_str(), s[1].c_str(), s[2].c_str(), s[3].c_str(), s[4].c_str(),
                    s[5].c_str(), s[6].c_str(), s[7].c_str(), s[8].c_str(), s[9].c_str(),
                    s[10].c_str(), s[11].c_str(), s[12].c_str(), s[13].c_str(), preview);
}

std::optional<bool> TPrintLibrary::PrintReportOld(const std::string& rtfFile,
                                                  const TPrintHeaderTexts& t,
                                                  bool preview) const
{
    if (!printReportOld_)
        return std::nullopt;
    const std::array<std::string, 10> s = {
        rtfFile, Cut(t.ProjectLabel), Cut(t.ProjectText), Cut(t.JointLabel), Cut(t.JointText),
        Cut(t.PageLabel), Cut(t.VersionText), Cut(t.UserName1), Cut(t.UserName2),
        Cut(t.ReportTitle)};
    return printReportOld_(s[0].c_str(), s[1].c_str(), s[2].c_str(), s[3].c_str(),
                           s[4].c_str(), s[5].c_str(), s[6].c_str(), s[7].c_str(),
                           s[8].c_str(), s[9].c_str(), preview);
}

TPrintLibrary* PrintLib()
{
    static TPrintLibrary library;
    // Each failed attempt shows the error again and returns null to the caller.
    if (!library.loaded() && !library.load(AppDir)) {
        ShowFixedMessage("The printing library cannot be loaded: " + library.error(),
                         TMsgDlgType::mtError);
        return nullptr;
    }
    return &library;
}
