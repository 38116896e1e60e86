// Talvora: the game's entry point. One copy runs per user: a second start
// brings the first copy's window to the front and ends. The forms that live
// for the whole run are created in the game's order, then the event loop
// runs; every exception that reaches it goes to the crash reporter.
#include <QProcess>
#include <cstdlib>
#include <exception>

#include "platform/core/paths.h"
#include "platform/core/translation.h"
#include "platform/widgets/guardedapp.h"
#include "platform/widgets/screen.h"
#include "platform/widgets/screenreport.h"
#include "platform/widgets/singleinstance.h"
#include "platform/core/folders.h"
#include "ui/castkaf.h"
#include "shell/screens/crashreport.h"
#include "ui/fonts.h"
#include "shell/screens/masterform.h"
#include "shell/screens/startup.h"
#include "ui/zpravaf.h"
#include "world/pictures.h"

namespace talvora {
// The registrations of the forms and screens of every subsystem (forms.cpp).
void RegisterForms();
}  // namespace talvora

int main(int argc, char** argv) {
    tlv::GuardedApplication app(argc, argv);

    tlv::SingleInstanceGuard guard(QStringLiteral("TALVORA_RUNNING"));
    if (guard.acquire() == tlv::SingleInstanceGuard::Result::AlreadyRunning) return 0;

    // Restarting from the crash box: the new copy must find the guard free.
    tlv::SetCrashActions(
        [&guard] {
            guard.release();
            QProcess::startDetached(QCoreApplication::applicationFilePath(), {});
            std::exit(0);
        },
        [&guard] {
            guard.release();
            std::exit(1);
        });

    QApplication::setApplicationName(QStringLiteral("Talvora"));
    QApplication::setApplicationDisplayName(QStringLiteral("Talvora"));
    tlv::SetProductCaption(QStringLiteral("Talvora"));
    tlv::InstallQtCzechTranslation();
    tlv::InstallGameFontSubstitutions();
    tlv::InstallGameMessageBox();
    tlv::InstallAmountDialog();
    // The walk through the real window reads which screen is showing.
    tlv::InstallScreenReportFromEnvironment();

    // Until the event loop runs, a failure (creating the forms, the first show
    // of the window and the title screen) is the reporter's alone, and the
    // program does not go on.
    std::exception_ptr startFailure;
    tlv::SetExceptionHandler([&startFailure](std::exception_ptr e) {
        if (!startFailure) startFailure = e;
    });
    tlv::TMasterForm* master = nullptr;
    try {
        tlv::SetArchivePaths(tlv::ProgramFolder(), tlv::TempFolder());
        tlv::CreatePictureCache();
        talvora::RegisterForms();
        master = tlv::CreateStartupForms();
        QObject::connect(&guard, &tlv::SingleInstanceGuard::activateRequested, master, [master] { tlv::BringWindowToFront(master); });
        master->show();
    } catch (...) {
        startFailure = std::current_exception();
    }
    if (startFailure) {
        tlv::ReportException(startFailure);
        return 1;
    }
    tlv::InstallCrashReporter();
    const int code = app.exec();
    tlv::DestroyStartupForms();
    tlv::FreePictureCaches();
    guard.release();
    return code;
}
