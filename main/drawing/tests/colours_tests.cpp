// Colour mixing, the slot records, and colour profiles in the per-user settings file.
#include "drawing/colourprofiles.h"
#include "drawing/drawslots.h"

#include "model/userpaths.h"

#include "common/ini.h"

#include "tempdir.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iterator>

namespace {

struct MixCase {
    double r, g, b, i;
    int red, green, blue;
};

TEST(MixColour, Cases)
{
    const MixCase cases[] = {
        {0, 0, 0, 1, 0, 0, 0},
        {0.00005, 0.00009, 0, 1, 0, 0, 0},  // all shares below 0.0001: black
        {0.2, 0.2, 0.2, 0.5, 128, 128, 128},  // 127.5 rounds to the even 128
        {1, 0, 0, 1, 255, 0, 0},
        {0.5, 0.25, 0, 1, 255, 128, 0},  // ratios only: 127.5 -> 128
        {1, 0.5, 0, 1, 255, 128, 0},
        {1, 0.5, 1, 0.7, 178, 89, 178},  // the end plates of the default profile
        {1, 1, 1, 2, 255, 255, 255},     // an intensity above 1 stays within the channel
        {-1, 0.5, 0.2, 1, 0, 255, 102},  // negative shares stay 0
    };
    for (const MixCase& c : cases) {
        const TColor colour = MixColour(c.r, c.g, c.b, c.i);
        EXPECT_EQ(ColorRed(colour), c.red) << c.r << " " << c.g << " " << c.b << " " << c.i;
        EXPECT_EQ(ColorGreen(colour), c.green);
        EXPECT_EQ(ColorBlue(colour), c.blue);
        EXPECT_EQ(colour, TColor(c.red + 256 * c.green + 65536 * c.blue));
    }
}

TEST(ViewSettings, DefaultsAndCopyBack)
{
    const TViewSettings v = DefaultViewSettings();
    EXPECT_EQ(v.Mouse2D, 1);
    EXPECT_EQ(v.Mouse3D, 3);
    EXPECT_FLOAT_EQ(v.Zoom2D, 0.4f);
    // The eye 7000 x axis 3 of the default angles 0.4 and -0.4.
    EXPECT_NEAR(v.Axis3[0], -std::cos(0.4) * std::sin(-0.4), 1e-6);
    EXPECT_NEAR(v.Axis3[1], std::sin(0.4), 1e-6);
    EXPECT_NEAR(v.Axis3[2], std::cos(0.4) * std::cos(-0.4), 1e-6);
    EXPECT_NEAR(v.UpY, std::cos(0.4), 1e-6);
    TViewSettings flat = v;
    flat.Angle1 = flat.Angle2 = 0;
    UpdateViewAxes(flat);
    EXPECT_EQ(flat.Axis3, (std::array<float, 3>{0, 0, 1}));
    EXPECT_EQ(flat.UpY, 1.0f);

    // A window copies the slot in front and gives the settings back when it closes.
    ViewSettings[0] = v;
    ViewSettings[0].Zoom2DBase = 0.7f;
    ViewSettings[0].TransZBase = -12;
    const TViewSettings saved = ViewSettings[0];
    ViewSettings[3] = ViewSettings[0];
    ViewSettings[3].Zoom2D = 2;
    ViewSettings[0] = ViewSettings[3];
    ViewSettings[3].Zoom2D = saved.Zoom2D;
    ViewSettings[0] = ViewSettings[3];
    EXPECT_EQ(ViewSettings[0], saved);
}

class ColourProfiles : public ::testing::Test {
protected:
    void SetUp() override
    {
        saved_ = {ColourR, ColourG, ColourB, ColourI};
        setenv("XDG_CONFIG_HOME", config.path().c_str(), 1);
    }
    void TearDown() override
    {
        ColourR = saved_[0], ColourG = saved_[1], ColourB = saved_[2], ColourI = saved_[3];
        unsetenv("XDG_CONFIG_HOME");
    }
    TempDir config;
    std::array<TColourShares, 4> saved_;
};

TEST_F(ColourProfiles, WritingSevenRoundedValues)
{
    TColourShares s{};
    s[0] = 0.9f, s[3] = 1.0f, s[4] = 1.0f, s[7] = 0.5f;
    EXPECT_EQ(WriteMilliValues(s), "  900    0    0 1000 1000    0    0");
    s[1] = 0.9555f;
    EXPECT_EQ(WriteMilliValues(s).substr(5, 5), "  956");
}

TEST_F(ColourProfiles, ReadingValues)
{
    TColourShares s{};
    ASSERT_TRUE(ReadMilliValues(DefaultMilliValues('I'), s));
    EXPECT_FLOAT_EQ(s[2], 0.8f);
    EXPECT_FLOAT_EQ(s[7], 1.0f);  // the defaults carry class 7
    s.fill(0.25f);
    ASSERT_TRUE(ReadMilliValues("", s));  // empty: nothing read, nothing changed
    EXPECT_FLOAT_EQ(s[0], 0.25f);
    EXPECT_FALSE(ReadMilliValues(" 500 x12  300", s));
    EXPECT_FLOAT_EQ(s[0], 0.25f);  // a broken value leaves the shares whole
}

TEST_F(ColourProfiles, RoundTripThroughTheSettingsFile)
{
    zub::IniFile empty;
    LoadColourProfile(empty, "Zub");  // missing section: the defaults
    EXPECT_FLOAT_EQ(ColourR[3], 1.0f);
    EXPECT_FLOAT_EQ(ColourG[3], 0.5f);
    EXPECT_FLOAT_EQ(ColourI[2], 0.8f);
    MixColourTable();
    EXPECT_EQ(ColorBlue(ColourTable[1]), 255);
    EXPECT_EQ(ColorRed(ColourTable[1]), 0);

    ColourR[2] = 0.33f;
    ColourI[0] = 0.955f;
    ASSERT_TRUE(SaveColourProfile("  Mine  "));
    zub::IniFile ini;
    ASSERT_TRUE(ini.load(SettingsFilePath()));
    EXPECT_EQ(SettingsFilePath().rfind(config.path(), 0), 0u);  // per user, not the program
    EXPECT_EQ(ini.readString("Desktop", "Profile"), "Mine");
    std::ifstream file(SettingsFilePath());
    const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    EXPECT_NE(text.find("R=  900    0  330 1000 1000    0    0\n"), std::string::npos) << text;
    EXPECT_EQ(ReadProfileSections(), (std::vector<std::string>{"Mine"}));

    ColourR[2] = 0;
    zub::IniFile saved;
    ASSERT_TRUE(saved.load(SettingsFilePath()));
    LoadColourProfile(saved, saved.readString("Desktop", "Profile"));
    EXPECT_FLOAT_EQ(ColourR[2], 0.33f);
    EXPECT_FLOAT_EQ(ColourI[0], 0.955f);

    ASSERT_TRUE(SaveColourProfile("Second"));
    EXPECT_EQ(ReadProfileSections().size(), 2u);
    ASSERT_TRUE(DeleteColourProfile("Mine"));
    EXPECT_EQ(ReadProfileSections(), (std::vector<std::string>{"Second"}));
    EXPECT_FALSE(SaveColourProfile("   "));
}

TEST_F(ColourProfiles, BrokenAndEmptyEntries)
{
    zub::IniFile ini;
    ini.parse("[ColProf_X]\nR= 100 abc 300\nG=\nB= 500  500  500  500  500  500  500\n");
    ColourG.fill(0.125f);
    LoadColourProfile(ini, "X");
    // R is not a list of numbers: its default; G empty: kept; B read; I missing: default.
    EXPECT_FLOAT_EQ(ColourR[0], 0.9f);
    EXPECT_FLOAT_EQ(ColourR[3], 1.0f);
    EXPECT_FLOAT_EQ(ColourG[0], 0.125f);
    EXPECT_FLOAT_EQ(ColourB[6], 0.5f);
    EXPECT_FLOAT_EQ(ColourI[3], 0.7f);
}

}  // namespace
