// The settings file "zub.ini": what start-up reads from it and keeps for the whole
// program. The file lives in the per-user configuration folder (the program directory
// is read-only); a missing file reads as all defaults, and a value that is not a
// number reads as its default, so a damaged file never stops the start. What the start
// finds there (a file it does not read, or one of no text) is said once, and holds for
// the run (`model/settingsfile.h`).
#pragma once

#include <array>
#include <string>

struct TSettingsValues {
    std::string programLanguage;            //!< [Program] ProgramLanguage, upper case
    std::string outputLanguage = "UK";      //!< [Program] OutputLanguage
    std::string selectedProject;            //!< [Program] Project
    std::string selectedJoint;              //!< [Program] Joint
    /// The settings name a project: [Program] Project is there and is no "<...>" text
    /// (what stands for none). A start on settings that name none is a first start.
    bool projectNamed = false;
    bool ifMode = false;                    //!< [Program] IF-Mode
    double relWidthLeft = 0.40;             //!< [Desktop] RelWidthLeft / 100
    double relHeightLeftTop = 0.50;         //!< [Desktop] RelHeightLeftTop / 100
    int panLeftTop = 1, panRight = 2, panLeftBottom = 3;  //!< pane content codes
    std::string address;                    //!< [Settings] Address
    double gammaM0 = 1.1, gammaM1 = 1.1;    //!< default γM0, γM1 of new projects
    double gammaM2 = 1.25, gammaMb = 1.25, gammaMw = 1.25;  //!< default γM2, γMb, γMw
    std::string colourProfile = "Zub";      //!< [Desktop] Profile
    /// Shares of red, green, blue and intensity of the colour classes 0..7.
    std::array<float, 8> profileR{}, profileG{}, profileB{}, profileI{};
    double marginL = 15, marginR = 10, marginT = 10, marginB = 10;  //!< print margins [mm]
    bool highlightComponents = true;        //!< [GraphicOptions] HighlightComponents
};

/// The values read at start-up, one set for the program.
TSettingsValues& Settings();

/// Default texts of a colour profile's keys R, G, B and I.
extern const char* const DefaultProfileR;
extern const char* const DefaultProfileG;
extern const char* const DefaultProfileB;
extern const char* const DefaultProfileI;

/// Reads the settings file into `Settings()`, opens the program-language file of the
/// code it names and sets the output language and the working directory `WorkDir`.
/// A working directory that is gone is reported ([WorkDir] Error1) and replaced by the
/// default working directory; a language that is no language code, or one of no
/// language file, is named, and English taken in its place. Without a language the
/// texts of the reading are English. `again`: a second reading of the same start,
/// which does not say again what the first said.
void ReadSettingsFile(bool again = false);

/// Writes one value into the settings file (whole or not at all). False when it was
/// not written, also where this run leaves the file alone.
bool WriteSetting(const std::string& section, const std::string& key, const std::string& value);

/// Tells the user why the settings were not saved (`SaveSettings`' answer); nothing
/// where they were, or where the start told already that this run saves none.
void ReportSettingsNotWritten(const std::string& why);
