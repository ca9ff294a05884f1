// The outermost guard of the program: whatever escapes an event handler or a step of the
// start is reported in a message box and the program goes on (or ends in order), so no
// failure takes the data being worked on down with an abort. The joint table holds every
// saved joint; nothing is written on the way out.
#pragma once

#include <QApplication>

#include <functional>

/// Runs `step`; an exception that escapes it is reported as a message naming what
/// escaped and where. False when something escaped.
bool RunGuarded(const char* where, const std::function<void()>& step);

/// The program's application object: every event delivered through `RunGuarded`.
class TGuardedApplication : public QApplication {
public:
    TGuardedApplication(int& argc, char** argv) : QApplication(argc, argv) {}
    bool notify(QObject* receiver, QEvent* event) override;
};
