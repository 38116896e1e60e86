/*
 * Turns an exception that reached the event dispatch into a log entry and a box of four choices,
 * and carries out the choice made. AppException, installed as the handler, runs ReportException
 * twice around two game messages; both calls get the same exception pointer, and g_lastLogged
 * keeps the second from writing the entry again. Restarting and closing go through replaceable
 * functions and fall back to process calls when none are set.
 */
#include "shell/screens/crashreport.h"

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QProcess>
#include <cstdlib>
#include <typeinfo>

#include "platform/core/asker.h"
#include "platform/core/errors.h"
#include "platform/core/paths.h"
#include "platform/widgets/crashbox.h"
#include "platform/widgets/errorlog.h"
#include "platform/widgets/guardedapp.h"
#include "platform/widgets/screen.h"
#include "shell/crash.h"
#include "shell/screens/masterform.h"

namespace tlv {
namespace {
std::exception_ptr g_lastLogged;
std::function<void()> g_restart, g_close;

// Throws the exception again only to sort it by type. The handlers are tried from top to bottom,
// so the specific ones must stay above std::exception, which would otherwise take any error
// derived from it.
std::string ClassOf(std::exception_ptr error) {
    try {
        std::rethrow_exception(error);
    } catch (const RangeError&) {
        return "ERangeError";
    } catch (const ConvertError&) {
        return "EConvertError";
    } catch (const IoError&) {
        return "EInOutError";
    } catch (const KeyNotFound&) {
        return "EKeyNotFound";
    } catch (const ListIndexError&) {
        return "EListError";
    } catch (const GameError&) {
        return "EGameError";
    } catch (const std::exception& e) {
        return typeid(e).name();
    } catch (...) {
        return "Exception";
    }
}

void SaveLogCopy() {
    PopupScope popup;
    QString target = QFileDialog::getSaveFileName(PopupHost::mainWindow(), QString::fromUtf8(crashtext::SaveLogTitle),
                                                  QDir::home().filePath(QString::fromLatin1(ErrorLogName)));
    if (target.isEmpty()) return;
    // The chosen file is replaced only by a whole copy; a failed copy says so.
    const std::string failure = CopyErrorLog(ResolvePath(ErrorLogFile()), target.toStdString());
    if (!failure.empty()) ShowGameMessage(crashtext::SaveLogTitle, "Chybový log se nepodařilo uložit. " + failure, {"OK"});
}

// A replacement set by SetCrashActions returns, and ReportException then passes the choice to its
// caller. Without one the new process is started detached first, because std::exit does not come
// back.
void Restart() {
    if (g_restart) {
        g_restart();
        return;
    }
    QProcess::startDetached(QCoreApplication::applicationFilePath(), {});
    std::exit(0);
}

void CloseGame() {
    if (g_close) {
        g_close();
        return;
    }
    std::exit(1);
}
}  // namespace

void SetCrashActions(std::function<void()> restart, std::function<void()> close) {
    g_restart = std::move(restart);
    g_close = std::move(close);
}

CrashChoice ReportException(std::exception_ptr error) {
    // The box is never shown over the full-screen layout.
    if (TMasterForm* w = MasterForm(); w && w->FullScreenMode) w->LeaveFullScreen();
    const std::string message = ExceptionMessage(error);
    bool logFailed = false;
    // Two exception pointers are equal only when they hold the same exception object, so a second
    // error with the same text still gets its own entry. Keeping the pointer also keeps the object
    // alive, so a later exception cannot be mistaken for it.
    if (error != g_lastLogged) {
        g_lastLogged = error;
        CrashReportData report{message, ClassOf(error), CrashReportFields()};
        logFailed = !AppendErrorLog(ResolvePath(ErrorLogFile()),
                                    FormatCrashReport(report, QDateTime::currentDateTime().toString("yyyy-MM-dd, hh:mm:ss").toStdString()),
                                    ErrorLogLimit);
    }
    CrashBoxSpec spec;
    spec.title = QString::fromStdString(message);
    spec.text = QString::fromStdString(crashtext::BoxText());
    // The user is not sent to save a log that does not hold this report.
    if (logFailed)
        spec.text.prepend(QString::fromStdString("Chybový log se nepodařilo zapsat do souboru " + ResolvePath(ErrorLogFile()) + ".\n\n"));
    // The order fixes the indexes handled in the switch below: 0 saves the log, 1 continues, 2
    // restarts, 3 closes.
    spec.buttons = {QString::fromUtf8(crashtext::SaveLog), QString::fromUtf8(crashtext::Continue),
                    QString::fromUtf8(crashtext::Restart), QString::fromUtf8(crashtext::Close)};
    int choice;
    {
        // The scope ends before the choice is carried out, so SaveLogCopy opens its own popup
        // after this one is over.
        PopupScope popup;
        choice = ShowCrashBox(spec);
    }
    switch (choice) {
    case 0:
        SaveLogCopy();
        return CrashChoice::SaveLog;
    case 1:
        return CrashChoice::Continue;
    case 2:
        Restart();
        return CrashChoice::Restart;
    case 3:
        CloseGame();
        return CrashChoice::Close;
    default:
        return CrashChoice::None;
    }
}

void AppException(std::exception_ptr error) {
    if (!GameErrorBoxActive) return;
    ReportException(error);
    ShowGameMessage(crashtext::ErrorTitle, crashtext::ErrorText, {"OK"});
    ShowGameMessage(crashtext::InstructionTitle, CrashInstructionText(CrashLocation()), {"OK"});
    ReportException(error);
}

void InstallCrashReporter() { SetExceptionHandler(&AppException); }

}  // namespace tlv
