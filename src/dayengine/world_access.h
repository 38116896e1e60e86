#pragma once
// The world as the day engine sees it: records, game-state tables, the file
// cache and the shared world helpers.
#include "dayengine/fixture.h"
#include "dayengine/squadcomplete.h"
#include "platform/core/crash.h"
#include "world/busy.h"
#include "world/datafile.h"
#include "world/gamestate.h"
#include "world/lookup.h"
#include "world/names_format.h"
#include "world/records.h"
#include "world/rules.h"
#include "world/teamcache.h"

namespace tlv {

// The fixture play and squad completion: dayengine/fixture.h,
// dayengine/squadcomplete.h.

// The day engine's own globals.
struct DayGlobals {
    bool DayIdle = true;       // false while a day handler runs (the line-up screen reads it)
    bool ShownFromDay = false; // set before a day opens a competition screen; the screen clears it
    bool ContinueButton = false; // while a day shows a competition screen: its back button reads Continue
    std::string CompetitionCode;
    int CupTieIndex = 0;       // the cup tie whose record PlayFixture completes
    int CurrentFixtureIndex = 0; // the match of the tournament stage being played
};
DayGlobals& Day();

}  // namespace tlv
