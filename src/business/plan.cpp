// The computer clubs' business plan on league days: the order of the whole
// plan (finances, the foreign market, the trade rounds of "data\obchody.tlv",
// the bids from outside the league and the world transfers), and the round
// plan's classes, withdrawals, strategy and actions: listing players,
// bidding and making offers, proposing exchanges and growing the stadium.
#include <algorithm>
#include <array>
#include <cassert>
#include <cmath>
#include <string>
#include <vector>

#include "business/dealtalk.h"
#include "business/finances.h"
#include "business/negotiations.h"
#include "business/plan.h"
#include "business/pricing.h"
#include "business/state.h"
#include "dayengine/dayframe.h"
#include "platform/core/random.h"
#include "world/allclubs.h"
#include "world/datafile.h"
#include "world/deals.h"
#include "world/gamestate.h"
#include "world/lookup.h"
#include "world/rules.h"
#include "world/squadfill.h"
#include "world/teamcache.h"

namespace tlv {

namespace {

// Size of the DomesticMarket part used for candidates; AddCandidate refuses entries beyond it.
constexpr int kMaxCandidates = 200;
// Draws that wait for a fitting value give up after this many tries.
constexpr int kMaxDraws = 1000;

// Sums all thirty slots without a name test, so it relies on empty slots carrying no wage.
int64_t WageBill(const Ttym& t) {
    int64_t w = 0;
    for (int s = 1; s <= 30; ++s) w += t.Players[s].Wage;
    return w;
}

double Rating(const Thrac& p) { return (int(p.FS) + int(p.TS)) / 2.0; }

// Tests whether club t can buy a player with FS = TS = s at this level: 110 % of the price plus
// 120 % of the wage bill plus extra must stay below its money. A price of 1,000,000 and wages of
// 500,000 need more than 1,700,000.
bool Affords(const Ttym& t, int s, int level, int64_t W, double extra = 0) {
    return double(t.Money) > 1.1 * PlayerPrice(s, s, level, 0) + 1.2 * double(W) + extra;
}

int Level() { return Game().CurrentLeague.EconomyLevel; }

// Marks the club after which the once-a-round steps run. When the user holds the last slot N, slot
// N - 1 counts as well, because RoundPlan is not run for the user's club and would otherwise never
// reach OutsideBids.
bool IsClosingClub(int i) {
    auto& g = Game();
    const int N = g.CurrentLeague.TeamCount;
    return i == N || (i == N - 1 && g.UserTeamSlot == N);
}

// Positions "O", "Z", "U" of which fewer than three reserves (12..30; only
// those not on loan and valued when `valuedOnly`) play.
struct Shortage {
    bool O = false, Z = false, U = false;
    // Positions other than these three give false, so callers that must spare "B" players test for
    // them separately.
    bool of(const std::string& pos) const { return pos == "O" ? O : pos == "Z" ? Z : pos == "U" ? U : false; }
};
Shortage ReserveShortage(const Ttym& t, bool valuedOnly = true) {
    int o = 0, z = 0, u = 0;
    for (int s = 12; s <= 30; ++s) {
        const Thrac& p = t.Players[s];
        if (p.Name.empty() || (valuedOnly && (p.LoanMatchesLeft > 0 || p.Value <= 50))) continue;
        const std::string pos = p.Position.str();
        if (pos == "O") ++o;
        else if (pos == "Z") ++z;
        else if (pos == "U") ++u;
    }
    // Two reserves of a position mean a shortage, three do not.
    return {o < 3, z < 3, u < 3};
}

// Replaces the first occurrence only. Striking 'k' in "klph" gives "xlph": Has no longer finds
// "kl" but still finds "ph".
void Strike(std::string& s, char letter) {
    const auto at = s.find(letter);
    if (at != std::string::npos) s[at] = 'x';
}

bool Has(const std::string& s, const char* what) { return s.find(what) != std::string::npos; }

// The domestic list as the plans' scratch list of candidates.
void ClearCandidates() {
    // Overwrites whatever DomesticMarket held, using entry 0 as the blank. The plans clear the
    // list again when they are done with it.
    auto& g = Game();
    for (int k = 1; k <= 200; ++k) g.DomesticMarket[k] = g.DomesticMarket[0];
    g.DomesticMarketCount = 0;
}
// The meaning of a and b depends on who fills the list: club slot and sale entry for listings,
// team number and league index for squad offers. The reader must match the filler. A full list
// drops the candidate and returns false.
bool AddCandidate(int a, int b, int c) {
    auto& g = Game();
    if (int(g.DomesticMarketCount) >= kMaxCandidates) return false;
    const int n = int(g.DomesticMarketCount) + 1;
    g.DomesticMarket[n].ClubSlot = a;
    g.DomesticMarket[n].SaleIndex = b;
    g.DomesticMarket[n].PlayerSlot = c;
    g.DomesticMarketCount = n;
    return true;
}
int CandidateCount() { return Game().DomesticMarketCount; }
const TDomesticOffer& Candidate(int n) { return Game().DomesticMarket[n]; }

// Draws a place 1..size until it holds a slot (bounded; 0 when none).
template <std::size_t Size>
int DrawFilled(const std::array<int, Size + 1>& places, int count, int offset) {
    // Without this test an empty table would use up all the tries before giving up.
    bool any = false;
    for (std::size_t p = 1; p <= Size; ++p) any = any || places[p] != 0;
    if (!any) return 0;
    for (int tries = 0; tries < kMaxDraws; ++tries) {
        const int p = Random(count) + offset;
        if (p >= 1 && p <= int(Size) && places[std::size_t(p)] != 0) return p;
    }
    // Reached when the drawn range offset..offset + count - 1 held no filled place, or luck
    // failed: the lowest filled place is taken instead.
    for (std::size_t p = 1; p <= Size; ++p)
        if (places[p] != 0) return int(p);
    return 0;
}

// Slot 0 counts as 0, so in the tables an unused place loses against any player with skill points.
int SkillSum(const Ttym& t, int slot) { return slot == 0 ? 0 : int(t.Players[slot].FS) + int(t.Players[slot].TS); }

// The weakest outfield position by the average rating over slots 1..16
// (only players not on loan and valued when `valuedOnly`).
std::string WeakestPosition(const Ttym& t, bool valuedOnly) {
    double sum[3] = {0, 0, 0};
    int n[3] = {0, 0, 0};
    const char* pos[3] = {"O", "Z", "U"};
    for (int s = 1; s <= 16; ++s) {
        const Thrac& p = t.Players[s];
        if (p.Name.empty()) continue;
        if (valuedOnly && (p.LoanMatchesLeft > 0 || p.Value <= 50)) continue;
        for (int k = 0; k < 3; ++k)
            if (p.Position.str() == pos[k]) {
                sum[k] += Rating(p);
                ++n[k];
            }
    }
    // A position without a counted player averages 0 and so comes out as the weakest. On a tie
    // between "O" and "Z" the answer is "Z"; "U" must be strictly below both.
    const double o = n[0] ? sum[0] / n[0] : 0, z = n[1] ? sum[1] / n[1] : 0, u = n[2] ? sum[2] / n[2] : 0;
    std::string target = o < z ? "O" : "Z";
    if (u < o && u < z) target = "U";
    return target;
}

// The player's price at his own level.
int OwnPrice(const Thrac& p) { return PlayerPrice(p.FS, p.TS, p.PriceLevel, 0); }

// ---- listing players for sale ----

void WriteListing(Ttym& t, int slot) {
    // A full sale list ends the listing silently.
    const int k = FirstFreeDeal(t.SaleList);
    if (k == 0) return;
    const Thrac& p = t.Players[slot];
    TTransferNegotiation& e = t.SaleList[k];
    e = TTransferNegotiation{};
    // The share runs from 0.85 to 0.95 in steps of 0.01. With an own price of 1,000,000, a draw of
    // 5 and no level shift, the player is listed at 900,000. Bidders later accept at most 95 % of
    // his Value.
    const double share = 0.85 + Random(11) / 100.0;
    e.Amount = int(std::trunc(double(OwnPrice(p)) * share)) + p.LevelShiftStep * p.LevelShiftCount;
    e.Player = p.Name.str();
    e.Status = 1;
}

// Keeps the five best sellable players in places 1..5, strongest first, and lists one to three of
// them at random. Players on loan, at position "B", priced below the league's level or needed in a
// short position are passed over.
void ListStrongest(int i) {
    Ttym& t = Game().LeagueTeams[i];
    const Shortage sh = ReserveShortage(t);
    std::array<int, 6> places{};
    for (int k = 1; k <= 30; ++k) {
        const Thrac& p = t.Players[k];
        if (p.Name.empty() || p.LoanMatchesLeft > 0 || p.Position.str() == "B" || p.Value <= 50 || p.PriceLevel < Level() ||
            !IsPlayerAvailable(i, k) || sh.of(p.Position.str()))
            continue;
        for (int at = 1; at <= 5; ++at)
            if (SkillSum(t, places[std::size_t(at)]) < SkillSum(t, k)) {
                // Moves the weaker ones down one place to make room; whoever stood in place 5
                // drops out.
                for (int m = 5; m > at; --m) places[std::size_t(m)] = places[std::size_t(m - 1)];
                places[std::size_t(at)] = k;
                break;
            }
    }
    const int n = Random(3) + 1;
    for (int c = 0; c < n; ++c) {
        const int p = DrawFilled<5>(places, 5, 1);
        if (p == 0) break;
        WriteListing(t, places[std::size_t(p)]);
        // Emptying the place keeps the same player from being listed twice.
        places[std::size_t(p)] = 0;
    }
}

// Like ListStrongest but with the fifteen weakest in ascending order, and one or two listings.
// There is no test of the price level here.
void ListWeaker(int i) {
    Ttym& t = Game().LeagueTeams[i];
    const Shortage sh = ReserveShortage(t);
    std::array<int, 16> places{};
    for (int k = 1; k <= 30; ++k) {
        const Thrac& p = t.Players[k];
        if (p.Name.empty() || p.Position.str() == "B" || p.LoanMatchesLeft > 0 || p.Value <= 50 || !IsPlayerAvailable(i, k) ||
            sh.of(p.Position.str()))
            continue;
        for (int at = 1; at <= 15; ++at)
            if (places[std::size_t(at)] == 0 || SkillSum(t, places[std::size_t(at)]) > SkillSum(t, k)) {
                for (int m = 15; m > at; --m) places[std::size_t(m)] = places[std::size_t(m - 1)];
                places[std::size_t(at)] = k;
                break;
            }
    }
    const int n = Random(2) + 1;
    for (int c = 0; c < n; ++c) {
        int filled = 0;
        for (int p = 1; p <= 15; ++p) filled += places[std::size_t(p)] != 0;
        if (filled == 0) break;
        // With four or more left the draw covers places 4..11, so the three weakest are normally
        // passed over; with fewer it covers places 1..4. The count is taken anew for each listing,
        // since the previous one emptied a place.
        const int p = filled >= 4 ? DrawFilled<15>(places, 8, 4) : DrawFilled<15>(places, 4, 1);
        if (p == 0) break;
        WriteListing(t, places[std::size_t(p)]);
        places[std::size_t(p)] = 0;
    }
}

// ---- buying ----

bool Fits(const Thrac& p, const PurchaseTarget& tg) {
    const double r = Rating(p);
    return !p.Name.empty() && r >= tg.floor && r <= tg.ceiling && p.Position.str() == tg.position;
}

// The highest affordable rating from the level's floor to 50; the floor
// less one (no purchase) when none is affordable.
int HighestAffordable(const Ttym& t, int level, int64_t W) {
    // Starting one below the floor gives a ceiling under the level's range when nothing is
    // affordable, so such a target normally fits no one.
    int best = LevelSkillFloor(level) - 1;
    for (int s = LevelSkillFloor(level); s <= 50; ++s)
        if (Affords(t, s, level, W)) best = s;
    return best;
}

// Teams of the leagues of `level` other than the current one, each looked at
// with probability 1/8, enter their fitting available players as (t, l, slot).
void SearchOtherLeagues(int buyer, int level, const PurchaseTarget& tg) {
    auto& g = Game();
    // The clubs are looked at where they lie; slot 0, where each one used
    // to be copied, ends blank as it did after every league searched.
    Ttym scratch;
    // Slot 0 is blanked only if a league was really searched; otherwise it keeps its content.
    bool searched = false;
    for (int l = 1; l <= int(g.LeagueCount) && l < g.Leagues.length(); ++l) {
        const Tliga& league = g.Leagues[l];
        if (league.Key == g.CurrentLeague.Key || league.EconomyLevel != level) continue;
        searched = true;
        for (int t = 1; t <= int(league.TeamCount) && t < league.Teams.length(); ++t) {
            // Drawn before the club is looked up, so seven of eight teams cost no loading.
            if (Random(8) != 1) continue;
            const Ttym* club = TryPeekTeam(league.Teams[t].Key.str(), scratch);
            // A club with slot 20 empty is considered too small to lose a player.
            if (!club || club->Players[20].Name.empty()) continue;
            for (int s = 1; s <= 30; ++s)
                if (Fits(club->Players[s], tg) && IsPlayerAvailable(*club, s) &&
                    SlotOf(g.LeagueTeams[buyer], club->Players[s].Name.str()) == 0)
                    AddCandidate(t, l, s);
        }
    }
    if (searched) g.LeagueTeams[0] = g.BlankTeam;
}

// Draws one candidate and writes a purchase offer with status 1 into entry e of club i. Expects
// candidates whose SaleIndex is a league index, and uses slot 0 for the seller. The caller blanks
// that slot afterwards.
void MakeOffer(int i, int e) {
    auto& g = Game();
    const int n = CandidateCount();
    if (n == 0 || e == 0) return;
    const TDomesticOffer c = Candidate(Random(n) + 1);
    const int l = c.SaleIndex;
    const bool current = g.Leagues[l].Key == g.CurrentLeague.Key;
    Ttym& seller = g.LeagueTeams[0];
    // In the current league ClubSlot is a slot of LeagueTeams; elsewhere it is a place in that
    // league's team table and the club has to be loaded.
    if (current) seller = g.LeagueTeams[c.ClubSlot];
    else if (!TryGetTeam(g.Leagues[l].Teams[c.ClubSlot].Key.str(), seller)) return;
    Thrac& p = seller.Players[c.PlayerSlot];
    // A player without a value is priced first. Teams of the last league are priced at their own
    // Level, the others at their league's EconomyLevel. The value is set in the slot 0 copy only.
    if (p.Value == 0)
        p.Value = l == int(g.LeagueCount) ? PlayerPrice(p.FS, p.TS, seller.Level, 0)
                                          : PlayerPrice(p.FS, p.TS, g.Leagues[l].EconomyLevel, 0);
    TTransferNegotiation& d = g.LeagueTeams[i].Purchases[e];
    d = TTransferNegotiation{};
    d.Club = current ? g.LeagueTeams[c.ClubSlot].Key.str() : g.Leagues[l].Teams[c.ClubSlot].Key.str();
    d.League = g.Leagues[l].Key.str();
    d.Status = 1;
    d.Player = p.Name.str();
    // The offer is 12 % above the value: 500,000 gives 560,000.
    d.Amount = int(std::trunc(double(p.Value) * 1.12));
}

}  // namespace

// Turns the club's strength into a shopping target. At strength 40 the variant "kl" looks for
// ratings 40..42 and any other variant for 38..42, both cut to what the money allows. If the
// ceiling falls below the floor, Fits accepts no one.
PurchaseTarget PurchaseTargetOf(int i, const std::string& variant) {
    const Ttym& t = Game().LeagueTeams[i];
    const int st = ClubStrength(t);
    PurchaseTarget tg;
    tg.position = WeakestPosition(t, true);
    tg.floor = variant == "kl" ? st : st - 2;
    tg.ceiling = std::min(HighestAffordable(t, Level(), WageBill(t)), st + 2);
    return tg;
}

// Fills the candidate list with listings of other league clubs this buyer could bid on. The
// listing must ask at most 95 % of the player's value, and he must be priced at the league's own
// level.
int ListingBidCandidates(int i, const PurchaseTarget& tg) {
    auto& g = Game();
    const Ttym& t = g.LeagueTeams[i];
    ClearCandidates();
    for (int m = 1; m <= g.CurrentLeague.TeamCount; ++m) {
        if (m == i) continue;
        const Ttym& seller = g.LeagueTeams[m];
        for (int k = 1; k <= 10 && seller.SaleList[k].Status != 0; ++k) {
            const TTransferNegotiation& s = seller.SaleList[k];
            if (s.Status != 1) continue;  // only a listing takes bids
            const int slot = FindPlayerSlot(seller, s.Player.str());
            if (slot == 0) continue;
            const Thrac& p = seller.Players[slot];
            if (!Fits(p, tg) || double(s.Amount) > 0.95 * p.Value || p.PriceLevel != Level()) continue;
            if (SlotOf(t, p.Name.str()) != 0) continue;
            AddCandidate(m, k, slot);
            // Entering the user's listing a second time doubles its chance in the draw.
            if (m == g.UserTeamSlot) AddCandidate(m, k, slot);
        }
    }
    return CandidateCount();
}

// Fills the candidate list with unlisted squad players, first from this league and then from other
// leagues of the same level. The league index goes into SaleIndex, where MakeOffer expects it.
int SquadOfferCandidates(int i, const PurchaseTarget& tg) {
    auto& g = Game();
    const Ttym& t = g.LeagueTeams[i];
    const int level = Level();
    ClearCandidates();
    const int cur = LeagueIndexByKey(g.CurrentLeague.Key.str());
    for (int m = 1; m <= g.CurrentLeague.TeamCount; ++m) {
        // At level 1 about half of the clubs are passed over in each search.
        if (level == 1 && Random(2) == 1) continue;
        if (m == i || g.LeagueTeams[m].Players[21].Name.empty()) continue;
        const Ttym& seller = g.LeagueTeams[m];
        for (int s = 1; s <= 30; ++s) {
            const Thrac& p = seller.Players[s];
            if (!Fits(p, tg) || !IsPlayerAvailable(m, s) || p.PriceLevel != level || SlotOf(t, p.Name.str()) != 0) continue;
            // A player of the user's club gets four entries, so he is four times as likely to be
            // drawn as another.
            for (int times = m == g.UserTeamSlot ? 4 : 1; times > 0; --times) AddCandidate(m, cur, s);
        }
    }
    SearchOtherLeagues(i, level, tg);
    return CandidateCount();
}

// Tries a bid on a listing first and an offer for a squad player only when no listing fits, so at
// most one deal starts per call. RoundPlan must have set the strategy string before.
void PlanPurchase(int i) {
    auto& g = Game();
    Ttym& t = g.LeagueTeams[i];
    const int level = Level();
    const int64_t W = WageBill(t);
    const std::string& strategy = Business().StrategyString;
    // Worked out before the strategy test; a strategy without 'k' then simply leaves it unused.
    PurchaseTarget tg = PurchaseTargetOf(i, Has(strategy, "kl") ? "kl" : "kh");
    if (!Has(strategy, "k")) return;

    // Bids on listings of the other clubs.
    ListingBidCandidates(i, tg);
    int n = Random(3) + 1;
    // Two of three draws end the purchase here, but a club whose slot 21 is empty goes on every
    // time.
    if (t.Players[21].Name.empty()) n = 1;
    if (n == 2 || n == 3) {
        ClearCandidates();
        return;
    }
    if (CandidateCount() > 0) {
        const TDomesticOffer c = Candidate(Random(CandidateCount()) + 1);
        TTransferNegotiation& s = g.LeagueTeams[c.ClubSlot].SaleList[c.SaleIndex];
        s.Club = t.Key.str();
        s.League = g.CurrentLeague.Key.str();
        // The bid is recorded in the seller's sale list, not in the buyer's purchases. RoundPlan
        // therefore also looks through the other clubs' lists to find a club's open deals.
        s.Status = 2;
        ClearCandidates();
        return;
    }

    // Offers for squad players.
    SquadOfferCandidates(i, tg);
    const int e = FirstFreeDeal(t.Purchases);
    // Outside level 1, fewer than five candidates are thrown away, which opens the branch below
    // that looks one level number lower.
    if (level > 1 && CandidateCount() < 5) ClearCandidates();
    if (CandidateCount() > 0) {
        MakeOffer(i, e);
    } else if (level > 1 && e != 0 && Affords(t, tg.floor, level - 1, W)) {
        // The ceiling is worked out again at the other level's prices; floor and position stay as
        // they were.
        tg.ceiling = HighestAffordable(t, level - 1, W);
        SearchOtherLeagues(i, level - 1, tg);
        MakeOffer(i, e);
    }
    ClearCandidates();
    // MakeOffer and the search may have left a club in slot 0.
    g.LeagueTeams[0] = g.BlankTeam;
}

namespace {

// ---- exchanges ----

void Propose(int i, int own, int m, int their, int ownerCash, int partnerCash) {
    auto& g = Game();
    Ttym& t = g.LeagueTeams[i];
    const int e = FirstFreeDeal(t.Exchanges);
    if (e == 0) return;
    TExchangeNegotiation& x = t.Exchanges[e];
    x = TExchangeNegotiation{};
    x.Club = g.LeagueTeams[m].Key.str();
    x.League = g.CurrentLeague.Key.str();
    x.OwnPlayer = t.Players[own].Name.str();
    x.TheirPlayer = g.LeagueTeams[m].Players[their].Name.str();
    x.OwnerCash = ownerCash;
    x.PartnerCash = partnerCash;
    x.Status = 1;
}

// (club, slot) of a candidate drawn uniformly, or {0, 0}.
std::pair<int, int> DrawCandidate() {
    // The empty list is caught first, so Random is never asked for a number out of 0.
    const int n = CandidateCount();
    if (n == 0) return {0, 0};
    const TDomesticOffer c = Candidate(Random(n) + 1);
    return {c.ClubSlot, c.PlayerSlot};
}

// The wanted player of an exchange: a fitting, available player at the
// current level of another club (the user's only when `skipUser` is false)
// who is no namesake of the buyer's, at a club with no namesake of the
// offered player X; drawn uniformly. {0, 0} when none.
std::pair<int, int> DrawPartner(int i, const PurchaseTarget& tg, const Thrac& X, bool skipUser) {
    auto& g = Game();
    const Ttym& t = g.LeagueTeams[i];
    // The candidate list serves this search only and is cleared again before the return. The drawn
    // pair is a copy and survives that.
    ClearCandidates();
    for (int m = 1; m <= g.CurrentLeague.TeamCount; ++m) {
        if (m == i || (skipUser && m == g.UserTeamSlot)) continue;
        const Ttym& partner = g.LeagueTeams[m];
        for (int s = 1; s <= 30; ++s) {
            const Thrac& q = partner.Players[s];
            if (Fits(q, tg) && IsPlayerAvailable(m, s) && q.PriceLevel == Level() && SlotOf(t, q.Name.str()) == 0 &&
                SlotOf(partner, X.Name.str()) == 0)
                AddCandidate(m, 0, s);
        }
    }
    const auto drawn = DrawCandidate();
    ClearCandidates();
    return drawn;
}

// Offers one of the club's five most valuable available players for a partner of the same
// position, with cash coming from the partner.
void ExchangeOwnBest(int i) {
    auto& g = Game();
    Ttym& t = g.LeagueTeams[i];
    const int level = Level();
    const int64_t W = WageBill(t);
    // Only real candidates: a pre-filled slot could be a listed or borrowed
    // player, who would then stand in two deals.
    std::array<int, 6> places{};
    for (int k = 1; k <= 30; ++k) {
        const Thrac& p = t.Players[k];
        if (p.Name.empty() || p.LoanMatchesLeft > 0 || p.Position.str() == "B" || p.Value <= 50 || !IsPlayerAvailable(i, k))
            continue;
        for (int at = 1; at <= 5; ++at)
            if (places[std::size_t(at)] == 0 || t.Players[places[std::size_t(at)]].Value < p.Value) {
                for (int m = 5; m > at; --m) places[std::size_t(m)] = places[std::size_t(m - 1)];
                places[std::size_t(at)] = k;
                break;
            }
    }
    // The place is drawn once and not repeated: with two candidates, three of the five draws find
    // an empty place and no exchange is proposed.
    const int pick = Random(5) + 1;
    const int own = places[std::size_t(pick)];
    if (own == 0) return;
    const Thrac& X = t.Players[own];
    PurchaseTarget tg;
    tg.position = X.Position.str();
    tg.ceiling = LevelSkillFloor(level) - 1;
    // Looks downwards for the highest rating whose price can be met from money plus the offered
    // player's value while more than 120 % of the wages remains.
    for (int s = 50; s >= LevelSkillFloor(level); --s)
        if (double(t.Money) + X.Value - PlayerPrice(s, s, level, 0) > 1.2 * double(W)) {
            tg.ceiling = s;
            break;
        }
    // Even a club that can afford nothing gets a range: the ceiling is at least two above the
    // level's floor, and the floor of the target lies two below the ceiling.
    tg.ceiling = std::max(tg.ceiling, LevelSkillFloor(level) + 2);
    tg.floor = tg.ceiling - 2;
    const auto [m, their] = DrawPartner(i, tg, X, true);
    if (m == 0) return;
    // The partner pays 80 % of the price difference. An own price of 1,000,000 against 600,000
    // asks for 320,000.
    const int cash = int(std::trunc(0.8 * (double(OwnPrice(X)) - OwnPrice(g.LeagueTeams[m].Players[their]))));
    Propose(i, own, m, their, 0, cash);
}

// Offers a reserve of the weakest position for a better player there. The reserve must rate below
// the target's floor, so the exchange moves up: at strength 40 he rates under 41 and the wanted
// player 41..42. The user's club may be the partner here.
void ExchangeReserve(int i) {
    auto& g = Game();
    Ttym& t = g.LeagueTeams[i];
    const int st = ClubStrength(t);
    t.Players[0] = g.BlankTeam.Players[0];
    PurchaseTarget tg;
    tg.position = WeakestPosition(t, true);
    tg.floor = std::min(st + 1, 48);
    tg.ceiling = std::min(st + 2, 50);
    std::array<int, 6> places{};
    for (int k = 12; k <= 30; ++k) {
        const Thrac& p = t.Players[k];
        if (p.Name.empty() || p.Position.str() != tg.position || p.LoanMatchesLeft > 0 || p.Value <= 50 ||
            Rating(p) >= tg.floor || !IsPlayerAvailable(i, k))
            continue;
        for (int at = 1; at <= 5; ++at)
            if (SkillSum(t, places[std::size_t(at)]) < SkillSum(t, k)) {
                for (int m = 5; m > at; --m) places[std::size_t(m)] = places[std::size_t(m - 1)];
                places[std::size_t(at)] = k;
                break;
            }
    }
    // Redraws until it meets a filled place, so one suitable reserve is enough, unlike the single
    // draw in ExchangeOwnBest.
    const int p = DrawFilled<5>(places, 5, 1);
    if (p == 0) return;
    const int own = places[std::size_t(p)];
    const Thrac& X = t.Players[own];
    const auto [m, their] = DrawPartner(i, tg, X, false);
    if (m == 0) return;
    // Here the proposing club pays, and 120 % of the difference: 600,000 wanted against 500,000
    // offered costs 120,000.
    const int cash = int(std::trunc(1.2 * (double(OwnPrice(g.LeagueTeams[m].Players[their])) - OwnPrice(X))));
    Propose(i, own, m, their, cash, 0);
}

// ---- stadium ----

void GrowStadium(int i) {
    auto& g = Game();
    Ttym& t = g.LeagueTeams[i];
    const int s = std::min(ClubStrength(t) + 3, 50);
    const int fund = LeagueMoneyScale(800000);
    // The club must afford a player three points above its strength and the stadium money on top,
    // in round 5 and within the top five. The capacity is held against a draw of 90000..120000, so
    // a stadium under 90000 passes that part every time and one of 120000 or more never does.
    if (Affords(t, s, Level(), WageBill(t), fund) && g.LeagueRound == 5 && t.Position <= 5 &&
        Random(30001) + 90000 > t.Capacity && Random(2) == 1) {
        t.Money -= fund;
        t.StadiumFund += 800000;
        Business().OtherMoney[std::size_t(i)] -= fund;
    }
}

// ---- the round plan ----

void RoundPlan(int i) {
    auto& g = Game();
    auto& b = Business();
    Ttym& t = g.LeagueTeams[i];
    const int N = g.CurrentLeague.TeamCount;
    const int level = Level();
    const int64_t W = WageBill(t);
    const int st = ClubStrength(t);
    const std::string key = t.Key.str();

    int valued = 0;
    // Values of 50 and less are not counted as a player of the club's own, the same limit the
    // listing functions use.
    for (int s = 1; s <= 30; ++s) valued += !t.Players[s].Name.empty() && t.Players[s].Value > 50;
    // Up to 21 valued players give class 0, 22..27 give 1 and 28 or more give 2.
    const int squadClass = valued <= 21 ? 0 : valued <= 27 ? 1 : 2;
    int moneyClass = 1;
    // Class 0 means less than 120 % of the wage bill in hand; class 2 means a player two points
    // above the club's strength is affordable; the rest is class 1.
    if (double(t.Money) < 1.2 * double(W)) moneyClass = 0;
    else if (Affords(t, st + 2, level, W)) moneyClass = 2;

    int purchases = 0, sales = 0, listed = 0, exchanges = 0;
    for (int k = 1; k <= 10; ++k) {
        purchases += t.Purchases[k].Status > 0;
        sales += t.SaleList[k].Status >= 2;
        listed += t.SaleList[k].Status == 1;
    }
    for (int k = 1; k <= 5; ++k) exchanges += t.Exchanges[k].Status > 0;
    for (int m = 1; m <= N; ++m) {
        if (m == i) continue;
        const Ttym& o = g.LeagueTeams[m];
        for (int k = 1; k <= 10; ++k) {
            // Deals live in the lists of one side only, so those where this club is the other
            // party are found by its key: a bid on another club's sale entry is a purchase of
            // ours, another club's purchase entry naming us is a sale.
            purchases += o.SaleList[k].Status != 0 && o.SaleList[k].Club.str() == key;
            sales += o.Purchases[k].Status != 0 && o.Purchases[k].Club.str() == key;
        }
        for (int k = 1; k <= 5; ++k) exchanges += o.Exchanges[k].Status != 0 && o.Exchanges[k].Club.str() == key;
    }

    const Shortage sh = ReserveShortage(t);
    bool withdrawn = false;
    if (listed > 0)
        for (int k = 1; k <= 10; ++k) {
            const TTransferNegotiation& e = t.SaleList[k];
            if (e.Status != 1) continue;
            const int slot = FindPlayerSlot(t, e.Player.str());
            const std::string pos = slot ? t.Players[slot].Position.str() : "";
            // One listed player at position "B" or in a position now short of reserves is enough
            // to take back all open listings.
            if (slot && (pos == "B" || sh.of(pos))) {
                withdrawn = true;
                break;
            }
        }
    auto withdrawAll = [&] {
        // Runs from the end, so entries moving up after a removal cannot be skipped. Entries that
        // already have a bidder stay.
        for (int k = 10; k >= 1; --k)
            if (t.SaleList[k].Status == 1) RemoveDealEntry(t.SaleList, k);
        listed = 0;
    };
    std::string& strategy = b.StrategyString;
    strategy.clear();
    if (withdrawn) {
        // The club has no strategy in the round it took its listings back.
        withdrawAll();
    } else {
        strategy = StrategyFor(squadClass, moneyClass, Affords(t, st - 1, level, W));
        // A strategy that no longer sells also takes back the open listings.
        if (listed > 0 && !Has(strategy, "p")) withdrawAll();
    }
    // A middle-sized squad drops its buying plan in one round of five. The number is drawn before
    // the class is tested, so every club uses one draw here.
    if (Random(5) == 4 && squadClass == 1) Strike(strategy, 'k');
    // Open deals block new ones: buying stops while a purchase or exchange runs, listing while
    // anything is listed, sold or exchanged, and exchanging while any of the three deals runs.
    if (purchases > 0 || exchanges > 0) Strike(strategy, 'k');
    if (listed > 0 || sales > 0 || exchanges > 0) Strike(strategy, 'p');
    if (purchases > 0 || sales > 0 || exchanges > 0) Strike(strategy, 'v');

    // Copied because the string is shared through Business(), while the report must show it as it
    // stood after the strikes.
    const std::string struck = strategy;
    auto report = [&] {
        if (b.PlanReport)
            b.PlanReport({i, b.BusinessPhase, squadClass, moneyClass, purchases, sales, listed, exchanges, withdrawn, struck});
    };
    // Phase "t" only puts players on the list; buying, exchanges and the stadium belong to phase
    // "o".
    if (b.BusinessPhase == "t") {
        if (Has(strategy, "pl")) ListStrongest(i);
        if (Has(strategy, "ph")) ListWeaker(i);
        report();
    } else if (b.BusinessPhase == "o") {
        if (Has(strategy, "kl") || Has(strategy, "kh")) PlanPurchase(i);
        if (Has(strategy, "vl")) ExchangeOwnBest(i);
        if (Has(strategy, "vh") && Random(4) == 1) ExchangeReserve(i);
        GrowStadium(i);
        report();
        // Runs once the closing club has finished its own actions, so the outside bidders meet
        // what the clubs before it left on the lists.
        if (IsClosingClub(i)) OutsideBids();
    }
}

}  // namespace

// ---- bids from outside the league and world transfers ----

namespace {

struct Ranked {
    // index is the team's place in its league's table, not its rank; the rank is the position in
    // the vector.
    int index = 0, strength = 0;
};
// Strongest first; a later team passes an earlier one only when strictly stronger.
void RankByStrength(std::vector<Ranked>& r) {
    const int n = int(r.size());
    for (int pass = 0; pass < n; ++pass)
        for (int k = 0; k + 1 < n; ++k)
            if (r[std::size_t(k + 1)].strength > r[std::size_t(k)].strength) std::swap(r[std::size_t(k)], r[std::size_t(k + 1)]);
}

// The teams of league l ranked by strength (loaded from the cache).
std::vector<Ranked> RankLeague(int l) {
    auto& g = Game();
    std::vector<Ranked> r;
    const Tliga& league = g.Leagues[l];
    Ttym scratch;
    // At most 20 teams are ranked and those that cannot be loaded are left out, so the ranking can
    // be shorter than TeamCount. Callers therefore clamp the drawn place.
    for (int t = 1; t <= int(league.TeamCount) && t < league.Teams.length() && r.size() < 20; ++t) {
        const Ttym* club = TryPeekTeam(league.Teams[t].Key.str(), scratch);
        if (!club) continue;
        r.push_back({t, ClubStrength(*club)});
    }
    g.LeagueTeams[0] = g.BlankTeam;
    RankByStrength(r);
    return r;
}

// A ranking place clamped to the teams there are (1..n).
int Place(int drawn, int n) { return std::clamp(drawn, 1, std::max(n, 1)); }

// Listed players of every club with status 1 that `fits` accepts, entered as
// (club, entry, slot).
template <typename Fits>
void ListedCandidates(Fits fits) {
    auto& g = Game();
    ClearCandidates();
    for (int m = 1; m <= g.CurrentLeague.TeamCount; ++m) {
        const Ttym& seller = g.LeagueTeams[m];
        for (int k = 1; k <= 10 && seller.SaleList[k].Status != 0; ++k) {
            const TTransferNegotiation& s = seller.SaleList[k];
            if (s.Status != 1) continue;  // only a listing takes bids
            const int slot = FindPlayerSlot(seller, s.Player.str());
            if (slot == 0) continue;
            const Thrac& p = seller.Players[slot];
            // A listing is worth a bid only up to 95 % of the player's value: at a value of
            // 1,000,000 the limit is 950,000.
            if (double(s.Amount) <= 0.95 * p.Value && fits(p)) AddCandidate(m, k, slot);
        }
    }
}

// A bidder who already holds a player of that stored name takes no one in.
bool HoldsName(const std::string& key, const std::string& name) {
    Ttym copy;
    // Loads into a local copy, so the work slots keep their content. A club that cannot be loaded
    // counts as not holding the name.
    return TryGetTeam(key, copy) && SlotOf(copy, name) != 0;
}

// Turns a listing into a deal with a bidder. The amount stays, so the bid is at the asking price.
// Expects a candidate whose SaleIndex is a sale entry.
void PlaceBid(const TDomesticOffer& c, const std::string& club, const std::string& league) {
    TTransferNegotiation& s = Game().LeagueTeams[c.ClubSlot].SaleList[c.SaleIndex];
    s.Club = club;
    s.League = league;
    s.Status = 2;
}

// A. Clubs of the league below, or teams of the country's foreign list.
void BidsFromBelow() {
    auto& g = Game();
    const int level = Level();
    const double top = level == 1 ? 40 : level == 2 ? 35 : 31;
    const int reps = Random(3) + 1;
    for (int rep = 0; rep < reps; ++rep) {
        // Collected anew each time, because a bid placed in the previous round of the loop turned
        // its listing to status 2.
        ListedCandidates([&](const Thrac& p) { return Rating(p) <= top && p.PriceLevel == level; });
        if (CandidateCount() == 0) continue;
        const std::string lower = g.CurrentLeague.LowerLeague.str();
        const int l = lower.empty() ? 0 : LeagueIndexByKey(lower);
        if (l >= 1) {
            const auto ranking = RankLeague(l);
            const TDomesticOffer c = Candidate(Random(CandidateCount()) + 1);
            if (ranking.empty()) continue;
            // The bidder is drawn from the eight strongest of the lower league, or from all when
            // there are fewer.
            const int place = Place(Random(8) + 1, int(ranking.size()));
            const std::string key = g.Leagues[l].Teams[ranking[std::size_t(place - 1)].index].Key.str();
            const std::string name = g.LeagueTeams[c.ClubSlot].SaleList[c.SaleIndex].Player.str();
            if (!HoldsName(key, name)) PlaceBid(c, key, g.Leagues[l].Key.str());
        } else {
            std::vector<std::string> names;
            try {
                TSoubor list(g.CurrentLeague.CountryCode.str() + "rtymy");
                // A record has six lines, of which the first is the name and the other five are
                // skipped.
                const int records = list.LineCount() / 6;
                for (int r = 0; r < records && names.size() < 20; ++r) {
                    names.push_back(list.ReadLine());
                    for (int skip = 0; skip < 5; ++skip) list.ReadLine();
                }
            } catch (const std::exception&) {
                // A failed read drops even the names already gathered, so no bid is placed in this
                // round of the loop.
                names.clear();
            }
            const TDomesticOffer c = Candidate(Random(CandidateCount()) + 1);
            if (names.empty()) continue;
            const std::string name = names[std::size_t(Random(int(names.size())))];
            // The name takes the place of a club key, and "rtymy" as the league tells readers such
            // as SaleRows not to look for a club under it.
            PlaceBid(c, FixedText<40>(name).str(), "rtymy");
        }
    }
    ClearCandidates();
}

// A league drawn until `accept` takes it (bounded): 0 when none.
template <typename Accept>
int DrawLeague(Accept accept) {
    auto& g = Game();
    const int count = g.LeagueCount;
    if (count < 1) return 0;
    for (int tries = 0; tries < kMaxDraws; ++tries) {
        const int l = Random(count) + 1;
        // A refused league is drawn again, so the accepted ones share the chance equally. When
        // none is acceptable the tries run out and the caller gets 0.
        if (l < g.Leagues.length() && accept(l)) return l;
    }
    return 0;
}

// B. Richer clubs of other leagues on highly rated listed players.
void BidsFromRicher() {
    auto& g = Game();
    const int level = Level();
    const int floor = level == 1 ? 47 : level == 2 ? 42 : 36;
    ListedCandidates([&](const Thrac& p) { return Rating(p) >= floor; });
    if (CandidateCount() == 0) return;
    const bool cur1 = level == 1;
    const int l = DrawLeague([&](int l) {
        const Tliga& t = g.Leagues[l];
        if (t.TeamCount < 1) return false;
        // A level 1 league gets bids from another league of level 1. The others get them from the
        // level number one lower, which rules out the current league by itself.
        return cur1 ? (t.Key != g.CurrentLeague.Key && t.EconomyLevel == 1) : t.EconomyLevel == level - 1;
    });
    if (l == 0) {
        ClearCandidates();
        return;
    }
    const auto ranking = RankLeague(l);
    const int n = g.Leagues[l].TeamCount;
    if (ranking.empty()) {
        ClearCandidates();
        return;
    }
    // With 16 teams, a bidder for a level 1 league comes from ranks 1..6, and otherwise from ranks
    // 9..16, the lower half.
    const int drawn = cur1 ? Random(std::max(n / 2 - 2, 1)) + 1 : Random(8) + n - 7;
    const int place = Place(drawn, int(ranking.size()));
    const std::string key = g.Leagues[l].Teams[ranking[std::size_t(place - 1)].index].Key.str();
    const TDomesticOffer c = Candidate(Random(CandidateCount()) + 1);
    const std::string name = g.LeagueTeams[c.ClubSlot].SaleList[c.SaleIndex].Player.str();
    if (!HoldsName(key, name)) PlaceBid(c, key, g.Leagues[l].Key.str());
    ClearCandidates();
}

int OutsideBidAmount(const Thrac& p, int level) {
    // Below level 2 the factor is 0, so the amount always falls back to the value plus 12 %.
    const double f = level == 1 ? 1.12 : level == 2 ? 0.66 : 0.0;
    int amount = int(std::trunc(PlayerPrice(p.FS, p.TS, 1, 1) * f));
    // An amount under the player's value is replaced. With a price of 900,000 and a value of
    // 1,000,000, level 1 gives 1,008,000 and keeps it; level 2 gives 594,000 and so ends at
    // 1,120,000.
    if (amount < p.Value) amount = RoundToInt(double(p.Value) * 1.12);
    return amount;
}

}  // namespace

void OutsideBids() {
    BidsFromBelow();
    // Clubs from below try every time, richer clubs in one case of three.
    if (Random(3) == 1) BidsFromRicher();
}

// Now and then lets a foreign club ask for one of the user's best players who was not listed. The
// steps are: find a player, draw a league, find a club there, then write a sale entry that already
// has its bidder.
void UnsolicitedBid() {
    auto& g = Game();
    const int level = Level();
    if (level > 2) return;
    const int floor = level == 1 ? 47 : 42;
    const int u = g.UserTeamSlot;
    if (u < 1 || u > g.CurrentLeague.TeamCount) return;
    Ttym& user = g.LeagueTeams[u];
    int slot = 0;
    // Fifty draws may miss the few players who qualify; then there is no bid this time.
    for (int tries = 0; tries < 50 && slot == 0; ++tries) {
        const int s = Random(30) + 1;
        const Thrac& p = user.Players[s];
        if (!p.Name.empty() && p.Position.str() != "B" && Rating(p) >= floor && IsPlayerAvailable(u, s)) slot = s;
    }
    // An empty entry 10 shows that the sale list has room, and a filled slot 21 that the squad can
    // spare someone. The 1 in 15 draw comes last and is made only when the rest holds.
    if (!(user.SaleList[10].Status == 0 && !user.Players[21].Name.empty() && slot != 0 && Random(15) == 0)) return;
    const int other = g.LeagueCount;
    const int l = DrawLeague([&](int l) {
        const Tliga& t = g.Leagues[l];
        if (t.Key == g.CurrentLeague.Key || t.TeamCount < 1) return false;
        // Accepts level 1 leagues whose key has no '2', and the last league. From the last league
        // only teams of entry level 1 or lower may bid.
        return (t.EconomyLevel == 1 && t.Key.str().find('2') == std::string::npos) || l == other;
    });
    if (l == 0) return;
    const Thrac& p = user.Players[slot];
    std::string key;
    for (int tries = 0; tries < 50 && key.empty(); ++tries) {
        const int t = Random(int(g.Leagues[l].TeamCount)) + 1;
        if (t >= g.Leagues[l].Teams.length()) continue;
        const TLeagueTeamEntry& entry = g.Leagues[l].Teams[t];
        if (l == other && entry.Level > 1) continue;
        if (!TryGetTeam(entry.Key.str(), g.WorkTeam)) continue;
        // The bidder must not be more than one point stronger than the player's rating, so he
        // would be a fair match there, and it must not have his namesake.
        if (ClubStrength(g.WorkTeam) <= Rating(p) + 1 && SlotOf(g.WorkTeam, p.Name.str()) == 0) key = entry.Key.str();
    }
    // WorkTeam was only the place to load candidate clubs into; it is blanked before either
    // outcome.
    g.WorkTeam = g.BlankTeam;
    if (key.empty()) return;
    const int k = FirstFreeDeal(user.SaleList);
    if (k == 0) return;
    TTransferNegotiation& e = user.SaleList[k];
    e = TTransferNegotiation{};
    e.Player = p.Name.str();
    e.Amount = OutsideBidAmount(p, level);
    e.Club = key;
    // The "*" marks the deal as unsolicited. ActOnSale looks for it and removes such an entry
    // whole instead of returning it to a listing.
    e.League = g.Leagues[l].Key.str() + "*";
    e.Status = 2;
}

namespace {

// Gives the percentage of draws in which a club of this league is accepted as a buyer: economy 1
// with division '1' passes every time, with division '2' or 'e' in 60 of 100. From economy 3 on it
// is 10 throughout.
int BuyerWeight(int economy, char division) {
    const int v = division == 'e' ? 2 : division - '0';
    if (economy == 1) return v == 1 ? 100 : v == 2 ? 60 : 40;
    if (economy == 2) return v == 1 ? 40 : v == 2 ? 20 : 10;
    return 10;
}

// The line-up put in order: a bench player of the position, fit and
// stronger, swaps with the starter (then the same for 12..16 against 17..30).
void OrderLineup(Ttym& t) {
    auto pass = [&](int a0, int a1, int b0) {
        for (int a = a0; a <= a1; ++a)
            for (int b = b0; b <= 30; ++b) {
                Thrac& x = t.Players[a];
                Thrac& y = t.Players[b];
                // Each swap leaves the stronger player in place a, so after the inner loop it
                // holds the best fit one of the position. The second pass works on the bench the
                // first one left.
                if (!y.Name.empty() && y.Position == x.Position && y.MatchesUnavailable == 0 &&
                    int(y.FS) + int(y.TS) > int(x.FS) + int(x.TS))
                    std::swap(x, y);
            }
    };
    pass(1, 11, 12);
    pass(12, 16, 17);
}

// The seller's squad without slot k: a starter's place is taken by the
// first reserve of the position, the hole moves on and the squad closes up.
void CloseUp(Ttym& t, int k, const std::string& pos) {
    auto& g = Game();
    // The player is erased first; FillSquadHole then works on an empty place and needs his
    // position passed in, since the slot no longer tells it.
    t.Players[k] = g.BlankTeam.Players[0];
    FillSquadHole(t, k, pos);
}

}  // namespace

// Simulates transfers between clubs of the whole world. Each pass draws a buyer, then a seller and
// a player for the buyer's weakest position. Between two outside clubs the transfer happens at
// once; when the seller plays in the current league, only an unsolicited bid is entered in its
// sale list.
void WorldTransfers() {
    auto& g = Game();
    const auto& all = AllClubs();
    const int N = g.CurrentLeague.TeamCount;
    const int meetings = g.CurrentLeague.Meetings;
    if (all.empty() || meetings < 1 || N < 2) return;
    const int count = int(all.size());
    // Spreads three quarters of a transfer per club over meetings * (N - 1) rounds. With 400
    // clubs, 2 meetings and 16 teams this is 12000 / 1200 = 10 passes per call. The division drops
    // the remainder, so a small world can get 0.
    const int T = (count * 30) / (40 * meetings * (N - 1));
    // The candidates are looked at where they lie; only the chosen buyer and
    // an outside seller are copied, the buyer beside slot 0. The work slots
    // (LeagueTeams[0], WorkTeam) end as copying every candidate into them
    // left them: blank after a finished transfer, else the last buyer looked at.
    Ttym scratch, buyerScratch, buyerCopy;
    bool workBlank = false;
    enum class Slot0 { Untouched, Blank, LastSeen } slot0 = Slot0::Untouched;
    for (int rep = 0; rep < T; ++rep) {
        // The buyer.
        int k = -1;
        std::string lastSeen;
        const Ttym* buyerSeen = nullptr;
        for (int tries = 0; tries < kMaxDraws && k < 0; ++tries) {
            const int c = Random(count);
            const TClubSummary& s = all[std::size_t(c)];
            if (s.LeagueIndex < 1 || s.LeagueIndex >= g.Leagues.length()) continue;
            const Tliga& league = g.Leagues[s.LeagueIndex];
            const std::string lk = league.Key.str();
            const int w = BuyerWeight(league.EconomyLevel, lk.size() >= 4 ? lk[3] : '1');
            if (league.Key == g.CurrentLeague.Key) continue;
            // With weight 40 the draws 1..60 are refused and 61..100 pass.
            if (Random(100) + 1 <= 100 - w) continue;
            const Ttym* seen = TryPeekTeam(s.Key.str(), buyerScratch);
            if (!seen) continue;
            lastSeen = s.Key.str();
            buyerSeen = seen;
            // A club with slot 28 filled has no room for a buyer's role. It still counts as the
            // last one looked at.
            if (!seen->Players[28].Name.empty()) continue;
            k = c;
        }
        if (!lastSeen.empty()) slot0 = Slot0::LastSeen;
        if (k < 0) {
            // LastSeen can only come from this pass, since every finished pass sets Blank. The
            // club is loaded now because the end of the function moves buyerCopy into slot 0.
            if (slot0 == Slot0::LastSeen) GetTeam(lastSeen, buyerCopy);
            break;
        }
        const Ttym& buyer = *buyerSeen;
        const std::string target = WeakestPosition(buyer, false);
        const int b = ClubStrength(buyer);
        const TClubSummary& bs = all[std::size_t(k)];
        const int bEconomy = g.Leagues[bs.LeagueIndex].EconomyLevel;

        int sellerIndex = -1, slot = 0;
        bool sellerInLeague = false;
        const Ttym* sellerSeen = nullptr;
        std::string outsideSeen;
        for (int attempt = 0; attempt < 20 && slot == 0; ++attempt) {
            int s = -1;
            for (int draw = 1; draw <= kMaxDraws && s < 0; ++draw) {
                const int c = Random(count);
                if (c == k) continue;
                const TClubSummary& ss = all[std::size_t(c)];
                if (ss.LeagueIndex < 1 || ss.LeagueIndex >= g.Leagues.length()) continue;
                if (draw <= 100) {
                    const int se = g.Leagues[ss.LeagueIndex].EconomyLevel;
                    // During the first 100 draws the seller must be within one economy level, at
                    // most 3 points weaker and at most 8 stronger: a buyer of 40 wants 37..48.
                    // Later draws take any other club with a valid league.
                    if (std::abs(se - bEconomy) > 1 || bs.Strength - ss.Strength > 3 || ss.Strength - bs.Strength > 8) continue;
                }
                s = c;
            }
            if (s < 0) break;
            const TClubSummary& ss = all[std::size_t(s)];
            sellerInLeague = g.Leagues[ss.LeagueIndex].Key == g.CurrentLeague.Key;
            int sellerSlot = 0;
            const Ttym* seen = nullptr;
            if (sellerInLeague) {
                // The summary only decided that the seller comes from the current league. Which
                // club it is gets drawn anew from LeagueTeams, whose squads are the live ones.
                sellerSlot = Random(N) + 1;
                seen = &g.LeagueTeams[sellerSlot];
                outsideSeen.clear();
            } else {
                seen = TryPeekTeam(ss.Key.str(), scratch);
                if (!seen) continue;
                outsideSeen = ss.Key.str();
            }
            sellerSeen = seen;
            const Ttym& W = *seen;
            int reserves = 0;
            for (int r = 12; r <= 30; ++r) reserves += W.Players[r].Position.str() == target;
            // The seller needs a free sale entry, a filled slot 21 and three reserves of the
            // wanted position, so that one can leave.
            if (!(W.SaleList[10].Status == 0 && !W.Players[21].Name.empty() && reserves >= 3)) continue;
            for (int tries = 0; tries < 10; ++tries) {
                int q = 0;
                for (int d = 0; d < kMaxDraws && q == 0; ++d) {
                    const int x = Random(30) + 1;
                    if (!W.Players[x].Name.empty() && W.Players[x].Position.str() == target) q = x;
                }
                if (q == 0) break;
                const Thrac& p = W.Players[q];
                // An unavailable player leads to another try. The first available one is judged by
                // rating and name, and the loop ends with him whether he fits or not.
                if (sellerInLeague && !IsPlayerAvailable(sellerSlot, q)) continue;
                // An outside seller's player lent out (to the user's club, say),
                // on trial or there on loan is not his to sell: the next try.
                if (!sellerInLeague && (p.Value < 0 || (p.Value >= 1 && p.Value <= 50) || p.LoanMatchesLeft > 0)) continue;
                const double r = Rating(p);
                if (r >= b - 2 && r <= b + 2 && IsPlayerNameFree(p.Name.str()) && SlotOf(buyer, p.Name.str()) == 0) {
                    slot = q;
                    sellerIndex = sellerInLeague ? sellerSlot : 0;
                }
                break;
            }
        }
        if (slot == 0) {
            if (!workBlank) g.WorkTeam = g.BlankTeam;
            workBlank = true;
            slot0 = Slot0::Blank;
            continue;
        }
        // A copy, because sellerSeen points at the very squad from which the player is erased
        // below.
        const Thrac moving = sellerSeen->Players[slot];
        if (!sellerInLeague) {
            int free = 0;
            for (int s = 12; s <= 30 && free == 0; ++s)
                if (buyer.Players[s].Name.empty()) free = s;
            if (free == 0) {
                if (!workBlank) g.WorkTeam = g.BlankTeam;
                workBlank = true;
                slot0 = Slot0::Blank;
                continue;
            }
            // Both clubs are cached: changed where they lie when they are
            // exactly what GetTeam gives (no loan adjustment) under their
            // own keys, else through copies stored back.
            auto& cache = g.TeamCache;
            const bool inPlace = buyerSeen != &buyerScratch && sellerSeen != &scratch && TeamCacheKey(buyer) == lastSeen &&
                                 TeamCacheKey(*sellerSeen) == outsideSeen && cache.contains(lastSeen) &&
                                 cache.contains(outsideSeen);
            Ttym* B = nullptr;
            Ttym* S = nullptr;
            if (inPlace) {
                JournalCachedTeam(lastSeen);
                JournalCachedTeam(outsideSeen);
                B = &cache.get(lastSeen).Team;
                S = &cache.get(outsideSeen).Team;
            } else {
                GetTeam(lastSeen, buyerCopy);
                GetTeam(outsideSeen, g.WorkTeam);
                // WorkTeam now holds the seller, so the end of the pass has to blank it again.
                workBlank = false;
                B = &buyerCopy;
                S = &g.WorkTeam;
            }
            Ttym& W = *S;
            Ttym& to = *B;
            to.Players[free] = moving;
            const TClubSummary& ss = [&]() -> const TClubSummary& {
                for (const auto& c : all)
                    if (c.Key == W.Key) return c;
                return bs;
            }();
            const int lv = ss.LeagueIndex == int(g.LeagueCount) ? int(W.Level) : int(g.Leagues[ss.LeagueIndex].EconomyLevel);
            // Must be worked out while the player is still in the seller's slot, because the
            // asking price factor is taken from that slot.
            const int fee =
                RoundTo3Digits(RoundToInt(PlayerPrice(moving.FS, moving.TS, lv, 1) * AskingPriceFactor(W, slot)));
            TTransferNewsEntry news;
            news.Kind = "z";
            news.Player = ShortPlayerName(moving.Name.str());
            news.FromClub = W.ShortName.str();
            news.ToClub = to.ShortName.str();
            news.Amount = fee;
            PushTransferNews(news);
            TransferLogRow row;
            row.day = g.SeasonDay;
            row.kind = "z";
            row.player = moving.Name.str();
            row.payer = to.Key.str();
            row.payee = W.Key.str();
            row.fee = fee;
            TransferLog().push_back(row);
            CloseUp(W, slot, moving.Position.str());
            OrderLineup(to);
            OrderLineup(W);
            if (inPlace) {
                // Changes made in the cache itself do not pass through UpdateCachedTeam, so the
                // season fields are reset here.
                ResetTeamSeasonFields(to);
                ResetTeamSeasonFields(W);
            } else {
                JournalCachedTeam(to.Key.str());
                UpdateCachedTeam(to);
                JournalCachedTeam(W.Key.str());
                UpdateCachedTeam(W);
            }
        } else {
            Ttym& seller = g.LeagueTeams[sellerIndex];
            const int e = FirstFreeDeal(seller.SaleList);
            if (e != 0) {
                TTransferNegotiation& d = seller.SaleList[e];
                d = TTransferNegotiation{};
                d.Player = moving.Name.str();
                // The same rule as OutsideBidAmount, but priced at the buyer's economy level
                // instead of level 1.
                const double f = Level() == 1 ? 1.12 : Level() == 2 ? 0.66 : 0.0;
                d.Amount = int(std::trunc(PlayerPrice(moving.FS, moving.TS, bEconomy, 1) * f));
                if (d.Amount < moving.Value) d.Amount = RoundToInt(double(moving.Value) * 1.12);
                d.Club = buyer.Key.str();
                d.League = g.Leagues[bs.LeagueIndex].Key.str() + "*";
                d.Status = 2;
            }
        }
        if (!workBlank) g.WorkTeam = g.BlankTeam;
        workBlank = true;
        slot0 = Slot0::Blank;
    }
    if (slot0 == Slot0::Blank) g.LeagueTeams[0] = g.BlankTeam;
    else if (slot0 == Slot0::LastSeen) g.LeagueTeams[0] = std::move(buyerCopy);
}

// ---- the foreign market ----

namespace {

void CloseUpMarket() {
    auto& m = Game().ForeignMarket;
    // One pass moves a gap only towards the end, so the passes are repeated until several
    // neighbouring gaps are closed too. Entry 0 serves as the blank offer.
    for (int pass = 0; pass < 25; ++pass)
        for (int k = 1; k <= 24; ++k)
            if (m[k].PlayerName.empty() && !m[k + 1].PlayerName.empty()) {
                m[k] = m[k + 1];
                m[k + 1] = m[0];
            }
}

int MarketCount() {
    auto& m = Game().ForeignMarket;
    // Stops at the first empty place, so the count is right only after CloseUpMarket.
    for (int k = 1; k <= 25; ++k)
        if (m[k].PlayerName.empty()) return k - 1;
    return 25;
}

// One new offer into place `at`; false when the place stays empty.
bool NewOffer(int at) {
    auto& g = Game();
    const int count = g.LeagueCount;
    for (int attempt = 0; attempt < 20; ++attempt) {
        int l = 0;
        // With 40 leagues the last one is chosen in 1 of 20 draws. Otherwise the league is another
        // one of economy level 1 or 2.
        if (Random(std::max(count / 2, 1)) == 1) l = count;
        else
            l = DrawLeague([&](int x) {
                return x <= count - 1 && g.Leagues[x].Key != g.CurrentLeague.Key && g.Leagues[x].EconomyLevel < 3 &&
                       g.Leagues[x].TeamCount >= 1;
            });
        if (l < 1 || l >= g.Leagues.length() || g.Leagues[l].TeamCount < 1) return false;
        const Tliga& league = g.Leagues[l];
        Ttym& team = g.LeagueTeams[0];
        bool found = false;
        for (int d = 0; d < 20 && !found; ++d) {
            const int t = Random(int(league.TeamCount)) + 1;
            if (t >= league.Teams.length()) continue;
            // Twenty draws look for a loadable club with slot 21 filled. The club has to sit in
            // slot 0, because the availability test below is made on club 0.
            if (TryGetTeam(league.Teams[t].Key.str(), team) && !team.Players[21].Name.empty()) found = true;
        }
        if (!found) {
            g.LeagueTeams[0] = g.BlankTeam;
            return false;
        }
        const Shortage sh = ReserveShortage(team, false);
        std::array<int, 16> places{};
        for (int s = 1; s <= 30; ++s) {
            const Thrac& p = team.Players[s];
            if (p.Name.empty() || p.Position.str() == "B" || !IsPlayerAvailable(0, s) || sh.of(p.Position.str())) continue;
            for (int x = 1; x <= 15; ++x)
                if (places[std::size_t(x)] == 0 || SkillSum(team, places[std::size_t(x)]) > SkillSum(team, s)) {
                    for (int m = 15; m > x; --m) places[std::size_t(m)] = places[std::size_t(m - 1)];
                    places[std::size_t(x)] = s;
                    break;
                }
        }
        int filled = 0;
        for (int x = 1; x <= 15; ++x) filled += places[std::size_t(x)] != 0;
        if (filled == 0) {
            g.LeagueTeams[0] = g.BlankTeam;
            continue;  // tried again from the league
        }
        // With six or more candidates the draw covers places 6..13 of the ascending table, so the
        // five weakest are normally passed over; with fewer it covers places 1..6.
        const int p = filled >= 6 ? DrawFilled<15>(places, 8, 6) : DrawFilled<15>(places, 6, 1);
        if (p == 0) {
            g.LeagueTeams[0] = g.BlankTeam;
            return false;
        }
        const Thrac& q = team.Players[places[std::size_t(p)]];
        const int lv = l == count ? int(team.Level) : int(league.EconomyLevel);
        TMarketOffer& o = g.ForeignMarket[at];
        o.LeagueIndex = l;
        o.ClubIndex = TeamEntryInLeague(league.Key.str(), team.Name.str());
        o.PlayerName = q.Name.str();
        // The offer costs 80 % of the price. It has to be written before slot 0 is blanked, as
        // both q and team refer to that slot.
        o.Price = int(std::trunc(0.8 * PlayerPrice(q.FS, q.TS, lv, 1)));
        g.LeagueTeams[0] = g.BlankTeam;
        return true;
    }
    return false;
}

}  // namespace

// In the rounds named in the data file, takes some offers off the foreign market and adds new
// ones. Places are closed up before each count, since MarketCount stops at a gap.
void ForeignMarketUpkeep() {
    auto& g = Game();
    const int played = g.LeagueRound - 1;
    for (int r : BusinessRounds("data\\5kol.tlv")) {
        if (r != played) continue;
        CloseUpMarket();
        int c = MarketCount();
        int removed = 0;
        if (c > 0) {
            // A single offer goes; from more, between 1 and c - 1 go, so at least one stays. With
            // 10 offers that is 1..9.
            removed = c == 1 ? 1 : Random(c - 1) + 1;
            for (int n = 0; n < removed; ++n)
                for (int tries = 0; tries < kMaxDraws; ++tries) {
                    const int k = Random(c) + 1;
                    if (!g.ForeignMarket[k].PlayerName.empty()) {
                        g.ForeignMarket[k] = g.ForeignMarket[0];
                        break;
                    }
                }
        }
        CloseUpMarket();
        c = MarketCount();
        // With 20 offers left, 1..5 places are tried. A failed NewOffer leaves its place empty,
        // and the last CloseUpMarket removes the gap.
        const int add = Random(25 - c) + 1;
        for (int n = 1; n <= add && c + n <= 25; ++n) NewOffer(c + n);
        CloseUpMarket();
    }
}

// Rows are squad classes, columns money classes. In the result 'k' stands for purchases, 'p' for
// listings and 'v' for exchanges, each followed by the variant letter. A small squad with middling
// money buys "kh" only if it can afford a slightly weaker player.
std::string StrategyFor(int squadClass, int moneyClass, bool buysWeaker) {
    static const char* table[3][3] = {{"vl", "", "kl"}, {"pl", "ph", "klph"}, {"pl", "ph", "vhph"}};
    if (squadClass < 0 || squadClass > 2 || moneyClass < 0 || moneyClass > 2) return "";
    if (squadClass == 0 && moneyClass == 1) return buysWeaker ? "kh" : "";
    return table[squadClass][moneyClass];
}

void ListPlayersForSale(int i, const std::string& variant) {
    if (variant == "pl") ListStrongest(i);
    else if (variant == "ph") ListWeaker(i);
}

void PlanExchange(int i, const std::string& variant) {
    if (variant == "vl") ExchangeOwnBest(i);
    else if (variant == "vh") ExchangeReserve(i);
}

void PlanClubBusiness(int i) {
    bool slotsBlank = false;
    PlanClubBusiness(i, slotsBlank);
}

// slotsBlank carries over from call to call: true says that slot 0 and WorkTeam are already blank,
// which saves blanking them for each club. A caller that uses either slot in between must pass
// false.
void PlanClubBusiness(int i, bool& slotsBlank) {
    auto& g = Game();
    auto& b = Business();
    const bool closing = IsClosingClub(i);
    // Comes before the plan, so the money classes are built on the club's finances after this
    // pass. The user's club gets it too.
    if (b.BusinessPhase == "t") ClubFinancePass(i);
    // The finance pass writes the club in slot i alone, and a round's plan
    // leaves slot 0 blank after each use (it never uses WorkTeam); the
    // closing club's steps borrow both work slots.
    bool wrote = false;
    if (b.BusinessPhase == "o" && closing) {
        ForeignMarketUpkeep();
        wrote = true;
    }
    const int R = SeasonRounds();
    if (g.LeagueRound <= R) {
        // The user's club gets no round plan, but it still runs the steps of a closing club when
        // it is one.
        const bool planned = i != g.UserTeamSlot;
        for (int r : BusinessRounds("data\\obchody.tlv"))
            if (planned && r == g.LeagueRound - 1) {
                RoundPlan(i);
                assert(!slotsBlank || (g.LeagueTeams[0] == g.BlankTeam && g.WorkTeam == g.BlankTeam));
            }
        if (b.BusinessPhase == "o" && closing && Level() <= 2) UnsolicitedBid();
        if (b.BusinessPhase == "o" && closing) WorldTransfers();
        // The closing club's steps borrow the work slots, and wrote is then set, so they are
        // blanked even if the flag said they were blank on entry.
        if (wrote || !slotsBlank) {
            g.LeagueTeams[0] = g.BlankTeam;
            g.WorkTeam = g.BlankTeam;
        }
        slotsBlank = true;
    } else if (wrote) {
        slotsBlank = false;
    }
    // Once the last league round has been played, the foreign market is emptied.
    if (g.LeagueRound - 1 == R)
        for (int k = 1; k <= 25; ++k) g.ForeignMarket[k] = g.ForeignMarket[0];
}

}  // namespace tlv
