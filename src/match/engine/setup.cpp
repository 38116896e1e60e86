// Match set-up: prices and play styles of the clubs, team strengths, the
// schedule of attacks and special fouls, the strength class and the
// formation grids with the set-piece takers.
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "match/engine/engine.h"
#include "platform/core/random.h"
#include "world/gamestate.h"
#include "world/lookup.h"
#include "world/names_format.h"
#include "world/rules.h"

namespace tlv {
namespace {

using match::Team;
using match::Inc;

// How many of the attack entries 1..35 of both sides hold each minute while
// the schedule is drawn (an entry not drawn yet holds 0), so that a drawn
// minute is checked against the others without walking them.
class ScheduledMinutes {
public:
    // All entries empty.
    ScheduledMinutes() { count_[0] = 2 * 35; }
    void set(int from, int to) {
        count_[from] -= 1;
        count_[to] += 1;
    }
    // Some entry other than the one that holds `own` lies within `gap` of m.
    bool near(int m, int gap, int own) const {
        int n = 0;
        for (int v = m - gap; v <= m + gap; ++v) n += count_[v];
        if (std::abs(own - m) <= gap) n -= 1;
        return n > 0;
    }
    // Some entry holds m.
    bool holds(int m) const { return count_[m] > 0; }

private:
    // Minutes 1..90 are drawn, looked at two either side.
    RArray<int, -2, 92> count_{};
};

// The characters of a UTF-8 text, each as its own text.
std::vector<std::string> Characters(const std::string& text) {
    std::vector<std::string> out;
    for (std::size_t i = 0; i < text.size();) {
        std::size_t n = 1;
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (c >= 0xF0) n = 4;
        else if (c >= 0xE0) n = 3;
        else if (c >= 0xC0) n = 2;
        n = std::min(n, text.size() - i);
        out.push_back(text.substr(i, n));
        i += n;
    }
    return out;
}

// A drawn minute that does not fit is drawn again; after this many draws
// the first minute that fits is taken (or none), so that the schedule can
// never hang on a club of impossible strength.
constexpr int kMaxDraws = 1000;

void PriceTeam(int side) {
    auto& S = Game();
    Ttym& team = Team(side);
    if (team.Players[1].Value != 0) return;

    int level;
    int L = LeagueOfTeamKey(team.Key.str());
    if (L == S.LeagueCount) {
        level = team.Level;
    } else if (L > 0) {
        level = S.Leagues[L].EconomyLevel;
    } else {
        int sum = 0;
        for (int i = 1; i <= 11; ++i) sum += team.Players[i].FS + team.Players[i].TS;
        level = sum / 22 >= 42 ? 1 : 2;
    }

    const bool national = match::Record().Teams[side].LeagueKey == "repre";
    const std::string& day = match::Day();
    for (int i = 1; i <= 30; ++i) {
        Thrac& p = team.Players[i];
        if (p.Name.empty()) continue;
        if (team.ShortName.empty() && day != "r" && day != "m") {
            // Built from the end of the name: stop at a blank once more
            // than three characters are collected.
            const std::vector<std::string> chars = Characters(p.Name.str());
            std::string shortName;
            int collected = 0;
            for (int c = int(chars.size()) - 1; c >= 0; --c) {
                if (chars[c] == " " && collected > 3) break;
                shortName.insert(0, chars[c]);
                ++collected;
            }
            team.ShortName = shortName;
        }
        if (!national && Random(2) == 0) {
            const bool fs = Random(2) == 0;
            const int delta = Random(2) == 0 ? 1 : -1;
            if (fs) p.FS = p.FS + delta;
            else p.TS = p.TS + delta;
        }
    }
    if (team.ShortName.empty()) team.ShortName = team.Name.str();
    for (int i = 1; i <= 30; ++i) {
        Thrac& p = team.Players[i];
        if (!p.Name.empty()) p.Value = PlayerPrice(p.FS, p.TS, level, 1);
    }
}

int ClassOf(int d, bool home) {
    if (home) {
        if (d <= -7) return -3;
        if (d <= -4) return -2;
        if (d <= -1) return -1;
        if (d <= 2) return 0;
    } else {
        if (d <= -10) return -3;
        if (d <= -6) return -2;
        if (d <= -3) return -1;
        if (d <= 2) return 0;
    }
    if (d <= 5) return 1;
    if (d <= 9) return 2;
    return 3;
}

// Columns of a line of n players (1..5), by running number.
constexpr int kLineColumns[6][6] = {
    {0, 0, 0, 0, 0, 0}, {0, 4, 0, 0, 0, 0}, {0, 3, 5, 0, 0, 0},
    {0, 3, 4, 5, 0, 0}, {0, 1, 3, 5, 7, 0}, {0, 1, 3, 4, 5, 7},
};

bool Eligible(const Thrac& p) { return p.Injury == 0 && p.SentOffInMatch == 0; }

// The best of slots 1..11 of each line, "O" 1, "Z" 2 and "U" 3, by
// TS + FS / 10 (the first of equals), in one pass; 0 for a line nobody
// eligible plays.
struct LineBests {
    int slot[4] = {0, 0, 0, 0};
};
LineBests BestOfLines(const Ttym& team) {
    LineBests best;
    double bestScore[4] = {0, 0, 0, 0};
    for (int i = 1; i <= 11; ++i) {
        const Thrac& p = team.Players[i];
        if (!Eligible(p)) continue;
        const int l = match::HasPosition(p, 'O') ? 1 : match::HasPosition(p, 'Z') ? 2 : match::HasPosition(p, 'U') ? 3 : 0;
        if (l == 0) continue;
        const double score = p.TS + p.FS / 10.0;
        if (best.slot[l] == 0 || score > bestScore[l]) {
            best.slot[l] = i;
            bestScore[l] = score;
        }
    }
    return best;
}

}  // namespace

void InitMatch() {
    auto& M = MatchState();
    TMatchRecord& rec = match::Record();

    PriceTeam(1);
    PriceTeam(2);

    for (int s = 1; s <= 2; ++s)
        if (!match::IsUserTeam(Team(s))) {
            static const char* kStyles[4] = {"n", "p", "l", "b"};
            Team(s).PlayStyle = kStyles[Random(4)];
        }

    for (int s = 1; s <= 2; ++s)
        for (int k = 1; k <= 5; ++k) M.Substitutions[s][k] = M.Substitutions[0][0];

    rec.Sides[1].Fouls = 0;
    rec.Sides[2].Fouls = 0;
    M.MatchMinute = 0;
    M.KickOffSide = 0;
    M.SecondKickOffSide = 0;
    M.StrengthClass = 0;
    M.FreeKickPending = M.FreeKickTaken = M.GoalScored = M.MatchOver = false;
    for (int s = 1; s <= 2; ++s) {
        M.ShootoutGoals[s] = 0;
        M.SideSentOff[s] = false;
        M.SideInjured[s] = false;
        M.SubstitutionsMade[s] = 0;
    }
    M.KickOffOrderSaved = false;
    M.PenaltiesAwarded = 0;
    M.ShootoutPlayed = false;

    for (int s = 1; s <= 2; ++s) {
        for (int k = 1; k <= 35; ++k) M.AttackMinutes[s][k] = 0;
        for (int k = 1; k <= 3; ++k) M.SpecialFoulMinutes[s][k] = 0;
        M.TeamStrength[s] = 0;
        M.AttackCount[s] = 0;
    }

    for (int s = 1; s <= 2; ++s) {
        int sum = 0;
        for (int i = 1; i <= 11; ++i) {
            const Thrac& p = Team(s).Players[i];
            sum += p.FS + p.TS + 2 * FormToTrend(p.Form);
        }
        M.TeamStrength[s] = sum / 22;
    }
    for (int s = 1; s <= 2; ++s)
        M.AttackCount[s] = (M.TeamStrength[s] + 2 - M.TeamStrength[3 - s] + 30) / 4;
    M.AttackCount[1] -= 2;
    M.AttackCount[2] -= M.HomeAdvantage ? 3 : 2;
    if (M.HomeAdvantage && M.AttackCount[1] > M.AttackCount[2]) M.AttackCount[1] += 1;

    // Attack minutes: any two attacks of the match at least 3 minutes apart,
    // none in minutes 1 and 2 (the empty entries count as minute 0).
    ScheduledMinutes scheduled;
    for (int s = 1; s <= 2; ++s) {
        const int count = std::min(M.AttackCount[s], 35);
        for (int k = 1; k <= count; ++k) {
            const int own = M.AttackMinutes[s][k];
            int m = 0;
            bool fits = false;
            for (int draw = 0; draw < kMaxDraws && !fits; ++draw) {
                m = Random(89) + 1;
                fits = !scheduled.near(m, 2, own);
            }
            if (!fits) {
                m = 0;
                for (int c = 3; c <= 89 && m == 0; ++c)
                    if (!scheduled.near(c, 2, own)) m = c;
            }
            M.AttackMinutes[s][k] = m;
            scheduled.set(own, m);
        }
    }

    // Special fouls, never in a minute of an attack.
    for (int s = 1; s <= 2; ++s) {
        const int n = Random(3);
        for (int k = 1; k <= n; ++k) {
            int m = 0;
            bool fits = false;
            for (int draw = 0; draw < kMaxDraws && !fits; ++draw) {
                m = Random(90) + 1;
                fits = !scheduled.holds(m);
            }
            if (!fits) {
                m = 0;
                for (int c = 1; c <= 90 && m == 0; ++c)
                    if (!scheduled.holds(c)) m = c;
            }
            M.SpecialFoulMinutes[s][k] = m;
        }
    }

    for (int a = 0; a <= 3; ++a)
        for (int b = 0; b <= 3; ++b) M.Zones[a][b] = TZone{};
    static const int kFrom[4] = {0, 0, 3, 5}, kTo[4] = {0, 3, 5, 8};
    static const int kRowFrom[4] = {0, 0, 2, 4}, kRowTo[4] = {0, 2, 4, 6};
    for (int a = 1; a <= 3; ++a)
        for (int b = 1; b <= 3; ++b) {
            TZone& z = M.Zones[a][b];
            z.ColumnFrom = uint8_t(kFrom[a]);
            z.ColumnTo = uint8_t(kTo[a]);
            z.RowFrom = uint8_t(kRowFrom[b]);
            z.RowTo = uint8_t(kRowTo[b]);
        }

    for (int s = 1; s <= 2; ++s)
        for (int i = 1; i <= 30; ++i) {
            Team(s).Players[i].BookedInMatch = 0;
            Team(s).Players[i].SentOffInMatch = 0;
            // Minutes of this match only: an earlier match's substitution
            // must not shorten a player's game or his mark.
            if (!Team(s).Players[i].MinutesText.empty()) Team(s).Players[i].MinutesText.clear();
        }

    BuildFormationGrid();
    M.PitchGrid = M.LineupGrid;
    ChooseSetPieceTakers();

    M.StrengthClass = ClassOf(M.AttackCount[1] - M.AttackCount[2], M.HomeAdvantage != 0);

    static const int kHomeWith[7] = {20, 30, 40, 50, 70, 80, 90};
    static const int kHomeWithout[7] = {20, 30, 40, 50, 60, 70, 80};
    const int home = (M.HomeAdvantage ? kHomeWith : kHomeWithout)[M.StrengthClass + 3];
    if (!match::IsUserTeam(Team(1))) Team(1).Attacking = home;
    if (!match::IsUserTeam(Team(2))) Team(2).Attacking = 100 - home;
}

namespace {
// The line of a player as the grid places him: 1 "O", 2 "Z", 3 "U", 0 off
// the grid (unavailable, or another letter).
int GridLine(const Thrac& p) {
    if (!match::Available(p)) return 0;
    const std::string& letter = p.Position.str();
    if (letter.size() != 1) return 0;
    switch (letter[0]) {
        case 'O': return 1;
        case 'Z': return 2;
        case 'U': return 3;
        default: return 0;
    }
}

// What the last grid was built from, and the grid it gave: the grid is
// rebuilt only when a line-up has changed or the grid was written since.
struct BuiltGrid {
    bool valid = false;
    RArray<uint32_t, 0, 2> lines{};
    TFormationGrid grid{};
};
BuiltGrid& LastGrid() {
    static BuiltGrid b;
    return b;
}
}  // namespace

void BuildFormationGrid() {
    auto& M = MatchState();
    RArray<uint32_t, 0, 2> lines{};
    for (int s = 1; s <= 2; ++s) {
        const Ttym& team = Team(s);
        uint32_t key = 0;
        for (int i = 2; i <= 11; ++i) key = key << 2 | uint32_t(GridLine(team.Players[i]));
        lines[s] = key;
    }
    BuiltGrid& last = LastGrid();
    static_assert(sizeof(TFormationGrid) == 3 * 9 * 7, "the grid is one block of cells");
    if (last.valid && last.lines == lines && std::memcmp(&last.grid, &M.LineupGrid, sizeof(TFormationGrid)) == 0)
        return;

    static constexpr int kRows[4] = {0, 5, 3, 1};
    for (int s = 1; s <= 2; ++s) {
        for (int c = 0; c <= 8; ++c)
            for (int r = 0; r <= 6; ++r) M.LineupGrid[s][c][r] = 0;
        const Ttym& team = Team(s);
        int count[4] = {0, 0, 0, 0};
        int line[12] = {};
        for (int i = 2; i <= 11; ++i) ++count[line[i] = GridLine(team.Players[i])];
        int placed[4] = {0, 0, 0, 0};
        for (int i = 2; i <= 11; ++i) {
            const int l = line[i];
            if (l == 0) continue;
            const int n = count[l], r = ++placed[l];
            if (n > 5) continue;  // a line of more than five places nobody
            M.LineupGrid[s][kLineColumns[n][r]][kRows[l]] = uint8_t(i);
        }
    }
    last.valid = true;
    last.lines = lines;
    last.grid = M.LineupGrid;
}

void ChooseSetPieceTakers() {
    for (int s = 1; s <= 2; ++s) {
        Ttym& team = Team(s);
        if (match::IsUserSetPieceTeam(team) && team.SetPieceTakers[1] != 0) continue;
        const LineBests best = BestOfLines(team);
        team.SetPieceTakers[1] = best.slot[1];
        team.SetPieceTakers[2] = best.slot[2];
        team.SetPieceTakers[3] = best.slot[3];
    }
}

}  // namespace tlv
