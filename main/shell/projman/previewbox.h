// The project manager's preview of the chosen joint.
#pragma once

#include <QWidget>

class TJointData;

/// The preview of the chosen joint: drawing slot 2 painted through `DrawJoint`.
class TPreviewBox : public QWidget {
public:
    explicit TPreviewBox(QWidget* parent = nullptr);
    const TJointData* Joint = nullptr;

protected:
    void paintEvent(QPaintEvent* event) override;
};
