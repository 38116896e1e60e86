#pragma once
// The league round day: one whole round of the league and the league's daily
// bookkeeping, phase by phase.
#include <string>

namespace tlv {

void PlayLeagueRoundDay();

// The phases after the matches, one by one (the day runs them in order).
void LeagueYouthTrials();
void LeagueStadiumsAndFriendlies();
void LeagueSkillChanges();
void LeagueBookResults();
void LeagueTableOrder();
void LeagueSeasonRecord();
void LeagueSeasonEndNegotiations();
void LeagueStatisticsLists();
void LeagueTrainingInjuries();
void LeagueValueAdaptation();

// The four-character text of an average, as the lists compare and show it:
// the general decimal text with a comma, cut to its first four characters.
std::string AverageText(double value);

}  // namespace tlv
