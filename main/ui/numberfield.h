// Number fields and the text typed or pasted into them: a field takes a number, and
// refuses a text that is none, naming itself, rather than reading it as 0.
#pragma once

#include <QString>

#include <optional>
#include <string>

class QGroupBox;
class QWidget;

/// The name by which a message names `field`: the text of the label that names it (its
/// buddy), after the title of the group it stands in ("Stiffeners t"); without such a
/// label its accessible name, else its object name. In the messages' code page: a Greek
/// letter is spelled by its name ("gamma_Mb").
std::string FieldCaption(const QWidget* field);
/// The same name as the window shows it, Greek letters as they stand ("γM0"): for a
/// message in UTF-8 (`MessageNaming`) or a status line.
QString FieldCaptionShown(const QWidget* field);
/// A group whose title says what the fields are for ("Name of the new project"), not
/// a name of theirs: its fields are named by their labels alone.
void GroupNamesNoField(QGroupBox* group);

/// Tells the user that `text`, typed into `field`, is not taken: it is no number, or a
/// number larger than any the field holds; the field named, the text cut to a readable
/// length.
void SayTextIsNoNumber(const QWidget* field, const QString& text);

/// Tells the user that `value`, typed into `field`, lies outside `minValue`..`maxValue`
/// and is not taken: the field named, each number with `unit` (in the messages' code
/// page) and the screen's decimal separator.
void SayNumberOutOfRange(const QWidget* field, double value, double minValue, double maxValue,
                         const std::string& unit);

/// The number a field takes of `text` (`TypedNumberOf`): an empty field 0, a number too
/// small for any double 0; nothing for a text that is no number, and for a number too
/// large for any double, which no field can hold (it would show as a number it is not,
/// and be drawn and checked as another).
std::optional<double> FieldNumberOf(const QString& text);

/// The number that `text`, typed into `field`, gives (`FieldNumberOf`). A text the
/// field cannot take is nothing: the user hears it then (`SayTextIsNoNumber`), and the
/// field is to show its value as held.
std::optional<double> TakeTypedNumber(const QWidget* field, const QString& text);
