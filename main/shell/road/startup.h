// How Zub starts: the disclaimer, the splash with its progress texts, the welcome
// dialog of a first start, the settings, the command line, the library tables, the
// start project and joint, and in interface mode the caller's joint opened in the
// input form before the main window shows.
//
// Use: `TStartUp start(args); if (start.Run()) { start.Main()->show(); app.exec(); }`.
// The object owns the two joints of the program and the main window; it lives as long
// as the program.
#pragma once

#include "commandline.h"

#include <QImage>

#include <memory>
#include <string>
#include <vector>

class TFrmCalc;
class TFrmMain;
class TFrmStartUp;
class TJointData;

class TStartUp {
public:
    /// `args`: the command-line parameters without the program's own name.
    explicit TStartUp(std::vector<std::string> args);
    ~TStartUp();
    TStartUp(const TStartUp&) = delete;
    TStartUp& operator=(const TStartUp&) = delete;

    /// Runs the start up to the point where the main window is to be shown. False when
    /// the program is to end instead: the disclaimer refused, the welcome dialog
    /// cancelled (nothing written then).
    bool Run();

    /// The main window (null before `Run` and after a start that ended).
    TFrmMain* Main() const { return main_.get(); }
    /// The project's current joint and the input form's working joint.
    TJointData& CurrentJoint() { return *current_; }
    TJointData& WorkingJoint() { return *working_; }
    /// What the command line and the settings decided.
    const TStartState& State() const { return state_; }
    /// The splash's progress texts in the order shown, as its label shows them (UTF-8).
    const std::vector<std::string>& SplashTexts() const { return splashTexts_; }
    /// The logo the splash showed with each of its progress texts.
    const std::vector<QImage>& SplashLogos() const { return splashLogos_; }

private:
    bool startUpInitialise();
    void splash(const std::string& text);
    bool welcomeAccepted();
    void installExampleProject();
    void openInterfaceJoint();
    /// Why the caller's file is not taken in (the library's reasons, or what the program
    /// cannot take in at all); empty when it is.
    std::string handoverRefusal() const;
    /// The name of the project file or joint table of the project handed over that is
    /// the file `path` (by either name), or empty.
    std::string projectFileAt(const std::string& path) const;
    /// Interface mode ends before anything was made: the start goes on as `ordinary`.
    void endInterfaceMode(const TStartState& ordinary);
    /// Keeps the caller's file from being written over when the joint taken in gives it
    /// differently, and says so.
    void keepCallerFileWhereNotHeld();
    void keepSimpleFileWhereNotHeld();

    std::vector<std::string> args_;
    bool settingsExisted_ = false;
    TStartState state_;
    std::vector<std::string> splashTexts_;
    std::vector<QImage> splashLogos_;
    std::unique_ptr<TJointData> current_, working_;
    std::unique_ptr<TFrmStartUp> splash_;
    std::unique_ptr<TFrmMain> main_;
    /// The window every calculation shows while its library runs.
    std::unique_ptr<TFrmCalc> calc_;
};
