// The bolt-group frame: bolt size, grade, options and washers, the bolt counts of the
// two directions and a grid of edge distances and pitches for each.
#pragma once

#include "boltgrid.h"

#include <QWidget>

#include <functional>
#include <string>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QSpinBox;
class QTableWidget;
class TBoltData;

class TFrameBoltData : public QWidget {
public:
    explicit TFrameBoltData(QWidget* parent = nullptr);
    ~TFrameBoltData() override;

    /// Binds the frame to a group; `equalPitches` is the owning frame's check box,
    /// captioned here; `gradeCode` the design code whose bolt grades the grade list
    /// offers (GradeListCode), the code the joint is calculated by, whose least pitch
    /// new rows take too. The saved spacing lists are cleared.
    void Attach(TBoltData* group, QCheckBox* equalPitches, int gradeCode = 0);
    void Refresh();
    /// The design code whose bolt grades the grade list offers, when the joint's kind
    /// changes it; the list follows at the next refresh (the owner's, while present).
    void SetGradeCode(int gradeCode);

    /// Redraws the joint's drawings after a change written straight into the group
    /// (counts, spacing, washers); the input form's redraw.
    std::function<void()> OnRedrawJoint;
    /// The input form's status text (a refused count).
    std::function<void(const std::string&)> OnStatusText;
    /// Empties the status line: what it said no longer speaks of the group shown (a
    /// cleat's other leg brought in front).
    void Unsay() { say(std::string(), false); }

    TBoltData* Group() const { return grid_.Group(); }
    const TBoltGrid& Rules() const { return grid_; }
    /// The grid of a direction (gridHorizontal or gridVertical).
    QTableWidget* Grid(int grid) const { return grid == gridHorizontal ? StringGrid1 : StringGrid2; }
    /// A new count typed for the grid's direction, as the count edit reports it.
    void CountChanged(int grid, int count);
    /// The owner's dimension `field` behind the group's direction (1 or 2) typed as
    /// `extent`: true when the entries typed in the grid do not fit it; then the status
    /// line and a message say so, and the dimension is not to be taken.
    bool RefusesExtent(int direction, double extent, const std::string& field);
    /// The same for another group of the owner (a cleat's leg not shown), its refusal
    /// begun with `part`, the name of that group.
    bool RefusesExtent(TBoltData* group, int direction, double extent, const std::string& field,
                       const std::string& part);
    /// A count typed above the most the grid's direction holds: refused, and a message
    /// names that most.
    void CountRefused(int grid, int typed);

    QLabel *LbBoltSize = nullptr, *LbBoltGrade = nullptr, *LbNwash = nullptr;
    QComboBox *CBoxBoltSize = nullptr, *CBoxMatBolt = nullptr;
    QPushButton* BtnUserMatBolt = nullptr;
    QCheckBox *ChkBoxShearInThreat = nullptr, *ChkBoxPrestressed = nullptr;
    QSpinBox* EditNwash = nullptr;
    QGroupBox *GBoxBolts = nullptr, *GBoxCoord = nullptr;
    QLabel *LbCols = nullptr, *LbRows = nullptr, *LbHoriz = nullptr, *LbVert = nullptr;
    QSpinBox *EditCols = nullptr, *EditRows = nullptr;
    QTableWidget *StringGrid1 = nullptr, *StringGrid2 = nullptr;

private:
    void applyCaptions();
    void fillGrid(int grid);
    void cellTyped(int grid, int row, int column);
    /// A typed entry refused: the status text, the grid as it was, the message.
    void refuse(const std::string& why);
    /// Puts `text` in the status line; `refusal`: it says what was not taken.
    void say(const std::string& text, bool refusal);
    /// After an entry, count or dimension was taken: says `note` (what gave way), or
    /// takes a refusal said before off the status line, its cause gone.
    void sayTaken(const std::optional<std::string>& note);
    bool refusalSaid_ = false;  //!< the status line holds a refusal of this frame's
    void redrawJoint();

    TBoltGrid grid_;
    QCheckBox* equalPitches_ = nullptr;
    int gradeCode_ = 0;
    bool filling_ = false;
    bool refreshing_ = false;
    bool typing_ = false;  //!< a typed cell is being taken
    bool committedChanged_ = false;  //!< the cell edit being committed changed its cell
};
