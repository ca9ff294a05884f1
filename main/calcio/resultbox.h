// The result box: the key results of the current joint's last calculation drawn as
// framed groups of lines (resistances, stiffness, classification, failure mode; for
// the moment-axial interaction the resistances and the checks of each load case).
//
// What the box holds is built as plain data from the joint, the result texts and the
// result files; drawing lays it out with the painter's font and says how large the
// box became, so that its paint box can take that size.
#pragma once

#include <QColor>
#include <QFont>
#include <QSize>

#include <optional>
#include <string>
#include <vector>

class QPainter;
class TJointData;
namespace zub { class IniFile; }

/// How far below the line before it a line stands (the first line of a group stands
/// N(0.7 s) below the group's top; s is the line step).
enum class TLineStep { Normal, OneAndHalf, OneAndHalfTrunc };

struct TResultBoxLine {
    std::string Label;              //!< at the text margin, in the markup
    std::string Value;              //!< after the label or in the value column
    int ValueColumnOf = -1;         //!< box-wide number of the line whose value column it uses
    std::optional<double> Ratio;    //!< a utilisation mark after the text
    TLineStep Step = TLineStep::Normal;
    bool WidenByPlainWidth = false; //!< the box also widens to the text's width in the box's own font
};

struct TResultBoxGroup {
    std::string Caption;
    std::vector<TResultBoxLine> Lines;
    int ExtraSteps = 0;  //!< steps added to the group's height
};

struct TResultBox {
    std::vector<TResultBoxGroup> Groups;
};

/// What the box shows for `joint` in view `momentView` of a project with `designCode`
/// (0..3), from the result texts, the curve choice, "results1.out" and "MN.out".
TResultBox BuildResultBox(const TJointData& joint, int momentView, int designCode,
                          const zub::IniFile& results1, const zub::IniFile& mnOut);

/// Draws the box with `font` as the paint box's font (frames grey, captions blue on
/// `captionBackground`) and returns its size: the right edge + 5 by the last
/// group's bottom + 5.
QSize PaintResultBox(QPainter& p, const QFont& font, const TResultBox& box,
                     const QColor& captionBackground);

/// The whole box for the current joint from the working directory's files and the
/// program's result state; the size is remembered as `LastResultBoxSize`.
QSize DrawResultBox(QPainter& p, const QFont& font, const TJointData& joint,
                    const QColor& captionBackground);
extern QSize LastResultBoxSize;
