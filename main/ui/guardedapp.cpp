/*
 * Runs steps so that an exception ends in an error message instead of escaping.
 * TGuardedApplication routes Qt's event delivery through it.
 */
#include "guardedapp.h"

#include "model/mylib.h"

#include <exception>
#include <string>

bool RunGuarded(const char* where, const std::function<void()>& step)
{
    std::string what;
    try {
        step();
        return true;
    } catch (const std::exception& e) {
        what = e.what();
    } catch (...) {
        what = "an unknown failure";
    }
    // The report must not fail in turn: a second failure while showing it is dropped.
    try {
        ShowFixedMessage(std::string("Zub internal error in ") + where + ":\r\n" + what +
                             "\r\nThe last action was not completed; the saved joints are "
                             "unchanged.",
                         TMsgDlgType::mtError);
    } catch (...) {
    }
    return false;
}

bool TGuardedApplication::notify(QObject* receiver, QEvent* event)
{
    bool handled = false;
    // When the handler throws, handled stays false and the event counts as not handled.
    RunGuarded("an event handler", [&] { handled = QApplication::notify(receiver, event); });
    return handled;
}
