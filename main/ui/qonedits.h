// The data-entry edits: a numeric edit, a numeric edit with its bound label, and a
// text edit. They report a value only when the user commits it (Enter, or leaving the
// edit with a changed text), Escape brings back the value held, and in the
// common-value mode they show the value of several objects or stay blank when the
// values differ.
#pragma once

#include "qoncommon.h"
#include "qonlanguage.h"
#include "qonrules.h"
#include "screenlanguage.h"

#include <QLabel>
#include <QLineEdit>
#include <QPointer>

#include <functional>
#include <optional>
#include <string>
#include <utility>

class QStatusBar;
namespace zub { class IniFile; }

/// The base of the edits: events, common state, status-bar range hint, colours, and
/// the keys and focus changes that every edit handles alike.
class TCustomEditQon : public QLineEdit, public TScreenNumber {
public:
    explicit TCustomEditQon(QWidget* parent = nullptr);

    /// After a user commit of a new value.
    TNotifyEvent OnValueChanged;
    /// After a commit, on focus entry and exit and when the mouse comes or goes.
    TNotifyEvent OnReDraw;
    TNotifyEvent OnMouseEnter;
    TNotifyEvent OnMouseLeave;
    /// After an emptied text was refused and the held value shown again, so that the
    /// window can say why.
    TNotifyEvent OnEmptyRefused;

    bool IsCommonValue() const { return state_.common; }
    /// True starts a new common-value sequence; false shows the edit as not common.
    void SetIsCommonValue(bool value);
    bool CheckMinMax() const { return checkMinMax_; }
    void SetCheckMinMax(bool value);

    /// Where the range hint goes while the edit has the focus (none by default).
    void SetStatusBar(QStatusBar* statusBar) { statusBar_ = statusBar; }
    /// The range hint shown in the status bar.
    const std::string& StatusText() const { return statusText_; }
    bool HasFocusEntered() const { return focused_; }
    bool MouseInside() const { return mouseInside_; }
    /// Shows the held number anew, with the decimal separator of the screen language
    /// now chosen; an edit being typed in keeps the user's text.
    void ReshowNumber() override;

protected:
    /// The text that shows the held value (for a common edit).
    virtual QString ShownText() const;
    /// Takes the text typed as the new value; false when it is refused and the focus
    /// must stay (only on exit).
    virtual bool Commit(bool onExit);
    /// Numeric edits take a number here; false when refused.
    virtual bool TakeNumber(double value);
    virtual TQonColors Colors() const;
    /// After MinValue or MaxValue changed.
    virtual void RangeChanged() {}

    void Recolor();
    void FireValueChanged();
    /// Shows the held value, or nothing when the edit is not common.
    void ShowHeldValue();
    /// One "add" set: blanks the edit when the value `differs`, else `show`s it.
    void AddValue(bool differs, const std::function<void()>& show);

    // The number of the numeric edits (null for the text edit) and its operations.
    void SetNumberShown(double value);
    void AddNumber(double value);
    void SetDigits(int value);
    void SetPrecision(int value);
    void SetFormat(TFloatFormat value);
    void SetMinValue(double value);
    void SetMaxValue(double value);
    virtual void SetAsReal(double value) { SetNumberShown(value); }

    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void changeEvent(QEvent* event) override;

    TQonCommonState state_;
    TQonNumber* number_ = nullptr;
    bool checkMinMax_ = false;
    std::string statusText_;
    bool focused_ = false;
    bool mouseInside_ = false;
    QPointer<QStatusBar> statusBar_;

private:
    /// Says that `keys`, typed, are not taken by this number field, naming it.
    void SayKeyRefused(const QString& keys);
    /// The typed character through the numeric key filter; false when refused.
    bool FilterNumericKey(QKeyEvent* event);
};

/// What both numeric edits offer: the number, how it is written and its range.
template <class Edit>
class TQonNumericEdit : public Edit {
public:
    explicit TQonNumericEdit(QWidget* parent) : Edit(parent)
    {
        this->number_ = &value_;
        this->setText(this->ShownText());
        this->Recolor();
    }

    double AsReal() const { return value_.AsReal; }
    /// One object after another in the common-value mode.
    void SetAsRealAdd(double value) { this->AddNumber(value); }
    int Digits() const { return value_.Digits; }
    int Precision() const { return value_.Precision; }
    TFloatFormat Format() const { return value_.Format; }
    double MinValue() const { return value_.MinValue; }
    double MaxValue() const { return value_.MaxValue; }
    using Edit::SetDigits;
    using Edit::SetFormat;
    using Edit::SetMaxValue;
    using Edit::SetMinValue;
    using Edit::SetPrecision;

protected:
    TQonNumber value_;
};

/// A numeric edit whose value is held within MinValue..MaxValue.
class TRealEditQon : public TQonNumericEdit<TCustomEditQon> {
public:
    explicit TRealEditQon(QWidget* parent = nullptr) : TQonNumericEdit(parent) {}

    /// Shows the value, limited to the range; never reports it.
    void SetAsReal(double value) override;

    /// With a source, a value out of range is reported with [Qon_Components]
    /// `MinMaxError` from it before it is limited (none by default).
    void SetRangeMessageSource(const zub::IniFile* source) { rangeMessageSource_ = source; }

    /// A number typed outside `minValue`..`maxValue` is refused, naming the field and
    /// the range (each number with `unit`, in the messages' code page), and the value
    /// held stays. A value the program sets is shown as it is: a stored joint's value
    /// is not changed behind the user's back; the data check names it.
    void SetTypedRange(double minValue, double maxValue, std::string unit)
    {
        typedRange_ = {minValue, maxValue};
        typedUnit_ = std::move(unit);
    }

private:
    bool TakeNumber(double value) override;

    const zub::IniFile* rangeMessageSource_ = nullptr;
    std::optional<std::pair<double, double>> typedRange_;
    std::string typedUnit_;
};

/// The label bound to a labelled edit: it keeps its size and goes where the edit's
/// label position puts it.
class TBoundLabelQon : public QLabel {
public:
    explicit TBoundLabelQon(QWidget* parent = nullptr) : QLabel(parent) {}
    int Left() const { return x(); }
    int Top() const { return y(); }
};

/// An edit with a label beside it, captioned from the language binding.
class TCustomLabeledEditQon : public TCustomEditQon {
public:
    explicit TCustomLabeledEditQon(QWidget* parent = nullptr);
    ~TCustomLabeledEditQon() override;

    TBoundLabelQon* EditLabel() const { return label_; }
    TLanguageQon& Language() { return language_; }

    TLabelPosition LabelPosition() const { return labelPosition_; }
    void SetLabelPosition(TLabelPosition value);
    int LabelSpacing() const { return labelSpacing_; }
    void SetLabelSpacing(int value);
    bool ShowLabel() const { return showLabel_; }
    void SetShowLabel(bool value);
    /// The unit shown in the caption, "[mm]" (Windows-1252 text).
    const std::string& SIUnit() const { return siUnit_; }
    void SetSIUnit(const std::string& value);
    /// When set, the label is disabled with the edit.
    bool DisableAll() const { return disableAll_; }
    void SetDisableAll(bool value);

protected:
    /// The caption (and the edit's hint) from the language binding.
    virtual void UpdateCaption();
    void PlaceLabel();
    void UpdateLabelState();

    bool event(QEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

    TLanguageQon language_;

private:
    QPointer<TBoundLabelQon> label_;
    QObject* labelObject_ = nullptr;
    TLabelPosition labelPosition_ = TLabelPosition::lpLeft;
    int labelSpacing_ = 5;
    bool showLabel_ = true;
    std::string siUnit_;
    bool disableAll_ = false;
    QString name_;  // the edit's name, while the label shows it as caption
};

/// The labelled numeric edit; with CheckMinMax, a value out of range is refused with
/// the range message and shown red.
class TLabeledRealEditQon : public TQonNumericEdit<TCustomLabeledEditQon> {
public:
    explicit TLabeledRealEditQon(QWidget* parent = nullptr) : TQonNumericEdit(parent) {}

    /// Shows the value as it is (no limit); never reports it.
    void SetAsReal(double value) override { SetNumberShown(value); }

private:
    bool TakeNumber(double value) override;
    TQonColors Colors() const override;
    void RangeChanged() override;
};

/// The text edit.
class TStrEditQon : public TCustomEditQon {
public:
    explicit TStrEditQon(QWidget* parent = nullptr);

    const QString& AsString() const { return asString_; }
    /// Shows the text; never reports it.
    void SetAsString(const QString& value);
    void SetAsStringAdd(const QString& value);

private:
    QString ShownText() const override { return asString_; }
    bool Commit(bool onExit) override;

    QString asString_;
};
