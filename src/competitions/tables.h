#pragma once
// What the league table, statistics lists and round fixtures screens show,
// computed from the game state without a display: texts per cell, zone
// markers and colours (Windows colour values, converted by the grid).
#include <cstdint>
#include <string>
#include <vector>

#include "world/gamestate.h"

namespace tlv {

// Zone colours and markers of a league table.
constexpr uint32_t kZoneRelegation = 0x8166B2;
constexpr uint32_t kZonePromotion = 0x63AF70;
constexpr uint32_t kZoneEuropaLeague = 0x4DB1DE;
constexpr uint32_t kZoneChampionsLeague = 0x38C9DB;
constexpr uint32_t kScreenColour = 0xBC9191;
constexpr uint32_t kNavy = 0x800000;

struct TableRow {
    std::vector<std::string> cells;  // one per column
    uint32_t background = kScreenColour;
    bool user = false;   // the user's club: navy font
    int clubSlot = 0;    // LeagueTeams slot (table); the player's club (lists)
    std::string marker;  // zone marker (table only), "---" for none
};

struct TableView {
    std::string heading;
    std::vector<std::string> header;
    std::vector<TableRow> rows;  // rows 1..n, in the order shown
    int selectedRow = 0;         // 1-based, 0 = none
};

// Zone colour and icon of a marker ("1L"-style promotion and relegation, "EL", "LM", "---").
uint32_t ZoneColour(const std::string& marker);
std::string ZoneIcon(const std::string& marker);

// The league table ("tymu") or a statistics list ("strelcu", "brankaru", "znamky").
TableView LeagueTableView(const std::string& mode);

// Fixtures of league round `round` of the current league: home, away, result ("-:-" unplayed).
TableView RoundFixturesView(int round);
// The national team's ten qualifier matches: home, away, result ("-:-" unplayed).
TableView QualifierFixturesView();

// The rows of qualification group `group` in table order: points, then goal
// difference, then goals scored; rows level in all three keep their order.
std::vector<TGroupRow> OrderedQualifierGroup(int group);
// A qualification group: its table (rank., team, points, goals) in that
// order, and the heading "g. kvalifikační skupina MS|ME".
TableView QualifierGroupView(int group);
// The group's matches of the day: two rows a match (home, away) with the goals once played.
TableView QualifierGroupMatchesView(int group);
// The number of qualification groups: 16 for the World Cup's, else 8.
int QualifierGroupCount();

// Champions and hosts of ten World Cups and European Championships; the
// selected row is the coming edition's.
TableView TournamentChampionsView();

// The round the fixtures screen opens on.
int FixturesStartRound();
// The round arrows: previous and next round, wrapping over the season.
int PreviousRound(int round);
int NextRound(int round);

// Nation names and codes from "update\data\narodni.tlv"; "" when absent.
std::string CountryNameFromCode(const std::string& code);
std::string CountryCodeFromName(const std::string& name);

// "Máte na kontě %s€" for the user's club's money.
std::string MoneyText();

// Four characters of the general decimal text of an average.
std::string ShortAverage(double value, int chars);

}  // namespace tlv
