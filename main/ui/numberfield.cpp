#include "numberfield.h"

#include "messagebox.h"

#include "model/mylib.h"
#include "model/wintext.h"

#include <QGroupBox>
#include <QLabel>
#include <QWidget>

#include <cmath>

namespace {

// A caption as a name: without its accelerator marks and the "=" or ":" after it.
QString asName(QString caption)
{
    caption.remove(QLatin1Char('&'));
    caption = caption.trimmed();
    while (caption.endsWith(QLatin1Char('=')) || caption.endsWith(QLatin1Char(':')))
        caption = caption.left(caption.size() - 1).trimmed();
    return caption;
}

}  // namespace

std::string FieldCaption(const QWidget* field)
{
    if (!field)
        return {};
    QString name;
    for (const QLabel* label : field->window()->findChildren<QLabel*>())
        if (label->buddy() == field) {
            name = asName(label->text());
            break;
        }
    if (name.isEmpty())
        name = field->accessibleName();
    if (name.isEmpty())
        return field->objectName().toStdString();
    for (const QWidget* w = field->parentWidget(); w; w = w->parentWidget())
        if (const auto* group = qobject_cast<const QGroupBox*>(w); group && !asName(group->title()).isEmpty()) {
            name = asName(group->title()) + QLatin1Char(' ') + name;
            break;
        }
    return ToWin1252(name);
}

void SayTextIsNoNumber(const QWidget* field, const QString& text)
{
    const bool number = TypedNumberOf(ToWin1252(text)).has_value();
    LangMessageDlg(ApplicationTitle,
                   LangFormat("Qon_Components", number ? "NumberTooLarge" : "NotANumber",
                              {FieldCaption(field), "'" + ReadableText(ToWin1252(text)) + "'"}),
                   TMsgDlgType::mtError, Buttons({mbOK}), 0, ProgramLanguageFilePath());
}

std::optional<double> FieldNumberOf(const QString& text)
{
    const std::optional<double> number = TypedNumberOf(ToWin1252(text));
    if (!number || !std::isfinite(*number))
        return std::nullopt;
    return number;
}

std::optional<double> TakeTypedNumber(const QWidget* field, const QString& text)
{
    const std::optional<double> number = FieldNumberOf(text);
    if (!number)
        SayTextIsNoNumber(field, text);
    return number;
}
