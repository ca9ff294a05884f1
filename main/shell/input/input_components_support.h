// What the component, weld and force pages of the joint input form share: texts of
// the program language as Qt strings, the key filter of the plain numeric edits, the
// keep-or-redefine question and the pictures of the configuration codes.
#pragma once

#include "componentrules.h"
#include "dbbind.h"

#include <QObject>
#include <QWidget>

#include <functional>
#include <string>
#include <string_view>

class QLineEdit;

struct TInputContext;

/// What every page of the input form built here shares: the form's context, the
/// bindings of its data-aware controls, the redraw, and `PageShown` whenever the page
/// becomes visible with a joint.
class TInputPage : public QWidget {
public:
    TInputPage(TInputContext& context, QWidget* parent);
    TDbBinding& Binding() { return binding_; }

protected:
    /// The bound columns of the current record into their controls (open table only).
    void LoadBindings();
    void redraw();
    virtual void PageShown() = 0;
    void showEvent(QShowEvent* event) override;

    TInputContext& ctx_;
    TDbBinding binding_;
};

/// [section] key of the program language, "#" a line break and "&" dropped.
QString PageText(std::string_view section, std::string_view key);

/// Puts the hint [section] key on a control: its short part (before "|") as tool tip,
/// its long part (after it) as status-bar text; a hint without "|" serves as both.
void SetPageHint(QWidget* control, std::string_view section, std::string_view key);

/// The key filter of plain numeric edits: "," and "." become the decimal separator,
/// a second separator and every key that cannot be part of a number are refused.
class TFloatKeyFilter : public QObject {
public:
    using QObject::QObject;
    /// Installs one filter, owned by the edit.
    static void Install(QLineEdit* edit);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

/// Asks whether a component switched on again keeps its earlier data: `caption` is
/// the dialog's caption and `title` its choice's title ([DlgComp] texts).
using TKeepQuestion = std::function<TKeepChoice(const QString& caption, const QString& title)>;

/// The question as a small modal dialog: the two choices [DlgComp] `Item1` (keep,
/// chosen at first) and `Item2`, OK and Cancel.
TKeepChoice AskKeepOrRedefine(const QString& caption, const QString& title, QWidget* parent);

/// The switch of an additional component (stiffeners, web plates, backing plates):
/// the flag follows the box; a component defined before asks first (when `ask`), and
/// the answer is applied to the joint and the record. Returns the flag afterwards,
/// which the box then shows (false when the question was cancelled).
bool SwitchComponent(TJointData& joint, TTable* table, TAddComp comp, bool checked, bool ask,
                     const TKeepQuestion& question);

/// The picture of one configuration code, drawn by the program: stiffeners (1-27) or
/// web plates (1-4). Code 0 draws nothing.
enum class TCodePictureKind { Stiffener, WebPlate };
void DrawCodePicture(class QPainter& painter, const QRect& area, TCodePictureKind kind, int code);

/// The hint of a code's picture: its number, and for stiffeners what the code places
/// (compression, tension, diagonal and haunch stiffeners, over the clear depth or of
/// their own length l).
QString CodePictureHint(TCodePictureKind kind, int code);

/// A paint box showing the picture of a code.
class TCodePictureBox : public QWidget {
public:
    TCodePictureBox(TCodePictureKind kind, QWidget* parent);
    void SetCode(int code);
    int Code() const { return code_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    TCodePictureKind kind_;
    int code_ = 0;
};
