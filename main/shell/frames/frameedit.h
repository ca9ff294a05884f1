// The numeric edit of the component editors: it lets through only the keys of a
// number, shows the value it was given and hands a typed value on only when the user
// commits it (Enter, or leaving the edit with a changed text); Escape brings back the
// value shown. Numbers show the screen's decimal separator and follow a language
// switch; either separator may be typed.
#pragma once

#include "ui/screenlanguage.h"

#include <QLineEdit>

#include <functional>
#include <optional>
#include <string>

class TFrameEdit : public QLineEdit, public TScreenNumber {
public:
    /// `signedKeys` lets "-" through (a position that may be negative).
    explicit TFrameEdit(QWidget* parent = nullptr, bool signedKeys = false);

    /// Called with the number typed, once per commit of a changed text.
    std::function<void(double value)> OnCommit;

    /// Shows the value in the shortest text; it becomes the text Escape brings back.
    void ShowNumber(double value);
    /// Shows a text as held (empty for no value).
    void ShowText(const QString& text);
    /// Shows the number held anew with the screen's separator, unless the user is
    /// typing in the edit.
    void ReshowNumber() override;
    /// The number of the text as it stands (malformed text gives 0).
    double Number() const;
    /// The button-face colour when `active` is false, the window colour otherwise.
    void SetActiveColour(bool active);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void commit();

    bool signedKeys_ = false;
    QString held_;
    std::optional<double> heldNumber_;  // the number `held_` shows, if any
};

/// The shortest text of a number, as the editors show it: with the screen's decimal
/// separator ("12,7" on a German screen).
std::string FrameNumberText(double value);
