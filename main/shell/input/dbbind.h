// Controls bound to columns of the joint table: the input form's data-aware edits,
// check boxes, radio groups and drop-down lists. A binding shows the column of the
// table's current record in its control, and writes the column when the user commits
// a new value in the control (the table is put into edit mode first when it is only
// browsing). Check boxes store "Wahr" and "Falsch" in a text column and true or false
// in a Boolean one, and read either.
#pragma once

#include <QObject>
#include <QPointer>

#include <functional>
#include <memory>
#include <string>
#include <vector>

class QLineEdit;
class TTable;
class TField;
class TCheckBoxQon;
class TComboBoxQon;
class TLabeledRealEditQon;
class TRadioGroupQon;
class TRealEditQon;
class TStrEditQon;

class TDbBinding {
public:
    /// The text a check box stores in a text column when checked, and when not.
    static const char* const CheckedText;    // "Wahr"
    static const char* const UncheckedText;  // "Falsch"

    explicit TDbBinding(TTable* table = nullptr) : table_(table) {}
    /// The controls may outlive the binding: their events then no longer reach it.
    ~TDbBinding();
    TDbBinding(const TDbBinding&) = delete;
    TDbBinding& operator=(const TDbBinding&) = delete;

    /// The table whose current record the controls show (may be set after binding).
    void SetTable(TTable* table) { table_ = table; }
    TTable* Table() const { return table_; }

    /// Called after any control wrote its column, with the control as sender (the
    /// form redraws here).
    std::function<void(QObject* sender)> OnWritten;

    /// Each Bind chains into the control's `OnValueChanged`: the column is written
    /// first, then the handler the control had is called, then `afterWrite`. Set the
    /// control's own handler before binding it, or pass it as `afterWrite`.
    void Bind(TRealEditQon* edit, const std::string& column,
              std::function<void()> afterWrite = {});
    void Bind(TLabeledRealEditQon* edit, const std::string& column,
              std::function<void()> afterWrite = {});
    /// A text edit: the text in a text column; in a number column the text read as a
    /// number ("," or "."; unreadable text gives 0).
    void Bind(TStrEditQon* edit, const std::string& column,
              std::function<void()> afterWrite = {});
    /// A plain edit, written when the user leaves it or presses Enter after changing
    /// its text: in a number column an empty text clears the column (no value), any
    /// other text is read as a number as above.
    void Bind(QLineEdit* edit, const std::string& column, std::function<void()> afterWrite = {});
    void Bind(TCheckBoxQon* box, const std::string& column,
              std::function<void()> afterWrite = {});
    /// The column holds the chosen item's index + `offset`; a value that is no item's
    /// shows no item chosen.
    void Bind(TRadioGroupQon* group, const std::string& column, int offset = 0,
              std::function<void()> afterWrite = {});
    void Bind(TComboBoxQon* combo, const std::string& column, int offset = 0,
              std::function<void()> afterWrite = {});

    /// Shows every bound column of the current record in its control. A column the
    /// table lacks, or a closed table, is reported once in a message box and leaves
    /// the control as it was.
    void Load();
    /// The same for the controls bound to that column only.
    void LoadColumn(const std::string& column);

    /// The column a control is bound to; empty when it is not bound.
    std::string ColumnOf(const QObject* control) const;
    int Count() const { return static_cast<int>(entries_.size()); }

    /// The check-box value of a column as the controls read it: "Wahr" (any case),
    /// "True", "T", "1" … or a true Boolean.
    static bool ReadChecked(const TField& field);
    static void WriteChecked(TField& field, bool checked);

private:
    struct Entry {
        QPointer<QObject> control;
        std::string column;
        std::function<void(TField&)> show;   // column -> control
        std::function<void(TField&)> write;  // control -> column
    };

    Entry& add(QObject* control, const std::string& column,
               std::function<void(TField&)> show, std::function<void(TField&)> write);
    template <class Control>
    void chain(Control* control, Entry& entry, std::function<void()> afterWrite);
    /// False when nothing was written (the table refused, or the control's text was
    /// refused): the control shows the column again.
    bool write(Entry& entry);
    bool show(Entry& entry);

    TTable* table_ = nullptr;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    std::vector<std::unique_ptr<Entry>> entries_;
};
