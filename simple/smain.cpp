#include "smain.h"

#include "bs5950/bstcontainer.h"
#include "checkhelpers.h"
#include "dbcleat.h"
#include "finpl.h"
#include "guard.h"
#include "headerpl.h"
#include "notefile.h"
#include "olftext.h"
#include "outputfiles.h"
#include "protocol.h"
#include "readdat.h"
#include "reasons.h"
#include "variables.h"
#include "webrules.h"
#include "writecalcnote.h"

#include "common/files.h"
#include "common/ini.h"
#include "common/numtext.h"

#include <atomic>
#include <cerrno>
#include <exception>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>

namespace simple {

namespace {

constexpr double N_per_kN = 1000.0;

double kN(double forceN)
{
    return forceN / N_per_kN;
}

std::string oneDecimal(double value)
{
    return zub::formatFixed(value, 1);
}

/// Writes a result file of the working folder. These are rewritten by every calculation
/// and need no flush to disk of their own.
bool writeResultFile(const std::string& path, const zub::IniFile& ini)
{
    return WriteOutputFile(path, ini.text());
}

/// A joint's results file: the earlier one is read and keeps its other sections, so it
/// is opened once, read, and later written over through the same descriptor (cut only
/// when the new text is shorter). Another spelling is read and replaced the general way.
/// Anything at the name that is not a regular file (a link, a FIFO, a device, a folder)
/// is neither read nor written: the write names it.
class ResultsFile {
public:
    ResultsFile(const std::string& workFolder, std::string name) : name_(std::move(name))
    {
        const std::string found = zub::findFileNoCase(workFolder, name_);
        if (found == zub::joinPath(workFolder, name_)) {
            if (file_.open(found, zub::EarlyOwnFile::Mode::ReadBack)) {
                std::string bytes;
                file_.readBack(bytes);  // a failed read keeps what came before it
                ini.parse(bytes);
            }
            return;  // none yet, or nothing of the program's own
        }
        ini.load(found);
    }
    ResultsFile(const ResultsFile&) = delete;
    ResultsFile& operator=(const ResultsFile&) = delete;

    /// Writes the text of `ini`; false when the file cannot be written whole.
    bool write(const std::string& workFolder)
    {
        const std::string path = zub::pathForNewFile(workFolder, name_);  // other spellings go
        const std::string text = ini.text();
        if (!file_.isOpen())
            return WriteOutputFile(path, text);
        OutputFileMade(path, file_.identity());
        if (!file_.finish(text)) {
            OutputFileFailed(path, errno);
            return false;
        }
        return true;
    }

    zub::IniFile ini;

private:
    std::string name_;
    zub::EarlyOwnFile file_;  // the earlier file, open for reading and writing
};

/// Why a joint runs no check, or empty when it does.
std::string reasonNotCalculated(const TJoint& joint)
{
    if (DesignCode < CodeEurocode3 || DesignCode > CodeBS5950)
        return ScreenReason(reason::NoDesignCode, {});
    if (joint.Kind < KindHeaderPlate || joint.Kind > KindFinPlate)
        return ScreenReason(reason::NoConnectionType, {joint.Key, joint.Line, std::to_string(joint.Kind + 10)});
    return {};
}

/// "OK" or "NOT OK" after a result text, in the language of the screen.
std::string screenVerdict(bool holds)
{
    return "  " + OlfScreenText("BST", holds ? "OK" : "NOK");
}

/// The comparison of a resistance with its design force [kN] that follows the
/// resistance in a result text: equal values hold.
std::string forceComparison(double resistance, double force, const std::string& forceSymbol)
{
    return resistance >= force ? "  >=   " + forceSymbol + " = " + oneDecimal(force) + " kN" + screenVerdict(true)
                               : "  <   " + forceSymbol + " = " + oneDecimal(force) + " kN" + screenVerdict(false);
}

/// Results of a design-code-3 joint: shear resistance against VSd1 and the tying
/// resistance against F_Tie_Sd, when asked for.
void writeBStResults(zub::IniFile& results, const TJoint& joint, const TBStContainer& container)
{
    const double Fv = kN(container.ShearFail.Value);  // shear resistance [kN]
    // A check that could not be calculated is a failure, not a resistance of -1 N.
    const std::string failed = OlfScreenText("BSt", "CalculationFailed");
    std::string vrd = "F#Tv#t = " + oneDecimal(Fv) + " kN";
    if (container.ShearFailed())
        vrd = "F#Tv#t: " + failed + screenVerdict(false);
    else if (joint.IsForces)
        vrd += forceComparison(Fv, joint.VSd1, "F#Tv,Sd#t");
    results.setValue("Results", "Vrd", vrd);
    results.setValue("Results", "FailureMode",
                     OlfScreenText("Bst_Results", container.ShearFail.Key));
    if (joint.IsStructuralIntegrity) {
        const double Ftie = kN(container.TieFail.Value);  // tying resistance [kN]
        std::string tie = "F#TTie#t = " + oneDecimal(Ftie) + " kN";
        if (container.TieFailed())
            tie = "F#TTie#t: " + failed + screenVerdict(false);
        else
            tie += forceComparison(Ftie, joint.F_Tie_Sd, "F#TTie,Sd#t");
        results.setValue("Results", "F_Tie", tie);
        results.setValue("Results", "SIFailure",
                         OlfScreenText("Bst_Results", "FailureMode") + ": " +
                             OlfScreenText("Bst_Results", container.TieFail.Key));
    } else {
        results.setValue("Results", "F_Tie",
                         OlfScreenText("BSt", "StructuralIntegrityNotChecked"));
        results.setValue("Results", "SIFailure", "");
    }
}

/// Results of a joint that ran no check: said so, with no resistance of another joint.
void writeNotCalculatedResults(zub::IniFile& results)
{
    const std::string symbol = DesignCode == CodeBS5950 ? "F#Tv#t" : "V#Tj,Rd#t";
    results.setValue("Results", "Vrd", symbol + " = -");
    results.setValue("Results", "FailureMode", OlfScreenText("MainResults", "NotCalculated"));
    if (DesignCode == CodeBS5950) {
        results.setValue("Results", "F_Tie", "");
        results.setValue("Results", "SIFailure", "");
    }
}

bool calculateJointFiles(int i, const std::string& languageFolder, const std::string& workFolder);

/// Calculates joint `i`; true when it ran its checks and they gave a resistance.
/// Throws std::runtime_error when a file of the joint cannot be written.
bool calculateJoint(int i, const std::string& languageFolder, const std::string& workFolder)
{
    try {
        return calculateJointFiles(i, languageFolder, workFolder);
    } catch (...) {
        // The first results of an earlier call are written over only at the joint's end
        // (cheaper than removing the file first and making it anew); a joint that stops
        // before leaves none of them.
        zub::removeFileNoCase(workFolder, "firstresults" + std::to_string(i + 1) + ".out");
        throw;
    }
}

bool calculateJointFiles(int i, const std::string& languageFolder, const std::string& workFolder)
{
    TJoint& joint = Joints[static_cast<size_t>(i)];
    const std::string n = std::to_string(i + 1);

    // Nothing of the joint before may show in this one.
    GoverningResistance = NoResistance;
    GoverningCheck.clear();
    ResetGuard();

    const std::string firstResultsName = "firstresults" + n + ".out";
    zub::IniFile firstResults;
    joint.FirstResults = &firstResults;
    struct ReleaseFirstResults {
        TJoint& j;
        ~ReleaseFirstResults() { j.FirstResults = nullptr; }
    } release{joint};

    ResultsFile resultsFile(workFolder, "results" + n + ".out");
    zub::IniFile& results = resultsFile.ini;

    OutputTexts = LoadOutputTexts(languageFolder, OutputLanguage);
    ScreenTexts = LoadScreenTexts(languageFolder, ScreenLanguage);
    OkText = "  " + OlfText("BST", "OK");
    NokText = "  " + OlfText("BST", "NOK");

    std::string reason = reasonNotCalculated(joint);
    bool calculated = false;
    std::unique_ptr<TBStContainer> container;
    if (reason.empty() && DesignCode == CodeBS5950) {
        container = std::make_unique<TBStContainer>(joint);
        // A part without design strengths would make every check compute with a
        // placeholder strength (-999, 0 or -1000): the joint is not calculated at all.
        const std::string dataError =
            container->Joint ? JointDataError(*container->Joint) : std::string();
        const std::string geometryError = dataError.empty() ? GeometryRefusal(joint) : std::string();
        const std::string weldError =
            dataError.empty() && geometryError.empty() && container->Joint ? WeldRefusal(*container->Joint)
                                                                          : std::string();
        if (!dataError.empty()) {
            ProtocolLine(1, ScreenReason(reason::JointDataError, {n, joint.Name, dataError}));
            reason = ScreenReason(reason::NoBSStrength, {});
        } else if (!geometryError.empty()) {
            reason = geometryError;
        } else if (!weldError.empty()) {
            reason = weldError;
        } else {
            RResFail governing;
            container->Run(governing);
            calculated = !container->ShearFail.Key.empty();
            // Each check named as the note and the result box label it.
            for (const TBStCheckError& err : container->Errors())
                ProtocolLine(1, ScreenReason(reason::CheckFailedBecause,
                                             {n, joint.Name, OlfScreenText("Bst_Results", err.Code), err.Reason}));
            if (!container->BuildError.empty()) {
                reason = ScreenReason(reason::NoBSElements, {container->BuildError});
            } else if (!calculated) {
                reason = ScreenReason(reason::NoBSCheck, {});
            } else if (!container->NoResistance.Key.empty()) {
                calculated = false;
                reason = BSNoResistance(joint, container->NoResistance);
            }
        }
    } else if (reason.empty()) {
        // A joint that cannot be built is not calculated.
        reason = GeometryRefusal(joint);
        if (reason.empty()) {
            switch (joint.Kind) {
            case KindHeaderPlate: calculated = CheckHeaderPlate(joint); break;
            case KindDoubleCleat: calculated = CheckDoubleCleat(joint); break;
            case KindFinPlate: calculated = CheckFinPlate(joint); break;
            }
            if (!calculated) {
                reason = NotCheckedReason;
            } else if (NoResistanceFound()) {
                calculated = false;
                reason = EurocodeNoResistance(joint);
            }
        }
    }

    results.eraseSection("Results");
    bool failed = false;
    if (!calculated) {
        ProtocolLine(1, ScreenReason(reason::NotCalculated, {n, joint.Name, reason}));
        writeNotCalculatedResults(results);
    } else if (DesignCode == CodeBS5950) {
        writeBStResults(results, joint, *container);
        // A governing check that met a calculation error fails the joint, as below.
        failed = container->ShearFailed() || (joint.IsStructuralIntegrity && container->TieFailed());
    } else if (GoverningResistance < 0.0) {
        // A check that met a calculation error governs with -1: a failure, not a
        // resistance of -0.0 kN.
        failed = true;
        ProtocolLine(1, ScreenReason(reason::CheckFailed, {n, joint.Name, GoverningCheck}));
        results.setValue("Results", "Vrd",
                         "V#Tj,Rd#t: " + OlfScreenText("MainResults", "CalculationFailed") +
                             (joint.IsForces ? screenVerdict(false) : std::string()));
        results.setValue("Results", "FailureMode", OlfScreenText("MainResults", GoverningCheck));
    } else {
        // With a design shear force the text says whether the joint holds it.
        const double Vrd = kN(GoverningResistance);
        results.setValue("Results", "Vrd",
                         "V#Tj,Rd#t = " + oneDecimal(Vrd) + " kN" +
                             (joint.IsForces ? forceComparison(Vrd, joint.VSd1, "V#TSd#t") : std::string()));
        results.setValue("Results", "FailureMode", OlfScreenText("MainResults", GoverningCheck));
    }
    if (!resultsFile.write(workFolder))
        throw std::runtime_error(ScreenReason(reason::CannotWrite, {zub::joinPath(workFolder, "results" + n + ".out")}));

    OpenNote(zub::pathForNewFile(workFolder, "calcnote" + n + ".out"));
    NoteLine(1, "#h0&#c&#blue&#b1&" + OlfText("Output", "3"));
    if (DesignCode >= CodeEurocode3 && DesignCode <= CodeBS5950)
        NoteLine(1, "#h0&#c&#blue&" + OlfText("General", "4_" + std::to_string(DesignCode)));
    if (!calculated)
        NoteLine(1, "#t" + OlfText("MainResults", "NotCalculated"));
    else if (DesignCode == CodeBS5950)
        container->WriteCalcNote();
    else
        WriteCalcNote(joint);
    if (!CloseNote())
        throw std::runtime_error(ScreenReason(reason::CannotWrite, {zub::joinPath(workFolder, "calcnote" + n + ".out")}));

    const std::string firstResultsPath = zub::pathForNewFile(workFolder, firstResultsName);
    if (!writeResultFile(firstResultsPath, firstResults))
        throw std::runtime_error(ScreenReason(reason::CannotWrite, {firstResultsPath}));
    OutputTexts = nullptr;
    ScreenTexts = nullptr;
    return calculated && !failed;
}

bool calcSimpleJoint(const std::string& languageFolder, const std::string& workFolder,
                     const std::string& dataFile)
{
    // The folders are listed once for the whole call, not at every file it looks up.
    const zub::FolderListingScope listings;
    BeginOutputFiles();
    if (!OpenProtocol(workFolder))
        return false;  // no working folder to report into
    bool result = false;
    try {
        if (ReadDataFile(dataFile, languageFolder)) {
            for (int i = 0; i < JointCount && !OutputFailed(); ++i)
                result = calculateJoint(i, languageFolder, workFolder) || result;
        }
    } catch (const std::exception& e) {
        // A file that could not be written is named below, with its cause.
        if (!OutputFailed())
            ProtocolLine(1, ScreenReason(reason::CalculationStopped, {e.what()}));
        result = false;
    }
    if (OutputFailed()) {
        // Nothing this call wrote passes for its results; removing it also gives the
        // protocol line the room it may need on a full disk.
        result = false;
        RemoveOutputFiles();
        ProtocolLine(1, OutputFailureMessage());
    }
    // A refusal always says what was refused, in the language of the file's screen.
    if (!result && ProtocolErrors() == 0) {
        ScreenTexts = LoadScreenTexts(languageFolder, ScreenLanguage);
        ProtocolLine(1, ScreenReason(reason::FileNotCalculated, {dataFile}));
    }
    OutputTexts = nullptr;
    ScreenTexts = nullptr;
    if (!CloseProtocol() || OutputFailed()) {
        // A protocol that could not be written whole is gone, and so is what it would
        // have accounted for: nothing of the call passes for its results.
        result = false;
        RemoveOutputFiles();
    }
    return result;
}

std::atomic<bool> busy{false};

}  // namespace

}  // namespace simple

const char* CalcSimpleVersion(void)
{
    return simple::SimpleLibraryVersion;
}

bool CalcSimpleJoint(const char* languageFolder, const char* workFolder, const char* dataFile)
{
    if (!languageFolder || !workFolder || !dataFile)
        return false;
    bool expected = false;
    if (!simple::busy.compare_exchange_strong(expected, true))
        return false;  // one call at a time
    bool result = false;
    try {
        result = simple::calcSimpleJoint(zub::normalizeDir(languageFolder),
                                         zub::normalizeDir(workFolder), dataFile);
    } catch (...) {
        result = false;
    }
    simple::busy = false;
    return result;
}
