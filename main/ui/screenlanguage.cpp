#include "screenlanguage.h"

#include "model/mylib.h"

#include "common/ini.h"

#include <QApplication>
#include <QObject>
#include <QPointer>
#include <QVariant>
#include <QWidget>

#include <vector>

namespace {

struct Registration {
    QPointer<QObject> window;
    std::function<void()> apply;
};

std::vector<Registration>& registrations()
{
    static std::vector<Registration> list;
    return list;
}

}  // namespace

void RegisterScreenLanguage(QObject* window, std::function<void()> apply)
{
    registrations().push_back({window, std::move(apply)});
}

std::string ScreenValue(std::string_view section, std::string_view key)
{
    if (const zub::IniFile* file = ProgramLanguageFile())
        if (auto v = file->value(section, key))
            return *v;
    return ProgramLanguageDefaultText();
}

void ApplyScreenLanguage(const std::string& path)
{
    OpenProgramLanguageFile(path);
    auto& list = registrations();
    std::erase_if(list, [](const Registration& r) { return r.window.isNull(); });
    // A window may open or close another while taking its texts: walk a copy.
    const std::vector<Registration> current = list;
    for (const Registration& r : current)
        if (!r.window.isNull())
            r.apply();
}

void ResetWindowTags()
{
    for (QWidget* w : QApplication::allWidgets())
        if (w->objectName().startsWith(QLatin1String("Frm"), Qt::CaseInsensitive))
            w->setProperty("Tag", 0);
}
