// The forms created at start-up and the screens the game logic opens by
// name. Each subsystem adds the registration of its forms here, e.g.
//   tlv::RegisterStartupForm("Tmf", [] { return new tlv::Tmf; });
//   tlv::RegisterScreen("Tsestf", [] { ... create, run in the content panel, free ... });
// A start-up form nobody registered is an empty placeholder screen; a screen
// nobody registered is skipped.
#include <QApplication>

#include "business/businessday.h"
#include "dayengine/dayservices.h"
#include "business/screens/register.h"
#include "dayengine/dayservices.h"
#include "competitions/screens/register.h"
#include "competitions/screens/rozpis.h"
#include "competitions/screens/tabf.h"
#include "match/screens/detaily.h"
#include "platform/core/asker.h"
#include "season/screens/nabidkyf.h"
#include "shell/nationalhooks.h"
#include "shell/seasonhooks.h"
#include "shell/screens/mainmenu_screen.h"
#include "shell/screens/credsf.h"
#include "shell/screens/denikf.h"
#include "shell/screens/histf.h"
#include "shell/screens/navodf.h"
#include "shell/screens/scenaref.h"
#include "shell/screens/settingsf.h"
#include "shell/screens/startup.h"
#include "shell/screens/titlescreen.h"
#include "squad/screens/careerscreen.h"
#include "squad/screens/dorostf.h"
#include "squad/screens/nompoolf.h"
#include "squad/screens/squadviews.h"
#include "squad/screens/vyhlf.h"
#include "squad/screens/sestava.h"
#include "shell/screens/chooserscreen.h"

namespace talvora {

void RegisterForms() {
    tlv::RegisterMainMenuForm();
    tlv::RegisterCareerScreens();
    tlv::RegisterTableScreens();
    tlv::RegisterCalendarScreen();
    tlv::RegisterCompetitionScreens();
    tlv::RegisterNominationPoolScreen();
    tlv::RegisterTeamScreens();
    tlv::RegisterYouthDialog();
    tlv::RegisterSquadViewScreens();
    tlv::RegisterSearchScreens();
    tlv::RegisterStartupForm("Tmf", [] { return new tlv::Tmf; });
    tlv::RegisterChooserScreen();
    tlv::RegisterSettingsScreen();
    tlv::RegisterScenarioScreen();
    tlv::RegisterCreditsScreen();
    tlv::RegisterDiaryWindow();
    tlv::RegisterGuideScreens();
    tlv::RegisterHistoryScreens();
    tlv::TitleLoadGameHandler() = tlv::RunLoadCommand;
    tlv::RegisterMatchScreens();
    tlv::InstallSeasonTransition();
    tlv::InstallBusinessServices();
    tlv::InstallNationalServices();
    tlv::Services().Beep = [] { QApplication::beep(); };
    tlv::RegisterBusinessScreens();
    tlv::RegisterSeasonScreens();
}

}  // namespace talvora
