#pragma once
// What the read-only squad screens show, without a display: the player
// history dialog "Thistf", the formation diagram "Trozestf", the attendance
// screen "Tnavf", the transfers overview "Tprestf" and the scenario goals
// screen "Tsfc". The screens (squad/screens) draw these texts and places.
#include <array>
#include <string>
#include <vector>

#include "world/gamestate.h"

namespace tlv {

// ---- Thistf: one player's seasons ----
struct HistoryView {
    std::string caption;                                // "HISTORIE - Jan Novák(B)"
    std::array<std::string, 9> header;
    std::vector<std::array<std::string, 9>> rows;       // rows 1..40 at index 0..39
    int selectedRow = 0;                                // the current season
};
HistoryView MakeHistoryView(const Thrac& p, int season);

// ---- Trozestf: a line-up on the pitch ----
struct FormationPlayer {
    int slot = 0;
    int x = 0, y = 0;          // the kit's centre
    std::string name;          // DistinctSurname in capitals, bold
    std::string info;          // "(FS/TS)" or "(CLUB)"
    std::string kitArchive, kitPicture;
};
struct FormationBenchLine {
    int slot = 0;
    int y = 0;
    bool grey = false;         // came on in the match: the overlay's transparent grey
    std::string position;      // "(B)" at x 70
    std::string name;          // InitialAndSurname at x 91, cut to 80 pixels
    std::string info;          // at x 174: "(FS/TS)", or in "alls" the club's short name cut to 33 pixels
    bool infoIsClub = false;
};
struct FormationView {
    std::string mode;
    std::string buttonPicture;  // "b_sestava" or "b_zpet"
    std::string teamKitArchive, teamKitPicture;  // empty in "alls"
    std::vector<FormationPlayer> players;
    std::vector<FormationBenchLine> bench;
};
// The squad the mode shows: WorkTeam ("sest"), OpponentTeam ("sestsoup") or
// the best eleven ("alls", slots 1..16 with each club's slot in Position
// kept apart).
FormationView MakeFormationView(const std::string& mode);
// The same for a given squad; `clubs` the LeagueTeams slot of each slot's club
// (mode "alls" only).
FormationView MakeFormationView(const std::string& mode, const Ttym& squad, const std::array<int, 31>& clubs);
// The horizontal place of index i (1..n) in a line of n (1..5) players; 0 when
// the table has none.
int FormationLineX(int n, int i);
// The name line's and the info line's top: in "alls" y + 29 and y + 42, else
// y + H div 2 + 8 and + 21 for a kit of height H.
int FormationTextY(const std::string& mode, int y, int kitHeight, int line);
std::string DistinctSurname(const Ttym& squad, const std::string& stored);
std::string InitialAndSurname(const std::string& stored);

// ---- Tnavf: home crowds ----
struct AttendanceRow {
    int club = 0;
    int matches = 0;
    int smallestOpponent = 0, largestOpponent = 0;
    int total = 0, smallest = 0, largest = 0;
    // Total div matches; 0 for a club without a counted home match.
    int average() const { return matches > 0 ? total / matches : 0; }
};
struct AttendanceView {
    std::string caption;  // "<league> - Návštěvnost"
    std::array<std::string, 7> header;
    std::vector<AttendanceRow> entries;            // sorted, best average first
    std::vector<std::array<std::string, 7>> rows;  // the grid rows 1..TeamCount
    int selectedRow = 0;                           // the user's club's row, 0 = none
};
AttendanceView MakeAttendanceView();

// ---- Tprestf: the latest transfers ----
struct TransferLine {
    std::string type;  // "Přestup:", "Svět:", "Výměna:"
    std::string text;
};
std::vector<TransferLine> MakeTransferLines(const TCareer& career);

// ---- Tsfc: the scenario's goals ----
struct ScenarioGoalRow {
    std::string text, seasons, group;
    bool achieved = false;
};
struct ScenarioView {
    std::string name, intro, details;
    std::string picture;  // "update\scenare\<id>.gif" or ".jpg", empty when none may be named
    std::vector<ScenarioGoalRow> goals;
};
ScenarioView MakeScenarioView(const TScenarioState& s);
// The bitmap of the goal cell: "data\true.bmp", "data\true2.bmp" (selected),
// "data\false.bmp", "data\false2.bmp".
std::string ScenarioGoalBitmap(bool achieved, bool selected);

}  // namespace tlv
