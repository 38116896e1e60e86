#pragma once
// The team screen's logic, without a display: which controls each mode
// shows, the squad grid's rows, swaps and substitutions, the captain and the
// checks on leaving, and the formation diagram's markers. The screen
// (squad/screens/sestava.*) draws what these give and calls them on input.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "world/gamestate.h"
#include "world/squadscreens.h"

namespace tlv {

// Controls of the team screen whose visibility depends on the mode.
struct TeamScreenLayout {
    bool strvymb = true, prokoub = true, hostb = true, dorostb = true, zapasyb = true, obchodyb = true, propb = true,
         rozestb = true, souperb = false, hist = false, kont = false, pen = true, finp = true, infop = true,
         taktp = false, taktpEnabled = true, panel2 = true, columnLines = true;
    int rozestLeft = 320, rozestTop = 271;
    int columns = 14;
    // Captions of the buttons that change with the mode.
    std::string strvymbPicture = "b_stridat.gif", prokoubPicture = "b_prodat.gif", dorostbPicture = "b_dorost.gif";
    std::string background = "sestava.jpg";
};

struct TeamScreenContext {
    std::string mode;          // TeamScreenMode
    std::string league;        // TeamScreenLeague ("rep" = national team)
    bool opponent = false;     // OpponentTeam has a name
    bool matchOver = false;    // MatchOver
    bool dayIdle = true;       // DayIdle
    std::string formationMode; // FormationMode
};

TeamScreenLayout MakeTeamScreenLayout(const TeamScreenContext& ctx, const Ttym& team);

// What the team screen does to the shown club when it opens: in "ukaz" every
// player's value is recomputed at the money level of the club's league; a
// club of the "jinytym" modes joins the recent names; another club's captain
// is chosen afresh (ChooseOtherClubCaptain, world/rules.h).
void PrepareShownTeam(const TeamScreenContext& ctx, Ttym& team);

// One row of the squad grid.
struct SquadRow {
    std::array<std::string, 14> cells;
    uint32_t font = 0x000000;                // Windows colour
    std::array<int64_t, 14> cellColour{};    // -1 = the row's colour, else a Windows colour
    std::array<int64_t, 14> cellFont{};      // -1 = the row's font colour, else a Windows colour
    uint32_t formColour = 0xC0C0C0;          // the form glyph's colour
    bool filled = false;
};
extern const std::array<const char*, 14> kSquadHeader;
// Rows 0..30 (0 the header texts, empty rows not filled).
std::vector<SquadRow> FillSquadGrid(const Ttym& team, const std::string& mode);
SquadRow SquadGridRow(const Ttym& team, int slot, const std::string& mode);
// The number of rows shown: the header plus the rows up to the first empty name.
int ShownSquadRows(const std::vector<SquadRow>& rows);

// The match state a swap on the team screen reads and writes.
struct SubstitutionState {
    int side = 1;       // LineupEditSide
    int limit = 3;      // SubstitutionLimit
    int made = 0;       // SubstitutionsMade[side]
    int minute = 0;     // MatchMinute
    std::vector<std::pair<std::string, std::string>> records;  // (Off, On) names added
};

// Tries to swap slots c (clicked) and m (marked). Refusals show their message
// (title "Střídání") and change nothing. Returns true when the swap was made.
bool TrySwap(Ttym& team, int c, int m, const std::string& mode, SubstitutionState& match);

// The automatic captain of slots 1..11 ("" when nobody qualifies).
std::string PickCaptainAuto(const Ttym& team);

// The tactics panel's values.
struct Tactics {
    int attacking = 50;
    std::array<int, 3> takers{2, 2, 2};
    int styleIndex = 0;  // 0..3, -1 none
};

// Leaving the team screen: in the mode "zapas" the set-piece takers and the
// captain are checked (with the game's messages and questions); returns true
// when the screen may close, having stored the tactics.
bool LeaveTeamScreen(Ttym& team, const std::string& mode, const Tactics& tactics);

// Formation diagram markers of slots 2..11 (index slot - 2).
struct FormationMarker {
    bool visible = false;
    int x = 0, y = 0;
};
std::array<FormationMarker, 10> PlaceFormationMarkers(const Ttym& team);

}  // namespace tlv
