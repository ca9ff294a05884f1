// Number fields and the text typed or pasted into them: a field takes a number, and
// refuses a text that is none, naming itself, rather than reading it as 0.
#pragma once

#include <QString>

#include <optional>
#include <string>

class QWidget;

/// The name by which a message names `field`: the text of the label that names it (its
/// buddy), after the title of the group it stands in ("Stiffeners t"); without such a
/// label its accessible name, else its object name.
std::string FieldCaption(const QWidget* field);

/// Tells the user that `text`, typed into `field`, is no number and is not taken: the
/// field named, the text cut to a readable length.
void SayTextIsNoNumber(const QWidget* field, const QString& text);

/// The number that `text`, typed into `field`, gives (`TypedNumberOf`): an empty field
/// 0, a number too large for any double infinite, so that the input check refuses it
/// by its bound. A text that is no number is nothing: the user hears it then
/// (`SayTextIsNoNumber`), and the field is to show its value as held.
std::optional<double> TakeTypedNumber(const QWidget* field, const QString& text);
