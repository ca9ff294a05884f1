#include "engine/donnees.h"
#include "engine/checkbounds.h"

#include "common/codepage.h"
#include "common/files.h"
#include "common/momentfile.h"
#include "common/numtext.h"
#include "common/regularfile.h"
#include "engine/langtexts.h"
#include "engine/protocol.h"
#include "engine/records.h"
#include "engine/steps.h"
#include "engine/trace.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <filesystem>

#include <dlfcn.h>
#include <sys/stat.h>

namespace zub::moment {

namespace {

constexpr double kNmmPerkNm = 1.0e6;  // kNm -> N mm
constexpr double kNperkN = 1.0e3;     // kN -> N
constexpr double kRadPerDegree = 3.14159265358979323846 / 180.0;

// The program directory of the current call (tables that the components read).
std::string programDirectory;

// The records that the data file gives (a record it leaves out reads as 0 and is left
// to the checks of its component).
std::array<bool, 301> given{};

// The texts of the star lines, each into its field.
void setText(momentfile::Text t, const std::string& value)
{
    using momentfile::Text;
    switch (t) {
        case Text::Beam: charact.setText(1, 25, value); break;
        case Text::Column: charact.setText(26, 50, value); break;
        case Text::EndPlate: general.setText(409, 433, value); break;
        case Text::Haunch: general.setText(434, 458, value); break;
        case Text::BackingPlates: general.setText(484, 508, value); break;
        case Text::SupWebPlate: general.setText(459, 483, value); break;
        case Text::Stiffeners: general.setText(509, 533, value); break;
        case Text::OutputLanguage: charact.setText(53, 54, value); break;
        case Text::ScreenLanguage: charact.setText(51, 52, value); break;
        case Text::Title: charact.setText(55, 114, value); break;
        case Text::Project1: charact.setText(115, 194, value); break;
        case Text::Project2: general.setText(9, 88, value); break;
        case Text::Joint: general.setText(89, 168, value); break;
        case Text::JointId: general.setText(169, 248, value); break;
        case Text::Engineer: general.setText(249, 328, value); break;
        case Text::Date: general.setText(329, 408, value); break;
    }
}

// What the file gives into the working records: the texts, switches, model and
// directories of its star lines, and its records. What it does not give keeps what
// the reset or an earlier read of the call left.
void take(const momentfile::DataFile& file, std::string& appdir, std::string& workdir)
{
    for (const momentfile::TextKey& k : momentfile::textKeys())
        if (const auto text = file.TextOf(k.which))
            setText(k.which, *text);
    for (const momentfile::SwitchKey& k : momentfile::switchKeys())
        if (file.SwitchGiven(k.which))
            switchField(k.which) = file.switchValue(k.which);
    if (const auto model = file.Model())
        param(5) = *model;
    if (const auto dir = file.FolderOf(momentfile::Folder::App))
        appdir = *dir;  // kept as written: paths are case-sensitive here
    if (const auto dir = file.FolderOf(momentfile::Folder::Work))
        workdir = *dir;
    file.ForEachRecord([](int k, double first, double second) {
        if (k < 1 || k > 300)
            return;
        input(k) = first;
        input(300 + k) = second;
        given[static_cast<std::size_t>(k)] = true;
    });
}

// Step 1 of a read: what every read starts from.
void resetForRead()
{
    input.clear();
    given.fill(false);
    charact.setText(51, 52, "UK");
    charact.setText(53, 54, "UK");
    logique(22) = 0;
    param(5) = 1;
    param(2) = 0;
    param(4) = 0;
    param(6) = 0;
    param(7) = 0;
    logique.clear(1, 21);
    ec3.fill(1, 21, kNotComputed);
    sprint.fill(1, 21, kNotComputed);
    sprint.clear(22, 42);
    biece.clear(39, 57);
    general(97) = kContinuousColumn;
    general(123) = kContinuousColumn;
    // The partial factors where the file gives none: those of their rows.
    gamma(1) = momentfile::recordOf(171)->standard;
    gamma(2) = momentfile::recordOf(269)->standard;
    gamma(3) = momentfile::recordOf(172)->standard;
    gamma(4) = momentfile::recordOf(173)->standard;
    raid2.clear(1, 4);
}

// Step 4: the codes, from the first values.
void convertCodes()
{
    param(1) = codeOf(2);
    for (int k = 1; k <= 9; ++k)
        codes(k) = codeOf(k + 2);  // records 3..11
    general[gen::boltsTension] = codeOf(12);
    general[gen::boltsShear] = codeOf(13);
    general[gen::givenForces] = codeOf(14);
    general[gen::haunchCode] = codeOf(15);
    general[gen::springVariant] = codeOf(17);
    general[gen::iterative] = codeOf(16);
    general[gen::flag18] = codeOf(18);
    general[gen::rowVariant] = codeOf(174);
    general[gen::bracing] = codeOf(177);
    general[gen::extraStiffeners] = codeOf(181);
    general[gen::endPlateGiven] = codeOf(5);
    general[gen::weldedPanel] = codeOf(221);
    general[gen::columnAxis] = codeOf(220);
}

void readWelds()
{
    soudure(2) = rdat(120);
    soudure(1) = soudure(2);
    soudure(3) = rdat(209);
    soudure(4) = rdat(121);
}

void readBeam()
{
    general(87) = rdat(19);
    poutre(1) = rdat(20);
    general(92) = rdat(270);
    poutre(3) = rdat(21);
    poutre(2) = poutre(3);
    poutre(4) = rdat(204);
    poutre(6) = rdat(22);
    poutre(5) = poutre(6);
    poutre(7) = rdat(205);
    poutre(8) = rdat(23);
    poutre(9) = rdat(24);
    general(89) = rdat(25);
    poutre(10) = general(89);
    general(90) = rdat(206);
    general(79) = rdat(30);
    general(80) = rdat(31);
    general(82) = rdat(32);
    general(81) = general(82);
    general(83) = rdat(207);
    general(85) = rdat(33);
    general(84) = general(85);
    general(86) = rdat(208);
    general(91) = rdat(56) * kRadPerDegree;  // inclination alpha [rad]
}

void readColumn()
{
    for (int k = 1; k <= 6; ++k)
        colonne(k) = rdat(33 + k);  // records 34..39
    general(93) = rdat(44);
    general(94) = rdat(45);
    general(95) = rdat(46);
    general(96) = rdat(47);
    const double toEnd = rdat(48);
    general(97) = (toEnd > 0.0 || std::abs(param(1)) >= 3) ? toEnd : kContinuousColumn;
}

void readHaunch()
{
    const int rec[8] = {162, 163, 164, 165, 166, 167, 169, 170};
    for (int k = 1; k <= 8; ++k)
        jaret(k) = rdat(rec[k - 1]);
    param(4) = codeOf(179);
}

void readEndPlate()
{
    pdabout(1) = rdat(49);
    pdabout(2) = rdat(50);
    pdabout(3) = rdat(51);
    pdabout(8) = rdat(52);
    pdabout(4) = rdat(53);
    pdabout(5) = rdat(54);
    pdabout(6) = rdat(55);
    pdabout(7) = pdabout(2) - 2.0 * pdabout(6);
    general(102) = rdat(57);
    for (int i = 1; i <= 9; ++i)
        general(102 + i) = rdat(57 + i);  // records 58..66
}

void readTopCleat()
{
    const int rec[9] = {68, 69, 72, 70, 71, 73, 74, 77, 78};
    for (int k = 1; k <= 9; ++k)
        corn_s(k) = rdat(rec[k - 1]);
    general(147) = rdat(75);
    general(148) = rdat(76);
    for (int k = 0; k <= 13; ++k)
        general(124 + k) = rdat(79 + k);  // records 79..92
}

void readBottomCleat()
{
    const int rec[9] = {94, 95, 98, 96, 97, 99, 100, 101, 102};
    for (int k = 1; k <= 9; ++k)
        corn_i(k) = rdat(rec[k - 1]);
    for (int k = 0; k <= 13; ++k)
        general(149 + k) = rdat(103 + k);  // records 103..116
    general(172) = rdat(118);
    general(173) = rdat(119);
}

void readBackingPlates()
{
    if (codes(7) == 1) {
        general(98) = rdat(122);
        general(99) = rdat(123);
        general(100) = rdat(178);
        general(101) = rdat(268);
    } else {
        general(98) = 0.0;
    }
}

void readStiffeners()
{
    raid1(5) = rdat(127);
    raid1(4) = rdat(128);
    raid1(3) = rdat(129);
    raid1(6) = rdat(130);
    stiffenerlength(1) = rdat(139);
}

void readBoltsInTension()
{
    boulons(1) = rdat(131);
    boulons(2) = rdat(132);
    boulons(3) = rdat(133);
    boulons(5) = rdat(134);
    boulons(6) = rdat(135);
    general(174) = rdat(136);
    general(175) = rdat(140);
    boulons(7) = rdat(141);
    general(178) = rdat(142);
    general(177) = rdat(143);
    general[gen::shearPlane] = codeOf(271);
}

void readBoltsInShear()
{
    soudure(9) = rdat(145);
    soudure(5) = rdat(146);
    soudure(6) = rdat(147);
    soudure(7) = rdat(148);
    soudure(8) = rdat(149);
}

// Design forces: converted into N mm and N, the beams' axial forces with reversed sign,
// the second beam's axial force before its shear force; copies as read in kNm and kN.
void readForces()
{
    const double Mc1 = rdat(150), Vc1 = rdat(151), Nc1 = rdat(152);
    const double Mc2 = rdat(153), Vc2 = rdat(154), Nc2 = rdat(155);
    const double Mb1 = rdat(156), Vb1 = rdat(157), Nb1 = rdat(158);
    const double Mb2 = rdat(159), Vb2 = rdat(160), Nb2 = rdat(161);
    force(1) = Mc1 * kNmmPerkNm;
    force(2) = Vc1 * kNperkN;
    force(3) = Nc1 * kNperkN;
    force(4) = Mc2 * kNmmPerkNm;
    force(5) = Vc2 * kNperkN;
    force(6) = Nc2 * kNperkN;
    force(7) = Mb1 * kNmmPerkNm;
    force(8) = Vb1 * kNperkN;
    force(9) = -Nb1 * kNperkN;
    force(10) = Mb2 * kNmmPerkNm;
    force(11) = -Nb2 * kNperkN;
    force(12) = Vb2 * kNperkN;
    force(13) = Mc1;
    force(14) = Vc1;
    force(15) = Nc1;
    force(16) = Mc2;
    force(17) = Vc2;
    force(18) = Nc2;
    general(179) = Mb1;
    general(180) = Vb1;
    general(181) = Nb1;
    general(182) = Mb2;
    general(183) = Nb2;
    general(184) = Vb2;
    for (int k = 1; k <= 6; ++k)
        nforce(k) = rdat(249 + k);  // records 250..255
    for (int k = 0; k <= 3; ++k)
        general(185 + k) = rdat(256 + k);  // records 256..259
    general(190) = rdat(260);
    general(189) = rdat(261);
}

void readPartialFactors()
{
    const int rec[4] = {171, 269, 172, 173};
    for (int k = 1; k <= 4; ++k)
        if (rdat(rec[k - 1]) > 0.0)
            gamma(k) = rdat(rec[k - 1]);
}

void readFurtherValues()
{
    epst(1) = rdat(175);
    epst(2) = rdat(210);
    epst(3) = rdat(176);
    increm(1) = rdat(180);
    ist_c(1) = rdat(182);
    ist_c(2) = rdat(183);
    ist_c(3) = rdat(184);
    for (int k = 4; k <= 11; ++k)
        ist_c(k) = rdat(181 + k);  // records 185..192
    for (int k = 1; k <= 11; ++k)
        ist_b(k) = rdat(192 + k);  // records 193..203
}

void readWeldedPanel()
{
    for (int k = 1; k <= 7; ++k)
        wp96(k) = rdat(221 + k);  // records 222..228
}

// True when nothing of that name exists: not a folder that cannot be entered or a
// name too long, which are reported as they are.
bool folderMissing(const std::string& dir)
{
    struct stat st{};
    return ::stat(dir.c_str(), &st) != 0 && errno == ENOENT;
}

// True when `a` and `b` name the same folder as written (a closing "/" aside): a cheap
// test that spares a look at the folder, never a proof that two names differ.
bool sameFolder(std::string_view a, std::string_view b)
{
    while (a.size() > 1 && a.back() == '/')
        a.remove_suffix(1);
    while (b.size() > 1 && b.back() == '/')
        b.remove_suffix(1);
    return a == b;
}

// Opens the protocol of this call, unless an earlier read of the call did. When the
// working directory cannot be written, the protocol goes beside the data file so that
// the reason is not lost.
bool openProtocol(const std::string& workdir, const std::string& dataFolder)
{
    if (protocol::isOpen())
        return true;
    if (!workdir.empty() && protocol::create(workdir))
        return true;
    if (protocol::create(dataFolder)) {
        if (workdir.empty())
            protocol::lineFilled(kLevelError, {protocol::text::kNoWorkdir});
        else
            protocol::lineFilled(kLevelError, {protocol::text::kWorkdirNotWritable}, {workdir});
    }
    return false;
}

}  // namespace

const std::string& applicationDirectory() { return programDirectory; }

std::int32_t& switchField(momentfile::Switch which)
{
    using momentfile::Switch;
    switch (which) {
        case Switch::AlTStub: return logique(22);
        case Switch::DesignProc: return general[gen::designProc];
        case Switch::WeldDesign: return general[gen::weldDesign];
        case Switch::CorrEnv: return general[gen::corrEnv];
        case Switch::MomentSign: return general[gen::momentSign];
        case Switch::MnInter: return general[gen::mnInter];
    }
    return logique(22);
}


bool recordGiven(int n)
{
    return n >= 1 && n <= 300 && given[static_cast<std::size_t>(n)];
}

std::string dataFileAsNamed(const std::string& path)
{
    // The folder is listed once a call anyway (the results go there too).
    const auto slash = path.find_last_of("/\\");
    const std::string base = slash == std::string::npos ? path : path.substr(slash + 1);
    if (base.empty())
        return path;
    const std::string folder = parentDir(path).empty() ? std::string(".") : parentDir(path);
    const std::string found = findFileNoCase(folder, base);
    return found == joinPath(folder, base) ? path : found;
}

std::string libraryFolder()
{
    Dl_info info{};
    if (dladdr(reinterpret_cast<void*>(&libraryFolder), &info) && info.dli_fname)
        return parentDir(info.dli_fname);
    return {};
}

namespace {

// The letters a..z of `source` in capitals, written to `out` (as many characters).
// Without a branch, so that the loop runs on whole words: a letter a..z loses 32.
void upperInto(std::string_view source, char* out)
{
    for (std::size_t k = 0; k < source.size(); ++k) {
        const char c = source[k];
        out[k] = static_cast<char>(c - (static_cast<unsigned char>(c - 'a') < 26u ? 32 : 0));
    }
}

}  // namespace

std::string upper(std::string_view source)
{
    std::string s(source.size(), ' ');
    upperInto(source, s.data());
    return s;
}

std::optional<double> numberField(std::string_view field)
{
    return momentfile::numberField(field);
}

double rdat(int n)
{
    const double second = input(300 + n);
    return second > 0.0 ? second : input(n);
}

std::int32_t codeOf(int n)
{
    return momentfile::codeOf(input(n));
}

namespace {

// The distance from the column end to the top cleat's bolt row on the column,
// `general(123)`, of a flange-cleat joint at a column end. The cleat's leg on the column
// stands on the beam's upper flange with its bolt row L1 − e above it (L1 record 68, e
// record 77 from the row to the end of the leg); record 48 is measured from the same
// flange:  e1c = record 48 − (L1 − e).
// With an inclined beam the leg's foot is not on a level line and the data no longer give
// the distance: such a joint is refused rather than calculated as if the column went on.
bool cleatColumnEnd(std::int32_t& flag)
{
    const bool cleatsOnly = codes(3) == 0 && codes(4) != 0 && codes(2) != 0;
    if (!cleatsOnly || !(general(97) < kContinuousColumn))
        return true;
    const double L1 = corn_s(1), e = corn_s(8);
    if (general(91) == 0.0 && e > 0.0 && e < L1) {
        general(123) = general(97) - (L1 - e);
        return true;
    }
    protocol::lineFilled(kLevelError, {protocol::text::kCleatColumnEnd, protocol::text::kCleatColumnEnd + 1,
                                       protocol::text::kCleatColumnEnd + 2});
    flag = 1;
    return false;
}

// A line a column out reads as another record, or as none, and the record meant is
// missed: named with what it is read as, so that a joint calculated without it does not
// pass unseen. The file is read as before.
void noteLinesOutOfColumns(const momentfile::DataFile& read)
{
    using momentfile::kTextOutOfColumns;
    for (const momentfile::OutOfColumns& o : read.LinesOutOfColumns()) {
        const std::string line = std::to_string(o.line);
        const momentfile::Record* r =
            momentfile::isRecord(o.read.number) ? momentfile::recordOf(static_cast<int>(o.read.number)) : nullptr;
        if (!r) {
            protocol::lineFilled(kLevelWarning, {kTextOutOfColumns, kTextOutOfColumns + 1, momentfile::kTextReadAsNone},
                                 {line, o.shown});
            continue;
        }
        const double value = r->group == momentfile::Group::Code ? momentfile::codeOf(o.read.first)
                                                                  : momentfile::valueOf(o.read.first, o.read.second);
        protocol::lineFilled(kLevelWarning,
                             {kTextOutOfColumns, kTextOutOfColumns + 1, momentfile::kTextReadAsRecord},
                             {line, o.shown, recordNamed(r->number), momentfile::valueText(*r, value)});
    }
}

}  // namespace

namespace {
bool mirroredRead = false;
bool callersRead = false;
}  // namespace

bool readingMirroredData() { return mirroredRead; }
bool readingCallersFile() { return callersRead; }

void donnees(const std::string& path, std::string& appdir, std::string& workdir, std::int32_t& flag)
{
    resetForRead();
    mirroredRead = upper(std::filesystem::path(path).filename().string()) == "NEGM.DAT";

    // The data file, found without regard to the case of its name.
    const std::string dataFolder = parentDir(path).empty() ? std::string(".") : parentDir(path);
    const std::string file = dataFileAsNamed(path);

    // A file that cannot be read or holds nothing names no screen language: these two
    // reasons, like a language file that is missing, keep the library's own words.
    std::string bytes;
    if (const FileRead got = readRegularFile(file, kDataFileLimit, bytes); got != FileRead::Read) {
        // Nothing could be read. A later read of the call reports into the open
        // protocol; the first one leaves a protocol beside the data file, so that an
        // older protocol is never taken for this call's.
        if (!protocol::isOpen())
            protocol::create(dataFolder);
        protocol::lineOwn(kLevelError, got == FileRead::TooLarge ? fileReadProblem(path, got, kDataFileLimit)
                                                                 : "The data file cannot be opened: " + path);
        flag = 1;
        return;
    }
    // Read as every reader of the format reads it: the one reader decides its text
    // rules (line ends, a byte order mark, blanks, a key given twice).
    const momentfile::DataFile read(bytes);
    if (read.LineCount() == 0) {
        if (!protocol::isOpen())
            protocol::create(dataFolder);
        protocol::lineOwn(kLevelError, "The data file is empty: " + path);
        flag = 1;
        return;
    }
    take(read, appdir, workdir);
    const std::optional<momentfile::Unreadable>& bad = read.StoppedAt();
    const bool interfaceLine = read.NamesFormat();

    // A data file written on another machine names that machine's folders (the examples
    // delivered with the program name Windows folders). A folder that does not exist
    // here is replaced: the library's own folder for the program directory, the data
    // file's folder for the working directory; so a file is calculated where it is put.
    // Each look costs a call into the system on every calculation, so a folder already
    // known to exist is not looked at again: the data file was just read from its own
    // folder, and a program directory that holds the language files exists.
    std::string namedWorkdir;
    if (!workdir.empty() && !sameFolder(workdir, dataFolder) && folderMissing(workdir)) {
        namedWorkdir = workdir;
        workdir = dataFolder + "/";
    }
    if (appdir.empty())
        appdir = libraryFolder();

    // Language texts, then the protocol. What a read takes in place of what the file
    // gives is told once a call, at its first read. A program directory found missing
    // by an earlier read is not asked for its texts again while it stays missing: asked,
    // it would set every text to its default, and the library's own folder would then
    // be loaded anew on every call. (Asking it gives nothing that the library's own
    // folder does not replace.)
    static std::string missingAppdir;
    if (!missingAppdir.empty() && appdir == missingAppdir && folderMissing(appdir))
        appdir = libraryFolder();
    auto missing = loadtexts(appdir);
    if (!missing.empty() && folderMissing(appdir)) {
        missingAppdir = appdir;
        appdir = libraryFolder();
        missing = loadtexts(appdir);
    }
    programDirectory = appdir;
    trace::setFolder(workdir);
    const bool firstRead = !protocol::isOpen();
    callersRead = firstRead;
    if (firstRead)
        keepRecordsAsGiven();
    if (!openProtocol(workdir, dataFolder)) {
        flag = 1;
        return;
    }
    if (!namedWorkdir.empty())
        protocol::lineFilled(kLevelInfo, {protocol::text::kWorkdirMissing}, {namedWorkdir});
    noteLinesOutOfColumns(read);
    if (!interfaceLine) {
        protocol::lineFilled(kLevelError, {protocol::text::kNotInterfaceFile}, {path});
        flag = 1;
    }
    if (bad && bad->tooLong) {
        const momentfile::TooLongNumber& n = *bad->tooLong;
        const std::string columns = std::to_string(n.first) + "-" + std::to_string(n.last);
        const std::string length = std::to_string(n.length), width = std::to_string(n.last - n.first + 1);
        if (bad->record != 0)
            protocol::lineFilled(kLevelError, {momentfile::kTextTooLong, momentfile::kTextTooLongColumns},
                                 {std::to_string(bad->record), std::to_string(bad->line), length, columns, width});
        else
            protocol::lineFilled(kLevelError, {momentfile::kTextTooLongLine, momentfile::kTextTooLongColumns},
                                 {std::to_string(bad->line), length, columns, width});
        flag = 1;
    } else if (bad) {
        protocol::lineFilled(kLevelError, {momentfile::kTextUnreadable}, {std::to_string(bad->line), bad->shown});
        flag = 1;
    }
    // The one reason that cannot come from the language file.
    for (const auto& m : missing)
        protocol::lineOwn(kLevelError, "Language file missing: " + m);
    if (!missing.empty())
        flag = 1;
    if (bad || !missing.empty() || !interfaceLine)
        return;

    // Key lines alone describe no joint: nothing to calculate, and no step further on
    // should be left to find that out for itself.
    if (std::none_of(given.begin(), given.end(), [](bool g) { return g; })) {
        protocol::lineA(kLevelError, momentfile::kTextNoJoint);
        protocol::lineA(kLevelInfo, momentfile::kTextHowToMend);
        flag = 1;
        return;
    }

    // Codes and their checks.
    convertCodes();
    if (!checkcodes(flag))
        return;
    // A file that ends before the records its codes call for is said to be incomplete,
    // not taken for a joint of parts without size.
    if (!checkcomplete(flag) || !checkwelds(flag))
        return;
    derivebracing(firstRead);
    // Sizes and strengths that are missing and those beyond any joint, all reported.
    const bool positive = checkpositive(flag);
    if (!checkbounds(flag) || !positive || !checkstrengths(flag))
        return;
    // Holes that overlap or reach past their plate's edge are no bolt group to calculate,
    // nor are a flange cleat's holes that no bolt can be put in; nor is a joint that lacks
    // a part its configuration needs, or whose bolts sit where no shop can put them (the
    // joint as given: the negative moment's copy is turned).
    const bool cleatsBolted = checkcleats(flag);
    if (!checkholes(flag) || !cleatsBolted)
        return;
    if (firstRead && !checkgeometry(flag))
        return;
    noteRowsEnd();

    // The groups, each under its condition.
    if (codes(6) == 1) {
        readWelds();
        derivewelds();
    }
    if (codes(1) != 0) {
        readBeam();
        derivebeam();
    }
    if (codes(2) != 0) {
        readColumn();
        if (!checkcolumn(flag))
            return;
    }
    if (general[gen::haunchCode] != 0) {
        readHaunch();
        derivehaunch();
    }
    if (codes(3) != 0) {
        readEndPlate();
        deriveendplate();
    }
    if (codes(4) != 0)
        readTopCleat();
    if (codes(5) != 0)
        readBottomCleat();
    derivecleats();
    if (!cleatColumnEnd(flag))
        return;
    readBackingPlates();
    if (codes(8) != 0) {
        renfort(1) = rdat(124);
        renfort(2) = rdat(125);
    }
    if (codes(9) != 0) {
        readStiffeners();
        stiffenerflags();
    }
    if (general[gen::boltsTension] == 1)
        readBoltsInTension();
    if (general[gen::boltsShear] != 0)
        readBoltsInShear();
    readForces();
    if (!deriveforces(flag))
        return;
    readPartialFactors();
    readFurtherValues();
    stiffenerlists();
    // Rows in a column stiffener's weld are refused on the joint as the file gives it;
    // the negative moment's turned copy is the same joint and is not checked again.
    if (firstRead && !checkstiffenerrows(flag))
        return;
    if (general[gen::weldedPanel] == 1) {
        readWeldedPanel();
        if (!checkweldedpanel(flag))
            return;
    }
    componentswitches();

    protocol::lineA(kLevelInfo, 543);
}

}  // namespace zub::moment
