/*
 * Puts one function into each of two service tables, through which the menu and the season code
 * can call each other.
 */
#include "shell/seasonhooks.h"

#include "season/seasonend.h"
#include "shell/mainmenu.h"

namespace tlv {

void InstallSeasonTransition() {
    MainMenuServices().runSeasonTransition = [] { RunSeasonTransition(); };
    SeasonServices().prepareMainMenu = [] { PrepareMainMenu(); };
}

}  // namespace tlv
