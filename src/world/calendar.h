#pragma once
// The league calendar of a new game: the league's fixtures and each club's
// venues, the national cup's entrants and first draw, the super cup and the
// stadiums of the two European finals.
#include <string>
#include <vector>

namespace tlv {

// One stadium of "update\data\stadiony.tlv".
struct StadiumEntry {
    std::string name;
    int capacity = 0;
};
// The stadium file's pairs, in file order.
std::vector<StadiumEntry> ReadStadiumFile();

// Fixtures from "data\los" + TeamCount + ".tlv" into LeagueSchedule and
// ClubVenues; SeasonDay and LeagueRound start at 1.
void ReadLeagueFixtures();

// National cup: entrants from the country's cup list, the first draw and its
// message, the user's entry round.
void DrawNationalCup();

// Super cup between the two European holders at a large neutral stadium; the
// own cup's names are emptied.
void SetUpSuperCup();

// The final stadiums of the two European cups: neither is a played-league
// club's ground and they differ.
void DrawEuropeanFinalStadiums();

// Attempts of a stadium draw before the fallback takes the first stadium of
// the file that fits (or the file's first stadium when none does).
inline constexpr int kStadiumDrawAttempts = 10000;

}  // namespace tlv
