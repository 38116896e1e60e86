#pragma once
// The world as the day engine sees it: records, game-state tables, the file
// cache and the shared world helpers.
#include "engine/fixture.h"
#include "engine/squadcomplete.h"
#include "engine/standin_world.h"
#include "shell/crash.h"
#include "world/busy.h"
#include "world/datafile.h"
#include "world/gamestate.h"
#include "world/records.h"

namespace tlv {

// STAND-IN (day): until the world store's rule and lookup helpers and the
// shell's crash location land.
using dayshim::FindPlayerSlot;
using dayshim::FormatMoney64;
using dayshim::FormatThousands;
using dayshim::PositionLetter;
using dayshim::TrendColor;
using dayshim::TrendGlyph;
using dayshim::GetTeam;
using dayshim::IsNationalTeamSelected;
using dayshim::LeagueMoneyScale;
using dayshim::LevelSkillFloor;
using dayshim::PlayerFirstName;
using dayshim::PlayerFullName;
using dayshim::PlayerInitial;
using dayshim::PlayerPrice;
using dayshim::PlayerSurname;
using dayshim::PlayerWage;
using dayshim::QueueMessage;
using dayshim::RandomStartForm;
using dayshim::UpdateCachedTeam;

// The match engine's fixture play and squad completion: engine/fixture.h,
// engine/squadcomplete.h.

// The day engine's own globals.
struct DayGlobals {
    bool DayIdle = true;       // false while a day handler runs (the line-up screen reads it)
    bool ShownFromDay = false; // set before a day opens a competition screen; the screen clears it
    std::string CompetitionCode;
    int CupTieIndex = 0;       // the cup tie whose record PlayFixture completes
};
DayGlobals& Day();

}  // namespace tlv
