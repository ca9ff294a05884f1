#include "loadreport.h"

#include "reportprint.h"
#include "calcio/rtfconvert.h"

#include "common/files.h"
#include "model/mylib.h"

bool LoadReportIntoTextControl(TReportDocument& tx, const std::string& folder,
                               const std::string& fileName, int level, int framing)
{
    OpenOutputLanguageFile();
    SetUpReportPage(tx, LoadPrintMargins());
    bool loaded = ConvertReportFile(folder, fileName, level, framing);
    if (loaded) {
        const std::string rtf = zub::findFileNoCase(folder, "calcnote1.rtf");
        loaded = tx.LoadRtf(QString::fromStdString(rtf));
        BuildReportHeaderFooter(tx);
    }
    CloseOutputLanguageFile();
    return loaded;
}
