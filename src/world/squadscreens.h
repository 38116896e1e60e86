#pragma once
// What the day engine and the live match window hand to the squad screens
// (squad/teamscreen.h) beside the world's tables.
#include <string>

namespace tlv {

// Hand-over globals of the squad screens that the world's tables do not hold.
struct SquadScreenGlobals {
    std::string FormationMode;      // "show", "sest", "sestsoup", "alls"
    int TeamScreenSelectedRow = 0;  // grid row to select when the team screen opens
    // Set while the day engine shows the user's line-up before his match:
    // the screen's back button then reads "Pokračovat".
    bool ContinueButton = false;
};
SquadScreenGlobals& SquadScreens();

}  // namespace tlv
