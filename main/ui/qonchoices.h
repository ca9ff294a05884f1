// The data-entry choices: a check box, a group of radio buttons and a drop-down list.
// As the edits, they report only a choice the user made, Escape brings back the
// choice held when the control was entered, and in the common-value mode they stay
// greyed or blank when the objects shown differ.
#pragma once

#include "qoncommon.h"
#include "qonlanguage.h"
#include "qonrules.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <vector>

class QButtonGroup;
class QLabel;
class QRadioButton;
class QVBoxLayout;

class TCheckBoxQon : public QCheckBox {
public:
    explicit TCheckBoxQon(QWidget* parent = nullptr);

    TNotifyEvent OnValueChanged;
    TLanguageQon& Language() { return language_; }

    bool AsChecked() const { return checkState() == Qt::Checked; }
    /// Shows the state; never reports it.
    void SetAsChecked(bool value);
    void SetAsCheckedAdd(bool value);
    bool IsCommonValue() const { return state_.common; }

protected:
    void nextCheckState() override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void Recolor();
    void UpdateCaption();
    void ShowState(Qt::CheckState value);

    TLanguageQon language_;
    TQonCommonState state_;
    Qt::CheckState savedState_ = Qt::Unchecked;
    bool savedCommon_ = true;
};

/// A group of radio buttons, one for each item, captioned by its bound label.
class TRadioGroupQon : public QGroupBox {
public:
    explicit TRadioGroupQon(QWidget* parent = nullptr);

    TNotifyEvent OnValueChanged;
    TLanguageQon& Language() { return language_; }
    QLabel* BoxLabel() const { return boxLabel_; }

    /// One radio button for each item; none is chosen afterwards.
    void SetItems(const QStringList& items);
    QStringList Items() const;
    QRadioButton* Button(int index) const;

    /// The chosen item, -1 for none.
    int ListIndex() const { return index_; }
    /// Chooses the item; never reports it.
    void SetListIndex(int value);
    void SetListIndexAdd(int value);
    bool IsCommonValue() const { return state_.common; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void ShowIndex(int value);
    void Clicked(int index);
    void FocusChanged(QWidget* old, QWidget* now);
    void Recolor();
    void UpdateCaption();

    TLanguageQon language_;
    QLabel* boxLabel_;
    QVBoxLayout* layout_;
    QButtonGroup* group_;
    std::vector<QRadioButton*> buttons_;
    TQonCommonState state_;
    int index_ = -1;
    int lastIndex_ = -1;
    int savedIndex_ = -1;
    bool savedCommon_ = true;
};

/// What the owner gives the automatic entry of a list: its caption, its object, and
/// whether it could not be made.
struct TAutoData {
    QString Text;
    QVariant Object;
    bool Error = false;
};
using TAutoSelectEvent = std::function<void(QObject* sender, TAutoData& AutoData)>;
using TAutoSelectErrorEvent = std::function<void(QObject* sender, QString& Str)>;

/// A drop-down list; with `IsAutoSelect`, item 0 is the automatic entry that the owner
/// fills through `OnAutoSelect`.
class TComboBoxQon : public QComboBox {
public:
    explicit TComboBoxQon(QWidget* parent = nullptr);

    TNotifyEvent OnValueChanged;
    TNotifyEvent OnRedraw;
    TAutoSelectEvent OnAutoSelect;
    TAutoSelectErrorEvent OnAutoSelectError;

    /// The caption of the automatic entry while the values differ or the list is open.
    static const QString AutoText;

    /// Chooses the entry (the automatic entry refreshed first); never reports it.
    void SetListIndex(int value);
    void SetListIndexAdd(int value);
    bool IsCommonValue() const { return state_.common; }
    bool IsAutoSelect() const { return autoSelect_; }
    /// On inserts item 0 and fills it; off deletes it.
    void SetIsAutoSelect(bool value);
    /// Whether the last filling of the automatic entry reported an error.
    bool AutoError() const { return autoError_; }
    /// Fills item 0 through `OnAutoSelect` (and `OnAutoSelectError`).
    void RefreshAutoEntry();

    void showPopup() override;
    void hidePopup() override;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void Activated(int index);
    void Recolor();
    bool AutoChosen() const { return autoSelect_ && currentIndex() == 0; }

    TQonCommonState state_;
    bool autoSelect_ = false;
    bool autoError_ = false;
    bool droppedDown_ = false;
    int lastIndex_ = -1;
    int savedIndex_ = -1;
    bool savedCommon_ = true;
};
