#pragma once
// The crash reporter and the application's exception handler.
//
// Every exception that reaches the event dispatch (other than the silent
// abort) is reported: full-screen mode is left first, the report with the
// game's fields is appended to the error log (once per exception, the log
// kept within its size limit), and the reporter's box offers to save the
// log, to try to go on, to restart or to end the game. Once the title screen
// has been shown, the game's two messages follow and the box is shown again.
#include <exception>
#include <functional>
#include <string>

namespace tlv {

enum class CrashChoice { SaveLog = 0, Continue = 1, Restart = 2, Close = 3, None = -1 };

// The reporter's standard display of one exception; returns the choice made.
CrashChoice ReportException(std::exception_ptr error);
// The application's exception handler (acts only while GameErrorBoxActive).
void AppException(std::exception_ptr error);
// Routes the event dispatch's exceptions to AppException.
void InstallCrashReporter();

// What Restart and Close do; a test replaces them.
void SetCrashActions(std::function<void()> restart, std::function<void()> close);

}  // namespace tlv
