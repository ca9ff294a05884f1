/*
 * Names fields for messages and turns typed text into numbers. `TakeTypedNumber` parses through
 * `FieldNumberOf` and, on failure, reports through `SayTextIsNoNumber`. Both reports name the
 * field with `FieldCaption`, which builds the name from the buddy label, accessible name or object
 * name, puts the nearest titled group before it, and converts it to the messages' code page.
 * `GroupNamesNoField` sets the property that keeps a group's title out of those names.
 */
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
    // Strips every trailing "=" or ":" with the blanks around it, so "&Width = :" gives "Width".
    while (caption.endsWith(QLatin1Char('=')) || caption.endsWith(QLatin1Char(':')))
        caption = caption.left(caption.size() - 1).trimmed();
    return caption;
}

// A caption in the code page of the messages, which holds no Greek letter: each one is
// spelled by its name, its index after "_" as engineers write it in plain text ("γMb"
// gives "gamma_Mb", never "?Mb"); the micro sign stands for mu.
std::string inMessageCodePage(const QString& caption)
{
    // Ordered as Unicode orders the small letters, with final sigma in slot 18, so capitals can
    // index the same table. 0x03A2 is skipped because it holds no capital, and 0x03A3 (capital
    // sigma) lands on slot 18 as well.
    static const char* const small[] = {"alpha", "beta", "gamma", "delta", "epsilon", "zeta", "eta",
                                        "theta", "iota", "kappa", "lambda", "mu", "nu", "xi",
                                        "omicron", "pi", "rho", "sigma", "sigma", "tau", "upsilon",
                                        "phi", "chi", "psi", "omega"};
    QString spelled;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        const char16_t u = caption[i].unicode();
        QString name;
        // Small mu is left out here because it has its own case below: it becomes the micro sign,
        // which the code page holds.
        if (u >= 0x03B1 && u <= 0x03C9 && u != 0x03BC)
            name = QLatin1String(small[u - 0x03B1]);
        else if (u >= 0x0391 && u <= 0x03A9 && u != 0x03A2) {
            name = QLatin1String(small[u - 0x0391]);
            name[0] = name[0].toUpper();
        }
        if (u == 0x03BC)
            spelled += QChar(0x00B5);
        else if (name.isEmpty())
            spelled += caption[i];
        else
            spelled += name + (i + 1 < caption.size() && caption[i + 1].isLetterOrNumber() ? QStringLiteral("_") : QString());
    }
    return ToWin1252(spelled);
}

}  // namespace

namespace {
// Set by `GroupNamesNoField` and read when a field's name is built.
const char* const kNamesNoField = "zubNamesNoField";
}  // namespace

void GroupNamesNoField(QGroupBox* group)
{
    group->setProperty(kNamesNoField, true);
}

QString FieldCaptionShown(const QWidget* field)
{
    if (!field)
        return {};
    QString name;
    // Searches the whole window, not only the field's parent, and the first label found wins.
    for (const QLabel* label : field->window()->findChildren<QLabel*>())
        if (label->buddy() == field) {
            name = asName(label->text());
            break;
        }
    if (name.isEmpty())
        name = field->accessibleName();
    // An object name is returned as it stands, with no group title before it.
    if (name.isEmpty())
        return field->objectName();
    // A marked group, or one whose title is empty, is passed over and the search goes on outward.
    // Only the first titled, unmarked group is used.
    for (const QWidget* w = field->parentWidget(); w; w = w->parentWidget())
        if (const auto* group = qobject_cast<const QGroupBox*>(w);
            group && !asName(group->title()).isEmpty() && !group->property(kNamesNoField).toBool()) {
            name = asName(group->title()) + QLatin1Char(' ') + name;
            break;
        }
    return name;
}

std::string FieldCaption(const QWidget* field)
{
    return inMessageCodePage(FieldCaptionShown(field));
}

void SayTextIsNoNumber(const QWidget* field, const QString& text)
{
    // This is reached when `FieldNumberOf` refused the text; if the text still parses, its value
    // was not finite, so the message says the number is too large.
    const bool number = TypedNumberOf(ToWin1252(text)).has_value();
    LangMessageDlg(ApplicationTitle,
                   LangFormat("Qon_Components", number ? "NumberTooLarge" : "NotANumber",
                              {FieldCaption(field), "'" + ReadableText(ToWin1252(text)) + "'"}),
                   TMsgDlgType::mtError, Buttons({mbOK}), 0, ProgramLanguageFilePath());
}

void SayNumberOutOfRange(const QWidget* field, double value, double minValue, double maxValue,
                         const std::string& unit)
{
    // Each number is written with a dot, then given the screen's separator, and the unit follows
    // with no blank.
    auto shown = [&unit](double v) { return WithScreenSeparator(FloatToDotStr(v)) + unit; };
    LangMessageDlg(ApplicationTitle,
                   LangFormat("Qon_Components", "OutOfRange",
                              {FieldCaption(field), shown(value), shown(minValue), shown(maxValue)}),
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
