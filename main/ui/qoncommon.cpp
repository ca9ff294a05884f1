/*
 * Widget helpers for the data-entry controls. QonApplyColors puts a colour pair on listed palette
 * roles. QonIsEntryOrExit filters focus reasons. QonLabelText removes '&' accelerator marks for a
 * label that shows them as plain text.
 */
#include "qoncommon.h"

#include "model/wintext.h"

#include <QApplication>
#include <QWidget>

void QonApplyColors(QWidget* widget, const TQonColors& colors,
                    std::initializer_list<QPalette::ColorRole> backgroundRoles,
                    std::initializer_list<QPalette::ColorRole> fontRoles)
{
    const QPalette system = QApplication::palette(widget);
    const QPalette::ColorGroup group = widget->isEnabled() ? QPalette::Active : QPalette::Disabled;
    // Both colours are resolved by QonQColor against the application's palette for this widget, in
    // the Active or the Disabled group to match its enabled state.
    const QColor background = QonQColor(colors.background, system, group);
    const QColor font = QonQColor(colors.font, system, group);
    // Starts from the widget's own palette, so roles outside both lists keep whatever was set on
    // them before.
    QPalette palette = widget->palette();
    for (QPalette::ColorRole role : backgroundRoles)
        palette.setColor(role, background);
    for (QPalette::ColorRole role : fontRoles)
        palette.setColor(role, font);
    widget->setPalette(palette);
}

bool QonIsEntryOrExit(Qt::FocusReason reason)
{
    return reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason;
}

QString QonLabelText(std::string_view caption)
{
    std::string shown;
    // Example: "&&Save &as" gives "&Save as": a '&' followed by '&' adds one '&' and skips the
    // second, and a lone '&' is dropped. A trailing lone '&' is dropped too.
    for (size_t i = 0; i < caption.size(); ++i) {
        if (caption[i] != '&')
            shown += caption[i];
        else if (i + 1 < caption.size() && caption[i + 1] == '&')
            shown += caption[++i];
    }
    // The bytes are converted from Windows-1252 only after stripping, which is sound since '&' is
    // a single byte in that code page.
    return FromWin1252(shown);
}
