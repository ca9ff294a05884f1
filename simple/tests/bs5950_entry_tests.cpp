// A BS 5950-1 joint through the library's exported entry point, loaded at run time from
// the program directory as the main program loads it.
#include "simple_fixture.h"

#include <gtest/gtest.h>

#include <dlfcn.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <initializer_list>

using namespace simpletest;

namespace {

using CalcFn = bool (*)(const char*, const char*, const char*);

struct Library {
    void* handle = dlopen((programDir() + "libsimple.so").c_str(), RTLD_NOW | RTLD_LOCAL);
    CalcFn calc = handle ? reinterpret_cast<CalcFn>(dlsym(handle, "CalcSimpleJoint")) : nullptr;
    ~Library()
    {
        if (handle)
            dlclose(handle);
    }
};

std::string exampleFile()
{
    std::string text;
    zub::readFileBytes(programDir() + "examples/simple/finplate-bs5950.ini", text);
    return text;
}

bool run(const Library& lib, const TempDir& dir, const std::string& text)
{
    dir.write("Input.dat", text);
    return lib.calc(programDir().c_str(), dir.folder().c_str(), dir.file("Input.dat").c_str());
}

}  // namespace

TEST(BStEntry, FinPlateJointGivesItsGoverningShearResult)
{
    Library lib;
    ASSERT_NE(lib.calc, nullptr) << dlerror();
    const std::string text = exampleFile();
    ASSERT_FALSE(text.empty());
    TempDir dir;
    ASSERT_TRUE(run(lib, dir, text));
    EXPECT_EQ(dir.read("protocol.out"), "");

    // Fin plate bolts govern: per bolt min(P_s = 91.9 ; bearing on the 7.7 mm web
    // 20 x 7.7 x 460 = 70.84) kN over K = ((1/3)Â² + (50/140)Â²)^0.5 = 0.48853: 145.0 kN.
    zub::IniFile results;
    ASSERT_TRUE(results.load(dir.file("results1.out")));
    EXPECT_EQ(results.readString("Results", "Vrd"),
              "F#Tv#t = 145.0 kN  >=   F#Tv,Sd#t = 100.0 kN  OK");
    EXPECT_EQ(results.readString("Results", "FailureMode"),
              "Bolt group of the fin plate: shear and bearing");

    zub::IniFile first;
    ASSERT_TRUE(first.load(dir.file("firstresults1.out")));
    for (const char* code : {"FM04", "FM11", "FM12", "FM13", "FM14", "FM15", "FM16"})
        EXPECT_TRUE(first.hasSection(code)) << code;
    EXPECT_EQ(first.readString("Bst_Results", "Fv_All"),
              "F#Dv#d = 145.0 kN #GE F#Dv,Sd#d = 100.0 kN  OK");

    // Every text the checks and their note blocks use is delivered.
    const std::string all = dir.read("firstresults1.out") + dir.read("calcnote1.out");
    EXPECT_EQ(all.find("text missing"), std::string::npos);
    EXPECT_NE(dir.read("calcnote1.out").find("&Bolt group of the fin plate"), std::string::npos);
}

// The shipped example's beam is 6 m long, as its members are, and not restrained: its
// notch stability takes that length, and the plate is named by its size, as the other
// examples name theirs. Hand calculation (UB 406x178x54: D 402.6, B 177.7, T 10.9,
// t 7.7; notch c = 100, both ends):
//   r_y = (2 T B³ / 12 / (2 B T + (D - 2T) t))^0.5
//       = (10 193 834 / 6 806.0)^0.5 = 38.70 mm            (flanges only, as the library)
//   c / L_b = 100 / 6000 = 0.017 <= 0.025: g_0 = 5.56, K_max = 260 (UB)
//   lambda_b = 0.9 x 1.0 x 6000 / 38.70 = 139.5 >= 30
//   x = D / T = 402.6 / 10.9 = 36.94;  K_0 = min(5.56 x 36.94 ; 260) = 205.4
//   K = K_0 / lambda_b = 1.47
//   L_E = L_b (1 + 2 c / L_b (K² + 2K))^0.5 = 6000 x (1 + 0.0333 x 5.110)^0.5 = 6491 mm
// The 100 m of a beam without its length gave lambda_b = 2325.5 and L_E = 100018 mm.
TEST(BStEntry, TheShippedFinPlateHasItsBeamsLengthAndItsPlatesSize)
{
    const double D = 402.6, B = 177.7, T = 10.9, t = 7.7, c = 100, Lb = 6000;
    const double ry = std::sqrt(2 * T * B * B * B / 12 / (2 * B * T + (D - 2 * T) * t));
    const double lambda = 0.9 * 1.0 * Lb / ry;
    const double x = D / T;
    const double K0 = std::min(5.56 * x, 260.0);
    const double K = K0 / lambda;
    const double LE = Lb * std::sqrt(1 + 2 * c / Lb * (K * K + 2 * K));
    ASSERT_LT(c / Lb, 0.025);
    ASSERT_GE(lambda, 30.0);

    Library lib;
    ASSERT_NE(lib.calc, nullptr) << dlerror();
    TempDir dir;
    ASSERT_TRUE(run(lib, dir, exampleFile()));
    const std::string note = dir.read("calcnote1.out");
    auto printed = [](const char* pattern, std::initializer_list<double> values) {
        char text[160];
        auto v = values.begin();
        switch (values.size()) {
        case 1: std::snprintf(text, sizeof text, pattern, v[0]); break;
        case 2: std::snprintf(text, sizeof text, pattern, v[0], v[1]); break;
        default: std::snprintf(text, sizeof text, pattern, v[0], v[1], v[2]); break;
        }
        return std::string(text);
    };
    const std::string lines[] = {
        printed("#tL#Db#d = %.0f mm\n", {Lb}),
        printed("#t#Sl#Db#d= u* v* L#Db#d / r#Dy#d = 0.9* 1.0* %.0f / %.1f = %.1f\n", {Lb, ry, lambda}),
        printed("#tx = D / t#Df#d = %.1f / %.1f = %.2f\n", {D, T, x}),
        printed("#t#Sl#Db#d #GE 30 => K#D0#d= min( g#D0#d* x ; K#Dmax#d) = %.1f\n", {K0}),
        printed("#tK= K#D0#d / #Sl#Db#d = %.2f\n", {K}),
        printed("#tL#DE#d= L#Db#d* ( 1+ 2c / L#Db#d* ( K#U 2#u + 2K ) )#U 0.5#u = %.0f mm\n", {LE}),
        printed("#tc/L#Db#d= %.3f #LE 0.025 => g#D0#d= 5.56 ; K#Dmax#d= 260\n", {c / Lb}),
        "1#tFin plate#tFin plate 250 x 100 x 10 S 275\n",
        "3#h3&Fin plate#T#TFin plate 250 x 100 x 10\n",
    };
    for (const std::string& line : lines)
        EXPECT_NE(note.find(line), std::string::npos) << line;
}

// The shipped fin plate (t_p = 10 mm) on welds of a_w = 5 mm: their leg 5 / 0.7 = 7.14,
// to the tenth 7.1 mm, is less than 0.8 t_p = 8.0 mm, so the welds give way before the
// plate and no verdict of the plate holds: refused, naming the plate, the weld and the
// throat 5.6 mm (5.6 / 0.7 = 8.0), which typed calculates. One joint after the other in
// one folder.
TEST(BStEntry, FinPlateWeldsWeakerThanThePlateAreRefusedNamingTheThroat)
{
    Library lib;
    ASSERT_NE(lib.calc, nullptr) << dlerror();
    TempDir dir;
    EXPECT_FALSE(run(lib, dir, withValue(exampleFile(), "Weld", "aw", "5")));
    EXPECT_EQ(dir.read("protocol.out"),
              "1Joint 1 (B1) was not calculated: [Fin] t = 10; [Weld] aw = 5: the fin plate's welds are weaker than the "
              "plate: their leg s = a_w / 0.7 = 7.1 mm is less than 0.8 t_p = 8.0 mm (BS 5950-1); aw at least 5.6 mm\n");
    zub::IniFile results;
    ASSERT_TRUE(results.load(dir.file("results1.out")));
    EXPECT_EQ(results.readString("Results", "Vrd"), "F#Tv#t = -");
    ASSERT_TRUE(run(lib, dir, withValue(exampleFile(), "Weld", "aw", "5.6")));
    EXPECT_EQ(dir.read("protocol.out"), "");
    ASSERT_TRUE(results.load(dir.file("results1.out")));
    EXPECT_EQ(results.readString("Results", "Vrd"), "F#Tv#t = 145.0 kN  >=   F#Tv,Sd#t = 100.0 kN  OK");
    EXPECT_NE(dir.read("calcnote1.out").find("s #GE 0.8 t#Dp#d OK"), std::string::npos);
}

TEST(BStEntry, APartWithoutStrengthIsADataError)
{
    // Design strengths exist for S 275 and S 355 up to 150 mm, shear strengths for the
    // bolt grades 4.6, 8.8 and 10.9 only: any other part must stop the joint, not make
    // every check compute with a placeholder strength (-999, 0 or -1000).
    Library lib;
    ASSERT_NE(lib.calc, nullptr) << dlerror();
    const std::string example = exampleFile();
    const struct {
        const char* what;
        std::string text;
        const char* line;
    } cases[] = {
        {"S 235 web",
         withValue(example, "Beam", "Matw", "S235") + "[S235]\nCaption=S 235\nfy=235\nfu=360\n",
         "1Data error: joint 1 (B1): [S235] Caption = S 235: the steel grade of the supported beam's web has no "
         "BS 5950-1 design strength (S 275 or S 355 only)"},
        {"fin plate 160 mm thick", withValue(example, "Fin", "t", "160"),
         "1Data error: joint 1 (B1): [Fin] t = 160: the connecting element is thicker than the BS 5950-1 "
         "design strength table (150 mm)"},
        {"bolt grade 5.6", withValue(example, "Grade88", "Caption", "5.6"),
         "1Data error: joint 1 (B1): [Grade88] Caption = 5.6: the bolt grade of the fin plate's bolts has no "
         "BS 5950-1 shear strength (4.6, 8.8 or 10.9 only)"},
    };
    for (const auto& c : cases) {
        TempDir dir;
        EXPECT_FALSE(run(lib, dir, c.text)) << c.what;
        const std::string protocol = dir.read("protocol.out");
        EXPECT_NE(protocol.find(c.line), std::string::npos) << c.what << "\n" << protocol;
        EXPECT_NE(protocol.find("1Joint 1 (B1) was not calculated"), std::string::npos)
            << protocol;
        EXPECT_EQ(protocol.find("-999"), std::string::npos) << protocol;
        zub::IniFile results;
        ASSERT_TRUE(results.load(dir.file("results1.out")));
        EXPECT_EQ(results.readString("Results", "Vrd"), "F#Tv#t = -") << c.what;
        EXPECT_EQ(dir.read("firstresults1.out").find("-999"), std::string::npos) << c.what;
        EXPECT_EQ(dir.read("firstresults1.out").find("-1000"), std::string::npos) << c.what;
    }
}


// The same data errors on a German screen: the part and the bolts named in German.
TEST(BStEntry, APartWithoutStrengthIsADataErrorInTheScreensLanguage)
{
    Library lib;
    ASSERT_NE(lib.calc, nullptr) << dlerror();
    const std::string example = withValue(exampleFile(), "Settings", "ScreenLanguage", "DE");
    const struct {
        const char* what;
        std::string text;
        const char* line;
    } cases[] = {
        {"S 235 web",
         withValue(example, "Beam", "Matw", "S235") + "[S235]\nCaption=S 235\nfy=235\nfu=360\n",
         "1Datenfehler: Anschluss 1 (B1): [S235] Caption = S 235: die Stahlsorte des Stegs des gest\xFCtzten "
         "Tr\xE4gers hat keine Bemessungsfestigkeit nach BS 5950-1 (nur S 275 oder S 355)\n"},
        {"fin plate 160 mm thick", withValue(example, "Fin", "t", "160"),
         "1Datenfehler: Anschluss 1 (B1): [Fin] t = 160: die Dicke des Verbindungselements \xFC" "berschreitet die "
         "Festigkeitstabelle nach BS 5950-1 (150 mm)\n"},
        {"bolt grade 5.6", withValue(example, "Grade88", "Caption", "5.6"),
         "1Datenfehler: Anschluss 1 (B1): [Grade88] Caption = 5.6: die Schraubenfestigkeitsklasse der Schrauben des "
         "Fahnenblechs hat keine Abscherfestigkeit nach BS 5950-1 (nur 4.6, 8.8 oder 10.9)\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        EXPECT_FALSE(run(lib, dir, c.text));
        EXPECT_EQ(dir.read("protocol.out"),
                  std::string(c.line) + "1Anschluss 1 (B1) wurde nicht berechnet: ein Teil hat keine Festigkeit nach "
                                        "BS 5950-1\n");
    }
}
TEST(BStEntry, NamesPrintAsTypedOnceTheNoteIsRichText)
{
    // The note becomes RTF: a backslash or a brace of a name must come out escaped.
    Library lib;
    ASSERT_NE(lib.calc, nullptr) << dlerror();
    std::string text = withValue(exampleFile(), "Project", "Caption", "Hall {B}");
    text = withValue(text, "JointB", "Name", "B\\1");
    TempDir dir;
    ASSERT_TRUE(run(lib, dir, text));
    const std::string note = dir.read("calcnote1.out");
    for (const char* escaped : {":#tHall \\'7bB\\'7d", ":#tB\\'5c1"})
        EXPECT_NE(note.find(escaped), std::string::npos) << escaped << "\n" << note;
}

TEST(BStEntry, TheRatioOfTheTwoBeamsShearsHasNoBound)
{
    // Two beams on the column's web (configuration -4), the other beam's shear 150 times
    // this one's, or its plate 150 times as long: a ratio of two forces or lengths, each
    // of them bounded, is any number. The web is shared:
    //   P_v = 0.6 p_y 0.9 l t_w = 0.6 x 275 x 0.9 x 250 x 8.6 = 319.3 kN (the plate 250 deep)
    //   beta <= 1:  F_v,Pv = 2 P_v / (alpha + beta) = 638.6 / 151 = 4.2 kN
    //   beta > 1:   F_v,Pv = 2 P_v beta / (alpha + beta) = 638.6 x 150 / 151 = 634.3 kN
    // Without design forces there is no verdict to hold against either side's shear.
    Library lib;
    ASSERT_NE(lib.calc, nullptr) << dlerror();
    std::string twoSided = exampleFile();
    twoSided = withValue(twoSided, "Joints", "1", "JointB,-4,13");
    const struct {
        const char* alpha;
        const char* beta;
        const char* share;  // FM16's F_v,Pv
    } cases[] = {
        {"150", "1", "F#Dv,Pv#d= 2* P#Dv#d / ( #Sa + #Sb ) = 4.2 kN"},
        {"1", "150", "F#Dv,Pv#d= 2* P#Dv#d * #Sb / ( #Sa + #Sb ) = 634.3 kN"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("alpha ") + c.alpha + ", beta " + c.beta);
        std::string text = withValue(twoSided, "JointB", "Alpha_BS", c.alpha);
        text = withValue(text, "JointB", "Beta_BS", c.beta);
        text = withValue(text, "Forces", "IsForces", "0");
        TempDir dir;
        ASSERT_TRUE(run(lib, dir, text)) << dir.read("protocol.out");
        EXPECT_EQ(dir.read("protocol.out"), "");
        zub::IniFile first;
        ASSERT_TRUE(first.load(dir.file("firstresults1.out")));
        EXPECT_EQ(first.readString("FM16", "FvPv"), c.share);
        EXPECT_EQ(first.readString("FM16", "Pv"), "P#Dv#d= 0.6* p#Dy#d* A#Dv#d = 319.3 kN");
    }
}

// A connection checked against the smaller of the two beams' shears passes what fails:
// 1 kN on this side, 150 kN on the other (alpha 150), is refused naming the other's,
// whatever this side's figure would have been. From the side of the larger shear (150
// kN, alpha 1/150) the web shares 638.6 / (1/150 + 1) = 634.4 kN and the fin plate's
// bolts give 145.0 kN (the shipped example's governing check): 145.0 < 150.0, NOT OK.
TEST(BStEntry, ATwoSidedJointIsCheckedFromTheSideWithTheLargerShear)
{
    Library lib;
    ASSERT_NE(lib.calc, nullptr) << dlerror();
    const std::string twoSided = withValue(exampleFile(), "Joints", "1", "JointB,-4,13");
    {
        std::string text = withValue(twoSided, "Forces", "VSd1", "1");
        text = withValue(text, "JointB", "Alpha_BS", "150");
        TempDir dir;
        EXPECT_FALSE(run(lib, dir, text));
        EXPECT_EQ(dir.read("protocol.out"),
                  "1Joint 1 (B1) was not calculated: [JointB] Alpha_BS = 150; [Forces] VSd1 = 1: the beam on the "
                  "other side carries alpha V_Sd = 150.0 kN, more than V_Sd = 1.0 kN of this one: the joint is "
                  "calculated from the side with the larger shear\n");
    }
    std::string text = withValue(twoSided, "Forces", "VSd1", "150");
    text = withValue(text, "JointB", "Alpha_BS", "0.00666667");
    TempDir dir;
    ASSERT_TRUE(run(lib, dir, text)) << dir.read("protocol.out");
    zub::IniFile results;
    ASSERT_TRUE(results.load(dir.file("results1.out")));
    EXPECT_EQ(results.readString("Results", "Vrd"), "F#Tv#t = 145.0 kN  <   F#Tv,Sd#t = 150.0 kN  NOT OK");
}

TEST(BStEntry, GradeNamesAreMatchedWithoutBlanksAndCase)
{
    // The usual designation "S275" and its other spellings name the grade S 275: the
    // example calculates to its own result (145.0 kN, the bolts).
    Library lib;
    ASSERT_NE(lib.calc, nullptr) << dlerror();
    for (const char* name : {"S275", "s 275", "s275", " S  275 "}) {
        SCOPED_TRACE(name);
        TempDir dir;
        ASSERT_TRUE(run(lib, dir, withValue(exampleFile(), "S275", "Caption", name)))
            << dir.read("protocol.out");
        zub::IniFile results;
        ASSERT_TRUE(results.load(dir.file("results1.out")));
        EXPECT_EQ(results.readString("Results", "Vrd"),
                  "F#Tv#t = 145.0 kN  >=   F#Tv,Sd#t = 100.0 kN  OK");
    }
    // "S355" is S 355: the same results as the grade written with its blank.
    std::string results[2];
    const char* spellings[2] = {"S 355", "s355"};
    for (int i = 0; i < 2; ++i) {
        TempDir dir;
        ASSERT_TRUE(run(lib, dir, withValue(exampleFile(), "S275", "Caption", spellings[i])))
            << spellings[i] << "\n" << dir.read("protocol.out");
        results[i] = dir.read("results1.out");
    }
    EXPECT_EQ(results[1], results[0]);
    EXPECT_NE(results[0].find("OK"), std::string::npos) << results[0];
}
