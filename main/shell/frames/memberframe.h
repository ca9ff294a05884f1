// The member frame: shows the section dimensions of a member (greyed: the section is
// chosen in the members page's lists), its symmetry and its drawing.
#pragma once

#include "sectionboxes.h"

#include <QWidget>

class QCheckBox;
class TJointPaintBox;
class TMember;

class TFrameMember : public QWidget {
public:
    explicit TFrameMember(QWidget* parent = nullptr);
    ~TFrameMember() override;

    /// Binds the frame to the member (each time the input form shows it): captions,
    /// and the member's OnRefresh shows its values here.
    void Attach(TMember* member, int designCode);
    /// Shows the member's values.
    void Refresh();

    TMember* Member() const { return member_; }
    /// The drawing area (slot 6 of the input form); the form binds slot and joint.
    TJointPaintBox* PBoxProfile = nullptr;
    QCheckBox* ChkBoxSymmetry = nullptr;
    TSectionBoxes Boxes;

private:
    void applyCaptions();

    TMember* member_ = nullptr;
    int designCode_ = 1;
};
