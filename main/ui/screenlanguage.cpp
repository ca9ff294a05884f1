#include "screenlanguage.h"

#include "letters.h"

#include "model/mylib.h"

#include "common/ini.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QObject>
#include <QPointer>
#include <QTranslator>
#include <QVariant>
#include <QWidget>

#include <filesystem>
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

// Qt's own dialogs (print, page set-up, file choice) and the standard buttons of its
// message boxes speak the program language through Qt's translations of the system;
// English needs none.
void applyQtTranslations(const std::string& languageFile)
{
    static QPointer<QTranslator> installed;
    if (installed) {
        QCoreApplication::removeTranslator(installed);
        delete installed;
    }
    if (!QCoreApplication::instance())
        return;
    const QString locale = QtLocaleOfLanguage(std::filesystem::path(languageFile).stem().string());
    // Dates and numbers that the windows format through the locale follow the screen
    // language (a German screen shows "15.12.26", not "15 Dec 2026"); files keep their
    // own form, as their writers do not use the locale.
    QLocale::setDefault(locale == QLatin1String("en") ? QLocale(QLocale::English, QLocale::UnitedKingdom)
                                                      : QLocale(locale));
    // Numbers in the edits show the separator a user of that language types (a German
    // screen "2,5"); the edits read either, and files are written with "." by their
    // writers.
    const QString point = QLocale().decimalPoint();
    DecimalSeparator = point.size() == 1 && point.at(0).toLatin1() != 0 ? point.at(0).toLatin1() : '.';
    if (locale == QLatin1String("en"))
        return;
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (!translator->load(QStringLiteral("qt_") + locale, QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete translator;
        return;
    }
    QCoreApplication::installTranslator(translator);
    installed = translator;
}

}  // namespace

QString QtLocaleOfLanguage(const std::string& code)
{
    const QString upper = QString::fromStdString(code).toUpper();
    // The program's English is "UK"; the other codes are the languages' own.
    return upper == QLatin1String("UK") ? QStringLiteral("en") : upper.toLower();
}

void RegisterScreenLanguage(QObject* window, std::function<void()> apply)
{
    registrations().push_back({window, std::move(apply)});
    // A window's captions come from the language: each gets a letter of its own.
    if (auto* w = qobject_cast<QWidget*>(window);
        w && qobject_cast<QApplication*>(QCoreApplication::instance()) &&
        (w->inherits("QDialog") || w->inherits("QMainWindow") || w->objectName().startsWith(QLatin1String("Frm"))))
        KeepLetters(w);
}

std::string ScreenValue(std::string_view section, std::string_view key)
{
    return LangCaption(section, key);
}

void ApplyScreenLanguage(const std::string& path)
{
    OpenProgramLanguageFile(path);
    applyQtTranslations(path);
    auto& list = registrations();
    std::erase_if(list, [](const Registration& r) { return r.window.isNull(); });
    // A window may open or close another while taking its texts: walk a copy.
    const std::vector<Registration> current = list;
    for (const Registration& r : current)
        if (!r.window.isNull()) {
            r.apply();
            if (auto* w = qobject_cast<QWidget*>(r.window.data()))
                LettersDue(w);
        }
    if (qobject_cast<QApplication*>(QCoreApplication::instance()))
        for (QWidget* w : QApplication::allWidgets())
            if (auto* field = dynamic_cast<TScreenNumber*>(w))
                field->ReshowNumber();
}

void ResetWindowTags()
{
    for (QWidget* w : QApplication::allWidgets())
        if (w->objectName().startsWith(QLatin1String("Frm"), Qt::CaseInsensitive))
            w->setProperty("Tag", 0);
}
