/*
 * Completes the current match record from its final score: first a statistics sheet for both
 * sides, then a mark for each player who took part. Goal differences become small classes that
 * index tables of ranges and bonuses, and random draws vary the result. Side 0 of the record is
 * scratch space, and its shot count doubles as the sign that the sheet exists. The steps build on
 * each other: on-target shots are settled before wide shots and saves, and the marks read the
 * finished sheet.
 */
#include "match/matchstats.h"

#include <algorithm>

#include "match/engine/engine.h"
#include "platform/core/random.h"
#include "platform/core/text.h"
#include "world/gamestate.h"

namespace tlv {
namespace {

// A uniform draw from lo..hi inclusive.
int Between(int lo, int hi) { return lo + Random(hi - lo + 1); }
// An event of probability 1/2.
bool Half() { return Random(2) == 1; }

struct Ranges {
    int shotsLo, shotsHi, foulsLo, foulsHi, cornersLo, cornersHi, shareLo, shareHi;
};
// Indexed by StatisticsClass + 3. A side two goals up has class 2, row 5, and draws 8 to 17 shots.
constexpr Ranges kRanges[7] = {
    {2, 5, 5, 14, 0, 2, 30, 50},  {3, 8, 5, 12, 1, 6, 40, 60},   {5, 9, 5, 10, 3, 8, 40, 70},
    {8, 13, 4, 9, 3, 10, 40, 80}, {6, 14, 4, 9, 4, 12, 40, 90},  {8, 17, 3, 8, 5, 14, 35, 95},
    {10, 19, 2, 7, 6, 18, 35, 95},
};
constexpr int kPossessionLo[7] = {26, 32, 39, 46, 51, 58, 66};
// Both bonus tables are indexed by the home side's MarkClass + 3: a home win by one gives index 4,
// so 4 for home players and 3 for away players.
constexpr int kHomeBonus[7] = {1, 2, 2, 3, 4, 4, 5};
constexpr int kAwayBonus[7] = {5, 5, 4, 3, 3, 2, 1};

// Never lowers a value already in the record: 7 recorded against 5 drawn stays 7.
void Raise(UByte& field, int drawn) {
    if (drawn > int(field)) field = drawn;
}

}  // namespace

int StatisticsClass(int d) {
    if (d >= 4) return 3;
    if (d >= 2) return 2;
    if (d == 1) return 1;
    if (d == 0) return 0;
    if (d == -1) return -1;
    if (d >= -3) return -2;
    return -3;
}

// Not symmetric: +2 is class 1, but -2 is class -2.
int MarkClass(int d) {
    if (d >= 5) return 3;
    if (d >= 3) return 2;
    if (d >= 1) return 1;
    if (d == 0) return 0;
    if (d == -1) return -1;
    if (d >= -3) return -2;
    return -3;
}

void GenerateMatchStats() {
    auto& G = Game();
    TMatchRecord& rec = G.CurrentMatch;
    auto& sides = rec.Sides;
    // Every row of kRanges draws at least 2 shots, so one run leaves this above 0. A second run
    // would add the marks to MarkSum again.
    if (sides[0].Shots >= 1) return;

    const int goals[3] = {0, rec.Teams[1].Goals, rec.Teams[2].Goals};

    for (int s = 1; s <= 2; ++s) {
        const Ranges& r = kRanges[StatisticsClass(goals[s] - goals[3 - s]) + 3];
        TMatchSide& scratch = sides[0];
        scratch.Shots = Between(r.shotsLo, r.shotsHi);
        scratch.Fouls = Between(r.foulsLo, r.foulsHi);
        scratch.Corners = Between(r.cornersLo, r.cornersHi);
        const int share = Between(r.shareLo, r.shareHi);
        scratch.ShotsOnTarget = scratch.Shots * share / 100;
        Raise(sides[s].Shots, scratch.Shots);
        Raise(sides[s].Fouls, scratch.Fouls);
        Raise(sides[s].Corners, scratch.Corners);
        Raise(sides[s].ShotsOnTarget, scratch.ShotsOnTarget);
    }

    // Keeps on-target shots above goals: 3 goals from 3 on target become 5.
    for (int s = 1; s <= 2; ++s)
        if (goals[s] >= sides[s].ShotsOnTarget) sides[s].ShotsOnTarget = goals[s] + 2;

    const int homeClass = StatisticsClass(goals[1] - goals[2]);
    const int lo = kPossessionLo[homeClass + 3];
    sides[1].Possession = Between(lo, lo + 9);
    sides[2].Possession = 100 - sides[1].Possession;

    for (int s = 1; s <= 2; ++s) {
        TMatchSide& side = sides[s];
        const TMatchSide& other = sides[3 - s];
        // Raised first so that the wide shots can't turn negative.
        if (side.ShotsOnTarget > side.Shots) side.Shots = int(side.ShotsOnTarget);
        side.ShotsWide = side.Shots - side.ShotsOnTarget;
        const int q = Between(30, 60);
        side.FreeKicks = other.Fouls + other.Fouls * q / 100;
        side.Saves = std::max(0, int(other.ShotsOnTarget) - goals[3 - s]);
    }

    const int k = MarkClass(goals[1] - goals[2]) + 3;
    const std::string& day = G.DayCode.str();
    auto& M = MatchState();
    for (int s = 1; s <= 2; ++s) {
        Ttym& team = MatchClub(s);
        int sum = 0;
        for (int i = 1; i <= 11; ++i) sum += team.Players[i].FS + team.Players[i].TS;
        const int R = sum / 22;
        for (int i = 1; i <= 16; ++i) {
            Thrac& p = team.Players[i];
            TMatchPlayer& row = sides[s].Players[i];
            row.Name = p.Name.str();
            row.Position = p.Position.str();
            if (p.PlayedInMatch == 0) continue;
            int mark = 3;
            const double skill = (p.FS + p.TS) / 2.0;
            const int t = FormToTrend(p.Form);
            // Half() stands first, so both draws happen whatever the skill.
            if (Half() && skill >= R + 1) ++mark;
            if (Half() && skill < R - 2.5) --mark;
            if (t == 2) ++mark;
            else if (t == 1 && Half()) ++mark;
            if (t == -2) --mark;
            else if (t == -1 && Half()) --mark;
            const int against = goals[3 - s];
            if (p.Position == "B" && against == 0 && sides[3 - s].ShotsOnTarget > 4 &&
                (s == 1 ? M.StrengthClass <= 0 : M.StrengthClass >= 0))
                ++mark;
            int g = 0;
            for (int n = 1; n <= 10; ++n)
                if (!p.Name.empty() && rec.Teams[s].Scorers[n].str() == p.Name.str()) ++g;
            // On flat or falling form the first goal earns a point, on rising form the second; a
            // third adds one more for both.
            if (g >= 1 && t <= 0) ++mark;
            if (g >= 2 && t > 0) ++mark;
            if (g >= 3) ++mark;
            mark += s == 1 ? kHomeBonus[k] : kAwayBonus[k];
            if (Random(4) == 0) mark += Random(2) == 0 ? 1 : -1;
            if (p.SentOffInMatch != 0) mark -= 2;
            mark = std::clamp(mark, 3, 10);
            // These caps come after the clamp: a 9 after 20 minutes becomes 8, after 8 minutes 7.
            if (!p.MinutesText.empty()) {
                const int m = StrToInt(p.MinutesText.str());
                if (m < 30 && mark > 8) mark = 8;
                if (m < 10 && mark > 7) mark = 7;
            }
            row.Mark = mark;
            if (day == "l" || day == "m") p.MarkSum = int(p.MarkSum) + mark;
        }
    }
}

}  // namespace tlv
