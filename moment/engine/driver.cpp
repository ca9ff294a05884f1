// The driver: reset, read, section properties, note head, then one pass per moment
// sign (stiffness and resistance stages, welds, shear, classification, rotation
// capacity, curve, failure mode, note sections and results file), the negative pass
// on mirrored data, the interaction pass on the spring model, and the end of the note.
#include "engine/driver.h"

#include "common/files.h"
#include "common/fileread.h"
#include "common/filewrite.h"
#include "common/folderlisting.h"
#include "common/momentfile.h"
#include "common/weldrules.h"
#include "components/weldsflange.h"
#include "common/sectionrules.h"
#include "engine/checkbounds.h"
#include "engine/donnees.h"
#include "engine/outfiles.h"
#include "engine/protocol.h"
#include "engine/records.h"
#include "engine/section.h"
#include "engine/steps.h"
#include "engine/trace.h"
#include "note/notewriters.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <utility>
#include <vector>

#include <unistd.h>

namespace zub::moment {

namespace {

constexpr double kNmmPerkNm = 1.0e6;  // kNm -> N mm
constexpr double kNperkN = 1.0e3;     // kN -> N
constexpr double kWeldSettled = 0.01;  // throats settled within 1 %
constexpr double kStartThroat = 2.0;   // throat of the first weld-design pass [mm]

// The state of one call. Everything the driver keeps is set afresh here on every call:
// nothing of the previous joint (lever arm, web-panel parameter, curve exponent,
// failure mode, rotation capacity, throats) can leak into this one.
struct Call {
    std::string path;
    std::string appdir;
    std::string workdir;
    std::string staleDir;  //!< where the result files of an earlier call may stand
    std::int32_t flag = 0;
    double beta = 0.0;   //!< beta, web-panel transformation parameter
    double z = 0.0;      //!< z, lever arm [mm]
    double psi = 0.0;    //!< psi, exponent of the non-linear curve
    double phiCd = 0.0;  //!< phi_Cd, rotation capacity [rad]
    std::int32_t m = 0;  //!< governing component (failure mode)
    std::int32_t classResult = 0;
    double previousThroat[3] = {0.0, 0.0, 0.0};  //!< throats of the last weld-design pass [mm]
    double keptThroat[3] = {0.0, 0.0, 0.0};      //!< throats kept over both signs [mm]
};

std::int32_t& momentSign() { return general[gen::momentSign]; }
std::int32_t& interaction() { return general[gen::mnInter]; }
std::int32_t& weldDesign() { return general[gen::weldDesign]; }
std::int32_t& weldSignState() { return general[gen::weldSignState]; }
std::int32_t iterative() { return general[gen::iterative]; }

// Step 3: the beam section, its area and second moment of area, its axial resistances.
void beamSection(Call& c)
{
    double h = 0.0, t1 = 0.0, t2 = 0.0;  // height and flange thicknesses square to the axis [mm]
    talphab(general(92), poutre(6), poutre(7), general(91), h, t1, t2);
    double MRd = 0.0, I = 0.0, A = 0.0;
    profil(h, poutre(3), poutre(4), t1, t2, poutre(8), general(82), general(83), general(79),
           poutre(9), general(89), general(90), codes(1), gamma(1), c.flag, MRd, I, A);
    if (c.flag)
        lineInputs({3, 20, 270, 21, 204, 22, 205, 23, codes(1) == 2 ? 25 : 24, 206, 30, 32, 207});
    poutre(10) = A;
    axres(h, poutre(3), poutre(4), t1, t2, poutre(8), general(82), general(83), general(79),
          poutre(9), general(89), general(90), codes(1), gamma(1), profileresults(1),
          profileresults(2));
    if (c.flag)
        return;
    sorties(2281) = A;
    sorties(2283) = I;
}

// Step 5: the column section and its shear area Avc.
void columnSection(Call& c)
{
    double MRd = 0.0, I = 0.0, A = 0.0;
    profil(colonne(1), colonne(2), colonne(2), colonne(3), colonne(3), colonne(4), general(95),
           general(95), general(93), colonne(5), colonne(6), colonne(6), codes(2), gamma(1),
           c.flag, MRd, I, A);
    if (c.flag) {
        // A column without a clear web between its roots or welds: the depth that leaves one.
        const sections::ClearWebDepth web = sections::clearWebDepth(
            {colonne(1), colonne(2), colonne(3), colonne(4), colonne(5), colonne(6), codes(2) == kWeldedSection});
        if (!web.holds())
            lineBounds({{34, true, web.leastH}});
        lineInputs({4, 34, 35, 36, 37, rootRecordOfColumn(), 44, 46});
        return;
    }
    sorties(2282) = A;
    sorties(2284) = I;

    const double h = colonne(1), b = colonne(2), tf = colonne(3), tw = colonne(4), r = colonne(5);
    // Avc = (h - 2 tf) tw without root radius, else A - 2 b tf + (tw + 2 r) tf  [mm2],
    // A the gross area: a class-4 column's effective area leaves out part of its flange
    // and could leave it no shear area at all.
    const double Agross = r == 0.0 ? 0.0
                                   : grossArea({colonne(1), colonne(2), colonne(2), colonne(3), colonne(3), colonne(4),
                                                general(95), general(95), general(93), colonne(5), colonne(6),
                                                colonne(6), codes(2)});
    double Avc = r == 0.0 ? (h - 2.0 * tf) * tw : Agross - 2.0 * b * tf + (tw + 2.0 * r) * tf;
    if (codes(8) > 0)
        Avc += tw * renfort(2);  // supplementary web plate
    colonne(8) = Avc;
    if (Avc > 0.0) {
        sorties(1) = Avc;
        sorties(2401) = Avc;
    }
}

// Step 10.2: with the iterative method, are the stiffeners at the beam flanges?
void stiffenersAtFlanges()
{
    raid2(5) = 0;
    if (iterative() != 1)
        return;
    const double hb = poutre(1), t1 = poutre(6), t2 = poutre(7);
    double zf = hb - (t1 + t2) / 2.0;  // distance between the flange centres [mm]
    if (general[gen::haunchCode] != 0) {
        const double hh = jaret(1), th = jaret(4), theta = jaret(9);
        zf = hb + hh - th / (2.0 * std::cos(theta)) - t2 / 2.0;
    }
    const double ds = raid1(5), ts = raid1(6);
    if (zf - ts < ds && ds < zf + ts)
        raid2(5) = 1;
}

// Step 11: the pass's resistances and forces, as load case 1 (positive) or 2. The
// moment resistance kept for the load-case checks is the joint's design resistance,
// the one its results file reports: after the weld check, which can lower the value of
// the assembly (without welds to check both are the same).
void storePass()
{
    if (momentSign() == 1 || momentSign() == 3) {
        mjresults(1) = courbes(10);
        vjresults(1) = courbes(9);
        givenforces(1) = general(179) * kNmmPerkNm;
        givenforces(99 + 1) = general(181) * kNperkN;
        givenforces(198 + 1) = general(180) * kNperkN;
    } else {
        mjresults(2) = courbes(10);
        vjresults(2) = courbes(9);
        givenforces(2) = -general(179) * kNmmPerkNm;
        givenforces(99 + 2) = general(181) * kNperkN;
        givenforces(198 + 2) = -general(180) * kNperkN;
    }
}

// The files of the call but the protocol, written out.
void closeResultFiles()
{
    resultsFile.close();
    noteFile.close();
    iterTrace.close();
}

// What a pass body ends with.
enum class PassEnd { Stored, Restart, EndSteps, Failed };

// Step 10: the body of a pass, repeated while the weld throats are designed.
PassEnd passBody(Call& c)
{
    for (int repetition = 0;; ++repetition) {
        if (repetition > kMaxWeldRepetitions) {
            protocol::lineFilled(kLevelError, {protocol::text::kWeldsNotSettled},
                                 {std::to_string(kMaxWeldRepetitions)});
            c.flag = 1;
            return PassEnd::Failed;
        }
        // 10.1 trace of the iterative method
        if (iterative() != 0 && interaction() == 0 && trace::enabled() && !iterTrace.isOpen())
            iterTrace.create(c.workdir, "iter.out");
        // 10.2
        stiffenersAtFlanges();
        // 10.3 / 10.4
        const int model = param(5);
        if (model == 1 || model == 3) {
            if (iterative() == 0) {
                stiffnessstage(c.beta, c.z, c.psi, c.flag);
                if (c.flag)
                    return PassEnd::Failed;
                protocol::lineC(kLevelInfo, 544);
                resistancestage(c.beta, c.z, c.m, c.flag);
                if (c.flag)
                    return PassEnd::Failed;
                protocol::lineB(kLevelInfo, 545);
                // The results file of the pass before is written out here: a file
                // that cannot be written ends the call (the fault names it).
                const char* name = momentSign() == 2 ? "RESULTS2.OUT" : "RESULTS1.OUT";
                if (!resultsFile.create(c.workdir, name) || fileFault()) {
                    c.flag = 1;
                    return PassEnd::Failed;
                }
            } else {
                preiteration(c.flag);
                if (!c.flag) {
                    if (interaction() == 0) {
                        iteration(c.flag);
                    } else if (interaction() == 2) {
                        mncalculation(c.flag);
                        protocol::lineB(kLevelInfo, 546);
                    }
                }
                if (c.flag)
                    return PassEnd::Failed;
            }
        } else {
            // The simplified model: its stiffness stage only; its calculation is not
            // offered, so the call ends with 0 here at the latest.
            logique(23) = 1;
            logique(24) = 0;
            brasdelevier(c.z);
            if (logique(1)) comp1(c.beta, c.z, c.flag);
            if (logique(2)) comp2(c.beta, c.z, c.flag);
            if (logique(3)) comp3(c.beta);
            if (logique(6)) comp6();
            if (logique(4)) comp4(c.z, c.flag);
            if (logique(5)) comp5(c.flag);
            if (logique(7)) comp7(c.flag);
            if (logique(8)) comp8();
            if (logique(9)) comp9(c.flag);
            if (logique(10)) comp10(c.flag);
            if (logique(11)) comp11();
            if (logique(12)) comp12(c.flag);
            c.flag = 1;
            return PassEnd::Failed;
        }
        // 10.5
        if (iterative() != 0)
            return PassEnd::EndSteps;
        // 10.6 welds, then the design values that every joint's pass ends with (written
        // also when the throats fall short, so that the values stand as computed)
        if (codes(6) != 0)
            weldsflange(c.z, c.flag);
        designvalues();
        if (c.flag)
            return PassEnd::Failed;
        if (codes(6) != 0)
            protocol::lineB(kLevelInfo, 538);
        // 10.7
        backingplates(general(103), boulons(3), param(2), sorties);
        // 10.8
        shear(c.flag);
        if (c.flag)
            return PassEnd::Failed;
        protocol::lineB(kLevelInfo, 534);
        // 10.9 weld-design repetition
        if (weldDesign() == 2) {
            const double current[3] = {soudure(2), soudure(3), soudure(4)};
            if (weldThroatsSettled(c.previousThroat, current))
                weldDesign() = 1;
            else
                for (int k = 0; k < 3; ++k)
                    c.previousThroat[k] = soudure(2 + k);
            continue;
        }
        // 10.10 first cycle of a weld design over both signs
        if (weldSignState() == 3) {
            if (momentSign() == 3) {
                for (int k = 0; k < 3; ++k)
                    c.keptThroat[k] = soudure(2 + k);
                return PassEnd::Stored;
            }
            if (momentSign() == 2) {
                for (int k = 0; k < 3; ++k)
                    c.keptThroat[k] = std::max(c.keptThroat[k], soudure(2 + k));
                momentSign() = 3;
                weldSignState() = 1;
                return PassEnd::Restart;
            }
        }
        // 10.11 final steps, after the last guard: no resistance of 0 or below is
        // written as a result.
        if (!guardresistances(c.flag))
            return PassEnd::Failed;
        c.classResult = 0;
        classification(c.classResult, c.flag);
        if (c.flag)
            return PassEnd::Failed;
        protocol::lineB(kLevelInfo, 535);
        rotationcapacity(c.m, c.classResult, c.phiCd, c.flag);
        protocol::lineB(kLevelInfo, 536);
        curves(c.psi, c.phiCd, c.flag);
        if (c.flag)
            return PassEnd::Failed;
        protocol::lineB(kLevelInfo, 537);
        rec_mode(c.m);
        ecritureoutdes();
        out_result1(c.flag);
        if (c.flag)
            return PassEnd::Failed;
        out_result2();
        out_assembl();
        return PassEnd::Stored;
    }
}

// Re-reads a data file of the working directory ("negM.dat", "MN.dat").
void reread(Call& c, const char* name)
{
    donnees(findFileNoCase(c.workdir, name), c.appdir, c.workdir, c.flag);
}

std::int32_t run(Call& c)
{
    // 1
    crsss(1) = kTolerance;
    iniinc();
    // 2
    donnees(c.path, c.appdir, c.workdir, c.flag);
    c.staleDir = c.workdir;
    if (c.flag)
        return 0;
    // Moment sign 4 (the interaction alone) is one pass on the data as given, that is
    // under the moment of the file's sign: the positive pass, whose resistance and load
    // case are those of the positive moment. Stored as the negative one, a positive
    // resistance and load case would change their signs in "MN.OUT" and leave the
    // positive resistance 0.
    if (momentSign() == 4)
        momentSign() = 1;
    // 3
    if (codes(1) > 0) {
        beamSection(c);
        if (c.flag)
            return 0;
    }
    // 4 root radius or weld leg of the column
    colonne(9) = colonne(5) != 0.0 ? colonne(5) : std::sqrt(2.0) * colonne(6);
    // 5
    if (codes(2) > 0) {
        columnSection(c);
        if (c.flag)
            return 0;
    }
    // 6, 7 (the flag that the note head may set ends the call at the next test)
    outdata(c.appdir, c.workdir, c.flag);
    refvector();
    // 8 weld-design set-up
    if (weldDesign() == 2) {
        const int s = momentSign();
        weldSignState() = (s >= 1 && s <= 3) ? s : 0;
        for (double& a : c.previousThroat)
            a = kStartThroat;
    } else {
        weldSignState() = 0;
    }

    for (int pass = 0;; ++pass) {
        if (pass >= kMaxPasses) {
            protocol::lineFilled(kLevelError, {protocol::text::kPassesNotEnded});
            c.flag = 1;
            return 0;
        }
        // 9 start of a pass. Only the mirrored pass knows the haunch as part of a
        // deeper beam; every other pass starts without that mark.
        general[gen::savedHaunch] = 0;
        if (iterative() == 0) {
            if (momentSign() == 2) {
                sorties.clear(2, 2400);  // Avc at position 1 stays
                revdata();
                newdata(c.path, c.workdir, c.flag);
                if (!c.flag)
                    reread(c, "negM.dat");
                if (c.flag)
                    return 0;
            }
            if (momentSign() == 3 && weldSignState() == 1) {
                donnees(c.path, c.appdir, c.workdir, c.flag);
                if (c.flag)
                    return 0;
            }
            if (weldSignState() == 1 && (momentSign() == 2 || momentSign() == 3)) {
                weldDesign() = 1;
                for (int k = 0; k < 3; ++k)
                    soudure(2 + k) = c.keptThroat[k];
                soudure(1) = soudure(2);  // the flange throat as the reader keeps it
            }
        }
        // 10
        const PassEnd end = passBody(c);
        if (end == PassEnd::Failed || fileFault())
            return 0;
        if (end == PassEnd::Restart)
            continue;
        if (end == PassEnd::Stored) {
            // 11
            storePass();
            if (momentSign() == 3) {
                momentSign() = 2;
                continue;
            }
        }
        // 12 end steps
        if (interaction() == 1) {
            mndata(c.path, c.workdir, c.flag);
            if (!c.flag)
                reread(c, "MN.dat");
            if (c.flag)
                return 0;
            interaction() = 2;
            continue;
        }
        if (interaction() == 2) {
            check(c.workdir, c.flag);
            writemnresistance();
        }
        references();
        // The end of the call is told once its files are written out (calculateJoint).
        return fileFault() ? 0 : 1;
    }
}

// The results of an earlier joint must not pass for this one's: only a call that runs
// the interaction to its end leaves "MN.OUT", and only the passes of this call leave the
// results file of their sign. A file this call writes is written over where it stands,
// so the others go at the end of the call, whether it came to its end or not.
void removeStaleResults(const Call& c)
{
    if (c.staleDir.empty())
        return;
    for (const char* name : {"MN.OUT", "RESULTS1.OUT", "RESULTS2.OUT"})
        if (!madeThisCall(name))
            removeFileNoCase(c.staleDir, name);
}

}  // namespace

bool weldThroatsSettled(const double previous[3], const double current[3])
{
    for (int k = 0; k < 3; ++k)
        if (std::abs(current[k] - previous[k]) > kWeldSettled * current[k])
            return false;
    return true;
}

namespace {

/// What an asking call of `path` found: the throat the joint requires and the one the
/// beam's own M_c,Rd asks [mm].
struct Asked {
    double required = 0.0;
    double ceiling = 0.0;
};

std::optional<Asked> askedOf(const std::string& path)
{
    // The asking ends with this call whatever way it leaves, so that no later
    // calculation takes a short throat for an asked one.
    struct Asking {
        FlangeThroatAsked& asked = flangeThroatAsked();
        Asking() { asked = {true, 0.0, 0.0, 0.0}; }
        ~Asking() { asked = {}; }
    } asking;
    calculateJoint(path);
    const FlangeThroatAsked& asked = asking.asked;
    return asked.required > 0.0 ? std::optional<Asked>(Asked{asked.required, asked.ceiling}) : std::nullopt;
}

/// A folder of its own under the temporary folder, gone with all it holds when this goes.
class ScratchFolder {
public:
    ScratchFolder()
    {
        const char* tmp = std::getenv("TMPDIR");
        std::string pattern = (tmp && *tmp ? std::string(tmp) : std::string("/tmp")) + "/zub-throat-XXXXXX";
        if (::mkdtemp(pattern.data()))
            dir_ = pattern + "/";
    }
    ~ScratchFolder()
    {
        std::error_code ignored;
        if (!dir_.empty())
            std::filesystem::remove_all(dir_, ignored);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    const std::string& dir() const { return dir_; }

private:
    std::string dir_;
};

/// `welds::throatToClear` of the file `bytes`, each throat typed asked of a copy of the
/// file with it in a scratch folder.
double throatToClear(const std::string& bytes, double required, double ceiling)
{
    const momentfile::DataFile file(bytes);
    return welds::throatToClear(
        file, required, ceiling, [&](const std::vector<momentfile::Bound>& typed) -> std::optional<double> {
            const ScratchFolder scratch;
            if (scratch.dir().empty())
                return std::nullopt;
            std::vector<std::pair<int, double>> values;
            for (const momentfile::Bound& b : typed)
                values.emplace_back(b.record, b.value);
            const std::string copy = scratch.dir() + "Input.dat";
            if (!writeOwnFile(copy, momentfile::withFolders(momentfile::withRecordValues(bytes, values), std::nullopt,
                                                            scratch.dir())))
                return std::nullopt;
            const std::optional<Asked> asked = askedOf(copy);
            return asked ? std::optional<double>(asked->required) : std::nullopt;
        });
}

/// The throats to type of a call that refused a short throat, once its passes are over:
/// asked of copies of its file while its protocol and its files stand aside.
void lineThroatsToType(const Call& c, double required, double ceiling)
{
    std::string bytes;
    if (!readFileBytes(c.path, bytes))
        return;
    double toClear = required;
    {
        const protocol::SetAside protocolAside;
        const MadeFilesAside filesAside;
        toClear = throatToClear(bytes, required, ceiling);
    }
    const welds::ThroatClearing clearing = welds::flangeThroatClearing(momentfile::DataFile(bytes), toClear);
    std::vector<ClearingBound> alone;
    for (const momentfile::Bound& b : clearing.alone)
        alone.push_back({b.record, b.atLeast, b.value});
    lineBounds(alone, clearing.together);
}

}  // namespace

std::int32_t calculateJoint(const std::string& path)
{
    Call c;
    c.path = path;
    FlangeThroatAsked& asked = flangeThroatAsked();
    if (!asked.asking)
        asked = {};
    // The folders are listed once for the whole call, not at every file it looks up.
    std::optional<FolderListingScope> listings;
    listings.emplace();
    forgetMadeFiles();
    std::int32_t result = 0;
    try {
        result = run(c);
    } catch (...) {
        // Nothing may cross the library's C boundary; the call fails in order.
        protocol::lineFilled(kLevelError, {protocol::text::kInternalError});
        result = 0;
    }
    // The note and the results are written out only now: a full disk shows here.
    closeResultFiles();
    if (!asked.asking) {
        const FlangeThroatAsked refused = std::exchange(asked, {});
        if (refused.refused > 0.0 && !fileFault()) {
            // The calculations it asks list their own folders.
            listings.reset();
            try {
                lineThroatsToType(c, refused.refused, refused.ceiling);
            } catch (...) {
                protocol::lineFilled(kLevelError, {protocol::text::kInternalError});
            }
        }
    }
    if (fileFault()) {
        // A cut note or results with a field it could not print are no results: they
        // go, which also gives the protocol the room to say why.
        result = 0;
        removeMadeFiles();
        protocol::lineOwn(kLevelError, fileFaultMessage());
    } else if (result == 1) {
        protocol::lineB(kLevelInfo, 539);
        protocol::lineB(kLevelInfo, 540);
    }
    if (!protocol::close()) {
        // Without the protocol's account the call has none: what it wrote goes too, and
        // never passes for the results of a call that failed.
        result = 0;
        removeMadeFiles();
    }
    removeStaleResults(c);
    return result;
}

std::optional<double> requiredFlangeThroat(const std::string& path)
{
    const std::optional<Asked> asked = askedOf(path);
    return asked ? std::optional<double>(asked->required) : std::nullopt;
}

std::optional<FlangeThroats> flangeThroats(const std::string& path)
{
    const std::optional<Asked> asked = askedOf(path);
    if (!asked)
        return std::nullopt;
    std::string bytes;
    if (!readFileBytes(path, bytes))
        return std::nullopt;
    return FlangeThroats{asked->required, throatToClear(bytes, asked->required, asked->ceiling)};
}

}  // namespace zub::moment
