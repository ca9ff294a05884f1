// The section dimensions of a member as the member frame and the user-section dialog
// show them: upper flange, web and lower flange, each in its group box, with the rules
// of which boxes show and how they are captioned; a hollow section's walls are named
// as walls.
#pragma once

#include <string>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QWidget;
class TFrameEdit;
class TMember;

/// What the boxes show for a member.
struct TSectionDisplay {
    bool symmetric = false;      //!< `symm` set, or the section is not welded
    bool lowerFlangeShown = false;
    bool webShown = false;
    bool throatShown = false;    //!< a1 (r for rolled sections); not for a CHS
    std::string upperCaption;    //!< [Member] UpperFlange, Flanges, or a hollow section's walls
    std::string webCaption;      //!< [Member] Web, or a rectangular hollow section's side walls
    std::string widthLabel;      //!< "b =", the outside diameter "D =" of a circular one
    std::string dHint;           //!< "= h - 2t" or "= h - t1 - t2"
    bool welded = false;         //!< the a/r labels read "a = ..." for welded sections
};

TSectionDisplay SectionDisplay(const TMember& member);

/// Where the boxes stand: the member frame shows the section chosen in the members
/// page's lists (a user section is typed in its own dialog), the user-section dialog
/// is where a section's dimensions are typed.
enum class TSectionUse { Shown, Typed };

/// Whether the dimension fields take a typed value. Those that do not are greyed and
/// out of the Tab order: a field that looks open and drops what is typed is a trap.
bool SectionFieldsTakeValues(TSectionUse use);

/// The label over the third edit of a flange: "a" for a welded section, "r" otherwise
/// (the blanks leave room for the edit placed over the label).
std::string ThroatLabel(bool welded);

/// The three group boxes with their edits and the (hidden) material lists.
struct TSectionBoxes {
    QGroupBox* GBoxUpperFlange = nullptr;
    QGroupBox* GBoxWeb = nullptr;
    QGroupBox* GBoxLowerFlange = nullptr;
    TFrameEdit *EditB1 = nullptr, *EditT1 = nullptr, *EditA1 = nullptr;
    TFrameEdit *EditD = nullptr, *EditTw = nullptr, *EditH = nullptr;
    TFrameEdit *EditB2 = nullptr, *EditT2 = nullptr, *EditA2 = nullptr;
    QLabel *LbA1 = nullptr, *LbA2 = nullptr;
    QLabel* LbB1 = nullptr;
    QComboBox* CBoxMat[3] = {};
    QPushButton* BtnMat[3] = {};

    /// Builds the boxes as children of `parent` (laid out by the caller).
    void Build(QWidget* parent);
    /// Captions of the boxes.
    void ApplyCaptions();
    /// Shows the member's dimensions by the display rules.
    void Show(const TMember& member);
    /// Every edit greyed (disabled: no focus, no keys) or open to typing, as
    /// `SectionFieldsTakeValues` says for `use`.
    void SetUse(TSectionUse use);
};
