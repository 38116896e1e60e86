#pragma once
// The World Cup ("ms") and the European Championship ("me") finals: the two
// tournaments' settings, the group tables and their order, the knockout draws
// (no pair from the same group where the rules forbid it), the holder, the
// national board goal and the host of the next edition.
#include <string>

#include "world/gamestate.h"

namespace tlv {

struct TournamentKind {
    std::string code;      // "ms" / "me"
    int finalStage = 0;    // 7 / 6
    int groups = 0;        // 8 / 4 groups of four
    std::string title;     // "Mistrovství světa" / "Mistrovství Evropy"
    std::string hostsFile; // "update\repre\porms.tlv" / "porme.tlv"
};

// The running tournament's settings (TournamentCode "ms" or "me"); null for any other code.
const TournamentKind* RunningTournament();
const TournamentKind& WorldCup();
const TournamentKind& EuroChampionship();

// Row r (0..4) of group g (0..groups) of the tournament's table.
TGroupRow& TournamentGroupRow(const TournamentKind& t, int group, int row);
// The tournament's holder, edition counter and editions.
THolder& TournamentHolder(const TournamentKind& t);
SByte& TournamentEditionNumber(const TournamentKind& t);
THostEntry& TournamentEdition(const TournamentKind& t, int edition);

// The group (1..groups) the country played in, 0 when none.
int TournamentGroupOf(const TournamentKind& t, const std::string& countryCode);

// The results of the stage's matches added to the group tables, every group
// ordered (points, goal difference, goals scored; ties keep their order).
void AddTournamentGroupResults(const TournamentKind& t, int stage);
void OrderTournamentGroups(const TournamentKind& t);

// After the last group stage: winners and runners-up into the draw, the board
// goal, the draw of the first knockout stage.
void DrawFirstKnockoutStage(const TournamentKind& t);
// After a knockout stage other than the final: the winners go on (" (P)"
// after their names in the played records), the board goal, the next draw.
void AdvanceKnockoutWinners(const TournamentKind& t, int stage);
// The draw of stage `stage` among TournamentDraw's working entries: shuffled
// until no pair of the same group meets (when `groupTest`), the attempts
// bounded at 100 (the 100th stands, with the system's beep); the fixtures are
// written and the working list emptied.
void DrawKnockoutStage(const TournamentKind& t, int stage, bool groupTest);
// The final: the holder and the edition's winner; the board goal.
void RecordTournamentWinner(const TournamentKind& t);

// The host of the next edition from the tournament's hosts list (the rules
// of holders, earlier hosts and the American zone; after 300 rejected
// attempts the fixed choice), announced in the news lines or a message box.
// Nothing while the edition number is 10 or more. Returns the code chosen.
std::string ChooseNextTournamentHost(const TournamentKind& t);

// The side whose name carries the mark of the side that went through.
std::string WithQualifiedMark(const std::string& teamName);

}  // namespace tlv
