#pragma once
// The set-up of a new season. Once the season change has closed the old
// season and reset every schedule, `SetUpNewSeason` builds the coming one in a
// fixed order of stages: the league's fixtures and the clubs' venues, the
// calendar start, the new-season bonus and the computer clubs' ticket prices,
// the shuffle of the club slots, the national teams' qualification or finals
// draw, the computer clubs' friendlies, the national cup's first round, the
// super cup, the European entrants and first draws with the user's seeding
// and targets, the final stadiums, and the expected positions, stadium levels
// and board goals. Each stage sets its crash code and the busy screen's gauge.
//
// The stages are the new game's set-up routines (world/calendar, newgame,
// friendlyoffer, qualifying, europe), called with the running season's
// state; only the bonus and the national-team finals draw are the season's own.
#include <cstdint>
#include <string>
#include <vector>

#include "world/records.h"

namespace tlv {

// Runs every stage; the season stands at day 1, round 1 afterwards. Called by
// the season change after the schedule reset. Messages go to the news lines
// (the message box when they are full); nothing is shown in a simulation.
// A data-file error propagates and ends the season change.
void SetUpNewSeason();

// The bonus (EUR) a club of strength `strength` ((sum of FS + TS over slots
// 1..11) div 22) earns for the new season in `league`; negative at economy
// level 2 below strength 20. The budget ratio must be repaired (no zero part).
// RangeError when an intermediate does not fit a 32-bit integer.
int NewSeasonBonus(int strength, const Tliga& league);

// Step 3: SeasonDay and LeagueRound 1, the bonus of every club with the
// user's message, the computer clubs' ticket prices.
void PayNewSeasonBonuses();

// Step 5: the national teams' stage chosen by TournamentCode ("me" the World
// Cup qualification, "ke" the European Championship finals, "ms" the European
// Championship qualification, "ks" the World Cup finals); skipped while
// CareerSimulationMode is set.
void SetUpNationalTeamStage();

// The qualification draw after a tournament: the finished tournament's squads
// and tables go, the other tournament moves to its next edition, then the
// groups are drawn (TournamentCode becomes "ks" or "ke").
void DrawNationalQualification(bool worldCup);

// The finals after a qualification: the groups are ranked, the qualified
// teams, the holder and the host drawn into groups of four with their three
// matchdays, the association's target set, and the user's country gets ten
// friendlies (TournamentCode becomes "ms" or "me").
void DrawTournamentFinals(bool worldCup);

// The association's target at the finals by the number of participants
// stronger than the coach's country: the stage to reach (NationalBoardGoal)
// and its text.
struct NationalTarget {
    int stage;
    const char* text;
};
NationalTarget NationalFinalsTarget(bool worldCup, int stronger);

// Ten friendly opponents of the national team of `own`, drawn from
// update\data\narodni.tlv: none twice, none more than 8 weaker; a draw that
// finds none within kNationalFriendlyAttempts takes the nearest-strength
// nation not yet chosen. Fewer when the list holds fewer other nations.
std::vector<std::string> ChooseNationalFriendlyOpponents(const std::string& own);

// Attempts of the automatic choice of one friendly opponent of the national
// team before the nearest-strength nation not yet chosen is taken.
inline constexpr int kNationalFriendlyAttempts = 2000;

}  // namespace tlv
