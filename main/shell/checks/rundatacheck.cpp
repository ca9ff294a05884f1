#include "rundatacheck.h"

#include "chkdataplan.h"
#include "calcio/handedfile.h"
#include "frmchkdata.h"
#include "ui/globals.h"
#include "model/jointdata.h"
#include "model/mylib.h"
#include "model/project.h"
#include "model/userpaths.h"

int RunDataCheck(const TProject& project, TJointData& joint, const std::string& filter,
                 bool interactive, const TCheckInputs& inputs)
{
    TFrmChkData& window = FrmChkData();
    window.SetStoredLevel(-1);  // nothing shown yet

    // The report goes where the user works, never into the program directory.
    const std::string folder = WorkDir.empty() ? DefaultWorkDir() : WorkDir;
    TCheckInputs checked = inputs;
    checked.DesignCodeAssumed = project.DesignCodeAssumed();
    checked.Factors = CalculationFactors(project, joint.Framing == 2);
    // The joint another program handed over: what the start said of its file.
    if (!CallerName.empty())
        checked.HandedOver = HandedFile().SaidOf(joint.Joint_ID);
    const TCheckReport report =
        WriteCheckReport(joint, project.DesignCode(), filter, checked, folder);
    if (!report.Written) {
        // Never cleared for the calculation on a report nobody could read.
        LangMessageDlg(ApplicationTitle,
                       LangFormat("CheckData", "ReportNotWritten", {report.Path, report.Failure}),
                       TMsgDlgType::mtError, Buttons({mbOK}), 0, ProgramLanguageFilePath());
        return mrAbort;
    }

    const TCheckWindowPlan plan =
        PlanCheckWindow(report.Errors, report.Warnings, interactive, DevelopmentMode || ResearchMode);
    window.Folder = folder;
    window.Framing = joint.Framing;
    window.Prepare(plan);
    if (!plan.Show)
        return mrOk;
    return window.exec();
}
