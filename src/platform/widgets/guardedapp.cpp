/*
 * Catches exceptions at the edge of the event dispatch, or around a single function, and passes
 * them to one replaceable handler. Both ways in call DispatchException from inside their catch
 * block. It rethrows the exception to learn its type, so the pointer it gets must not be null.
 */
#include "platform/widgets/guardedapp.h"

#include <cstdio>

#include "platform/core/errors.h"

namespace tlv {
namespace {
// Built on first use, so a handler can be installed at any point of the start-up.
ExceptionHandler& Handler() {
    static ExceptionHandler h;
    return h;
}
}  // namespace

void SetExceptionHandler(ExceptionHandler handler) { Handler() = std::move(handler); }

std::string ExceptionMessage(std::exception_ptr error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "Unknown exception";
    }
}

void DispatchException(std::exception_ptr error) {
    try {
        std::rethrow_exception(error);
    } catch (const SilentAbort&) {
        return;
    } catch (...) {
    }
    // With no handler installed the message still reaches the standard error stream.
    if (!Handler()) {
        std::fprintf(stderr, "Unhandled exception: %s\n", ExceptionMessage(error).c_str());
        return;
    }
    try {
        Handler()(error);
    } catch (...) {
        // A failing reporter must not take the program down with it.
        std::fprintf(stderr, "Exception handler failed for: %s\n", ExceptionMessage(error).c_str());
    }
}

bool GuardedApplication::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        DispatchException(std::current_exception());
        // The event counts as not handled.
        return false;
    }
}

void RunGuarded(const std::function<void()>& fn) {
    try {
        fn();
    } catch (...) {
        DispatchException(std::current_exception());
    }
}

}  // namespace tlv
