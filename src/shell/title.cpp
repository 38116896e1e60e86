/*
 * Loads the base data in a fixed sequence: name lists, nationalities, the version line, then the
 * leagues.
 */
#include "shell/title.h"

#include "platform/core/errors.h"
#include "platform/core/text.h"
#include "world/gamestate.h"
#include "world/leaguefiles.h"
#include "world/names.h"
#include "world/scrambled.h"

namespace tlv {

std::string RosterVersion;

std::string TitleVersionText() { return "Verze: 20.7 | Soupisky: " + RosterVersion; }

void LoadBaseData() {
    auto& S = Game();
    {
        ScrambledFileReader info("update\\info.tlv");
        // This line and the number after it are read only to get past them; the version name comes
        // third.
        info.ReadLine();
        info.ReadInt();
        RosterVersion = info.ReadLine();
        info.RequireNotPastEnd("update\\info.tlv");
        // Reached only when the check above has passed.
        S.RosterVersionLine = RosterVersion;
    }
    LoadBaseLeagues();
    S.ScenarioNumber = 0;
}

void LoadTitleData() {
    LoadNameFiles();
    LoadNationalities();
    LoadBaseData();
}

}  // namespace tlv
