#pragma once
// One fixture of the day: starting condition and form, venue, attendance and
// ticket money, the match rules of the competition, the match itself
// (watched or silent) and the user's biggest win and defeat of the season.

#include <string>

namespace tlv {

// Plays the fixture prepared in CurrentMatch between the match's clubs
// (MatchClub: MatchBuffer[1] home and [2] away, or the clubs a PlayOnClubs
// scope names).
void PlayFixture();

// The cup tie whose record PlayFixture completes (the second leg of a
// European tie reads its first leg's score there) is Day().CupTieIndex.
// The main menu's "watch" option: the user's matches are played live.
bool& WatchUserMatch();

// Rules forced on the coming fixtures instead of the day's (developer
// command and tests): "-" keeps the day's rule, -1 the day's home
// advantage. Null: none.
struct FixtureRulesOverride {
    std::string tieRule = "-";
    std::string extraTimeRule = "-";
    int homeAdvantage = -1;
};
const FixtureRulesOverride*& FixtureRules();

// The fair ticket price of a league or national cup match (h: the home
// club's average skill; cup: true for the national cup) and of a European
// match (europa: the Europa League's halved price).
int FairTicketPrice(int h, int economyLevel, bool upperLeague, bool cup);
int EuropeanFairTicketPrice(int h, int economyLevel, bool upperLeague, bool europa);
// The attendance after the price effect of the club's price P.
int PriceEffect(int attendance, int fairPrice, int price);

}  // namespace tlv
