// The flat drawings: transform, pictures of the fixture joints against references,
// dimension values, labels, the drawing entry's refusals and the metafiles.
#include "drawing/colourprofiles.h"
#include "drawing/drawing2d.h"
#include "drawing/drawjoint.h"
#include "drawing/drawslots.h"
#include "drawing/elementlist.h"
#include "drawing/metafiles.h"

#include "model/project.h"

#include "common/ini.h"

#include "common/rounding.h"
#include "common/tests/foreignentry.h"

#include "drawingfixtures.h"
#include "drawing/elementbuilder.h"
#include "tempdir.h"
#include "testsupport.h"

#include <QBuffer>
#include <QDir>
#include <QFont>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QSvgGenerator>
#include <QSvgRenderer>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <limits>
#include <optional>

namespace {

QGuiApplication& App()
{
    static int argc = 1;
    static char name[] = "drawing_tests";
    static char* argv[] = {name, nullptr};
    static QGuiApplication app(argc, argv);
    return app;
}

const QString ReferenceDir = QStringLiteral(ZUB_SOURCE_DIR "/main/drawing/tests/data/");

/// The SVG text of what `draw` paints on a width x height area.
QString SvgOf(int width, int height, const std::function<void(QPainter&)>& draw)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        QSvgGenerator svg;
        svg.setOutputDevice(&buffer);
        svg.setSize(QSize(width, height));
        svg.setViewBox(QRect(0, 0, width, height));
        QPainter p(&svg);
        draw(p);
    }
    return QString::fromUtf8(bytes);
}

/// The texts of an SVG, in order.
QStringList SvgTexts(const QString& svg)
{
    QStringList texts;
    static const QRegularExpression re(">([^<>]+)</text>");
    for (auto it = re.globalMatch(svg); it.hasNext();)
        texts << it.next().captured(1).trimmed();
    return texts;
}

/// Share of pixels whose colour differs by more than 48 in some channel.
double DifferentShare(const QImage& a, const QImage& b)
{
    if (a.size() != b.size())
        return 1.0;
    long long differ = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QColor p = a.pixelColor(x, y), q = b.pixelColor(x, y);
            if (std::abs(p.red() - q.red()) > 48 || std::abs(p.green() - q.green()) > 48
                || std::abs(p.blue() - q.blue()) > 48)
                ++differ;
        }
    return double(differ) / (a.width() * a.height());
}

class Drawing2DTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        App();
        setenv("XDG_CONFIG_HOME", home.path().c_str(), 1);
        setenv("XDG_CACHE_HOME", home.path().c_str(), 1);
        Project().SetCurrentJoint("J-1");
        for (TDrawPanel& panel : DrawPanels)
            panel = TDrawPanel{};
        for (TViewSettings& view : ViewSettings)
            view = DefaultViewSettings();
        DrawPanels[0].ViewName = "All";
        RebuildGeometry = true;
        HighlightedComponent = 0;
        ColourR.fill(0), ColourG.fill(0), ColourB.fill(0), ColourI.fill(0);
        zub::IniFile none;
        LoadColourProfile(none, "Zub");
    }
    void TearDown() override
    {
        Project().SetCurrentJoint("<Joint not specified>");
        unsetenv("XDG_CONFIG_HOME");
        unsetenv("XDG_CACHE_HOME");
    }

    QImage Render(const TJointData& joint, int slot, int width, int height)
    {
        QImage image(width, height, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter p(&image);
        TDrawSurface surface{&p, width, height, QColor(255, 255, 225), {}};
        EXPECT_TRUE(DrawJoint(slot, joint, surface));
        return image;
    }

    TempDir home;
    drawtest::DeliveredTables tables;
    modeltest::MessageRecorder messages;
};

TEST_F(Drawing2DTest, TransformOfABox)
{
    TJointData j;
    drawtest::EndPlateJoint(j, 1, true);
    j.Loaded = true;
    ViewSettings[0].ViewKind = 1;
    Render(j, 0, 500, 500);
    EXPECT_NEAR(DrawTransform.scale, 0.4, 1e-7);
    EXPECT_NEAR(DrawTransform.originX, 250, 1e-4);
    EXPECT_NEAR(DrawTransform.originY, 250, 1e-4);
    // The elevation's pan moves it; the section keeps its own.
    ViewSettings[0].ElevPanX = 0.1f;
    Render(j, 0, 500, 500);
    EXPECT_NEAR(DrawTransform.originX, 300, 1e-4);
    ViewSettings[0].ViewKind = 2;
    Render(j, 0, 500, 500);
    EXPECT_NEAR(DrawTransform.originX, 250, 1e-4);
    ViewSettings[0].SectPanX = -0.2f;
    ViewSettings[0].PanY = 0.1f;
    Render(j, 0, 500, 500);
    EXPECT_NEAR(DrawTransform.originX, 150, 1e-4);
    EXPECT_NEAR(DrawTransform.originY, 300, 1e-4);
    EXPECT_EQ(DrawingToScreen(100, 50), QPointF(150 + 40, 300 - 20));
}

TEST_F(Drawing2DTest, NothingToDraw)
{
    TJointData j;
    drawtest::EndPlateJoint(j, 1, true);
    QImage image(50, 50, QImage::Format_RGB32);
    QPainter p(&image);
    TDrawSurface surface{&p, 50, 50, Qt::white, {}};
    ViewSettings[0].ViewKind = 1;
    EXPECT_FALSE(DrawJoint(0, j, surface));  // not loaded
    j.Loaded = true;
    Project().SetCurrentJoint("<Joint not specified>");
    EXPECT_FALSE(DrawJoint(0, j, surface));
    Project().SetCurrentJoint("J-1");
    EXPECT_TRUE(DrawJoint(0, j, surface));
    // View kind 0 goes to the 3D view.
    int drawn3D = -1;
    surface.draw3D = [&](int slot) { drawn3D = slot; };
    ViewSettings[0].ViewKind = 0;
    EXPECT_TRUE(DrawJoint(0, j, surface));
    EXPECT_EQ(drawn3D, 0);
}

struct PictureCase {
    const char* name;
    std::function<void(TJointData&)> build;
    int viewKind;
    const char* viewName;
};

class Pictures : public Drawing2DTest, public ::testing::WithParamInterface<PictureCase> {};

TEST_P(Pictures, MatchTheReference)
{
    const PictureCase& c = GetParam();
    TJointData j;
    c.build(j);
    j.Loaded = true;
    ViewSettings[0].ViewKind = c.viewKind;
    ViewSettings[0].Zoom2D = 0.6f;
    ViewSettings[0].Texts = true;
    DrawPanels[0].ViewName = c.viewName;
    const QImage image = Render(j, 0, 480, 360);
    const QString file = ReferenceDir + c.name + ".png";
    if (std::getenv("ZUB_UPDATE_REFERENCES")) {
        QDir().mkpath(ReferenceDir);
        ASSERT_TRUE(image.save(file));
        GTEST_SKIP() << "reference written: " << file.toStdString();
    }
    const QImage reference(file);
    ASSERT_FALSE(reference.isNull()) << file.toStdString();
    EXPECT_LT(DifferentShare(image.convertToFormat(QImage::Format_RGB32),
                             reference.convertToFormat(QImage::Format_RGB32)), 0.01);
}

const PictureCase pictureCases[] = {
    {"endplate_two_sided_elevation", [](TJointData& j) { drawtest::Sample(j, jointsamples::Kind::MomentEndPlate); }, 1, "All"},
    {"endplate_two_sided_section", [](TJointData& j) { drawtest::Sample(j, jointsamples::Kind::MomentEndPlate); }, 2, "All"},
    {"endplate_face_on", [](TJointData& j) { drawtest::Sample(j, jointsamples::Kind::MomentEndPlate); }, 2, "Endplate"},
    {"weak_axis_elevation", [](TJointData& j) { drawtest::EndPlateJoint(j, 1, false); }, 1, "All"},
    {"weak_axis_section", [](TJointData& j) { drawtest::EndPlateJoint(j, 1, false); }, 2, "All"},
    {"fin_plate_elevation", [](TJointData& j) { drawtest::Sample(j, jointsamples::Kind::FinPlate); }, 1, "All"},
    {"fin_plate_section", [](TJointData& j) { drawtest::Sample(j, jointsamples::Kind::FinPlate); }, 2, "All"},
    {"header_plate_face_on", [](TJointData& j) { drawtest::Sample(j, jointsamples::Kind::HeaderPlate); }, 2, "Endplate"},
    {"web_cleats_notched_elevation", [](TJointData& j) { drawtest::Sample(j, jointsamples::Kind::DoubleCleatsNotched); }, 1, "All"},
    {"web_cleats_notched_section", [](TJointData& j) { drawtest::Sample(j, jointsamples::Kind::DoubleCleatsNotched); }, 2, "All"},
    {"flange_cleats_elevation", [](TJointData& j) { drawtest::FlangeCleatJoint(j); }, 1, "All"},
    {"flange_cleats_section", [](TJointData& j) { drawtest::FlangeCleatJoint(j); }, 2, "All"},
};

INSTANTIATE_TEST_SUITE_P(Fixtures, Pictures, ::testing::ValuesIn(pictureCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Drawing2DTest, DimensionValues)
{
    DrawTransform = TDrawTransform{1.0, 0.0, 400.0, 10};
    const QStringList texts = SvgTexts(SvgOf(1200, 400, [](QPainter& p) {
        DrawDimension(p, 0, 0, 9.6, 0, -20, 4, 10, Qt::white);
        DrawDimension(p, 0, 0, 10, 0, -20, 4, 10, Qt::white);
        DrawDimension(p, 0, 0, 999.6, 0, -20, 4, 10, Qt::white);
    }));
    EXPECT_EQ(texts, (QStringList{"10", "1000"}));
}

// The text of a dimension: whole millimetres, none below 10 mm, and none where the
// length is no number a drawing can write (it was cast to an int, which gave
// "-2147483648" for the plate height 1e308 that a user typed).
TEST(DimensionLabel, WholeMillimetresOrNone)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const std::pair<double, std::optional<std::string>> cases[] = {
        {9.6, std::nullopt},   {10.0, "10"},           {999.6, "1000"},     {2.5e9, "2500000000"},
        {1e308, std::nullopt}, {inf, std::nullopt},    {nan, std::nullopt}, {-20.0, std::nullopt},
    };
    for (const auto& [length, label] : cases)
        EXPECT_EQ(DimensionLabel(length), label) << length;
}

// A plate 1e308 high, drawn face on as the plate frame and the input form draw it: its
// chains draw no number they cannot write, and the values that can be written stay.
TEST_F(Drawing2DTest, PlateOfAHeightNoNumberCanWriteDrawsNoFalseValue)
{
    TJointData j;
    drawtest::EndPlateJoint(j, 2, true);
    j.Loaded = true;
    j.ep->h = 1e308;
    DrawPanels[0].ViewName = "Endplate";
    ViewSettings[0].ViewKind = 2;
    const QStringList texts = SvgTexts(SvgOf(400, 400, [&](QPainter& p) {
        DrawJoint(0, j, TDrawSurface{&p, 400, 400, Qt::white, {}});
    }));
    EXPECT_TRUE(texts.contains("200")) << texts.join(' ').toStdString();  // the plate's width
    for (const QString& text : texts)
        EXPECT_FALSE(text.startsWith(QLatin1Char('-')) || text.contains(QStringLiteral("2147483648")))
            << text.toStdString();
}

TEST_F(Drawing2DTest, EndPlateChainsAndLabelsAsText)
{
    TJointData j;
    drawtest::EndPlateJoint(j, 2, true);
    j.Loaded = true;
    // End plate face-on: 200 wide, 520 high, bolt columns 50 100 and the rest 50, rows
    // 50 100 90 90 140 and the rest 520 - 470 = 50; beam 180 wide on the plate, its
    // top 60 above the plate's top.
    DrawPanels[0].ViewName = "Endplate";
    ViewSettings[0].ViewKind = 2;
    QStringList texts = SvgTexts(SvgOf(400, 400, [&](QPainter& p) {
        DrawJoint(0, j, TDrawSurface{&p, 400, 400, Qt::white, {}});
    }));
    for (const char* value : {"200", "520", "90", "140", "60", "180"})
        EXPECT_TRUE(texts.contains(value)) << value << " in " << texts.join(' ').toStdString();
    EXPECT_EQ(texts.count("100"), 2);  // column pitch; row pitch
    // The flange is one dimension of its whole width: no half of it reads as a gauge.
    EXPECT_EQ(texts.count("90"), 2) << texts.join(' ').toStdString();  // the two rows of 90

    // Texts in the elevation: one label for the two beams.
    DrawPanels[0].ViewName = "All";
    ViewSettings[0].ViewKind = 1;
    ViewSettings[0].Texts = true;
    texts = SvgTexts(SvgOf(600, 500, [&](QPainter& p) {
        DrawJoint(0, j, TDrawSurface{&p, 600, 500, Qt::white, {}});
    }));
    EXPECT_EQ(texts.count(QString::fromStdString(j.b->Caption)), 1);
    EXPECT_EQ(texts.count(QString::fromStdString(j.ep->Caption)), 1);
}

// The chains of the bolts show the entries of the grids, the last edge distances too,
// also where a list does not add up to the plate (one stored so, or left as it stood
// when the plate changed and no entry could take the difference): here the last edge
// across is 35 and the last one down 45, where the plate leaves 200 - 150 = 50 and
// 520 - 470 = 50.
TEST_F(Drawing2DTest, EndPlateChainsShowWhatTheGridsHold)
{
    TJointData j;
    drawtest::EndPlateJoint(j, 2, true);
    j.Loaded = true;
    j.ep->Bolts->p2[2] = 35;
    j.ep->Bolts->p1[5] = 45;
    DrawPanels[0].ViewName = "Endplate";
    ViewSettings[0].ViewKind = 2;
    const QStringList texts = SvgTexts(SvgOf(400, 400, [&](QPainter& p) {
        DrawJoint(0, j, TDrawSurface{&p, 400, 400, Qt::white, {}});
    }));
    EXPECT_TRUE(texts.contains("35")) << texts.join(' ').toStdString();
    EXPECT_TRUE(texts.contains("45")) << texts.join(' ').toStdString();
    EXPECT_EQ(texts.count("50"), 2) << texts.join(' ').toStdString();  // the first edges only
}

/// A text of an SVG drawing and the box its letters take.
struct TextBox {
    QString text;
    QRectF rect;
};

std::vector<TextBox> TextBoxes(const QString& svg)
{
    std::vector<TextBox> boxes;
    static const QRegularExpression re(
        "<text[^>]* x=\"([-0-9.]+)\" y=\"([-0-9.]+)\"[^>]*font-size=\"([0-9.]+)\"[^>]*>([^<>]+)</text>");
    for (auto it = re.globalMatch(svg); it.hasNext();) {
        const auto m = it.next();
        QFont font("Arial");
        font.setPixelSize(std::max(1, int(m.captured(3).toDouble())));
        const QFontMetricsF fm(font);
        const QString text = m.captured(4).trimmed();
        boxes.push_back({text, QRectF(m.captured(1).toDouble(), m.captured(2).toDouble() - fm.ascent(),
                                      fm.horizontalAdvance(text), fm.ascent())});
    }
    return boxes;
}

// The values of the end plate's chains, each a box on the drawing: none on another,
// whatever the bolt rows (here none at all, so that the rows' chain and the overall
// height share their midpoint).
TEST_F(Drawing2DTest, EndPlateValuesDoNotOverlap)
{
    for (int rows : {5, 0}) {
        TJointData j;
        drawtest::EndPlateJoint(j, 2, true);
        j.Loaded = true;
        j.ep->Bolts->n1 = rows;
        DrawPanels[0].ViewName = "Endplate";
        ViewSettings[0].ViewKind = 2;
        const QString svg = SvgOf(400, 400, [&](QPainter& p) {
            DrawJoint(0, j, TDrawSurface{&p, 400, 400, Qt::white, {}});
        });
        const std::vector<TextBox> boxes = TextBoxes(svg);
        ASSERT_GE(boxes.size(), 5u) << svg.left(2000).toStdString();
        for (std::size_t a = 0; a < boxes.size(); ++a)
            for (std::size_t b = a + 1; b < boxes.size(); ++b)
                EXPECT_FALSE(boxes[a].rect.adjusted(1, 1, -1, -1).intersects(boxes[b].rect))
                    << rows << " rows: " << boxes[a].text.toStdString() << " on "
                    << boxes[b].text.toStdString();
    }
}

// The header plate's page shows its plate in a narrow, tall pane, small: its bolt
// columns' values 35, 80 and 35 ran into one another ("358035"). The values across the
// plate stand clear of every other value and inside the pane, in panes of the form's
// sizes; in a pane wide enough for the plate, every value stands clear.
TEST_F(Drawing2DTest, SmallPlateValuesStandApart)
{
    TJointData j;
    drawtest::Sample(j, jointsamples::Kind::HeaderPlate);
    j.Loaded = true;
    j.ep->b = 150;
    j.ep->Bolts->p2 = {35, 80, 35};
    j.ep->Bolts->n2 = 2;
    DrawPanels[0].ViewName = "Endplate";
    ViewSettings[0].ViewKind = 2;
    for (const QSize pane : {QSize(150, 520), QSize(180, 420), QSize(400, 400)}) {
        const QString svg = SvgOf(pane.width(), pane.height(), [&](QPainter& p) {
            DrawJoint(0, j, TDrawSurface{&p, pane.width(), pane.height(), Qt::white, {}});
        });
        const std::vector<TextBox> boxes = TextBoxes(svg);
        QStringList texts;
        for (const TextBox& b : boxes)
            texts << b.text;
        EXPECT_EQ(texts.count("35"), 2) << texts.join(' ').toStdString();
        EXPECT_EQ(texts.count("80"), 1) << texts.join(' ').toStdString();
        for (std::size_t a = 0; a < boxes.size(); ++a) {
            EXPECT_TRUE(QRectF(0, 0, pane.width(), pane.height()).contains(boxes[a].rect))
                << pane.width() << "x" << pane.height() << ": " << boxes[a].text.toStdString() << " out of sight";
            for (std::size_t b = a + 1; b < boxes.size(); ++b) {
                const auto acrossValue = [&](const TextBox& t) {
                    return t.text == "35" || t.text == "80" || t.text == "150";
                };
                if (pane.width() < 300 && !acrossValue(boxes[a]) && !acrossValue(boxes[b]))
                    continue;
                EXPECT_FALSE(boxes[a].rect.adjusted(1, 1, -1, -1).intersects(boxes[b].rect))
                    << pane.width() << "x" << pane.height() << ": " << boxes[a].text.toStdString() << " on "
                    << boxes[b].text.toStdString();
            }
        }
    }
}

// A header plate lies within the beam's depth, on a flange wider than itself (the
// sample: a welded beam 450 deep, top flange 200 wide; the plate 200 x 150, 50 below
// the beam's top): every value of its chains stands outside the beam's section, none
// on a flange or the web, and the beam's depth is a dimension of its own beside the
// chain that the plate's edges divide.
TEST_F(Drawing2DTest, HeaderPlateChainsStandOutsideTheBeam)
{
    TJointData j;
    drawtest::Sample(j, jointsamples::Kind::HeaderPlate);
    j.Loaded = true;
    DrawPanels[0].ViewName = "Endplate";
    ViewSettings[0].ViewKind = 2;
    const QString svg = SvgOf(300, 400, [&](QPainter& p) {
        DrawJoint(0, j, TDrawSurface{&p, 300, 400, Qt::white, {}});
    });
    const TDrawnSection beam = TDrawnSection::Of(*j.b);
    ASSERT_GT(beam.b1, j.ep->b);
    const QRectF section(DrawingToScreen(-beam.b1 / 2, beam.h / 2), DrawingToScreen(beam.b1 / 2, -beam.h / 2));
    const std::vector<TextBox> boxes = TextBoxes(svg);
    QStringList texts;
    for (const TextBox& b : boxes) {
        texts << b.text;
        EXPECT_FALSE(b.rect.adjusted(1, 1, -1, -1).intersects(section))
            << b.text.toStdString() << " on the beam";
        EXPECT_TRUE(QRectF(0, 0, 300, 400).contains(b.rect)) << b.text.toStdString() << " out of sight";
    }
    // The beam's depth once, apart from the chain of the plate's edges.
    EXPECT_EQ(texts.count(QString::number(int(beam.h))), 1) << texts.join(' ').toStdString();
}

// The web cleat of the cleat frame fills its pane, however large the pane.
TEST_F(Drawing2DTest, CleatPreviewFillsItsPane)
{
    TJointData j;
    drawtest::Sample(j, jointsamples::Kind::DoubleCleatsNotched);
    j.Loaded = true;
    j.cl2->BeamBolts->ShownInFrame = true;
    j.cl2->ColumnBolts->ShownInFrame = true;
    DrawPanels[0].ViewName = "Cleat";
    ViewSettings[0].ViewKind = 2;
    const QColor background(255, 255, 225);
    for (int size : {300, 900}) {
        const QImage image = Render(j, 0, size, size);
        int left = size, right = -1, top = size, bottom = -1;
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x)
                if (image.pixelColor(x, y) != background) {
                    left = std::min(left, x), right = std::max(right, x);
                    top = std::min(top, y), bottom = std::max(bottom, y);
                }
        ASSERT_GE(right, 0) << size;
        EXPECT_GE(std::max(right - left, bottom - top), size / 2) << size;
    }
}

TEST_F(Drawing2DTest, MemberSectionDrawnToScaleInItsPane)
{
    // IPE 300: h 300, b 150, t_w 7.1, t_f 10.7; HEB 300: h 300, b 300, t_w 11, t_f 19.
    struct Case {
        const char* reference;
        int tab;  // 1 beam, 2 supporting member
        double h, b, tw, tf;
    };
    const Case cases[] = {{"member_section_ipe300", 1, 300, 150, 7.1, 10.7},
                          {"member_section_heb300", 2, 300, 300, 11, 19}};
    TJointData j;
    drawtest::EndPlateJoint(j, 1, true);
    drawtest::Rolled(*j.b, "IPE", "300", "S 235");
    j.BuildCaptions();
    j.Loaded = true;
    DrawPanels[6].ViewName = "Beam";
    ViewSettings[6].ViewKind = 1;
    const QColor background(255, 255, 225);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reference);
        HighlightedComponent = c.tab;
        const int W = 240, H = 300;
        const QImage image = Render(j, 6, W, H);
        const auto drawn = [&](int x, int y) { return image.pixelColor(x, y) != background; };
        int left = W, right = -1, top = H, bottom = -1;
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x)
                if (drawn(x, y))
                    left = std::min(left, x), right = std::max(right, x), top = std::min(top, y),
                    bottom = std::max(bottom, y);
        ASSERT_GE(right, 0);
        const double height = bottom - top + 1, width = right - left + 1;
        // One scale across and along, the section as large as the pane lets it be.
        EXPECT_NEAR(width / height, c.b / c.h, 0.02);
        EXPECT_GT(std::max(width / W, height / H), 0.8);
        const double scale = height / c.h;  // pixels per mm
        int web = 0, flange = 0;
        for (int x = 0; x < W; ++x)
            web += drawn(x, (top + bottom) / 2);
        for (int y = top; y < (top + bottom) / 2; ++y)
            flange += drawn(left + 2, y);
        // The outline and its smoothed edge add up to a pixel and a half each side.
        EXPECT_NEAR(web, c.tw * scale, 3.0);
        EXPECT_NEAR(flange, c.tf * scale, 3.0);
        const QString file = ReferenceDir + c.reference + ".png";
        if (std::getenv("ZUB_UPDATE_REFERENCES")) {
            ASSERT_TRUE(image.save(file));
            continue;
        }
        const QImage reference(file);
        ASSERT_FALSE(reference.isNull()) << file.toStdString();
        EXPECT_LT(DifferentShare(image, reference.convertToFormat(QImage::Format_RGB32)), 0.01);
    }
}

TEST_F(Drawing2DTest, MetafilesInTheCacheFolder)
{
    TJointData j;
    drawtest::Sample(j, jointsamples::Kind::MomentEndPlate);
    j.Loaded = true;
    ViewSettings[0].ElevPanX = 0.3f;  // the main window's pan does not move the print
    ASSERT_TRUE(WriteDrawingMetafiles(j));
    for (int n = 1; n <= 3; ++n) {
        const std::string path = DrawingMetafilePath(n);
        EXPECT_EQ(path.rfind(home.path(), 0), 0u) << path;
        ASSERT_TRUE(std::filesystem::exists(path)) << path;
    }
    EXPECT_TRUE(ViewSettings[5].Texts);
    EXPECT_EQ(ViewSettings[0].ElevPanX, 0.3f);
    // Black on white whatever the profile.
    QSvgRenderer svg(QString::fromStdString(DrawingMetafilePath(1)));
    ASSERT_TRUE(svg.isValid());
    EXPECT_EQ(svg.viewBox(), QRect(0, 0, 381, 256));
    QImage image(381, 256, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter p(&image);
        svg.render(&p, QRectF(0, 0, 381, 256));
    }
    int dark = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            EXPECT_LE(std::max({c.red(), c.green(), c.blue()}) - std::min({c.red(), c.green(), c.blue()}), 2)
                << x << "," << y;
            if (c.red() < 128)
                ++dark;
            if (HasFailure())
                return;
        }
    EXPECT_GT(dark, 500);  // the drawing is there

    // A welded connection: no end-plate drawing; the old one is gone.
    j.ep->cod = 0;
    ASSERT_TRUE(WriteDrawingMetafiles(j));
    EXPECT_TRUE(std::filesystem::exists(DrawingMetafilePath(2)));
    EXPECT_FALSE(std::filesystem::exists(DrawingMetafilePath(3)));
}

// The drawings for the printed sheet are the program's own files of its cache folder:
// a device node, a FIFO, a link (to a user's file elsewhere) or a folder at one of their
// names is neither removed nor written, and the writing says it failed; the other
// drawings are written all the same.
TEST_F(Drawing2DTest, MetafilesReplaceOnlyFilesOfTheirOwn)
{
    TJointData j;
    drawtest::Sample(j, jointsamples::Kind::MomentEndPlate);
    j.Loaded = true;
    const std::string path = DrawingMetafilePath(1);
    const std::filesystem::path elsewhere = std::filesystem::path(home.path()) / "elsewhere";
    std::filesystem::create_directories(elsewhere);
    for (const zubtest::Foreign kind : zubtest::kForeignKinds) {
        SCOPED_TRACE(zubtest::foreignName(kind));
        RemoveDrawingMetafiles();
        std::optional<zubtest::ForeignEntry> entry(std::in_place, kind, path, elsewhere / "mine.svg");
        if (entry->made()) {
            EXPECT_FALSE(WriteDrawingMetafiles(j));
            entry->expectUnchanged();
            EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::symlink_status(DrawingMetafilePath(2))));
            RemoveDrawingMetafiles();
            entry->expectUnchanged();
        }
        entry.reset();
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
}

TEST_F(Drawing2DTest, ExtentsAndClipboard)
{
    TJointData j;
    drawtest::EndPlateJoint(j, 1, true);
    j.Loaded = true;
    const double h_b = 400, h_c = 300, t_ep = 20, h_ep = 520, e_ep = -60;
    const TDrawingExtents ext = DrawingExtents(j);
    // Width: both sides of the 1.5 h_b beam and its plate, and the column.
    EXPECT_DOUBLE_EQ(ext.width, 2 * (1.5 * h_b + t_ep) + h_c);
    // Above the beam: h_c (more than h_c/2 - e_ep = 210); the column below the beam,
    // and at least the plate from the column's half depth.
    const double above = h_c;
    EXPECT_DOUBLE_EQ(ext.height, std::max(above + h_b + h_c, h_c / 2 + above + h_ep));
    EXPECT_DOUBLE_EQ(ext.top, above + h_b / 2);

    ViewSettings[0].ViewKind = 1;
    const TClipboardDrawing clip = RenderClipboardDrawing(0, j);
    EXPECT_EQ(clip.image.height(), 500);
    EXPECT_EQ(clip.image.width(), int(zub::RoundHalfEven(500 / (1.05 * ext.height) * ext.width)));
    EXPECT_TRUE(clip.svg.contains("<svg"));

    // Configuration 0: no supporting member below the beam; above the beam the plate's
    // reach h_c/2 - e_ep = 210 (more than h_b/4).
    j.SetCodCfg(0);
    EXPECT_DOUBLE_EQ(DrawingExtents(j).height, (h_c / 2 - e_ep) + h_b);
}

}  // namespace
