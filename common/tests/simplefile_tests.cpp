// The simple interface file as the library reads it: the table of its keys, the file
// read through it, the values two files give differently, and the caller's file with
// only what the joint changed put in. What the library reads is asked of the library
// itself, loaded as the program loads it, on the same files.
#include "common/calclibs.h"
#include "common/files.h"
#include "common/numtext.h"
#include "common/simplefile.h"
#include "common/tests/referenceoutputs.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <ostream>
#include <set>
#include <string>

namespace fs = std::filesystem;
namespace sf = zub::simplefile;

namespace {

sf::View viewOf(const std::string& text, int joints = -1)
{
    return sf::ViewOf(text, joints);
}

std::string example(const std::string& name)
{
    std::string bytes;
    zub::readFileBytes(ZUB_SOURCE_DIR "/data/examples/simple/" + name, bytes);
    return bytes;
}

/// What the simple library makes of a data file: whether it calculated a joint, and
/// every file it left (protocol, results, notes), its folders as placeholders.
struct Outcome {
    bool calculated = false;
    std::map<std::string, std::string> files;
    bool operator==(const Outcome&) const = default;
    std::string protocol() const
    {
        const auto at = files.find("protocol.out");
        return at == files.end() ? std::string() : at->second;
    }
};

void PrintTo(const Outcome& o, std::ostream* os)
{
    *os << (o.calculated ? "calculated" : "refused") << ", protocol: " << o.protocol();
}

Outcome libraryOutcome(const std::string& text)
{
    static zub::SimpleLibrary lib;
    if (!lib.loaded() && !lib.load(ZUB_PROGRAM_DIR)) {
        ADD_FAILURE() << lib.error();
        return {};
    }
    std::string dir = (fs::temp_directory_path() / "zubsimplefile-XXXXXX").string();
    if (!::mkdtemp(dir.data())) {
        ADD_FAILURE() << "no scratch folder";
        return {};
    }
    const fs::path work(dir);
    zub::writeOwnFile((work / "Input.dat").string(), text);
    Outcome o;
    o.calculated = lib.calcJoint(ZUB_PROGRAM_DIR "/", dir + "/", (work / "Input.dat").string()).value_or(false);
    o.files = zub::test::outputsOf(work, "Input.dat", ZUB_PROGRAM_DIR "/");
    std::error_code ec;
    fs::remove_all(work, ec);
    return o;
}

/// `text` with `from` replaced by `to` (the test fails where `from` is missing).
std::string replaced(std::string text, const std::string& from, const std::string& to)
{
    const auto at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos)
        text.replace(at, from.size(), to);
    return text;
}

/// Every line end of `text` made `end`.
std::string withLineEnds(const std::string& text, const std::string& end)
{
    std::string out;
    for (const std::string& line : zub::splitLines(text))
        out += line + end;
    return out;
}

/// Another program's file: its own section names, comments, a steel section that every
/// member names, a section of its own, keys left to the library's defaults (no
/// ShearInThread, no l_Op, no Lb) and a bolt area of its own precision.
const std::string kHanded =
    "; Zub Interface2 (for simple joints)\r\n"
    "; exported by CAD\r\n"
    "[Settings]\r\nOutputLanguage=uk\r\n"
    "[Project]\r\nCaption=Hall\r\nDesignCode=1\r\nGammaM0=1.1\r\nGammaM1=1.1\r\nGammaM2=1.25\r\n"
    "GammaMb=1.25\r\nGammaMw=1.25\r\n"
    "[Joints]\r\nCount=1\r\n1=J,3,13\r\n"
    "[J]\r\nName=F1\r\nSupportingMember=COL,1500000,0,-2000,1500000,0,2000\r\n"
    "SupportedMember=BM,1500100,0,0,1506100,0,0\r\nCount=1\r\n; the fin plate\r\n1=FP,1,65,0,-22.2\r\n"
    "[COL]\r\nCaption=HEB 200\r\nProfiletype=1\r\nb1=200\r\nt1=15\r\nr=18\r\nh=200\r\ntw=9\r\nb2=200\r\nt2=15\r\n"
    "Mat1=ST\r\nMatw=ST\r\nMat2=ST\r\n"
    "[BM]\r\nCaption=IPE 360\r\nProfiletype=1\r\nb1=170\r\nt1=12.7\r\nr=18\r\nh=360\r\ntw=8\r\nb2=170\r\n"
    "t2=12.7\r\nMat1=ST\r\nMatw=ST\r\nMat2=ST\r\nNotch=NB\r\n"
    "[NB]\r\nNotchType=1\r\nl=100\r\nh=40\r\n"
    "[ST]\r\nCaption=S235\r\nfy=235\r\nfu=360\r\n"
    "[FP]\r\nh=230\r\nb=150\r\nt=10   ! plate\r\ne=45\r\nn1=3\r\np1=45,70,70,45\r\nn2=1\r\np2=50,100\r\n"
    "Mat=ST\r\nBolts=BT\r\nWelds=WD\r\n"
    "[BT]\r\nCaption=M20\r\nAb=314\r\nAsb=245\r\nd0=22\r\nd=20\r\nMat=G88\r\n"
    "[G88]\r\nCaption=8.8\r\nfy=640\r\nfu=800\r\n"
    "[WD]\r\naw=5\r\n"
    "[CADInfo]\r\nLayer=Steel\r\n"
    "[Forces]\r\nIsForces=1\r\nVSd1=100\r\n";

/// The same joint as the program writes it (its names, its keys, the table's bolt area,
/// the opposite notch of the same size, and its own member lines).
std::string programFile(const std::string& plateT = "10", const std::string& beamFy = "235",
                        const std::string& notch = "Notch2")
{
    std::string t =
        "; Zub Interface2 (for simple joints)\n\n[Settings]\nCreated=Zub for CAD\nOutputLanguage=UK\n"
        "AlternTStub=FALSE\n\n[Project]\nName=Hall\nCaption=Hall\nDesignCode=1  ! Eurocode 3\n"
        "GammaM0=1.1\nGammaM1=1.1\nGammaM2=1.25\nGammaMb=1.25\nGammaMw=1.25\n\n"
        "[Joints]\nCount=1\n1=Joint1,3,13,0\n\n"
        "[Joint1]\nName=F1\nSupportingMember=Column,0,0,99999,0,0,-99999,0\n"
        "SupportedMember=Beam,110,0,0,5780,0,0,0\nCount=1\n1=Plate1,1,65,9,-22.2\nAlpha_BS=1\nBeta_BS=1\n\n"
        "[Column]\nName=HEB 200\nCaption=HEB 200\nType=HEB\nSize=200\nProfileType=1\nb1=200\nt1=15\nr=18\n"
        "h=200\ntw=9\nb2=200\nt2=15\nL=0\ne=9999\nMat1=Mat11\nMatw=Matw1\nMat2=Mat21\n"
        "[Mat11]\nCaption=S 235\nfy=235\nfu=360\n[Matw1]\nCaption=S 235\nfy=235\nfu=360\n"
        "[Mat21]\nCaption=S 235\nfy=235\nfu=360\n\n"
        "[Beam]\nName=IPE 360\nCaption=IPE 360\nType=IPE\nSize=360\nProfileType=1\nb1=170\nt1=12.7\nr=18\n"
        "h=360\ntw=8\nb2=170\nt2=12.7\nL=6000\ne=9999\nMat1=Mat12\nMatw=Matw2\nMat2=Mat22\n";
    if (!notch.empty())
        t += "ResLTB=0\nLb=100000\nNotch=" + notch + "\n";
    t += "[Mat12]\nCaption=S 235\nfy=" + beamFy + "\nfu=360\n[Matw2]\nCaption=S 235\nfy=" + beamFy +
         "\nfu=360\n[Mat22]\nCaption=S 235\nfy=" + beamFy + "\nfu=360\n";
    if (!notch.empty())
        t += "[" + notch + "]\nNotchType=1\nl=100\nh=40\nr=0\nl_Op=100\nh_Op=40\n";
    t += "\n[Plate1]\nName=230X150X" + plateT + "\nCaption=230*150*" + plateT + "\nh=230\nb=150\nt=" + plateT +
         "\ne=45\nn1=3\np1=45,70,70,45\nn2=1\np2=50,100\nMat=Matpl\nBolts=Bolt1\nWelds=Welds1\n"
         "[Matpl]\nCaption=S 235\nfy=235\nfu=360\n"
         "[Bolt1]\nName=M20\nCaption=M20\nd=20\nd0=22\nAb=314.2\nAsb=245\ntn=16\nShearInThread=0\nMat=Matb1\n"
         "[Matb1]\nCaption=8.8\nfy=640\nfu=800\n[Welds1]\naw=5\n\n"
         "[Forces]\nIsForces=1\nVSd1=100.0000\nIsStructuralIntegrity=0\nF_Tie_Sd=75.0000\n";
    return t;
}

}  // namespace

// A file as other programs write it (a byte order mark, CR LF, a CR alone or both kinds
// of line end, a whole number followed by words, comments after "!", blanks and tabs
// around a value, a decimal comma) is read alike by the library and by the reader the
// program reads a caller's file with: the library calculates it to the very files it
// writes for the plain file, and the reader finds no value in which the two differ. A
// file that says another thing is told apart by both.
TEST(SimpleFile, ReadAsTheLibraryReadsIt)
{
    const std::string plain = example("finplate-ec3.ini");
    const Outcome base = libraryOutcome(plain);
    ASSERT_TRUE(base.calculated) << base.protocol();
    const struct {
        const char* what;
        std::string file;
        bool same;  //!< the same joint as the plain file
    } cases[] = {
        {"byte order mark", "\xEF\xBB\xBF" + plain, true},
        // The mark before a section's header: a reader that kept it would lose the section.
        {"byte order mark before the joints' section", [&] {
             const auto from = plain.find("[Joints]\n");
             const auto to = plain.find("\n[", from + 1) + 1;
             return "\xEF\xBB\xBF" + plain.substr(from, to - from) + plain.substr(0, from) + plain.substr(to);
         }(), true},
        {"CR LF", withLineEnds(plain, "\r\n"), true},
        {"a CR alone", withLineEnds(plain, "\r"), true},
        {"LF and CR LF by turns", [&] {
             std::string out;
             int n = 0;
             for (const std::string& line : zub::splitLines(plain))
                 out += line + (++n % 2 ? "\n" : "\r\n");
             return out;
         }(), true},
        {"a whole number followed by words", replaced(plain, "n1=3\n", "n1=3 bolts in a row\n"), true},
        {"comments after \"!\"", replaced(replaced(plain, "t=10\n", "t=10   ! plate\n"), "n2=1\n", "n2=1!one line\n"), true},
        {"blanks and tabs around values", replaced(plain, "b=100\n", "b =\t 100 \t\n"), true},
        {"a decimal comma", replaced(plain, "t1=10.7\n", "t1=10,7\n"), true},
        {"comment lines and blank lines", replaced(plain, "[FinPlate]\n", "\n; the plate\n[FinPlate]\n\n"), true},
        {"another thickness", replaced(plain, "t=10\n", "t=12\n"), false},
        {"another bolt count", replaced(replaced(plain, "n1=3\n", "n1=2 bolts\n"), "p1=40,60,60,40", "p1=40,60,100"), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const Outcome o = libraryOutcome(c.file);
        ASSERT_TRUE(o.calculated) << o.protocol();
        EXPECT_EQ(o == base, c.same);
        EXPECT_EQ(sf::Differences(viewOf(c.file, 1), viewOf(plain)).empty(), c.same);
    }
}

// A byte order mark is no part of the first line, whatever that line is: a section's
// header after it opens that section, a file whose first line names the form after it
// is a simple file. The values are the ones written here, not another reading's.
TEST(SimpleFile, ByteOrderMarkIsNoPartOfTheFirstLine)
{
    const std::string mark = "\xEF\xBB\xBF";
    for (const char* end : {"\n", "\r\n", "\r"}) {
        SCOPED_TRACE(end == std::string("\n") ? "LF" : end == std::string("\r") ? "CR" : "CR LF");
        const std::string e = end;
        zub::IniFile ini;
        sf::Parse(mark + "[Joints]" + e + "Count=2" + e + "1=Joint1,3,13" + e, ini);
        EXPECT_EQ(sf::RawValue(ini, "Joints", "Count"), std::optional<std::string_view>("2"));
        EXPECT_EQ(sf::RawValue(ini, "Joints", "1"), std::optional<std::string_view>("Joint1,3,13"));
        EXPECT_EQ(sf::ViewOf(mark + "[Joints]" + e + "Count=2" + e).jointCount, 2);
        EXPECT_TRUE(sf::IsSimpleFile(mark + "; Zub Interface2 (for simple joints)" + e + "[Joints]" + e));
    }
    EXPECT_TRUE(sf::IsSimpleFile("; Zub Interface2\n"));
    EXPECT_FALSE(sf::IsSimpleFile(mark + "*Zub Interface1\n"));
    EXPECT_FALSE(sf::IsSimpleFile(mark + mark + "; Zub Interface2\n"));
}

// A NUL byte in a key ("t<NUL>=10", line 70 of the fin plate) cut the key short: t read
// as missing, and the library said "[FinPlate] t =  must be greater than 0", naming
// neither the byte nor its line. The file is refused naming the line, whatever ends its
// lines, and nothing is calculated.
TEST(SimpleFile, ANulByteIsRefusedNamingItsLine)
{
    const std::string nul = replaced(example("finplate-ec3.ini"), "\nt=10\n", std::string("\nt\0=10\n", 8));
    for (const char* end : {"\n", "\r\n", "\r"}) {
        SCOPED_TRACE(end == std::string("\n") ? "LF" : end == std::string("\r") ? "CR" : "CR LF");
        const Outcome o = libraryOutcome(withLineEnds(nul, end));
        EXPECT_FALSE(o.calculated);
        EXPECT_NE(o.protocol().find("cannot be read: line 70 holds a NUL byte"), std::string::npos) << o.protocol();
        EXPECT_EQ(o.protocol().find("must be greater than 0"), std::string::npos) << o.protocol();
    }
}

// Whatever ends its lines, a file reads as the same file with every line ending in LF:
// the same values (blanks after a value kept where a text keeps them), the same
// comments, the same text written back.
TEST(SimpleFile, LineEndsReadAsTheFileWithLineFeeds)
{
    const std::string mark = "\xEF\xBB\xBF";
    const std::string lf = "; Zub Interface2\n; second comment\n[Project]\nCaption = Hall, A=B  \n"
                           "; a comment in the section\n\nlone line\n[Joints]\nCount=1\n1=J1,3,13";
    struct Case {
        const char* what;
        std::string bytes;
    };
    const Case cases[] = {
        {"LF", lf},
        {"CR LF", "; Zub Interface2\r\n; second comment\r\n[Project]\r\nCaption = Hall, A=B  \r\n"
                  "; a comment in the section\r\n\r\nlone line\r\n[Joints]\r\nCount=1\r\n1=J1,3,13"},
        {"CR", "; Zub Interface2\r; second comment\r[Project]\rCaption = Hall, A=B  \r"
               "; a comment in the section\r\rlone line\r[Joints]\rCount=1\r1=J1,3,13"},
        {"mixed, mark", mark + "; Zub Interface2\r\n; second comment\r[Project]\nCaption = Hall, A=B  \r"
                            "; a comment in the section\n\r\nlone line\r[Joints]\r\nCount=1\n1=J1,3,13"},
    };
    zub::IniFile expected;
    expected.parse(lf);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        zub::IniFile ini;
        sf::Parse(c.bytes, ini);
        EXPECT_EQ(ini.text(), expected.text());
        EXPECT_EQ(ini.header(), expected.header());
        EXPECT_EQ(ini.readTextKeepingTrailingBlanks("Project", "Caption"), "Hall, A=B  ");
        EXPECT_EQ(sf::RawValue(ini, "Joints", "1"), std::optional<std::string_view>("J1,3,13"));
        EXPECT_EQ(sf::ReadableText(c.bytes), lf);
    }
}

// Every key of the table, walked through the shipped examples (each kind of joint and
// design code, a notched beam): without the key the library takes the row's default (it
// calculates the file alike with the default written in), and past its bound the library
// refuses the file naming the key; a ratio of the joint has no bound of its own.
TEST(SimpleFile, EveryKeyTakesItsRowsDefaultAndBound)
{
    std::set<const sf::Key*> walked;
    for (const char* name : {"finplate-ec3.ini", "cleats-din.ini", "finplate-bs5950.ini", "headerplate-ec3.ini"}) {
        const std::string file = example(name);
        zub::IniFile ini;
        sf::Parse(file, ini);
        const sf::View view = viewOf(file);
        std::set<std::pair<std::string, std::string>> seen;
        for (const sf::Entry& e : view.entries) {
            // The member lines: a section's name and the ends (item 0 stands for the line).
            const sf::Key* spec = e.spec ? e.spec : e.item == 0 ? sf::Find(sf::Part::Joint, e.key) : nullptr;
            if (!spec || !spec->library || (e.spec && e.item != -1) || !seen.insert({e.section, e.key}).second)
                continue;
            // The library reads the position e of the supporting member only.
            if (e.key == "e" && e.node.ends_with("/M1"))
                continue;
            const sf::Key& k = *spec;
            walked.insert(&k);
            SCOPED_TRACE(std::string(name) + ": [" + e.section + "] " + e.key);
            // The row's default, written out.
            std::string fallback;
            switch (k.kind) {
                case sf::Kind::Text:
                case sf::Kind::Reference: fallback = k.textFallback; break;
                case sf::Kind::List: fallback = k.textFallback; break;
                case sf::Kind::Number:
                    fallback = k.fallbackKey ? std::string(sf::RawValue(ini, e.section, k.fallbackKey).value_or("0"))
                                             : zub::formatShortest(k.fallback);
                    break;
                default: fallback = std::to_string(static_cast<long long>(k.fallback)); break;
            }
            std::string without = file;
            if (e.given) {
                const std::string line = e.key + "=" + std::string(*sf::RawValue(ini, e.section, e.key));
                const auto at = file.find("\n" + line + "\n", file.find("[" + e.section + "]"));
                ASSERT_NE(at, std::string::npos) << line;
                without.erase(at + 1, line.size() + 1);
            }
            const std::string withDefault = sf::SetValue(file, e.section, e.key, fallback);
            // A default that the library refuses (no dimension, no strength) it refuses
            // alike, naming the key; it quotes the value as written (none, or 0).
            const Outcome a = libraryOutcome(without), b = libraryOutcome(withDefault);
            if (k.need == sf::Need::Factor && !a.calculated) {
                // A partial factor left out is named as the key to give, one of 0 as a
                // factor not above 0: both refused.
                EXPECT_NE(a.protocol().find("[" + e.section + "] " + e.key + ", "), std::string::npos) << a.protocol();
                EXPECT_FALSE(b.calculated);
                EXPECT_NE(b.protocol().find(e.key + " <= 0"), std::string::npos) << b.protocol();
            } else if (!a.calculated && a.protocol().find("[" + e.section + "] " + e.key + " = ") != std::string::npos) {
                EXPECT_FALSE(b.calculated);
                EXPECT_NE(b.protocol().find("[" + e.section + "] " + e.key + " = " + fallback), std::string::npos)
                    << b.protocol();
            } else {
                EXPECT_EQ(a, b) << e.key << "=" << fallback;
            }

            // Past its bound.
            std::string beyond;
            if (k.kind == sf::Kind::Number)
                beyond = "1e308";
            else if (k.kind == sf::Kind::Count)
                beyond = std::to_string(zub::bounds::kMaxBoltLines + 1);
            else if (k.kind == sf::Kind::Entries)
                beyond = std::to_string(ini.keys(e.section).size() + 1);
            if (beyond.empty())
                continue;
            const Outcome o = libraryOutcome(sf::SetValue(file, e.section, e.key, beyond));
            const std::string named = "[" + e.section + "] " + e.key + " = " + (beyond == "1e308" ? "1e+308" : beyond);
            if (k.need == sf::Need::Ratio || k.need == sf::Need::LengthRatio) {
                EXPECT_EQ(o.protocol().find(named), std::string::npos) << o.protocol();
            } else {
                EXPECT_FALSE(o.calculated);
                EXPECT_NE(o.protocol().find(named), std::string::npos) << o.protocol();
            }
        }
    }
    // Every key the library reads was walked.
    for (sf::Part part : {sf::Part::Settings, sf::Part::Project, sf::Part::Joints, sf::Part::Joint, sf::Part::Member,
                          sf::Part::Notch, sf::Part::Material, sf::Part::Plate, sf::Part::Cleat, sf::Part::Bolts,
                          sf::Part::Welds, sf::Part::Forces})
        for (const sf::Key* k : sf::KeysOf(part))
            EXPECT_TRUE(!k->library || walked.count(k)) << "no example reads " << k->name;
}

// Every row of the table is found by its part and its name in any case, and only there:
// not by a name one letter shorter or longer than its own, nor in a part that lacks it.
TEST(SimpleFile, EveryRowIsFoundByItsNameInAnyCase)
{
    const sf::Part parts[] = {sf::Part::Settings, sf::Part::Project, sf::Part::Joints, sf::Part::Joint,
                              sf::Part::Member,   sf::Part::Notch,   sf::Part::Material, sf::Part::Plate,
                              sf::Part::Cleat,    sf::Part::Bolts,   sf::Part::Welds,  sf::Part::Forces};
    std::size_t rows = 0;
    for (const sf::Part part : parts) {
        for (const sf::Key* k : sf::KeysOf(part)) {
            ++rows;
            const std::string name = k->name;
            SCOPED_TRACE(name);
            EXPECT_EQ(sf::Find(part, name), k);
            EXPECT_EQ(sf::Find(part, zub::toLowerAscii(name)), k);
            EXPECT_EQ(sf::Find(part, zub::toUpperAscii(name)), k);
            // A name one letter shorter or longer finds its own row, if the part has one.
            for (const std::string& other : {name + "x", name.substr(0, name.size() - 1)}) {
                const sf::Key* found = sf::Find(part, other);
                EXPECT_TRUE(!found || (found != k && zub::equalsNoCase(found->name, other))) << other;
            }
            EXPECT_EQ(sf::Find(part, name + std::string(1, '\0')), nullptr);
        }
    }
    EXPECT_GT(rows, 100u);
    EXPECT_EQ(sf::Find(sf::Part::Forces, "Caption"), nullptr);
    EXPECT_EQ(sf::Find(sf::Part::Notch, "Mat"), nullptr);
    EXPECT_EQ(sf::Find(sf::Part::Member, ""), nullptr);
    EXPECT_NE(sf::Find(sf::Part::Member, "mAT1"), nullptr);
}

// What the program's file gives otherwise than the caller's, as the library reads both:
// numbers at the precision the caller writes them (314 holds the table's 314.2), an
// opposite notch of its own where the caller gave none, a strength of its own, and a
// second joint. Texts (captions, grade names) and the coordinate system of the member
// lines do not count; their inclination does.
TEST(SimpleFile, DifferencesAreWhatTheLibraryReadsOtherwise)
{
    // The opposite notch as the library reads the caller's file: the notch's own.
    EXPECT_TRUE(sf::Differences(viewOf(kHanded, 1), viewOf(programFile())).empty());

    const struct {
        const char* what;
        std::string mine;
        const char* path;
    } cases[] = {
        {"steel of the file's strengths replaced", programFile("10", "275"), "J1/M1/Mat1/fy"},
        {"opposite notch of 0", [] {
             std::string t = programFile();
             t.replace(t.find("l_Op=100"), 8, "l_Op=0");
             return t;
         }(), "J1/M1/Notch/l_Op"},
        {"thread in place of the shank", [] {
             std::string t = programFile();
             t.replace(t.find("ShearInThread=0"), 15, "ShearInThread=1");
             return t;
         }(), "J1/E1/Bolts/ShearInThread"},
        {"notch lost", programFile("10", "235", ""), "J1/M1/Notch"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const sf::View theirs = viewOf(kHanded, 1), mine = viewOf(c.mine);
        const auto d = sf::Differences(theirs, mine);
        ASSERT_FALSE(d.empty());
        bool found = false;
        for (const sf::Difference& x : d)
            found = found || (x.handed && x.handed->path == c.path);
        EXPECT_TRUE(found) << d.front().handed->path;
    }
    // A steel grade given to two decimals more than the program's: 235.004 is 235.00.
    EXPECT_TRUE(sf::SameAtPrecision(235.0, "235.00", 235.004));
    EXPECT_FALSE(sf::SameAtPrecision(235.0, "235.00", 235.006));
    EXPECT_TRUE(sf::SameAtPrecision(5.711, "5.711", 5.7113));

    std::string two = kHanded;
    two.replace(two.find("Count=1\r\n1=J"), 12, "Count=2\r\n2=J2,3,13\r\n1=J");
    two += "[J2]\r\nName=F2\r\n";
    const sf::View all = viewOf(two);
    EXPECT_EQ(all.jointCount, 2);
    ASSERT_EQ(all.jointNames.size(), 2u);
    EXPECT_EQ(all.jointNames[1], "F2");
}

// A list that leaves out its last distance reads as the library takes it, with what the
// part leaves after the others, and says that it was taken so: the fin plate 230 deep,
// 230 - 45 - 70 - 70 = 45 below the last row; 150 wide, 150 - 50 = 100. The program's
// file, written in full, then differs in nothing. A list that leaves out more is read as
// it stands (the library refuses it), and a list given whole is taken as given.
TEST(SimpleFile, ALastDistanceLeftOutReadsAsTheLibraryTakesIt)
{
    const struct {
        std::string file;
        const char* path;
        const char* value;
        bool taken;
    } cases[] = {
        {replaced(kHanded, "p1=45,70,70,45", "p1=45,70,70"), "J1/E1/p1", "45,70,70,45", true},
        {replaced(kHanded, "p2=50,100", "p2=50"), "J1/E1/p2", "50,100", true},
        {replaced(kHanded, "p2=50,100", "p2=50,0"), "J1/E1/p2", "50,100", true},
        {replaced(kHanded, "p1=45,70,70,45", "p1=45,70"), "J1/E1/p1", "45,70,0,0", false},
        {kHanded, "J1/E1/p1", "45,70,70,45", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file.substr(c.file.find("[FP]")));
        const sf::View v = viewOf(c.file, 1);
        const sf::Entry* e = v.find(c.path);
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(e->value, c.value);
        EXPECT_EQ(e->lastTaken, c.taken);
        EXPECT_EQ(sf::Differences(v, viewOf(programFile())).empty(), std::string(c.value).find(",0") == std::string::npos);
    }
}

// Back to the caller: a joint left as it was taken in gives the caller's file byte for
// byte; a change goes into the caller's own section and line, everything else stays
// (comments, names, the section of its own, 314, no opposite notch); a value of a
// section that several parts share is given a copy of its own.
TEST(SimpleFile, OnlyWhatTheJointChangedGoesBack)
{
    const sf::View handed = viewOf(kHanded, 1), before = viewOf(programFile());
    EXPECT_EQ(sf::ApplyChanges(kHanded, handed, before, viewOf(programFile())), kHanded);

    // The plate 12 thick: one line, its comment kept.
    std::string expected = kHanded;
    expected.replace(expected.find("t=10   ! plate"), 14, "t=12   ! plate");
    EXPECT_EQ(sf::ApplyChanges(kHanded, handed, before, viewOf(programFile("12"))), expected);

    // The beam's steel of 275: the columns' and the plate's stay with [ST], the beam's
    // parts get a copy of it.
    const std::string beam = sf::ApplyChanges(kHanded, handed, before, viewOf(programFile("10", "275")));
    zub::IniFile b;
    b.parse(beam);
    const std::string beamSteel = b.readString("BM", "Mat1");
    EXPECT_NE(beamSteel, "ST");
    EXPECT_EQ(b.readString("BM", "Matw"), beamSteel);
    EXPECT_EQ(b.readString(beamSteel, "fy"), "275");
    EXPECT_EQ(b.readString(beamSteel, "Caption"), "S235");
    EXPECT_EQ(b.readString("ST", "fy"), "235");
    EXPECT_EQ(b.readString("COL", "Mat1"), "ST");
    EXPECT_EQ(b.readString("FP", "Mat"), "ST");
    EXPECT_EQ(b.readString("CADInfo", "Layer"), "Steel");
    EXPECT_FALSE(b.hasKey("NB", "l_Op"));
    EXPECT_EQ(b.readString("BT", "Ab"), "314");
    EXPECT_NE(beam.find("; the fin plate\r\n1=FP,1,65,0,-22.2\r\n"), std::string::npos);
    EXPECT_NE(beam.find("SupportedMember=BM,1500100,0,0,1506100,0,0\r\n"), std::string::npos);
    for (std::size_t at = beam.find('\n'); at != std::string::npos; at = beam.find('\n', at + 1))
        ASSERT_EQ(beam[at - 1], '\r') << "a line end without CR at " << at;

    // The notch taken away, then given again: the reference emptied; a notch where the
    // caller had none becomes a section of the program's name.
    const std::string without = sf::ApplyChanges(kHanded, handed, before, viewOf(programFile("10", "235", "")));
    zub::IniFile w;
    w.parse(without);
    EXPECT_EQ(w.readString("BM", "Notch", "(missing)"), "");
    EXPECT_TRUE(w.hasSection("NB"));  // kept, as every section of the caller's

    std::string noNotch = kHanded;
    noNotch.replace(noNotch.find("Notch=NB\r\n"), 10, "");
    const sf::View noNotchView = viewOf(noNotch, 1);
    const std::string withNotch = sf::ApplyChanges(noNotch, noNotchView, viewOf(programFile("10", "235", "")),
                                                   viewOf(programFile()));
    zub::IniFile n;
    n.parse(withNotch);
    ASSERT_EQ(n.readString("BM", "Notch"), "Notch2") << withNotch;
    EXPECT_EQ(n.readString("Notch2", "NotchType"), "1");
    EXPECT_EQ(n.readString("Notch2", "h"), "40");
    EXPECT_TRUE(sf::Differences(viewOf(withNotch, 1), viewOf(programFile())).empty());
}

// Back to the caller, the caller's lines stay as they were written: each line keeps its
// own end (LF, CR LF or a CR alone, all in one file), a byte order mark stays, and a
// caption of the caller's own ("HP") stays when the plate's thickness changes; only a
// caption the caller wrote as the program makes it of the plate's sizes follows them.
TEST(SimpleFile, TheCallersLinesKeepTheirEndsAndCaptions)
{
    // kHanded's plate with a caption, its lines ended three ways, a byte order mark first.
    const auto handedWith = [](const std::string& caption) {
        std::string t = replaced(kHanded, "[FP]\r\nh=230", "[FP]\r\nCaption=" + caption + "\r\nh=230");
        t = replaced(t, "[Settings]\r\n", "[Settings]\n");
        t = replaced(t, "[COL]\r\n", "[COL]\r");
        return "\xEF\xBB\xBF" + t;
    };
    const sf::View before = viewOf(programFile()), after = viewOf(programFile("12"));
    const struct {
        const char* what;
        std::string caption;  // the caller's
        std::string back;     // the caption that goes back
    } cases[] = {
        {"a caption of the caller's own", "HP", "HP"},
        {"the program's caption of the plate's sizes", "230*150*10", "230*150*12"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string handed = handedWith(c.caption);
        const std::string back = sf::ApplyChanges(handed, viewOf(handed, 1), before, after);
        std::string expected = replaced(handed, "t=10   ! plate\r\n", "t=12   ! plate\r\n");
        expected = replaced(expected, "Caption=" + c.caption + "\r\n", "Caption=" + c.back + "\r\n");
        EXPECT_EQ(back, expected);
    }
}

// A key the caller left to a default that another key gives follows that key as the
// library reads it: a notch of l = 100 without l_Op has an opposite notch of 100. When
// the joint's notch becomes 60 long and its opposite one stays 100 (as the form showed
// it), the opposite notch is written, so that the library reads 60 and 100, not 60 and
// 60; a key added to the caller's section ends as the line before it.
TEST(SimpleFile, ADefaultThatAnotherKeyGivesIsWrittenWhereTheJointKeepsIt)
{
    const sf::View handed = viewOf(kHanded, 1), before = viewOf(programFile());
    const std::string shorter = replaced(programFile(), "l=100\nh=40\nr=0\nl_Op=100", "l=60\nh=40\nr=0\nl_Op=100");
    const std::string back = sf::ApplyChanges(kHanded, handed, before, viewOf(shorter));
    EXPECT_NE(back.find("[NB]\r\nNotchType=1\r\nl=60\r\nh=40\r\nl_Op=100\r\n"), std::string::npos) << back;
    const sf::View read = viewOf(back, 1);
    EXPECT_DOUBLE_EQ(read.find("J1/M1/Notch/l")->number, 60.0);
    EXPECT_DOUBLE_EQ(read.find("J1/M1/Notch/l_Op")->number, 100.0);
    EXPECT_TRUE(sf::Differences(read, viewOf(shorter)).empty());

    // Both shortened: both go in as the form shows them.
    const std::string both = replaced(programFile(), "l=100\nh=40\nr=0\nl_Op=100", "l=60\nh=40\nr=0\nl_Op=60");
    EXPECT_NE(sf::ApplyChanges(kHanded, handed, before, viewOf(both)).find("[NB]\r\nNotchType=1\r\nl=60\r\nh=40\r\nl_Op=60\r\n"),
              std::string::npos);
}
