#pragma once
// The career as the running game holds it: the `Career` record and the
// managed team turned into the career file's model and the career screen's
// season facts.
#include "squad/career.h"
#include "world/gamestate.h"

namespace tlv {

// One season block of the career record as the career file stores it, with
// the league's name and size as they stand now (`Leagues`[LeagueIndex]).
KarSeason KarSeasonFromCareer(const TCareerSeason& season);
// The managed team and its squad up to the first empty slot.
KarTeam KarTeamFromClub(const Ttym& team);
// The whole career file of now: the main screen's texts, the seasons
// 1..Career.Season and the managed team (the national team when the user
// coaches it). The team is read through the scratch slot 0 of LeagueTeams,
// which is blank again afterwards.
CareerFile BuildGameCareerFile();
// The career screen's facts of season 1..Career.Season.
CareerSeasonFacts GameCareerSeasonFacts(int season);
// Opens final row 1..4 of a season on the match-detail screen.
void OpenCareerFinal(int season, int row);

}  // namespace tlv
