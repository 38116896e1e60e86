#pragma once
// The league calendar of a season (the new game's and every new season's):
// the league's fixtures and each club's venues, the national cup's entrants
// and first draw, the super cup and the stadiums of the two European finals.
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
// Its two halves: the fixture table into LeagueSchedule (a slot outside
// 1..TeamCount or a club twice in one round refuses the file, naming it), and
// every club's opponents and venues from LeagueSchedule.
void ReadFixtureTable();
void BuildClubVenues();

// National cup: entrants from the country's cup list, the first draw and its
// message, the user's entry round in the running season's career block. A
// source that is no league and no cached list, a count past the league's
// clubs or the list's records, or more than 128 entrants of a stage raise a
// GameError naming the cup list and the source.
void DrawNationalCup();

// Super cup between the two European holders at a large neutral stadium; the
// own cup's names are emptied; SuperCupStage and OwnCupStage start at 1.
void SetUpSuperCup();
// Its two halves: the sides (returns the holders' stadium names, joined) and
// the venue (no stadium under 50,000 seats, none inside those names).
std::string SetUpSuperCupSides();
void DrawSuperCupStadium(const std::string& holdersStadiums);

// The final stadiums of the two European cups: neither is a played-league
// club's ground and they differ.
void DrawEuropeanFinalStadiums();

// Attempts of a stadium draw before the fallback takes the first stadium of
// the file that fits (or the file's first stadium when none does).
inline constexpr int kStadiumDrawAttempts = 10000;

}  // namespace tlv
