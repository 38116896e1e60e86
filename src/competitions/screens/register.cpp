/*
 * Ties the names of the competition screens to the code that builds and runs them. Apart from the
 * start-up form, a screen is built when its name is opened.
 */
#include "competitions/screens/register.h"

#include "competitions/screens/cupviews.h"
#include "competitions/screens/poharyf.h"
#include "competitions/screens/seasonviews.h"
#include "platform/core/asker.h"
#include "ui/startupforms.h"

namespace tlv {

void RegisterCompetitionScreens() {
    RegisterScreen("Tpoharyf", [] { RunScreenInPanel<Tpoharyf>(); });
    RegisterScreen("Ttslmf", [] { RunScreenInPanel<Ttslmf>(); });
    // One class serves two names: false gives the eight grids with headers, true the twelve Europa
    // League grids.
    RegisterScreen("Tlmtabsf", [] { RunScreenInPanel<TGroupTablesForm>(false); });
    RegisterScreen("Tputabsf", [] { RunScreenInPanel<TGroupTablesForm>(true); });
    RegisterScreen("Tzapsf", [] { RunScreenInPanel<Tzapsf>(); });
    RegisterScreen("Tnominacf", [] { RunScreenInPanel<Tnominacf>(); });
    RegisterScreen("Treppratf", [] {
        Treppratf dialog(LoadFriendlyPlanner());
        dialog.runModal();
    });
    RegisterStartupForm("Ttabulkyf", [] { return new Ttabulkyf; });
    RegisterScreen("Ttabulkyf", [] { tabulkyf()->runIn(PopupHost::contentPanel()); });
}

}  // namespace tlv
