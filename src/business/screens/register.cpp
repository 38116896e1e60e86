/*
 * Connects screen names to code that creates and runs the matching form, and fills in two hooks of
 * the business step. Nothing is opened here: each lambda runs when its name is requested and
 * builds a fresh form. The loan dialogs are the ones that copy data in before running and results
 * out afterwards.
 */
#include "business/screens/register.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

#include "business/screens/hostf.h"
#include "business/screens/smlouvaf.h"
#include "business/screens/obchodyf.h"
#include "business/screens/pratelf.h"
#include "business/screens/stadionf.h"
#include "business/screens/trhf.h"
#include "business/screens/vymenf.h"
#include "business/state.h"
#include "platform/core/asker.h"

namespace tlv {

void RegisterBusinessScreens() {
    RegisterScreen("Tsmlouvaf", [] { RunContractDialog(); });
    // The wanted slot is read when the dialog opens, not at registration, so the caller sets it
    // just before opening.
    RegisterScreen("Tvymenf", [] { RunExchangeDialog(Business().ExchangeWantedSlot); });
    // The loan dialogs take their inputs from LoanDialogs() and leave the
    // user's choice there.
    RegisterScreen("Thostf", [] {
        LoanDialogProtocol& d = LoanDialogs();
        Thostf dialog;
        dialog.platNyni->setText(QString::fromStdString(d.platNyni));
        dialog.CBdelka->clear();
        for (const auto& item : d.CBdelka) dialog.CBdelka->addItem(QString::fromStdString(item));
        dialog.CBplat->setCurrentIndex(-1);
        // Adding the first item to an empty combo box makes it current, so the index is reset to
        // -1 after filling. Otherwise the first length would count as chosen.
        dialog.CBdelka->setCurrentIndex(-1);
        dialog.runModal();
        d.CBplat = dialog.CBplat->currentIndex();
        d.CBdelkaIndex = dialog.CBdelka->currentIndex();
    });
    RegisterScreen("Thostnabf", [] {
        LoanDialogProtocol& d = LoanDialogs();
        Thostnabf dialog;
        std::vector<std::array<QString, 3>> rows;
        for (const auto& r : d.nabidka)
            rows.push_back({QString::fromStdString(r[0]), QString::fromStdString(r[1]), QString::fromStdString(r[2])});
        dialog.setOffers(rows);
        dialog.runModal();
        // The row matters only with tag 0, an accepted offer; with tag 1 all offers were rejected.
        d.Tag = dialog.tag;
        d.Row = dialog.nabidka->selectedRowIndex();
    });
    RegisterScreen("Tstadionf", [] {
        Tstadionf popup;
        popup.runModal();
    });
    RegisterScreen("Ttrhf", [] { RunScreenInPanel<Ttrhf>(); });
    RegisterScreen("Tobchodyf", [] { RunScreenInPanel<Tobchodyf>(); });
    RegisterScreen("Tpratelf", [] {
        Tpratelf popup;
        popup.runModal();
    });
    Business().Beep = [] { QApplication::beep(); };
    // The pause after an inconsistency box keeps the window live.
    Business().Pause = [](int ms) {
        // The nested loop goes on handling events until the timer ends it, so other handlers can
        // run before Pause returns.
        QEventLoop loop;
        QTimer::singleShot(ms, &loop, &QEventLoop::quit);
        loop.exec();
    };
}

}  // namespace tlv
