/*
 * Lays out and paints the joint summary sheet. `load` reads the drawings and rich texts of one
 * folder into renderers and paged bodies, and decides which captions and result frames stay in
 * use. `paintPage` then draws the header, the clipped texts, the scaled drawings, the captions and
 * the footer. Every position is in millimetres from the band's left edge and the body top of
 * `frame_`, so `load` must run before painting for anything but the header and footer to appear.
 */
#include "frmprint.h"

#include "richtext/rtfreader.h"
#include "common/files.h"

#include <QPainter>
#include <QSvgRenderer>

namespace zubprint {

namespace {

// Positions within the detail band [mm]: left, top, width, height.
struct TFrameMm {
    double left, top, width, height;
};
// Each frame is an offset from the band's left edge and from `frame_.bodyTop()`, not from the
// paper's corner.
constexpr TFrameMm GeneralData{0, 0, 180.2, 57.1};
constexpr TFrameMm Elevation{0, 41.0, 100.8, 67.7};
constexpr TFrameMm Section{101.9, 41.0, 78.3, 67.7};
constexpr TFrameMm Components{0, 112.4, 107.4, 54.8};
constexpr TFrameMm Details{112.4, 116.4, 67.7, 58.5};
constexpr TFrameMm Results1{0, 179.1, 91.3, 57.1};
constexpr TFrameMm Results2{90.0, 179.1, 91.3, 57.1};
// The elevation and section captions stand 1.3 mm below the top of their frames (42.3 against
// 41.0); the detail caption stands above its frame (110.6 against 116.4).
constexpr double ElevationLabelLeft = 1.3, SectionLabelLeft = 103.2, ImageLabelTop = 42.3;
constexpr double DetailLabelLeft = 112.4, DetailLabelTop = 110.6;
constexpr double ResultsLabelTop = 171.2;
constexpr double CaptionHeight = 4.5;  // a 10-point caption line [mm]

// Indexed in the order of `drawings_`: elevation, section, details, as `paintPage` pairs them with
// their frames.
const char* const DrawingFiles[3] = {"jd1.svg", "jd2.svg", "jd3.svg"};

// The texts print at 10 pt; one that would not fit its frame prints smaller, down to
// 7 pt, rather than lose its last lines at the frame's foot.
constexpr double MinTextScale = 0.7;

// The rich text of a file in its fixed frame; null when the file cannot be read.
std::unique_ptr<TPagedBody> LoadRichText(const std::string& folder, const char* name,
                                         const TFrameMm& frame)
{
    // A missing file yields null here without touching the RTF reader; `load` treats null as the
    // file being absent or unreadable.
    if (!zub::fileExistsNoCase(folder, name))
        return nullptr;
    auto doc = std::make_unique<QTextDocument>();
    doc->setDefaultFont(SansFont(10));
    const std::string path = zub::findFileNoCase(folder, name);
    if (!zub::LoadRtfFileIntoDocument(*doc, QString::fromStdString(path)))
        return nullptr;
    auto body = std::make_unique<TPagedBody>(std::move(doc), frame.width);
    // Shrinks the text until it fits the frame's height, but not below 0.7 of 10 pt; whatever
    // still overflows is cut off later by `drawClipped`.
    body->fitHeight(frame.height, MinTextScale);
    return body;
}

}  // namespace

TFrmPrint::TFrmPrint(const TReportTexts& texts, const TSummaryLabels& labels)
    : texts_(texts), labels_(labels), date_(QDate::currentDate())
{
    frame_.line1Top = 0.8;
    frame_.childHeight = 4.8;
    frame_.footHeight = 15.6;
}

TFrmPrint::~TFrmPrint() = default;

// `i` is 1-based, so 1 is the elevation and 3 the details; anything outside 1..3 is false.
bool TFrmPrint::hasDrawing(int i) const
{
    return i >= 1 && i <= 3 && drawings_[i - 1] != nullptr;
}

bool TFrmPrint::load(const std::string& folder, std::string& error)
{
    for (int i = 0; i < 3; ++i) {
        // The reset comes first, so a later `load` of another folder drops any drawing that folder
        // lacks.
        drawings_[i].reset();
        if (!zub::fileExistsNoCase(folder, DrawingFiles[i]))
            continue;
        auto svg = std::make_unique<QSvgRenderer>(
            QString::fromStdString(zub::findFileNoCase(folder, DrawingFiles[i])));
        // A file that does not parse as SVG leaves its slot null, and `paintPage` skips it like a
        // missing one.
        if (svg->isValid())
            drawings_[i] = std::move(svg);
    }
    // Without the detail drawing its caption is cleared as well, so no caption stands over an
    // empty frame.
    if (!drawings_[2])
        labels_.detail.clear();

    generalData_ = LoadRichText(folder, "result1.rtf", GeneralData);
    components_ = LoadRichText(folder, "result2.rtf", Components);
    // Both texts are required; the first missing one is named in `error`, and the results are then
    // not loaded at all.
    for (const auto& [body, name] : {std::pair{generalData_.get(), "result1.rtf"},
                                     std::pair{components_.get(), "result2.rtf"}}) {
        if (!body) {
            error = zub::joinPath(folder, name);
            return false;
        }
    }

    // A result of one moment sign alone takes the left place.
    auto positive = LoadRichText(folder, "result3.rtf", Results1);
    // Only result4 present: it is laid out for the left frame and moved into `results1_`, leaving
    // the right frame empty.
    auto negative = LoadRichText(folder, "result4.rtf", positive ? Results2 : Results1);
    // The results heading prints only when at least one of the two results was loaded.
    resultsLabel_ = positive || negative ? labels_.results : QString();
    if (positive) {
        results1_ = std::move(positive);
        results2_ = std::move(negative);
    } else {
        results1_ = std::move(negative);
        results2_.reset();
    }
    return true;
}

void TFrmPrint::paintPage(QPainter& p, int page) const
{
    const TMmPage mm(*p.device());
    const double left = TReportFrame::MarginLeft, top = frame_.bodyTop();
    frame_.drawHeader(p, mm, texts_, page, date_);

    auto richText = [&](const std::unique_ptr<TPagedBody>& body, const TFrameMm& f) {
        if (body)
            body->drawClipped(p, mm, left + f.left, top + f.top, f.height);
    };
    richText(generalData_, GeneralData);
    richText(components_, Components);
    richText(results1_, Results1);
    richText(results2_, Results2);

    const TFrameMm drawingFrames[3] = {Elevation, Section, Details};
    for (int i = 0; i < 3; ++i) {
        if (!drawings_[i])
            continue;
        const TFrameMm& f = drawingFrames[i];
        // The elevation and the section start below their captions, which stand in
        // their frames' top; each drawing keeps its proportions, centred in its room.
        const double below = i < 2 ? ImageLabelTop - f.top + CaptionHeight : 0.0;
        QRectF room = mm.rect(left + f.left, top + f.top + below, f.width, f.height - below);
        const QSizeF size = drawings_[i]->viewBoxF().size();
        // An SVG with an empty view box is rendered into the whole room, without keeping its
        // proportions.
        if (size.width() > 0 && size.height() > 0) {
            const QSizeF fitted = size.scaled(room.size(), Qt::KeepAspectRatio);
            room = QRectF(room.center().x() - fitted.width() / 2,
                          room.center().y() - fitted.height() / 2, fitted.width(),
                          fitted.height());
        }
        drawings_[i]->render(&p, room);
    }

    const QFont font = SansFont(10);
    mm.label(p, font, left + ElevationLabelLeft, top + ImageLabelTop, labels_.elevation);
    mm.label(p, font, left + SectionLabelLeft, top + ImageLabelTop, labels_.section);
    mm.label(p, font, left + DetailLabelLeft, top + DetailLabelTop, labels_.detail);
    // Empty when `load` found no results, so nothing prints there.
    mm.label(p, SansFont(16, true), left, top + ResultsLabelTop, resultsLabel_);

    frame_.drawFooter(p, mm, texts_);
}

}  // namespace zubprint
