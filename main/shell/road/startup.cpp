#include "startup.h"

#include "drawing/drawslots.h"

#include "exampleproject.h"
#include "startproject.h"

#include "shell/projman/projectops.h"

#include "calcio/windows/frmcalc.h"
#include "shell/mainwin/frmmain.h"
#include "ui/globals.h"
#include "ui/screenlanguage.h"
#include "ui/settings.h"
#include "ui/wheelrule.h"
#include "shell/mainwin/startwindows.h"

#include "drawing/colourprofiles.h"
#include "model/datmodul.h"
#include "calcio/handedfile.h"
#include "calcio/handover.h"
#include "calcio/interfacefile.h"
#include "calcio/interfacewriter.h"
#include "model/jointdata.h"
#include "model/jointtable.h"
#include "model/mylib.h"
#include "calcio/printlibrary.h"
#include "model/project.h"
#include "model/settingsfile.h"
#include "calcio/protocolconvert.h"
#include "calcio/runcalculation.h"
#include "model/table.h"
#include "model/userpaths.h"
#include "model/wintext.h"

#include "common/callfiles.h"
#include "common/codepage.h"
#include "common/files.h"
#include "common/momentfile.h"
#include "common/numtext.h"

#include <QApplication>
#include <QLabel>

#include <sys/stat.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

QString fromLocal(const std::string& text)
{
    return QString::fromLocal8Bit(text.c_str());
}

std::string welcomeText(const char* key)
{
    return LangText("Welcome", key);
}

// The drawings take the colour profile that the settings name (the one saved last in
// the drawing window), before any window that draws is made.
void useSettingsColours()
{
    const TSettingsValues& s = Settings();
    ColourProfile = s.colourProfile;
    for (std::size_t i = 0; i < s.profileR.size(); ++i) {
        ColourR[i] = s.profileR[i];
        ColourG[i] = s.profileG[i];
        ColourB[i] = s.profileB[i];
        ColourI[i] = s.profileI[i];
    }
}

}  // namespace

TStartUp::TStartUp(std::vector<std::string> args)
    : args_(std::move(args)),
      // The two joints live from before the first window until the program ends.
      current_(std::make_unique<TJointData>()),
      working_(std::make_unique<TJointData>())
{
}

TStartUp::~TStartUp()
{
    // The main window holds the joints; it goes first, and the drawings let go of them.
    main_.reset();
    ElementListJoint = nullptr;
    if (calc_)
        SetCalcDisplay(nullptr);
}

void TStartUp::splash(const std::string& text)
{
    // The progress texts are the language file's and the tables' names: Windows-1252.
    if (!splash_) {
        splashTexts_.push_back(FromWin1252(text).toStdString());
        return;
    }
    splash_->LbInfo->setText(FromWin1252(text));
    splashTexts_.push_back(splash_->LbInfo->text().toStdString());
    splashLogos_.push_back(splash_->ImageLogo->pixmap().toImage());
    splash_->repaint();
}

bool TStartUp::Run()
{
    // A start begins from the program's defaults, whatever a start before left.
    ProgramTitle = "Zub";
    CallerName.clear();
    CallerFile.clear();
    DevelopmentMode = ResearchMode = false;
    ApplicationTitle = ProgramTitle;
    state_ = TStartState();
    // The disclaimer stores its language in the settings; a first start that ends at the
    // welcome dialog takes that file away again.
    settingsExisted_ = std::filesystem::exists(SettingsFilePath());
    // The wheel changes a list or a number only where the keyboard is, in every window.
    InstallWheelRule();

    if (!DisclaimerAgreed(args_)) {
        TFormStartUpTalveno disclaimer;
        if (disclaimer.exec() != QDialog::Accepted)
            return false;
    }

    // The program does not start without its libraries; the message names the missing one.
    std::string error;
    if (!LoadCalculationLibraries(AppDir, error)) {
        ShowFixedMessage(error, TMsgDlgType::mtError);
        return false;
    }
    if (!PrintLib())
        return false;

    splash_ = std::make_unique<TFrmStartUp>();
    splash_->LbRelease->setText(fromLocal("Zub " + VersionText));
    splash_->show();
    splash("Initializing...");

    const bool started = startUpInitialise();
    splash_.reset();
    if (!started)
        main_.reset();
    return started;
}

bool TStartUp::startUpInitialise()
{
    // 1., 2. A first start asks for the program language; cancelled, the program ends.
    if (!std::filesystem::exists(SettingsFilePath()) && !welcomeAccepted())
        return false;

    // 3. The settings; a file without a program language asks once more.
    splash("Reading ZUB.INI...");
    ReadSettingsFile();
    if (Settings().programLanguage.empty()) {
        if (!welcomeAccepted())
            return false;
        // A settings file that this run does not read took nothing: the language chosen
        // and a first start's example project stay as the dialog set them, for this run
        // (and what the start found there is not said again).
        if (SettingsFileKept())
            ReadSettingsFile(/*again=*/true);
    }
    useSettingsColours();

    // 4. The command line, on top of the settings.
    state_.workDir = WorkDir;
    state_.selectedProject = Settings().selectedProject;
    state_.selectedJoint = Settings().selectedJoint;
    const TStartState ordinary = state_;
    for (const TCommandLineMessage& m : EvaluateCommandLine(args_, state_)) {
        TMessageDialog d = CreateLangMessageDialog(ProgramLanguageFilePath(), m.caption, m.text,
                                                   TMsgDlgType::mtError, Buttons({mbOK}));
        d.fixedLines = m.fixedLines;
        d.utf8 = m.utf8;
        MessageDialog(d);
    }
    WorkDir = state_.workDir;
    ProgramTitle = state_.programTitle;
    CallerName = state_.callerName;
    DevelopmentMode = state_.development;
    ResearchMode = state_.research;
    if (state_.InterfaceMode()) {
        CallerFile = state_.callerFile;
        InterfaceFileName = std::filesystem::path(CallerFile).filename().string();
        // Kept as handed over; it goes back only once its joint is taken in.
        HandedFile().HandOver(CallerFile);
    }

    // 5. The main window, its panes bound to the settings' layout.
    main_ = std::make_unique<TFrmMain>();
    main_->SetJoints(current_.get(), working_.get());
    if (!calc_) {
        calc_ = std::make_unique<TFrmCalc>();
        SetCalcDisplay(calc_.get());
    }

    // 6. The library tables.
    splash(welcomeText("OpenDb") + "...");
    DM().OpenLibraryTables(AppDir, [this](const std::string& name) {
        splash(welcomeText("OpenDb") + "..." + name);
    });

    // Interface mode: a file the libraries refuse, or that the program cannot take in at
    // all, is refused before anything is made in the caller's folder; the start then goes
    // on as an ordinary one, as after a "/F-" file of neither form.
    if (state_.InterfaceMode())
        if (const std::string refused = handoverRefusal(); !refused.empty()) {
            LangMessageDlg(ProgramTitle, refused, TMsgDlgType::mtError, Buttons({mbOK}), 0, ProgramLanguageFilePath());
            endInterfaceMode(ordinary);
        }

    // 7. Interface mode: the caller's project made when it is missing.
    if (state_.InterfaceMode()) {
        const std::string problem = CreateInterfaceProject(WorkDir, state_.selectedProject,
                                                           CallerFile, state_.form);
        if (!problem.empty())
            LangMessageDlg(ProgramTitle, problem, TMsgDlgType::mtError, Buttons({mbOK}), 0,
                           ProgramLanguageFilePath());
    }

    // A first start, one whose settings name no project (none there yet, none read, or
    // only what stands for none), opens the example project, put into the working
    // directory unless a project of its name is there.
    if (!state_.InterfaceMode() && !Settings().projectNamed && state_.selectedProject.empty())
        installExampleProject();

    // 8. The start project and its joint.
    bool jointOpen = OpenStartProject(state_, [this](const std::string& t) { splash(t); });

    // 9. Done.
    splash(welcomeText("OpenDb") + "..." + welcomeText("Done"));
    ProtoLevel = 1;

    // 12. The screen language.
    ApplyScreenLanguage(ProgramLanguageFilePath());

    // 13. The modes in the title.
    ProgramTitle = state_.FinalTitle();
    ApplicationTitle = ProgramTitle;

    // 14. The current joint. A record that cannot be read (a column gone, text in a
    // number) is reported with what could not be read; the program opens on the project
    // without a current joint and leaves the table as it is, so the user can mend or
    // delete the joint. The settings keep naming it, so that the next start reports it
    // again, until another joint is chosen.
    try {
        LoadJointFromTable(DM().Joint, *current_);
    } catch (const std::exception& e) {
        // Said with what the engineer can do: a column gone makes every joint of the
        // table unreadable, a value one joint only.
        const auto* column = dynamic_cast<const EFieldNotFound*>(&e);
        ShowFixedMessage(column ? LangFormat("Welcome", "TableColumnMissing",
                                             {Project().CurrentJoint(), Project().JointTableFile(),
                                              column->Field()})
                                : LangFormat("Welcome", "JointUnreadable",
                                             {Project().CurrentJoint(), std::string(e.what())}),
                         TMsgDlgType::mtError);
        main_->KeepUnreadableJoint(Project().CurrentJoint());
        DM().Joint.Close();
        Project().SetCurrentJoint("");
        jointOpen = false;
    }
    main_->ClearResultDisplay();

    // 15. Interface mode: the caller's joint taken in and opened in the input form. The
    // start is done: the splash goes before the form, which stays open until the user
    // closes it.
    if (state_.InterfaceMode() && jointOpen) {
        splash_.reset();
        openInterfaceJoint();
    }
    main_->RefreshMainWindow();
    return true;
}

bool TStartUp::welcomeAccepted()
{
    // The dialog speaks the language chosen in it.
    if (ProgramLanguageCode().empty())
        SetProgramLanguage("UK");
    // The dialog stands alone: the splash behind it showed as a strip beside it.
    if (splash_)
        splash_->hide();
    const int chosen = ShowWelcomeDialog();
    if (splash_)
        splash_->show();
    if (chosen != mrYes) {
        // Only a file that this start made, and that is still a plain file.
        if (!settingsExisted_)
            zub::removeOwnFile(SettingsFilePath(), zub::soleFileAt(SettingsFilePath()));
        return false;
    }
    // The splash came up before the language was chosen, with the default logo.
    if (splash_)
        splash_->ShowSettingsLogo();
    return true;
}

void TStartUp::installExampleProject()
{
    const std::string workDir = WorkDir;
    const std::string problem = InstallExampleProject(AppDir, workDir);
    if (!problem.empty()) {
        ShowFixedMessage(problem, TMsgDlgType::mtWarning);
        return;
    }
    if (std::filesystem::exists(ProjectFilePath(workDir, ExampleProjectName)) &&
        std::filesystem::exists(JointTablePath(workDir, ExampleProjectName))) {
        // Taken at once too: a settings file that this run does not write keeps nothing.
        Settings().selectedProject = state_.selectedProject = ExampleProjectName;
        Settings().selectedJoint = state_.selectedJoint = ExampleStartJoint;
        WriteSetting("Program", "Project", ExampleProjectName);
        WriteSetting("Program", "Joint", ExampleStartJoint);
    }
}

void TStartUp::openInterfaceJoint()
{
    TTable& table = DM().Joint;
    bool imported = false, reported = false;
    std::vector<std::string> notes;
    try {
        // What the libraries refuse was refused before the project was made.
        if (state_.form == TInterfaceForm::Simple) {
            current_->SetFraming(1);
            imported = ImportSimpleInterfaceFile(*current_, CallerFile, &table, &notes);
        } else {
            current_->SetFraming(2);
            // A joint of flange cleats was refused before the project was made.
            table.Edit();
            imported = ImportMomentInterfaceFile(CallerFile, *current_, table);
        }
        if (table.State() == TTableState::Edit || table.State() == TTableState::Insert)
            table.Post();
    } catch (const std::exception& e) {
        // The message names the value that could not be taken: one box says it all.
        table.Cancel();
        ShowFixedMessage(e.what(), TMsgDlgType::mtError);
        reported = true;
    }
    if (!imported && !reported)
        LangMessageDlg(ProgramTitle,
                       "COMMAND LINE ERROR: Invalid input file:\r\nFormat error in '" +
                           zub::PathAsText(CallerFile) + "'",
                       TMsgDlgType::mtError, Buttons({mbOK}), 0, ProgramLanguageFilePath());
    if (imported) {
        HandedFile().Take();
        // What the file said twice in two ways, and what the joint keeps: in one box.
        if (!notes.empty()) {
            std::string text;
            for (const std::string& n : notes)
                text += (text.empty() ? "" : "\r\n\r\n") + n;
            LangMessageDlg(ProgramTitle, text, TMsgDlgType::mtWarning, Buttons({mbOK}), 0,
                           ProgramLanguageFilePath());
        }
    }
    LoadJointFromTable(table, *current_);
    if (imported && state_.form == TInterfaceForm::Moment)
        keepCallerFileWhereNotHeld();
    if (imported && state_.form == TInterfaceForm::Simple)
        keepSimpleFileWhereNotHeld();
    // A file that will not be written back is said now, before the user edits the joint.
    if (HandedFile().Taken())
        if (const std::string notice = CallerFileNotice(CallerFile, CallerName); !notice.empty()) {
            LangMessageDlg(ProgramTitle, notice, TMsgDlgType::mtWarning, Buttons({mbOK}), 0, ProgramLanguageFilePath());
            HandedFile().Said(current_->Joint_ID, {notice});
        }
    main_->ClearResultDisplay();
    main_->DoView3Execute();
    main_->ShowInputForm();
}

std::string TStartUp::handoverRefusal() const
{
    // The caller's folder is the working folder: a file there under a name that a
    // calculation writes anew (by any of its names) would be replaced by the first
    // Calculate, and an older spelling of it removed.
    if (const std::string name = zub::writtenAnewAs(CallerFile, WorkDir, zub::WrittenBy::Program); !name.empty())
        return LangFormat("Interface", "CallerFileWrittenAnew", {zub::PathAsText(CallerFile), name});
    // Nor may it stand where the project it names keeps its project file or joint table:
    // the start would take it for one of them, make the other beside it and then fail
    // to open the project, leaving a project file of its own in the caller's folder.
    if (const std::string name = projectFileAt(CallerFile); !name.empty()) {
        const std::string& project = state_.selectedProject;
        return LangFormat("Interface", "CallerFileIsProjectFile",
                          {zub::PathAsText(CallerFile), zub::PathAsText(name), project, project, project});
    }
    if (state_.form == TInterfaceForm::Moment) {
        const std::string why = MomentFileRefusalText(CallerFile, HandedFile().Text());
        if (!why.empty())
            return LangFormat("Interface", "MomentRefused", {zub::PathAsText(CallerFile), why});
        // A joint of flange cleats, which the program neither holds nor calculates, is
        // refused as the library's refusals are: nothing of it is made.
        const zub::momentfile::DataFile file(HandedFile().Text());
        if (!GivesFlangeCleats(file))
            return {};
        std::string records;
        int count = 0;
        for (int n : {6, 7})
            if (file.Code(n) != 0)
                records += (records.empty() ? "" : ", ") + std::to_string(n), ++count;
        return LangFormat("Interface", "FlangeCleats",
                          {zub::PathAsText(CallerFile),
                           LangFormat("Interface", count > 1 ? "RecordNumbers" : "RecordNumber", {records})});
    }
    if (const std::string why = SimpleFileRefusal(CallerFile, HandedFile().Text()); !why.empty())
        return LangFormat("Interface", "SimpleRefused", {zub::PathAsText(CallerFile), why});
    // What the program cannot take in at all (a bolt group beyond its grid, an angle its
    // library lacks): tried on a joint of no table, so that nothing is stored.
    try {
        TJointData probe;
        probe.SetFraming(1);
        ImportSimpleInterfaceFile(probe, CallerFile, nullptr);
    } catch (const std::exception& e) {
        return e.what();
    }
    return {};
}

std::string TStartUp::projectFileAt(const std::string& path) const
{
    struct stat given{};
    if (::stat(path.c_str(), &given) != 0)
        return {};
    // Both spellings of each name: the one this version writes, and the code page's of
    // an earlier version, which the start would open as well.
    const std::string& name = state_.selectedProject;
    for (const char* extension : {".zpf", ".zdf"})
        for (const std::string& file : {WorkDir + zub::Win1252AsUtf8(name) + extension, WorkDir + name + extension}) {
            struct stat st{};
            if (::stat(file.c_str(), &st) == 0 && st.st_dev == given.st_dev && st.st_ino == given.st_ino)
                return std::filesystem::path(file).filename().string();
        }
    return {};
}

void TStartUp::endInterfaceMode(const TStartState& ordinary)
{
    state_.callerName.clear();
    state_.callerFile.clear();
    state_.form = TInterfaceForm::None;
    state_.workDir = ordinary.workDir;
    state_.selectedProject = ordinary.selectedProject;
    state_.selectedJoint = ordinary.selectedJoint;
    WorkDir = state_.workDir;
    CallerName.clear();
    CallerFile.clear();
    InterfaceFileName = "Input.dat";
    HandedFile().Clear();
}

void TStartUp::keepSimpleFileWhereNotHeld()
{
    // The joint as the program writes it, read as the library reads it, against the
    // caller's file: what differs is what the program could not hold.
    const TSimpleHold hold = HoldSimpleFile(DM().Joint, *current_);
    if (!hold.callersOwn.empty()) {
        std::string list;
        for (const std::string& item : hold.callersOwn)
            list += "\r\n" + item;
        LangMessageDlg(ProgramTitle, LangFormat("Interface", "CallersPlacesKept", {list, CallerName}),
                       TMsgDlgType::mtInformation, Buttons({mbOK}), 0, ProgramLanguageFilePath());
        HandedFile().Said(current_->Joint_ID, hold.callersOwn);
    }
    const std::vector<std::string>& lost = hold.notHeld;
    if (lost.empty())
        return;
    std::string list;
    for (const std::string& item : lost)
        list += "\r\n" + item;
    const std::string why = LangFormat("Interface", "NotHeldSimple", {list});
    HandedFile().Keep(why);
    HandedFile().Said(current_->Joint_ID, lost);
    LangMessageDlg(ProgramTitle, why + "\r\n" + LangFormat("Interface", "CallerFileKept", {CallerName}),
                   TMsgDlgType::mtWarning, Buttons({mbOK}), 0, ProgramLanguageFilePath());
}

void TStartUp::keepCallerFileWhereNotHeld()
{
    // What the file gives that the library calculates nothing with (a key given twice,
    // forces of a moment sign the file leaves out): said, the file goes back all the same.
    const std::vector<std::string> unusedLines =
        MomentUnusedLines(HandedFile().Text(), DM().Joint.Active() && DM().Joint.FieldByName("flag_force").AsBoolean());
    std::string unused;
    for (const std::string& line : unusedLines)
        unused += (unused.empty() ? "" : "\r\n") + line;
    // The joint as it would go back: what it gives differently from the caller's file
    // is what the program could not hold, and the file is then never written over.
    std::string problem, written;
    const std::vector<TMomentNotHeld> lost =
        MomentFileNotKept(DM().Joint, *current_, HandedFile().Text(), problem, &written);
    if (problem.empty() && lost.empty()) {
        // What goes back is what the joint changes from here on.
        HandedFile().TakenAs(written);
        HandedFile().Said(current_->Joint_ID, unusedLines);
        if (!unused.empty())
            LangMessageDlg(ProgramTitle, LangFormat("Interface", "NotUsed", {zub::PathAsText(CallerFile), unused}),
                           TMsgDlgType::mtWarning, Buttons({mbOK}), 0, ProgramLanguageFilePath());
        return;
    }
    // Each value in words, where it stands, and what the form calculates with instead;
    // and the results the library gives otherwise from the caller's file.
    const std::vector<std::string> notHeld = problem.empty() ? MomentNotHeldLines(lost, written)
                                                             : std::vector<std::string>{problem};
    std::string list;
    for (const std::string& line : notHeld)
        list += "\r\n" + line;
    const std::string why = problem.empty() ? LangFormat("Interface", "NotHeld", {list}) : problem;
    std::vector<std::string> where;
    for (const TMomentNotHeld& v : lost)
        where.push_back(v.where);
    HandedFile().Keep(why, std::move(where));
    HandedFile().Said(current_->Joint_ID, notHeld);
    HandedFile().Said(current_->Joint_ID, unusedLines);
    std::string text = why;
    if (!unused.empty())
        text += "\r\n" + LangFormat("Interface", "NotUsed", {zub::PathAsText(CallerFile), unused});
    LangMessageDlg(ProgramTitle, text + "\r\n" + LangFormat("Interface", "CallerFileKept", {CallerName}),
                   TMsgDlgType::mtWarning, Buttons({mbOK}), 0, ProgramLanguageFilePath());
}
