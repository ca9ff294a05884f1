/*
 * Keeps a list of bindings, each holding a control, a column name and two closures: show copies
 * the current record's field into the control, and write copies the control's value into the
 * field. Bind builds that pair for each kind of control and hooks the control's change event, or
 * the editing-finished signal of a plain line edit, so that a commit calls write. write puts the
 * record into edit mode, writes the field, and on a database error or refused text shows the
 * column again in the control. Load and LoadColumn run show over the entries. Every handler holds
 * a weak flag that the destructor clears, so a control that outlives the binding stops writing
 * through it.
 */
#include "dbbind.h"

#include "model/mylib.h"

#include <QStatusBar>

#include "ui/qonchoices.h"
#include "ui/numberfield.h"
#include "ui/qonedits.h"
#include "model/table.h"
#include "model/wintext.h"


#include <algorithm>
#include <cctype>

// ReadChecked accepts these words in any letter case.
const char* const TDbBinding::CheckedText = "Wahr";
const char* const TDbBinding::UncheckedText = "Falsch";

namespace {

// Passes each char to toupper as unsigned char, so bytes above 127 don't become negative
// arguments. Texts of different lengths are never equal.
bool sameText(std::string_view a, std::string_view b)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::toupper(static_cast<unsigned char>(x)) ==
                      std::toupper(static_cast<unsigned char>(y));
           });
}

// Every type other than String counts as a number column, so Boolean and integer columns also take
// the number path in columnText and writeText.
bool isNumberColumn(const TField& field)
{
    return field.DataType() != TFieldType::String;
}

/// A number as the edits show it: the shortest text, with the user's separator.
QString numberText(double value)
{
    std::string text = FloatToDotStr(value);
    std::replace(text.begin(), text.end(), '.', DecimalSeparator);
    return QString::fromStdString(text);
}

}  // namespace

// A column that is not text is read as a Boolean directly. A text column is first matched against
// the two stored words and the empty string, and only then handed to the field's own Boolean
// conversion. A conversion that throws EDatabaseError counts as unchecked, so an unexpected text
// never stops a Load.
bool TDbBinding::ReadChecked(const TField& field)
{
    if (field.DataType() != TFieldType::String)
        return field.AsBoolean();
    const std::string text = field.AsString();
    if (sameText(text, CheckedText))
        return true;
    if (sameText(text, UncheckedText) || text.empty())
        return false;
    try {
        return field.AsBoolean();
    } catch (const EDatabaseError&) {
        return false;  // any other text reads as not checked
    }
}

void TDbBinding::WriteChecked(TField& field, bool checked)
{
    if (field.DataType() == TFieldType::String)
        field.SetAsString(checked ? CheckedText : UncheckedText);
    else
        field.SetAsBoolean(checked);
}

// Entries are held by unique_ptr, so the Entry& returned here and the raw pointers the handlers
// keep stay valid when later push_backs reallocate the vector.
TDbBinding::Entry& TDbBinding::add(QObject* control, const std::string& column,
                                   std::function<void(TField&)> show,
                                   std::function<void(TField&)> write)
{
    auto entry = std::make_unique<Entry>();
    entry->control = control;
    entry->column = column;
    entry->show = std::move(show);
    entry->write = std::move(write);
    entries_.push_back(std::move(entry));
    return *entries_.back();
}

// Handlers hold only a weak_ptr to this flag, so after this they find it false or expired and skip
// write.
TDbBinding::~TDbBinding()
{
    *alive_ = false;
}

// The previous handler is captured by value and called after the write, so handlers set before
// binding still run. Binding the same control twice chains both writes. When the binding is gone,
// only the write is skipped; the previous handler and afterWrite still run.
template <class Control>
void TDbBinding::chain(Control* control, Entry& entry, std::function<void()> afterWrite)
{
    TNotifyEvent previous = control->OnValueChanged;
    Entry* e = &entry;
    std::weak_ptr<bool> alive = alive_;
    control->OnValueChanged = [this, alive, e, previous, afterWrite](QObject* sender) {
        if (auto a = alive.lock(); a && *a)
            write(*e);
        QonFire(previous, sender);
        if (afterWrite)
            afterWrite();
    };
}

void TDbBinding::Bind(TRealEditQon* edit, const std::string& column,
                      std::function<void()> afterWrite)
{
    Entry& e = add(
        edit, column, [edit](TField& f) { edit->SetAsReal(f.AsFloat()); },
        [edit](TField& f) { f.SetAsFloat(edit->AsReal()); });
    chain(edit, e, std::move(afterWrite));
}

void TDbBinding::Bind(TLabeledRealEditQon* edit, const std::string& column,
                      std::function<void()> afterWrite)
{
    Entry& e = add(
        edit, column, [edit](TField& f) { edit->SetAsReal(f.AsFloat()); },
        [edit](TField& f) { f.SetAsFloat(edit->AsReal()); });
    chain(edit, e, std::move(afterWrite));
}

namespace {

// A null number column shows as empty text rather than 0. Text columns are converted from
// Windows-1252.
QString columnText(const TField& f)
{
    if (isNumberColumn(f))
        return f.IsNull() ? QString() : numberText(f.AsFloat());
    return FromWin1252(f.AsString());
}

// A text typed into a number column's control that is no number: refused, and said
// (naming the control) by the one who found it.
struct TTextRefused {};

// In a number column, blank or whitespace-only text sets the field to null. Text that
// TakeTypedNumber cannot read throws TTextRefused; write catches it and shows the column again in
// the control.
void writeText(TField& f, const QWidget* control, const QString& typed)
{
    const std::string text = ToWin1252(typed);
    if (!isNumberColumn(f)) {
        f.SetAsString(text);
    } else if (typed.trimmed().isEmpty()) {
        f.Clear();
    } else {
        const std::optional<double> number = TakeTypedNumber(control, typed);
        if (!number)
            throw TTextRefused{};
        f.SetAsFloat(*number);
    }
}

}  // namespace

void TDbBinding::Bind(TStrEditQon* edit, const std::string& column,
                      std::function<void()> afterWrite)
{
    Entry& e = add(
        edit, column, [edit](TField& f) { edit->SetAsString(columnText(f)); },
        [edit](TField& f) { writeText(f, edit, edit->AsString()); });
    chain(edit, e, std::move(afterWrite));
}

void TDbBinding::Bind(QLineEdit* edit, const std::string& column,
                      std::function<void()> afterWrite)
{
    Entry& e = add(
        edit, column,
        [edit](TField& f) {
            edit->setText(columnText(f));
            edit->setModified(false);
        },
        [edit](TField& f) { writeText(f, edit, edit->text()); });
    Entry* entry = &e;
    std::weak_ptr<bool> alive = alive_;
    // Only a change the user made (isModified) is written. The flag is reset before writing, so a
    // second editingFinished, such as Enter followed by leaving the edit, doesn't write again.
    QObject::connect(edit, &QLineEdit::editingFinished, edit,
                     [this, alive, entry, edit, afterWrite] {
                         auto a = alive.lock();
                         if (!a || !*a || !edit->isModified())
                             return;
                         edit->setModified(false);
                         if (!write(*entry))
                             return;
                         // A number taken shows as the column holds it, with the screen's
                         // decimal separator ("6000.5" typed on a German screen: "6000,5").
                         if (table_ && isNumberColumn(table_->FieldByName(entry->column)))
                             show(*entry);
                         if (afterWrite)
                             afterWrite();
                     });
}

void TDbBinding::Bind(TCheckBoxQon* box, const std::string& column,
                      std::function<void()> afterWrite)
{
    Entry& e = add(
        box, column, [box](TField& f) { box->SetAsChecked(ReadChecked(f)); },
        [box](TField& f) { WriteChecked(f, box->AsChecked()); });
    chain(box, e, std::move(afterWrite));
}

// With offset 1, a column value of 3 selects item 2, while 0 or a value past the last item gives
// index -1, no item. An unselected group is written as null.
void TDbBinding::Bind(TRadioGroupQon* group, const std::string& column, int offset,
                      std::function<void()> afterWrite)
{
    Entry& e = add(
        group, column,
        [group, offset](TField& f) {
            const long long index = f.AsInteger() - offset;
            group->SetListIndex(index >= 0 && index < group->Items().size()
                                    ? static_cast<int>(index)
                                    : -1);
        },
        [group, offset](TField& f) {
            if (group->ListIndex() < 0)
                f.Clear();
            else
                f.SetAsInteger(group->ListIndex() + offset);
        });
    chain(group, e, std::move(afterWrite));
}

void TDbBinding::Bind(TComboBoxQon* combo, const std::string& column, int offset,
                      std::function<void()> afterWrite)
{
    Entry& e = add(
        combo, column,
        [combo, offset](TField& f) {
            const long long index = f.AsInteger() - offset;
            combo->SetListIndex(index >= 0 && index < combo->count() ? static_cast<int>(index)
                                                                     : -1);
        },
        [combo, offset](TField& f) {
            if (combo->currentIndex() < 0)
                f.Clear();
            else
                f.SetAsInteger(combo->currentIndex() + offset);
        });
    chain(combo, e, std::move(afterWrite));
}

// A control that is already destroyed (null QPointer) writes nothing. A closed table is raised as
// an EDatabaseError, so it takes the same message-and-show path as an error from the table itself.
// OnWritten runs only after a write that succeeded.
bool TDbBinding::write(Entry& entry)
{
    if (!entry.control)
        return false;
    try {
        if (!table_ || !table_->Active())
            throw EDatabaseError("The joint table is not open: '" + entry.column +
                                 "' cannot be written");
        // A record that is already being edited or inserted is written as it stands.
        if (table_->State() == TTableState::Browse)
            table_->Edit();
        entry.write(table_->FieldByName(entry.column));
    } catch (const EDatabaseError& error) {
        ShowPlainMessage(error.what());
        show(entry);  // the control shows again what the column holds
        return false;
    } catch (const TTextRefused&) {
        show(entry);
        return false;
    }
    if (OnWritten)
        OnWritten(entry.control);
    return true;
}

// FindField gives null for an unknown column, so this returns false instead of throwing, which
// lets Load gather every missing column.
bool TDbBinding::show(Entry& entry)
{
    if (!entry.control || !table_ || !table_->Active())
        return false;
    TField* field = table_->FindField(entry.column);
    if (!field)
        return false;
    entry.show(*field);
    return true;
}

// Entries whose control is destroyed are skipped without a message. The other failures are joined
// with ", " into one message.
void TDbBinding::Load()
{
    std::string missing;
    for (auto& entry : entries_)
        if (entry->control && !show(*entry))
            missing += (missing.empty() ? "" : ", ") + entry->column;
    if (!missing.empty())
        ShowPlainMessage("The joint table cannot show these columns: " + missing);
}

// The name is matched case-insensitively, and every control bound to it is refreshed. Failures are
// not reported here.
void TDbBinding::LoadColumn(const std::string& column)
{
    for (auto& entry : entries_)
        if (sameText(entry->column, column))
            show(*entry);
}

// The first entry's column is returned when a control is bound more than once.
std::string TDbBinding::ColumnOf(const QObject* control) const
{
    for (const auto& entry : entries_)
        if (entry->control == control)
            return entry->column;
    return {};
}
