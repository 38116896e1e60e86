#pragma once
// An application whose event dispatch never lets an exception escape into
// Qt's event loop. The silent abort (a command that has shown its own
// message) ends the handler quietly; every other exception goes to the
// installed exception handler (the crash reporter), and the loop goes on.
#include <QApplication>
#include <exception>
#include <functional>

namespace tlv {

using ExceptionHandler = std::function<void(std::exception_ptr)>;
void SetExceptionHandler(ExceptionHandler handler);

// What the dispatch does with an exception caught from a handler: nothing for
// the silent abort, the installed handler for any other. Never throws.
void DispatchException(std::exception_ptr error);

// The message of an exception for a report: what() of a standard exception,
// a fixed text for anything else.
std::string ExceptionMessage(std::exception_ptr error);

class GuardedApplication : public QApplication {
public:
    GuardedApplication(int& argc, char** argv) : QApplication(argc, argv) {}
    bool notify(QObject* receiver, QEvent* event) override;
};

// Runs `fn`, routing an exception as the event dispatch does; for code that
// runs outside an event (start-up, timers driven by hand in tests).
void RunGuarded(const std::function<void()>& fn);

}  // namespace tlv
