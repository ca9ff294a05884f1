/*
 * Builds the result box as plain data and then paints it. BuildResultBox turns the joint, the
 * result texts, the curve choice and the two result files into captioned groups of lines.
 * PaintResultBox lays those groups out with the painter's font and returns the size they took.
 * DrawResultBox loads "results1.out" and "MN.out" from the working directory, runs both steps and
 * keeps the size in LastResultBoxSize. A line's ValueColumnOf counts lines across the whole box in
 * build order, which is the order in which PaintResultBox records each line's label end.
 */
#include "resultbox.h"

#include "curvestore.h"
#include "markuptext.h"
#include "pixels.h"
#include "resultstate.h"

#include "common/files.h"
#include "common/ini.h"
#include "model/jointdata.h"
#include "model/mylib.h"
#include "model/project.h"
#include "model/wintext.h"

#include <QFontMetrics>
#include <QPainter>

#include <cmath>
#include <cstdio>

// Overwritten by each DrawResultBox with the size of the box it drew last.
QSize LastResultBoxSize;

namespace {

std::string R(const char* key)
{
    return LangText("Results", key);
}

/// A line of one text.
TResultBoxLine text(std::string label)
{
    TResultBoxLine l;
    l.Label = std::move(label);
    return l;
}

/// A label with its value after it, or in the value column of line `column`.
TResultBoxLine labelled(std::string label, std::string value, int column = -1)
{
    // A column of -1 draws the value directly after the label.
    TResultBoxLine l = text(std::move(label));
    l.Value = std::move(value);
    l.ValueColumnOf = column;
    return l;
}

/// A ratio with its utilisation mark.
TResultBoxLine ratio(std::string label, double r)
{
    TResultBoxLine l = text(std::move(label));
    l.Ratio = r;
    return l;
}

/// A number in its shortest decimal form.
std::string shortest(double v)
{
    return FloatToDotStr(v);
}

/// The numbers of the lines of `groups` with the screen's decimal separator, as the user
/// types them. Failure modes are words (a clause number in them stays as it is).
void showScreenNumbers(std::vector<TResultBoxGroup>& groups)
{
    for (TResultBoxGroup& g : groups)
        for (TResultBoxLine& l : g.Lines) {
            l.Label = WithScreenSeparator(l.Label);
            l.Value = WithScreenSeparator(l.Value);
        }
}

/// The TAB-separated numbers of a load case's value.
std::vector<double> loadCaseValues(const std::string& text)
{
    std::vector<double> values;
    size_t start = 0;
    // Empty text still yields one value, parsed from the empty piece, and a trailing tab adds one
    // more; "1\t2" splits at the tab into {1, 2}.
    while (start <= text.size()) {
        const size_t tab = text.find('\t', start);
        const size_t end = tab == std::string::npos ? text.size() : tab;
        values.push_back(StrToFloatSafe(std::string_view(text).substr(start, end - start)));
        if (tab == std::string::npos)
            break;
        start = tab + 1;
    }
    return values;
}

// The moment-axial interaction view of a moment joint: resistances from "MN.out" as
// written there, and the checks of each load case when the forces were given.
void interactionBox(TResultBox& box, const TJointData& joint, const zub::IniFile& mn)
{
    auto value = [&](const char* key) { return mn.readString("Results", key); };
    box.Groups.push_back({R("MomentResistances"),
                          {labelled("M#Tj,Rd#t ", "=  " + value("MjRdpos") + " kNm" + " (" + R("PosMoment") + ")"),
                           labelled("M#Tj,Rd#t ", "=  " + value("MjRdneg") + " kNm (" + R("NegMoment") + ")")}});
    box.Groups.push_back({R("AxialResistances"),
                          {labelled("N#Tj,Rd#t ", "=  " + value("NjRdComp") + " kN (" + R("CompressionForce") + ")"),
                           labelled("N#Tj,Rd#t ", "=  " + value("NjRdTens") + " kN (" + R("TensionForce") + ")")}});
    // The load-case checks are listed only when Cod_forces is 2; otherwise the box holds just the
    // resistances.
    if (joint.Cod_forces != 2)
        return;
    TResultBoxGroup checks{R("DesignChecks"), {}};
    checks.Lines.push_back(text(R("BeamPlasticResist") + ": " + "N#Tpl,Rd#t = " +
                                shortest(std::fabs(StrToFloatSafe(value("NbRdTens")))) + " kN"));
    // Clamping keeps a negative or huge count from the file within 0..99, so every key has two
    // digits.
    const long long count = std::clamp<long long>(mn.readInteger("Results", "NumberLCCs", 0), 0, 99);
    for (long long i = 1; i <= count; ++i) {
        char key[16];
        // Zero-padded to two digits: load case 3 reads key "LCC03".
        std::snprintf(key, sizeof key, "LCC%2.2lld", i);
        std::vector<double> v = loadCaseValues(mn.readString("Results", key));
        // Padding to eight values lets the indices below, up to v[7], be read even from a short
        // line; the missing ones read 0.
        v.resize(std::max<size_t>(v.size(), 8), 0.0);
        // The first load case is captioned as the positive moment and every later one as the
        // negative moment.
        TResultBoxLine title = text((i == 1 ? R("PosMoment") : R("NegMoment")) + ": " + "M#TSd#t = " +
                             shortest(v[0]) + " kNm, N#TSd#t = " + shortest(v[1]) +
                             " kN, V#TSd#t = " + shortest(v[2]) + " kN");
        title.Step = i == 1 ? TLineStep::OneAndHalf : TLineStep::OneAndHalfTrunc;
        checks.Lines.push_back(title);
        const double r1 = std::fabs(v[3]), r2 = std::fabs(v[4]);
        size_t next = 5;
        // When |v[3]| > |v[4]| the combined ratio is in v[5] and the shear ratio in v[6];
        // otherwise v[5] and v[6] hold the moment and axial ratios and the shear ratio is v[7].
        // For example, 0.3 > 0.2 reads the shear ratio from v[6].
        if (r1 > r2) {
            checks.Lines.push_back(text("N#TSd#t / N#Tpl,Rd#t = " + shortest(r1) + " > " + shortest(r2) +
                                        "  (" + R("MNInteraction") + ")"));
            checks.Lines.push_back(ratio("    M#TSd#t / M#Tj,Rd#t +  N#TSd#t / N#Tj,Rd#t = " + shortest(v[5]), v[5]));
            next = 6;
        } else {
            checks.Lines.push_back(text("N#TSd#t / N#Tpl,Rd#t = " + shortest(r1) + " <= " + shortest(r2) +
                                        "  (" + R("NoMNInteraction") + ")"));
            checks.Lines.push_back(ratio("    M#TSd#t / M#Tj,Rd#t = " + shortest(v[5]), v[5]));
            checks.Lines.push_back(ratio("    N#TSd#t / N#Tj,Rd#t = " + shortest(v[6]), v[6]));
            next = 7;
        }
        checks.Lines.push_back(ratio("    V#TSd#t / V#Tj,Rd#t = " + shortest(v[next]), v[next]));
    }
    // Integer half of the load-case count: three cases add one line step to the group's height in
    // PaintResultBox.
    checks.ExtraSteps = static_cast<int>(count / 2);
    box.Groups.push_back(std::move(checks));
}

}  // namespace

TResultBox BuildResultBox(const TJointData& joint, int momentView, int designCode,
                          const zub::IniFile& results1, const zub::IniFile& mnOut)
{
    TResultBox box;
    const bool moment = joint.Framing == 2;
    // A moment joint in the interaction view shows only the interaction groups, with no
    // failure-mode group.
    if (momentView == kInteraction && moment) {
        interactionBox(box, joint, mnOut);
        showScreenNumbers(box.Groups);
        return box;
    }
    const TResultTexts& t = ResultTexts();
    const int dp = joint.DesignProc;
    if (moment) {
        TResultBoxGroup g{LangText("MainInput", "DesignProc"), {}};
        // Design procedures outside 1..3 leave this group with its caption only.
        if (dp >= 1 && dp <= 3)
            g.Lines.push_back(text(LangText("MainInput", "DesignProc" + std::to_string(dp))));
        box.Groups.push_back(std::move(g));
    }
    // Box-wide number of the moment-resistance line, whose value column the
    // resistance and stiffness values share.
    int mLine = 0;
    for (const auto& g : box.Groups)
        mLine += static_cast<int>(g.Lines.size());
    // The code the joint was calculated to, which for a moment joint need not be the
    // project's.
    const char* codeName = DesignCodeNames[std::clamp(CalculationCode(designCode, moment), 0, 3)];
    TResultBoxGroup resist{R("Resist") + " - " + codeName, {}};
    if (moment) {
        resist.Lines.push_back(labelled("M#Tj,Rd#t ", "=  " + t.MjRdText + " (" +
                                                          (momentView == kNegativeMoment ? R("NegMoment") : R("PosMoment")) + ")"));
        // The V value starts where the M line's label ended, so the two values line up.
        resist.Lines.push_back(labelled("V#Tj,Rd#t ", "=  " + t.VjRdText, mLine));
    } else {
        // A shear joint shows the resistance line from "results1.out" as it stands, or "0" when
        // the key is absent.
        resist.Lines.push_back(text(results1.readString("Results", "Vrd", "0")));
    }
    box.Groups.push_back(std::move(resist));

    if (moment) {
        TResultBoxGroup stiff{R("Stiff"), {}};
        // Procedure 1 shows S_j,ini. Procedure 2 shows S_j,ini when both texts are equal and S_j
        // when they differ. Procedure 3 shows S_j,ini for a tri-linear or non-linear curve and S_j
        // for a bi-linear one; each flag that is set adds its line.
        const bool sjIni = dp == 1 || (dp == 2 && t.SjIniText == t.SjText) ||
                           (dp == 3 && (CurveChoice.TriLinear || CurveChoice.NonLinear));
        const bool sj = (dp == 2 && t.SjIniText != t.SjText) || (dp == 3 && CurveChoice.BiLinear);
        if (sjIni)
            stiff.Lines.push_back(labelled("S#Tj,ini#t", "=  " + t.SjIniText, mLine));
        if (sj)
            stiff.Lines.push_back(labelled("S#Tj#t", "=  " + t.SjText + "  (S#Tj#t = S#Tj,ini#t / #Sh#s )", mLine));
        box.Groups.push_back(std::move(stiff));

        TResultBoxGroup cls{R("Class"), {}};
        // The strength class appears for procedures 2 and 3, the stiffness class always, and the
        // rotation class only for procedure 3.
        if (dp == 2 || dp == 3)
            cls.Lines.push_back(text(R("StrenClass") + " " + t.StrengthClassText));
        cls.Lines.push_back(text(R("StiffClass") + " " + t.StiffnessClassText));
        if (dp == 3) {
            TResultBoxLine rot = text(R("RotClass") + " " + t.RotationClassText);
            rot.WidenByPlainWidth = true;
            cls.Lines.push_back(rot);
        }
        box.Groups.push_back(std::move(cls));
    }
    // This runs before the failure group is appended, so the failure-mode text keeps its own
    // decimal points.
    showScreenNumbers(box.Groups);
    TResultBoxLine failure = text(t.FailureModeText);
    failure.WidenByPlainWidth = true;
    box.Groups.push_back({R("Failure"), {failure}});

    // Only a shear joint under design code 3 gets this group; F_Tie takes the screen's separator,
    // while the SIFailure text does not.
    if (!moment && designCode == 3)
        box.Groups.push_back({R("StructuralIntegrity"),
                              {text(WithScreenSeparator(results1.readString("Results", "F_Tie", "F_Tie=0"))),
                               text(results1.readString("Results", "SIFailure", ""))}});
    return box;
}

QSize PaintResultBox(QPainter& p, const QFont& font, const TResultBox& box,
                     const QColor& captionBackground)
{
    // Paired with restore at the end so that the caller's pen, brush and font come back.
    p.save();
    p.setFont(font);
    const QFontMetrics fm(font);
    const int h = fm.height();               // text height of "X"
    // Line step rounded to pixels: h = 16 gives s = 24.
    const int s = NearestPixel(1.5 * h);      // line step
    // A pixel-sized font has no point size (Qt returns -1), so 10 is used instead.
    const int pointSize = font.pointSize() > 0 ? font.pointSize() : 10;
    const TMyFont boxFont{font.family().toStdString(), h, NearestPixel(1.3 * pointSize)};
    const TMyFont captionFont{font.family().toStdString(), h, pointSize};
    const int x0 = 15;
    // R is the right edge of every frame; it starts at 200 and only grows, keeping 10 px beyond
    // the farthest text drawn.
    int R = 200;
    auto widen = [&R](int endX) { R = std::max(R, endX + 10); };

    struct Frame {
        int T, B;
        const std::string* caption;
    };
    std::vector<Frame> frames;
    std::vector<int> valueColumns;  // box-wide, per line
    int B = 0;
    p.setPen(Qt::black);
    for (size_t gi = 0; gi < box.Groups.size(); ++gi) {
        const TResultBoxGroup& g = box.Groups[gi];
        // The first group's top sits 5 px plus half the point size down (10 pt gives 10). Each
        // later group starts one text height below the previous group's bottom.
        const int T = gi == 0 ? 5 + NearestPixel(pointSize / 2.0) : B + h;
        // The first line's baseline lies 0.7 s below the group's top: s = 24 gives 17.
        int y = T + NearestPixel(0.7 * s);
        for (size_t li = 0; li < g.Lines.size(); ++li) {
            const TResultBoxLine& line = g.Lines[li];
            if (li > 0) {
                switch (line.Step) {
                    case TLineStep::Normal: y += s; break;
                    case TLineStep::OneAndHalf: y += NearestPixel(1.5 * s); break;
                    // The step of a group's first line is ignored. For s = 25, OneAndHalf rounds
                    // to 38 while OneAndHalfTrunc truncates to 37.
                    case TLineStep::OneAndHalfTrunc: y += static_cast<int>(1.5 * s); break;
                }
            }
            p.setPen(Qt::black);
            int endX = DrawMarkupText(p, x0, y, boxFont, line.Label);
            // One entry per line, in box order. A ValueColumnOf that is negative or points at a
            // line not yet drawn falls back to this line's own label end.
            valueColumns.push_back(endX);
            if (!line.Value.empty()) {
                const int col = line.ValueColumnOf >= 0 &&
                                        line.ValueColumnOf < static_cast<int>(valueColumns.size())
                                    ? valueColumns[static_cast<size_t>(line.ValueColumnOf)]
                                    : endX;
                endX = DrawMarkupText(p, col, y, boxFont, line.Value);
            }
            widen(endX);
            if (line.Ratio) {
                // The utilisation mark: red above 1, black up to and with 1.
                const bool over = *line.Ratio > 1.0;
                p.setPen(over ? QColor(255, 0, 0) : QColor(Qt::black));
                widen(DrawMarkupText(p, endX + 5, y, boxFont, over ? " > 1" : " <= 1"));
                p.setPen(Qt::black);
            }
            if (line.WidenByPlainWidth)
                R = std::max(R, fm.horizontalAdvance(FromWin1252(line.Label)) + x0 + 10);
        }
        // A group's height is (lines + 1 + ExtraSteps) × s: two lines with s = 24 give 72.
        B = T + (static_cast<int>(g.Lines.size()) + 1 + g.ExtraSteps) * s;
        frames.push_back({T, B, &g.Caption});
    }
    // Frames are drawn after all the text because R is final only then; every frame shares that
    // width.
    for (const Frame& f : frames) {
        p.setPen(QPen(QColor(128, 128, 128), 1));
        p.setBrush(Qt::NoBrush);
        p.drawRect(5, f.T, R - 5, f.B - f.T);
        p.setPen(QColor(0, 0, 255));
        // Each caption sits half a text height above its frame's top. Its background covers the
        // frame line behind the text.
        DrawMarkupText(p, 15, f.T - NearestPixel(h / 2.0), captionFont, " " + *f.caption + " ",
                       captionBackground);
    }
    p.restore();
    // B is the last group's bottom; a box with no groups returns 205 × 5.
    return QSize(R + 5, B + 5);
}

QSize DrawResultBox(QPainter& p, const QFont& font, const TJointData& joint,
                    const QColor& captionBackground)
{
    zub::IniFile results1, mnOut;
    // The file is looked up by name regardless of case.
    results1.load(zub::findFileNoCase(WorkDir, "results1.out"));
    mnOut.load(zub::findFileNoCase(WorkDir, "MN.OUT"));
    const TResultBox box = BuildResultBox(joint, MomentView, Project().DesignCode(), results1, mnOut);
    LastResultBoxSize = PaintResultBox(p, font, box, captionBackground);
    return LastResultBoxSize;
}
