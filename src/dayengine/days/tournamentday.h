#pragma once
// The tournament day ("m"): one stage of the World Cup or the European
// Championship finals, with the national squads it plays with.
#include <string>

#include "world/records.h"

namespace tlv {

struct TournamentKind;

// Plays every match of the running stage, books the groups or draws the next
// knockout stage, keeps the squads, advances TournamentStage and after the
// final chooses the next host. A failure puts the game back as it was.
void PlayTournamentDay();

// The side of a fixture entry: the cached squad of a nation with a league
// (the user's national team confirmed on the team screen), a generated side
// for any other nation.
Ttym TournamentSide(const TournamentKind& t, const TMatchTeam& entry);
// After a match: appearances and card bans of a cached squad, stored again.
void AfterTournamentMatch(Ttym& side);
// The evening of a tournament day for one nation with a league: bans and
// injuries count down, the squad is completed and stored, NationalTeam
// follows its country's squad.
void TournamentSquadUpkeep(const std::string& countryCode);

}  // namespace tlv
