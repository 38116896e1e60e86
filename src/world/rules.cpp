/*
 * Turns a player's skills, age and league level into a price, a wage and planned skill changes,
 * and a team figure s into starting money and ticket prices. SetUpPlayerForLeague stores the price
 * level first, then draws value, contract, wage and form from it. Prices go through a table kept
 * for the whole run, and level-3 wages are derived from those prices. Wages, forms and skill plans
 * use Random, so the order of calls decides which numbers each one gets. Formula results become
 * integers through IntOf or RoundToInt, which raise RangeError instead of overflowing.
 */
#include "world/rules.h"

#include <array>
#include <cmath>
#include <limits>

#include "platform/core/errors.h"
#include "platform/core/random.h"
#include "world/gamestate.h"

namespace tlv {

namespace {
// Cuts toward zero, so 2.9 gives 2 and -2.9 gives -2; RoundToInt goes to the nearest integer
// instead. The formulas mix both, and swapping them shifts amounts.
int IntOf(double x) {
    double t = std::trunc(x);
    if (t < double(std::numeric_limits<int32_t>::min()) || t > double(std::numeric_limits<int32_t>::max()))
        throw RangeError("amount " + std::to_string(x) + " does not fit an Integer");
    return int(t);
}

// A player too weak for his level is rated by the formula of the next level down, one step at
// most: at level 1 an average of 28 is under the floor of 30 and gives 2.
int EffectiveLevel(double a, int level) {
    if (level < 3 && a < LevelSkillFloor(level)) return level + 1;
    return level;
}

// The price formulas without the floor of a level-1 player.
int RawPrice(int fs, int ts, int level) {
    const double a = (fs + ts) / 2.0;
    const int e = EffectiveLevel(a, level);
    double p = 0;
    switch (e) {
        case 1: p = IntOf((std::pow(a - 30, 5) * 562 + 10000000) / 55); break;
        case 2: p = IntOf((std::pow(a - 26, 3) * 7290 + 500000) / 55); break;
        case 3:
            p = IntOf((std::pow(a - 15, 6) * 0.078 + 100000) / 55);
            // The average moves in steps of 0.5, so 27 and 27.5 get 3000, exactly 28 gets 2000,
            // and 28.5 upwards gets nothing.
            if (a < 27) p += 4000;
            else if (a < 28) p += 3000;
            else if (a == 28) p += 2000;
            break;
        default: p = 0;
    }
    // The weaker level's formula was used, so its result is scaled back up towards the player's
    // real level.
    if (e != level) {
        if (level == 2) p *= 2;
        else if (level == 1) p *= 13;
    }
    return RoundTo3Digits(RoundToInt(p * 1.15));
}
}  // namespace

int LevelSkillFloor(int level) {
    switch (level) {
        case 1: return 30;
        case 2: return 25;
        case 3: return 15;
        default: return 10;
    }
}

namespace {
int UncachedPlayerPrice(int fs, int ts, int level) {
    const int p = RawPrice(fs, ts, level);
    // A negative value would mean "lent out": a level-1 player whose skill
    // average falls below about 22 is priced at least as a level-3 player.
    if (level == 1) {
        // With skills 20 and 20 the level-2 cubic used for him is negative, since (20 - 26)^3 *
        // 7290 outweighs the 500000. The level-3 formula gives 1840 + 4000 = 5840, times 1.15 =
        // 6716, cut to 6710, and that is returned.
        const int floor = RawPrice(fs, ts, 3);
        if (p < floor) return floor;
    }
    return p;
}
}  // namespace

int PlayerPrice(int fs, int ts, int level, int /*flag*/) {
    // A pure function of the skills and the level, asked for every player
    // every day: the usual skills and levels are computed once per run.
    static constexpr int kUnknown = std::numeric_limits<int>::min();
    static std::array<int, 3 * 128 * 128> known = [] {
        std::array<int, 3 * 128 * 128> a;
        a.fill(kUnknown);
        return a;
    }();
    if (fs < 0 || fs > 127 || ts < 0 || ts > 127 || level < 1 || level > 3) return UncachedPlayerPrice(fs, ts, level);
    // Each skill takes 128 places, so no two combinations share an entry: level 2 with skills 30
    // and 32 is (1 * 128 + 30) * 128 + 32 = 20256. If the calculation raises, the entry stays
    // unknown and the next call tries again.
    int& slot = known[std::size_t(((level - 1) * 128 + fs) * 128 + ts)];
    if (slot == kUnknown) slot = UncachedPlayerPrice(fs, ts, level);
    return slot;
}

int PlayerWage(int fs, int ts, int level, int flag) {
    const double a = (fs + ts) / 2.0;
    const int e = EffectiveLevel(a, level);
    int w = 0;
    switch (e) {
        case 1:
            // With flag 1 the fixed 670000 becomes 570000 plus a draw of up to 200000, so wages
            // spread around the value the other branch gives. Level 2 does the same around 400000.
            if (flag == 1) w = IntOf((Random(200001) + std::pow(a - 30, 3) * 1580 + 570000) / 55 * 0.83);
            else w = IntOf((std::pow(a - 30, 3) * 1580 + 670000) / 55 * 0.83);
            break;
        case 2:
            if (flag == 1) w = IntOf(((a - 26) * (a - 26) * 40000 + 350000 + Random(100001)) / 12 / 55 * 0.7);
            else w = IntOf(((a - 26) * (a - 26) * 40000 + 400000) / 12 / 55 * 0.7);
            break;
        case 3: w = PlayerPrice(fs, ts, 3, flag) / 50; break;
        default: w = 0;
    }
    // Skills 24 and 24 at level 2 use the level-3 price 7550: 7550 / 50 = 151, times 9 = 1359.
    if (e != level) {
        if (level == 2) w *= 9;
        else if (level == 1) w *= 7;
    }
    return w;
}

// Cuts the digits after the third instead of rounding them: 12345 has five digits, d is 100, and
// the result is 12300.
int RoundTo3Digits(int x) {
    if (x == 0) return 0;
    const int n = int(std::to_string(x).size());
    const int d = RoundToInt(std::pow(10.0, n - 3));
    if (d <= 1) return x;  // fewer than three digits: nothing to cut
    return (x / d) * d;
}

// Depends on the league currently played, not on a league passed in, so the same amount can give
// different results after a change of league.
int LeagueMoneyScale(int amount) {
    if (Game().CurrentLeague.EconomyLevel == 1) return IntOf(amount * 8.3);
    return amount;
}

int RoundToInt(double x) {
    const double r = std::nearbyint(x);  // halves to even, as the processor rounds
    // Written as a negated range test so that NaN, which fails both comparisons, raises as well.
    if (!(r >= double(std::numeric_limits<int32_t>::min()) && r <= double(std::numeric_limits<int32_t>::max())))
        throw RangeError("value " + std::to_string(x) + " does not fit an Integer");
    return int(r);
}

int TeamValueFromSkill(int s) {
    const int v = RoundToInt(std::pow(double(s), 5) / 10000.0);
    // The minimum applies up to s = 20, where the formula gives 320; s = 21 gives 408.
    return v < 400 ? 400 : v;
}

namespace {
struct Chances {
    int p3, p2, p1;
};

// The chances are percentages stacked in one roll. With {20, 40, 30}, 1..20 gives 3, 21..60 gives
// 2, 61..90 gives 1 and 91..100 gives 0.
int DrawCount(const Chances& c) {
    const int r = Random(100) + 1;
    if (r <= c.p3) return 3;
    if (r <= c.p3 + c.p2) return 2;
    if (r <= c.p3 + c.p2 + c.p1) return 1;
    return 0;
}
}  // namespace

std::pair<int, int> SkillGainCount(const Thrac& p) {
    const int age = p.Age;
    Chances c{0, 0, 0};
    if (age <= 19) c = {20, 40, 30};
    else if (age <= 24) c = {5, 30, 35};
    else if (age <= 28) c = {2, 15, 40};
    else if (age <= 30) c = {1, 4, 25};
    else if (p.Position == "B" && age <= 32) c = {0, 0, 40};
    const int n = DrawCount(c);
    const int threshold = age <= 20 ? 60 : age <= 24 ? 40 : 50;
    int fs = 0, ts = 0;
    for (int i = 0; i < n; ++i) {
        const bool toFs = Random(100) + 1 <= threshold;
        int& g = toFs ? fs : ts;
        const int skill = toFs ? int(p.FS) : int(p.TS);
        // Points already won in this call count against the limit of 50. With more than 3 points
        // of room the gain is certain; room of 3, 2 or 1 succeeds in 78, 52 or 26 percent of
        // rolls, and no room never does. A failed roll loses the point; it does not pass to the
        // other skill.
        const int room = 50 - skill - g;
        if (room > 3) {
            ++g;
        } else {
            const int q = Random(100) + 1;
            if (q <= room * 26) ++g;
        }
    }
    // For a skill already above 50 the difference is negative; max keeps the count at 0 so that a
    // gain never turns into a loss.
    if (int(p.FS) + fs > 50) fs = std::max(0, 50 - int(p.FS));
    if (int(p.TS) + ts > 50) ts = std::max(0, 50 - int(p.TS));
    return {fs, ts};
}

std::pair<int, int> SkillLossCount(const Thrac& p) {
    const int age = p.Age;
    Chances c{0, 0, 0};
    if (p.Position == "B") {
        if (age >= 36) c = {5, 15, 40};
        else if (age >= 33) c = {0, 5, 25};
    } else {
        if (age >= 34) c = {5, 25, 50};
        else if (age >= 31) c = {2, 15, 45};
        else if (age >= 28) c = {0, 5, 20};
    }
    const int n = DrawCount(c);
    // The older the player, the larger the share of lost points that falls on FS.
    const int threshold = age <= 31 ? 55 : age <= 34 ? 65 : 75;
    int fs = 0, ts = 0;
    for (int i = 0; i < n; ++i) {
        if (Random(100) + 1 <= threshold) ++fs;
        else ++ts;
    }
    return {fs, ts};
}

void PlanSkillChanges(Thrac& p, int days) {
    // Both lists are emptied first because fill writes only as many entries as were drawn; old
    // changes would otherwise stay behind them.
    for (int i = 1; i <= 3; ++i) {
        p.SkillGains[i] = TSkillChange{};
        p.SkillLosses[i] = TSkillChange{};
    }
    // FS changes come first: counts (1, 2) give "fs", "ts", "ts". Each gets its own matchday from
    // 1 to days, so two may share one. Matchday is a signed byte, so days must not exceed 127.
    auto fill = [days](TSkillChanges& list, std::pair<int, int> counts) {
        const int total = std::min(3, counts.first + counts.second);
        for (int i = 1; i <= total; ++i) {
            list[i].Skill = i <= counts.first ? "fs" : "ts";
            list[i].Matchday = Random(days) + 1;
        }
    };
    fill(p.SkillGains, SkillGainCount(p));
    fill(p.SkillLosses, SkillLossCount(p));
}

void SetUpPlayerForLeague(Thrac& p, int slot, int level) {
    // Must be set before the price and the wage, which both read it.
    p.PriceLevel = level;
    p.Value = PlayerPrice(p.FS, p.TS, p.PriceLevel, 1);
    p.ContractYears = 2 + Random(3);
    p.Wage = PlayerWage(p.FS, p.TS, p.PriceLevel, 1);
    p.Form = RandomStartForm(slot, p.Form);
}

// Starters begin with form 4..16, the other squad slots with 3..15; a slot outside 1..30 keeps the
// form passed in.
int RandomStartForm(int slot, int defaultForm) {
    if (slot >= 1 && slot <= 11) return Random(13) + 4;
    if (slot >= 12 && slot <= 30) return Random(13) + 3;
    return defaultForm;
}

std::string TrendGlyph(int trend) {
    int code = 0;
    switch (trend) {
        case 2: code = 0xE9; break;
        case 1: code = 0xEC; break;
        case 0: code = 0xE8; break;
        case -1: code = 0xEE; break;
        case -2: code = 0xEA; break;
        default: return {};
    }
    // U+00xx in UTF-8: two bytes.
    std::string s;
    // The first byte carries the upper bits and the second the lower six: 0xE9 becomes 0xC3 0xA9.
    s += char(0xC0 | (code >> 6));
    s += char(0x80 | (code & 0x3F));
    return s;
}

int TrendColor(int trend) {
    switch (trend) {
        case 2: return 0x00FFFF;
        case 1: return 0xFFFFFF;
        case 0: return 0xC0C0C0;
        case -1: return 0x333333;
        case -2: return 0x222222;
        default: return 0xC0C0C0;
    }
}

namespace {

double BudgetRatio(const Tliga& league) {
    // A zero in either field counts as no adjustment, which avoids a division by zero and a budget
    // of nothing.
    return league.BudgetRatioDen == 0 || league.BudgetRatioNum == 0
               ? 1.0
               : double(int(league.BudgetRatioNum)) / double(int(league.BudgetRatioDen));
}

}  // namespace

void SetTicketPrices(Ttym& out, const Tliga& league, int s) {
    // Starts from the club's present price, so an unknown economy level changes only the Europa
    // League price, set to half of it below.
    int c = out.TicketPriceChampionsLeague;
    switch (int(league.EconomyLevel)) {
        case 1: {
            // Below 35 the square would rise again, so the price stays at 960, the formula's own
            // value at 35. For s = 40 it is 710 * 80 / 55 = 1032.
            int t = s < 35 ? 960 : IntOf(((s - 35) * (s - 35) * 2 + 660) * 80.0) / 55;
            c = IntOf(std::sqrt(double(t)) * 66 * 1.3);
            int cup = t;
            // A league with one above it charges a third. c was taken from the full t, so it is
            // reduced separately: for s = 40, 1032 becomes 344 and 2756 becomes 1102.
            if (!league.UpperLeague.empty()) {
                t /= 3;
                cup /= 3;
                c = RoundToInt(c / 2.5);
            }
            out.TicketPriceLeague = t;
            out.TicketPriceCup = cup;
            out.TicketPriceChampionsLeague = c;
            break;
        }
        case 2: {
            const int t = s < 30 ? 54 : IntOf(((s - 30) * (s - 30) * 0.4 + 30) * 100) / 55;
            c = IntOf(std::sqrt(double(t)) * 66);
            out.TicketPriceLeague = t;
            out.TicketPriceCup = t;
            out.TicketPriceChampionsLeague = c;
            break;
        }
        case 3: {
            const int t = IntOf(s / 165.0 * 200);
            c = IntOf(std::sqrt(double(t)) * 66);
            out.TicketPriceLeague = t;
            out.TicketPriceCup = t;
            out.TicketPriceChampionsLeague = c;
            break;
        }
        default: break;
    }
    out.TicketPriceEuropaLeague = c / 2;
}

Ttym InitTeamEconomy(const Ttym& club, const Tliga& league, int s) {
    Ttym out = club;
    const double ratio = BudgetRatio(league);
    switch (int(league.EconomyLevel)) {
        case 1: {
            // Widened before multiplying, because s to the fourth power leaves 32 bits from s =
            // 216.
            const int64_t s4 = int64_t(s) * s * s * s;
            out.Money = IntOf(8.0 * double(s4) * 0.8 * ratio);
            break;
        }
        // Reaches zero at s = 20 and is negative below it. The product is rounded before the
        // division by 55, so it must itself fit 32 bits.
        case 2: out.Money = RoundToInt((3000000.0 * s - 60000000.0) * ratio) / 55; break;
        case 3: out.Money = RoundToInt(12000.0 * s * s * ratio) / 55; break;
        default: break;
    }
    SetTicketPrices(out, league, s);
    return out;
}

int CountOwnPlayers(const Ttym& club) {
    int n = 0;
    for (int s = 1; s <= kSquadSlots; ++s) {
        const Thrac& p = club.Players[s];
        // A value of 51 or more leaves out youths on trial (1..50) and players lent out
        // (negative); remaining loan matches mark a player borrowed from another club.
        if (!p.Name.empty() && p.Value >= 51 && p.LoanMatchesLeft == 0) ++n;
    }
    return n;
}

bool TeamShortOfPlayers(const Ttym& club) { return CountOwnPlayers(club) < 17; }

void ChooseOtherClubCaptain(Ttym& team) {
    int best = 0;
    for (int j = 1; j <= 11; ++j) {
        const Thrac& p = team.Players[j];
        const int score = p.FS + p.TS + p.Age / 2;
        // Strictly greater, so on equal scores the lower slot wins. If no starter scores above 0,
        // the previous captain stays.
        if (score > best) {
            best = score;
            team.Captain = p.Name;
        }
    }
}

}  // namespace tlv
