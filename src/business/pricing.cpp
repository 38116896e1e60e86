/*
 * Decides whether a player may enter a deal by comparing stored names, and works out what a
 * selling club asks for him. The availability checks walk the deal lists of the league's clubs and
 * the foreign market without changing them. AskingPriceFactor leaves its reason letter in the
 * shared Business() record, where the next call overwrites it, so ReasonSentence has to be given
 * the letter of the latest pricing. The price sentence is built from that letter and from
 * MinimumAbove.
 */
#include "business/pricing.h"

#include "business/state.h"
#include "dayengine/dayframe.h"
#include "platform/core/random.h"
#include "world/gamestate.h"
#include "world/newgame.h"
#include "world/names_format.h"

namespace tlv {

int ClubStrength(const Ttym& club) { return StrengthOfEleven(club); }

namespace {

template <class List>
bool InTransferList(const List& list, const std::string& n) {
    // Starts at 1, so the hand-over entry 0 of Purchases never counts as a deal.
    for (int k = 1; k <= 10; ++k)
        if (list[k].Player.str() == n) return true;
    return false;
}

// The name stands in a deal of a club of the league or on the foreign market.
bool InAnyDeal(const std::string& n) {
    auto& g = Game();
    for (int k = 1; k <= g.CurrentLeague.TeamCount; ++k) {
        const Ttym& t = g.LeagueTeams[k];
        if (InTransferList(t.Purchases, n) || InTransferList(t.SaleList, n)) return true;
        for (int e = 1; e <= 5; ++e)
            if (t.Exchanges[e].OwnPlayer.str() == n || t.Exchanges[e].TheirPlayer.str() == n) return true;
    }
    for (int o = 1; o <= 25; ++o)
        if (g.ForeignMarket[o].PlayerName.str() == n) return true;
    return false;
}

}  // namespace

bool IsPlayerAvailable(int c, int s) { return IsPlayerAvailable(Game().LeagueTeams[c], s); }

bool IsPlayerAvailable(const Ttym& club, int s) {
    const Thrac& p = club.Players[s];
    const std::string n = p.Name.str();
    // The club's own list is checked first because `club` may lie outside LeagueTeams, where
    // InAnyDeal does not look.
    if (InTransferList(club.SaleList, n)) return false;
    if (InAnyDeal(n)) return false;
    if (p.Value < 0 || (p.Value >= 1 && p.Value <= 50)) return false;
    if (p.LoanMatchesLeft > 0) return false;
    return true;
}

bool IsPlayerNameFree(const std::string& name) { return !InAnyDeal(name); }

double AskingPriceFactor(const Ttym& club, int s) {
    auto& b = Business();
    b.AskingReason = ' ';
    const int st = ClubStrength(club);
    const Thrac& p = club.Players[s];
    const int age = p.Age;
    const double a = age < 19 ? 2.5 : age <= 20 ? 2.0 : age <= 22 ? 1.5 : age <= 24 ? 1.2 : 1.0;
    // Whole-number half: FS 52 and TS 53 give 52, so at strength 50 q is 2 and f is 1.5.
    const int q = (int(p.FS) + int(p.TS)) / 2 - st;
    double f = q == 1 ? 1.3 : q == 2 ? 1.5 : q == 3 ? 2.0 : q == 4 ? 2.5 : (q >= 5 && q <= 50) ? 3.0 : 1.0;
    if ((int(p.FS) + int(p.TS)) / 2.0 > 47.5 && f == 1.0) f = 1.3;
    const double m = a > f ? a : f;
    // A tie goes to 'h': age 22 with q 2 gives 1.5 on both sides.
    if (m >= 1.5) b.AskingReason = a > f ? 'v' : 'h';
    double factor = m * 1.05;
    // The value is above 0 whenever this condition holds, so the division cannot meet a zero.
    if (double(p.Value) * factor > 55000000.0) factor = (52500000.0 + Random(5000001)) / double(p.Value);
    return factor;
}

int PriceStep(int value) {
    const int digits = int(std::to_string(value < 0 ? -value : value).size());
    int step = 1;
    for (int d = 0; d < digits - 2; ++d) step *= 10;
    return step;
}

// The next multiple of the step strictly above the price: value 1,000,000 has step 100,000, so
// 1,575,000 becomes 1,600,000, and an exact 1,600,000 becomes 1,700,000.
int MinimumAbove(int askingPrice, int value) {
    const int s = PriceStep(value);
    return (askingPrice / s + 1) * s;
}

std::string ReasonSentence(char reason, const std::string& shortName, int minimum) {
    std::string head;
    if (reason == 'v') head = " Hráč je mladý a tým si jej cení alespoň na ";
    else if (reason == 'h') head = Fmt(" Hráč je v týmu oporou a %s si jej cení alespoň na ", {shortName});
    else head = " Tým si hráče cení alespoň na ";
    return head + FormatThousands(std::to_string(minimum)) + "€" + ".";
}

}  // namespace tlv
