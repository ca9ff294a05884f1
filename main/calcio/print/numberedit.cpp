#include "numberedit.h"

#include "model/mylib.h"

#include <QKeyEvent>
#include <QLineEdit>

namespace {

class TFloatKeys : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        auto* edit = qobject_cast<QLineEdit*>(watched);
        const auto* key = static_cast<QKeyEvent*>(event);
        const QString text = key->text();
        if (!edit || text.size() != 1 || text[0].unicode() < 32 || text[0].unicode() > 126)
            return false;  // editing keys, control keys and the like pass
        if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
            return false;  // shortcuts (Ctrl+A selects all) type nothing
        // The separator already typed counts only outside the selection it replaces.
        QString rest = edit->text();
        if (edit->hasSelectedText())
            rest.remove(edit->selectionStart(), edit->selectedText().size());
        const char typed = static_cast<char>(text[0].unicode());
        const char filtered = FloatKeyFilter(rest.toStdString(), typed);
        if (filtered == typed)
            return false;
        if (filtered != 0)
            edit->insert(QString(QChar(filtered)));
        return true;
    }
};

}  // namespace

void FilterFloatKeys(QLineEdit* edit)
{
    edit->installEventFilter(new TFloatKeys(edit));
}
