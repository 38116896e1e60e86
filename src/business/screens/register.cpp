#include "business/screens/register.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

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
    RegisterScreen("Tvymenf", [] { RunExchangeDialog(Business().ExchangeWantedSlot); });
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
        QEventLoop loop;
        QTimer::singleShot(ms, &loop, &QEventLoop::quit);
        loop.exec();
    };
}

}  // namespace tlv
