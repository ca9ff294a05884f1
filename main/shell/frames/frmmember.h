// The user-defined section dialog: section kind and the dimensions of flanges and web,
// with the web depth and the height kept in step.
#pragma once

#include "sectionboxes.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLabel;
class QPainter;
class TJointPaintBox;
class TMember;

/// The web depth d between the flanges: h - 2 t1 for a symmetric section, else
/// h - t1 - t2, never below 0 [mm].
double WebDepth(double h, double t1, double t2, bool symmetric);
/// The height for a web depth: d + 2 t1, respectively d + t1 + t2 [mm].
double SectionHeight(double d, double t1, double t2, bool symmetric);

class TFrmMember : public QDialog {
public:
    TFrmMember(TMember& member, const std::string& caption, QWidget* parent = nullptr);

    /// Writes the dialog's section into the member (after OK).
    void Store();
    void done(int result) override;

    QLabel* LbType = nullptr;
    QComboBox* CBoxType = nullptr;
    QCheckBox* ChkBoxSymmetry = nullptr;
    TSectionBoxes Boxes;
    TJointPaintBox* PBoxProfile = nullptr;

private:
    bool symmetric() const { return symmetric_; }
    void showSymmetry();
    /// The section as its boxes give it now, drawn to scale in the drawing area.
    void sketch(QPainter& painter, const QRect& area) const;
    void heightChanged();
    void depthChanged();

    TMember& member_;
    bool symmetric_ = false;
};
