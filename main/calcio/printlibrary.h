// The printing library "libZubprn.so", loaded at run time from the program directory
// as the calculation libraries are: the summary sheet (`DoPrint`) and the text
// reports (`PrintReportOld`) are laid out and printed by it.
#pragma once

#include "common/calclibs.h"

#include <optional>
#include <string>

/// The texts of a printout's running header and footer, as Windows-1252 bytes.
struct TPrintHeaderTexts {
    std::string ProjectLabel, ProjectText;
    std::string JointLabel, JointText;
    std::string PageLabel;
    std::string VersionText;
    std::string UserName1, UserName2;
    std::string ReportTitle;
};

/// The captions of the summary sheet's drawings and its results block.
struct TSummaryLabels {
    std::string Elevation, Section, Detail, Results;
};

class TPrintLibrary {
public:
    static constexpr const char* FileName = "libZubprn.so";

    /// Loads the library of `programDir` and binds its exports; false, with the reason
    /// in `error()`, when the file is missing or lacks an export.
    bool load(const std::string& programDir);
    bool loaded() const { return doPrint_ && printReportOld_; }
    const std::string& error() const { return error_; }

    /// The summary sheet of the files in `folder`; nothing when the library is not
    /// loaded. Each text is cut to 255 characters.
    std::optional<bool> DoPrint(const std::string& folder, const TPrintHeaderTexts& texts,
                                const TSummaryLabels& labels, bool preview) const;
    /// A text report whose body is the RTF file `rtfFile`; nothing when not loaded.
    std::optional<bool> PrintReportOld(const std::string& rtfFile,
                                       const TPrintHeaderTexts& texts, bool preview) const;

private:
    using DoPrintFn = bool (*)(const char*, const char*, const char*, const char*,
                               const char*, const char*, const char*, const char*,
                               const char*, const char*, const char*, const char*,
                               const char*, const char*, bool);
    using PrintReportOldFn = bool (*)(const char*, const char*, const char*, const char*,
                                      const char*, const char*, const char*, const char*,
                                      const char*, const char*, bool);
    zub::LoadedLibrary lib_;
    DoPrintFn doPrint_ = nullptr;
    PrintReportOldFn printReportOld_ = nullptr;
    std::string error_;
};

/// The program's printing library, loaded from `AppDir` on first use (and again
/// after a failed load). A failed load is shown once per use as an error message.
TPrintLibrary* PrintLib();
