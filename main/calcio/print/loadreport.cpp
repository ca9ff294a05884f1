#include "loadreport.h"

#include "reportprint.h"
#include "calcio/rtfconvert.h"

#include "common/files.h"
#include "model/mylib.h"
#include "ui/globals.h"

bool LoadReportIntoTextControl(TReportDocument& tx, const std::string& folder,
                               const std::string& fileName, int level, int framing)
{
    OpenOutputLanguageFile();
    SetUpReportPage(tx, LoadPrintMargins());
    // Made in memory: what shows or prints needs no room on the disk, so a full disk
    // never leaves a window empty. The developer still gets the file to look at.
    const std::optional<std::string> rtf = ReportFileToRtf(folder, fileName, level, framing);
    if (rtf) {
        tx.LoadRtfText(*rtf);
        BuildReportHeaderFooter(tx);
        if (DevelopmentMode || ResearchMode)
            zub::writeOwnFile(zub::pathForNewFile(folder, "calcnote1.rtf"), *rtf);
    }
    CloseOutputLanguageFile();
    return rtf.has_value();
}
