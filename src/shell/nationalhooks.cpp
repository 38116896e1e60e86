/*
 * Connects the national-team functions to the day engine's services and the main menu's hooks;
 * install them before a day is advanced or Continue is used.
 */
#include "shell/nationalhooks.h"

#include "dayengine/callups.h"
#include "dayengine/dayservices.h"
#include "dayengine/days/tournamentday.h"
#include "dayengine/menubackground.h"
#include "dayengine/national.h"
#include "shell/mainmenu.h"
#include "world/gamestate.h"

namespace tlv {

void InstallNationalServices() {
    auto& sv = Services();
    sv.NationalCallUps = [] { NationalCallUps(); };
    sv.TournamentPreparation = [] { TournamentPreparation(); };
    sv.RefreshMenuBackground = [] {
        const std::string entry = ChooseMenuBackground();
        // An empty entry leaves the current background in place and skips the redraw.
        if (entry.empty()) return;
        MainMenu().Background = entry;
        if (MainMenuServices().redraw) MainMenuServices().redraw();
    };
    auto& menu = MainMenuServices();
    // ContinueCommand checks whether this hook is set.
    menu.playTournamentDay = [] { PlayTournamentDay(); };
    menu.nominateNationalSquad = [] {
        auto& g = Game();
        NominateNationalSquad(g.CurrentLeague.CountryCode.str(), g.NationalTeam);
    };
}

}  // namespace tlv
