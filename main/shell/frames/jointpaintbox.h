// The drawing area of a component editor: a plain widget that paints the joint bound
// to it through the drawing entry, in the drawing slot the input form gives it.
#pragma once

#include <QWidget>

#include <functional>

class QPainter;
class TJointData;

class TJointPaintBox : public QWidget {
public:
    explicit TJointPaintBox(QWidget* parent = nullptr);

    /// The slot and the joint drawn; a box with no joint paints only its background.
    void Bind(int slot, const TJointData* joint);
    void SetJoint(const TJointData* joint) { joint_ = joint; update(); }
    void SetSlot(int slot) { slot_ = slot; update(); }
    int Slot() const { return slot_; }
    const TJointData* Joint() const { return joint_; }

    /// Asks for a repaint (the input form's redraw of the drawings); requests that
    /// come together, as the several events of one change do, give one painting.
    void Redraw() { update(); }
    /// How often the joint was painted since the box was made.
    int PaintCount() const { return paints_; }
    /// Where set, what the box paints in place of the joint (a dialog's sketch of the
    /// values being typed); it is given the painter and the box's area.
    std::function<void(QPainter&, const QRect&)> Sketch;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int slot_ = -1;
    const TJointData* joint_ = nullptr;
    int paints_ = 0;
};
