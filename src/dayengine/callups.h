#pragma once
// The national team's steps of the day: the nomination reset on the first
// day after a qualifier, the call-ups the day before one (the squad of the
// league's country marked in its clubs and pooled from the other leagues, the
// user told which of his players go, the next opponent's squad prepared), and
// the preparation of a World Cup or European Championship on the season's
// last day (every nation with a league nominated, the venues given out).
#include <string>

namespace tlv {

// The nomination reset and the call-ups, as the day step runs them.
void NationalCallUps();
void ResetNomination();
void CallUpNationalSquad();
// Tomorrow the season ends before a tournament: squads and venues.
void TournamentPreparation();

}  // namespace tlv
