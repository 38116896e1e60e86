// The match engine's rules, each set up in a small position and played from
// chosen seeds: the score gate and goal cap of every strength class, the home
// shortcut and the cap of ten goals, the corner, the cards of a foul, the
// penalty area and the free kick, the special fouls, the computer's
// substitutions and the extra-time schedule.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "match/engine/matchview.h"
#include "match/engine/skills.h"
#include "match_fixture.h"
#include "platform/core/random.h"

namespace tlv {
namespace {

using testing::Club;
using testing::PrepareMatch;

// Two computer clubs of one shape at minute 33 of a silent match, kicked off
// and on their grids.
void KickedOff(int homeAdvantage, const std::string& day = "l", const std::string& shape = "4-4-2") {
    PrepareMatch(Club("a", shape, 30), Club("b", shape, 30), day, homeAdvantage);
    auto& M = MatchState();
    M.QuickSimRunning = true;
    InitMatch();
    M.HomeAdvantage = homeAdvantage;
    M.MatchMinute = 33;
    BuildFormationGrid();
    M.PitchGrid = M.LineupGrid;
}

// What a rule played from a position changes, kept to play the same position
// again from another seed (a fresh set-up for every seed costs far more).
struct Snapshot {
    Ttym home, away;
    TMatchRecord record;
    TMatchState state;
    Snapshot() : home(Game().MatchBuffer[1]), away(Game().MatchBuffer[2]), record(Game().CurrentMatch), state(MatchState()) {}
    void restore() const {
        Game().MatchBuffer[1] = home;
        Game().MatchBuffer[2] = away;
        Game().CurrentMatch = record;
        MatchState() = state;
    }
};

// The first seed from `from` on at which `draws` (a run of the game's draws
// as a rule makes them) comes out true; the seed is left set.
uint32_t SeedWhere(const std::function<bool()>& draws, uint32_t from = 1) {
    for (uint32_t s = from; s < from + 2000000; ++s) {
        GameRandom::setSeed(s);
        if (draws()) {
            GameRandom::setSeed(s);
            return s;
        }
    }
    ADD_FAILURE() << "no seed gives the draws";
    return 0;
}

// The cell of the side's layer where `slot` stands.
std::pair<int, int> CellOf(int side, int slot) {
    const auto& grid = MatchState().PitchGrid;
    for (int c = 0; c <= 8; ++c)
        for (int r = 0; r <= 6; ++r)
            if (grid[side][c][r] == slot) return {c, r};
    ADD_FAILURE() << "slot " << slot << " is not on the grid";
    return {0, 0};
}

// The first player of a row of the side's layer (columns 1..7).
int FirstInRow(int side, int row) {
    for (int c = 1; c <= 7; ++c)
        if (int slot = MatchState().PitchGrid[side][c][row]) return slot;
    return 0;
}

void PutBall(int side, int slot) {
    const auto [c, r] = CellOf(side, slot);
    MatchState().BallColumn = c;
    MatchState().BallRow = r;
}

// The score gate and goal cap as the rules give them, by strength class
// -3..+3 of the home side; kOpen is a blank cell (no gate for that class).
constexpr int kOpen = 99;
constexpr int kHomeMarginWith[7] = {-3, -1, 0, 1, 2, 4, kOpen};
constexpr int kAwayMarginWith[7] = {kOpen, 2, 1, 0, -1, -2, -4};
constexpr int kHomeMarginWithout[7] = {kOpen, -3, -2, 1, 2, 3, kOpen};
// The away side without home advantage: the home side's row mirrored.
constexpr int kAwayMarginWithout[7] = {kOpen, 3, 2, 1, -2, -3, kOpen};
constexpr int kHomeCap[7] = {kOpen, 1, 2, 2, 4, 5, kOpen};
constexpr int kAwayCapWith[7] = {kOpen, 3, 3, 1, 1, 1, kOpen};
constexpr int kAwayCapWithout[7] = {kOpen, 5, 4, 2, 2, 1, kOpen};

bool GateByTable(int side, int cls, bool homeAdvantage, int h, int a) {
    const int i = cls + 3;
    const int own = side == 1 ? h : a, other = side == 1 ? a : h;
    const int margin = side == 1 ? (homeAdvantage ? kHomeMarginWith : kHomeMarginWithout)[i]
                                 : (homeAdvantage ? kAwayMarginWith : kAwayMarginWithout)[i];
    const int cap = side == 1 ? kHomeCap[i] : (homeAdvantage ? kAwayCapWith : kAwayCapWithout)[i];
    if (margin != kOpen && own > other + margin) return false;
    if (cap != kOpen && own > cap) return false;
    return true;
}

TEST(EngineRules, ScoreGateAndGoalCapOfEveryClassSideAndHomeAdvantage) {
    KickedOff(1);
    auto& M = MatchState();
    auto& teams = Game().CurrentMatch.Teams;
    int closed = 0;
    for (int ha = 0; ha <= 1; ++ha)
        for (int cls = -3; cls <= 3; ++cls)
            for (int side = 1; side <= 2; ++side)
                for (int h = 0; h <= 7; ++h)
                    for (int a = 0; a <= 7; ++a) {
                        M.HomeAdvantage = ha;
                        M.StrengthClass = cls;
                        teams[1].Goals = h;
                        teams[2].Goals = a;
                        const bool expected = GateByTable(side, cls, ha != 0, h, a);
                        EXPECT_EQ(match::ShotGateOpen(side), expected)
                            << "class " << cls << " home advantage " << ha << " side " << side << " at " << h << ":" << a;
                        closed += !expected;
                    }
    EXPECT_GT(closed, 0);
    // The worked cases: at class -3 with home advantage the home side passes
    // only while it trails by three; at +3 neither gate holds the home side.
    M.HomeAdvantage = 1;
    M.StrengthClass = -3;
    teams[1].Goals = 0, teams[2].Goals = 2;
    EXPECT_FALSE(match::ShotGateOpen(1));
    teams[2].Goals = 3;
    EXPECT_TRUE(match::ShotGateOpen(1));
    M.StrengthClass = 3;
    teams[1].Goals = 9, teams[2].Goals = 0;
    EXPECT_TRUE(match::ShotGateOpen(1));
}

// A shot on target from the first forward of the shooting side, with the
// draws after it chosen: Random(5) (the home shortcut), Random(2) (the gate
// reopened) and, where the rules ask for it, the shot duel.
TEST(EngineRules, HomeShortcutReopenedGateAndTheCapOfTenGoals) {
    struct Case {
        int side, home, away;
        int shortcutDraw, reopenDraw;
        int duel;  // -1: the rules ask for no duel; else the duel's outcome
        bool goal;
        const char* why;
    } cases[] = {
        {1, 3, 0, 1, 1, -1, true, "a home lead of three takes the shortcut past a closed gate and the duel"},
        {1, 2, 0, 1, 1, -1, false, "a lead of two is no shortcut, and the closed gate asks no duel"},
        {1, 2, 0, 1, 0, 1, true, "Random(2) = 0 reopens the gate; the duel decides"},
        {1, 2, 0, 1, 0, 0, false, "the reopened gate's duel lost"},
        {1, 3, 0, 0, 1, -1, false, "the shortcut needs Random(5) = 1"},
        {2, 0, 3, 1, 1, -1, false, "the away side has no shortcut"},
        {2, 3, 0, 1, 1, 0, false, "nor the away side when the home side leads by three: its duel decides"},
        {1, 10, 6, 1, 1, -1, false, "the shortcut keeps the cap of ten goals"},
        {1, 10, 0, 2, 0, -1, false, "a side with ten goals scores no more, gate or not"},
        {2, 0, 0, 3, 1, 1, true, "an open gate: the duel decides"},
    };
    for (const Case& c : cases) {
        KickedOff(1);
        auto& M = MatchState();
        M.StrengthClass = 0;
        TMatchRecord& rec = Game().CurrentMatch;
        rec.Teams[1].Goals = c.home;
        rec.Teams[2].Goals = c.away;
        const int t = c.side, o = 3 - t;
        const int shooter = FirstInRow(t, 1);
        ASSERT_NE(shooter, 0);
        PutBall(t, shooter);
        const Thrac s = match::Team(t).Players[shooter], keeper = match::Team(o).Players[1];
        const int attackBonus = t == 1 ? 2 : 0, defenceBonus = t == 1 ? 0 : 2;
        SeedWhere([&] {
            if (!SkillChance2(s, false)) return false;
            if (Random(5) != c.shortcutDraw || Random(2) != c.reopenDraw) return false;
            if (c.duel >= 0 && ShotDuel(s, keeper, attackBonus, defenceBonus, false) != (c.duel == 1)) return false;
            // A lost duel behind an open gate: no corner, whose header could score.
            return c.duel != 0 || !OneInThree();
        });
        const int seasonGoals = s.SeasonGoals, conceded = keeper.SeasonGoals;
        PlayShot(t);
        EXPECT_GE(int(rec.Sides[t].ShotsOnTarget), 1) << c.why;
        const int before = t == 1 ? c.home : c.away;
        if (!c.goal) {
            // A corner after the save scores only through an open gate: none here.
            EXPECT_EQ(int(rec.Teams[t].Goals), before) << c.why;
            continue;
        }
        ASSERT_EQ(int(rec.Teams[t].Goals), before + 1) << c.why;
        EXPECT_EQ(int(rec.Sides[t].Shots), 1) << c.why;
        EXPECT_EQ(rec.Teams[t].Scorers[before + 1], s.Name.str()) << c.why;
        EXPECT_EQ(int(rec.Teams[t].GoalMinutes[before + 1]), 33) << c.why;
        EXPECT_EQ(int(match::Team(t).Players[shooter].SeasonGoals), seasonGoals + 1) << c.why;
        EXPECT_EQ(int(match::Team(o).Players[1].SeasonGoals), conceded + 1) << c.why;
        EXPECT_TRUE(M.GoalScored);
    }
    GameRandom::setSeed(1);
}

// Records the corners the engine plays (with animations on, which change
// no draw of the game).
class CornerLog : public MatchView {
public:
    struct Corner {
        std::vector<int> defenders, attackers;
        int pair = 0, outcome = -1, taker = 0;
    };
    void animateCorner(int, int, const int* defenders, const int* attackers, int pair, int outcome, int taker) override {
        corners.push_back({{defenders, defenders + 5}, {attackers, attackers + 5}, pair, outcome, taker});
    }
    std::vector<Corner> corners;
};

TEST(EngineRules, CornerBoxTakerAndOutcomes) {
    std::set<int> outcomes;
    int played = 0;
    for (uint32_t seed = 1; seed <= 3000 && outcomes.size() < 5; ++seed) {
        KickedOff(1);
        auto& M = MatchState();
        M.StrengthClass = 0;
        // A midfielder of ours sent off and a defender of theirs injured
        // stand in no box.
        match::Team(1).Players[7].SentOffInMatch = 1;
        match::Team(2).Players[3].Injury = 2;
        BuildFormationGrid();
        M.PitchGrid = M.LineupGrid;
        const int shooter = FirstInRow(1, 1);
        PutBall(1, shooter);
        CornerLog log;
        SetMatchView(&log);
        M.AnimationsOn = true;
        const int taker = match::SetPieceTaker(1, 1);
        GameRandom::setSeed(seed);
        const TMatchRecord before = Game().CurrentMatch;
        PlayShot(1);
        SetMatchView(nullptr);
        const TMatchRecord& rec = Game().CurrentMatch;
        if (log.corners.empty()) {
            EXPECT_EQ(rec.Sides[1].Corners, before.Sides[1].Corners);
            continue;
        }
        ASSERT_EQ(log.corners.size(), 1u);
        ++played;
        const CornerLog::Corner& k = log.corners[0];
        EXPECT_EQ(int(rec.Sides[1].Corners), 1);
        EXPECT_EQ(k.taker, taker);
        const std::set<int> att(k.attackers.begin(), k.attackers.end()), def(k.defenders.begin(), k.defenders.end());
        EXPECT_EQ(att.size(), 5u) << "five attackers, each once";
        EXPECT_EQ(def.size(), 5u) << "five defenders, each once";
        for (int a : att) {
            EXPECT_TRUE(a >= 2 && a <= 11) << a;
            EXPECT_NE(a, taker);
            EXPECT_NE(a, 7) << "sent off";
        }
        for (int d : def) {
            EXPECT_TRUE(d >= 2 && d <= 11) << d;
            EXPECT_NE(d, 3) << "injured";
        }
        // Every fit forward but the taker, and every fit defender of theirs.
        for (int i = 2; i <= 11; ++i) {
            if (match::HasPosition(match::Team(1).Players[i], 'U') && i != taker) EXPECT_TRUE(att.count(i)) << i;
            if (match::HasPosition(match::Team(2).Players[i], 'O') && i != 3) EXPECT_TRUE(def.count(i)) << i;
        }
        outcomes.insert(k.outcome);
        const int shots = rec.Sides[1].Shots, onTarget = rec.Sides[1].ShotsOnTarget;
        switch (k.outcome) {
            case 0:  // the delivery fails
            case 1:  // the keeper claims
            case 2:  // a defender heads it away
                EXPECT_EQ(shots, 1);
                EXPECT_EQ(int(rec.Teams[1].Goals), 0);
                break;
            case 3:  // a header, saved
                EXPECT_EQ(shots, 2);
                EXPECT_EQ(onTarget, 2);
                EXPECT_EQ(int(rec.Teams[1].Goals), 0);
                break;
            case 4:  // a header in
                EXPECT_EQ(shots, 2);
                EXPECT_EQ(onTarget, 2);
                ASSERT_EQ(int(rec.Teams[1].Goals), 1);
                EXPECT_EQ(rec.Teams[1].Scorers[1], match::Team(1).Players[k.attackers[k.pair]].Name.str());
                break;
            default: ADD_FAILURE() << "outcome " << k.outcome;
        }
    }
    EXPECT_GT(played, 0);
    EXPECT_EQ(outcomes, (std::set<int>{0, 1, 2, 3, 4}));
    GameRandom::setSeed(1);
}

// Records the event lines of the presentation screen.
class EventLog : public MatchView {
public:
    void addEvent(int side, int, const std::string& name, const std::string& icon) override {
        events.push_back({side, name, icon});
    }
    struct Event {
        int side;
        std::string name, icon;
    };
    std::vector<Event> events;
};

// A challenge on our midfielder by their defender in slot 2 (booked already),
// from many seeds; `reduced`: their side has had a player sent off.
struct FoulRun {
    int defensiveFouls = 0, secondYellows = 0, cards = 0;
};
FoulRun ChallengeABookedDefender(bool reduced) {
    FoulRun run;
    KickedOff(1);
    auto& M = MatchState();
    M.QuickSimRunning = false;  // the event lines are shown
    match::Team(2).Players[2].BookedInMatch = 1;
    if (reduced) {
        M.SideSentOff[2] = true;
        match::Team(2).Players[11].SentOffInMatch = 1;
        BuildFormationGrid();
        M.PitchGrid = M.LineupGrid;
    }
    const int h = FirstInRow(1, 3);
    const auto [bc, br] = CellOf(1, h);
    const Snapshot position;
    for (uint32_t seed = 1; seed <= 3000; ++seed) {
        position.restore();
        const Thrac& c = match::Team(2).Players[2];
        EventLog log;
        SetMatchView(&log);
        GameRandom::setSeed(seed);
        PlayFoul(1, bc, br, 2, 0, 2, Pass);
        SetMatchView(nullptr);
        const TMatchRecord& rec = Game().CurrentMatch;
        if (rec.Sides[2].Fouls == 0) continue;
        ++run.defensiveFouls;
        run.cards += rec.Sides[2].YellowCards + rec.Sides[2].RedCards;
        if (rec.Sides[2].YellowCards == 0) continue;
        // A second yellow: a sending-off in the statistics, the counters and
        // the event list, and the player off the grid.
        ++run.secondYellows;
        EXPECT_EQ(int(rec.Sides[2].RedCards), 1);
        EXPECT_EQ(int(c.SentOffInMatch), 1);
        EXPECT_TRUE(M.SideSentOff[2]);
        EXPECT_EQ(int(c.LeagueYellowCards), 1);
        EXPECT_EQ(int(c.SeasonYellowCards), 1);
        EXPECT_EQ(int(c.LeagueRedCard), 1);
        EXPECT_EQ(int(c.SeasonRedCards), 1);
        bool onGrid = false;
        for (int col = 0; col <= 8; ++col)
            for (int row = 0; row <= 6; ++row) onGrid |= M.LineupGrid[2][col][row] == 2;
        EXPECT_FALSE(onGrid);
        bool shown = false;
        for (const auto& e : log.events) shown |= e.side == 2 && e.name == c.Name.str() && e.icon == "zckarta.png";
        EXPECT_TRUE(shown);
    }
    return run;
}

TEST(EngineRules, SecondYellowSendsOffAndAReducedSideLosesNoOneMore) {
    const FoulRun full = ChallengeABookedDefender(false);
    EXPECT_GT(full.defensiveFouls, 20);
    EXPECT_GT(full.secondYellows, 0);
    // After a sending-off a booked player is never booked again and no
    // straight red follows.
    const FoulRun reduced = ChallengeABookedDefender(true);
    EXPECT_GT(reduced.defensiveFouls, 20);
    EXPECT_EQ(reduced.cards, 0);
    GameRandom::setSeed(1);
}

TEST(EngineRules, DefensiveFoulGivesAPenaltyOnlyInTheAreaElseTheFreeKickTakerTakesTheBall) {
    struct Cell {
        int column, row;
        bool area;
    } cells[] = {{3, 2, true}, {5, 1, true}, {4, 0, true}, {4, 3, false}, {6, 2, false}, {2, 1, false}};
    for (const Cell& cell : cells) {
        int fouls = 0, penalties = 0, freeKicksBy8 = 0;
        KickedOff(1);
        auto& M = MatchState();
        // Our midfielder in slot 6 on the ball at the cell; the free kick is
        // for slot 8 (unless a card or an injury has the takers chosen again).
        match::Team(1).SetPieceTakers[2] = 8;
        const auto [c0, r0] = CellOf(1, 6);
        M.PitchGrid[1][c0][r0] = 0;
        M.PitchGrid[1][cell.column][cell.row] = 6;
        const int challenger = FirstInRow(2, 5);
        const Snapshot position;
        for (uint32_t seed = 1; seed <= 2500; ++seed) {
            position.restore();
            GameRandom::setSeed(seed);
            const bool ended = PlayFoul(1, cell.column, cell.row, challenger, 0, 2, Pass);
            const TMatchRecord& rec = Game().CurrentMatch;
            if (rec.Sides[2].Fouls == 0) continue;
            ++fouls;
            if (M.PenaltiesAwarded > 0) {
                ++penalties;
                EXPECT_TRUE(cell.area) << cell.column << "," << cell.row;
                EXPECT_TRUE(ended);
                EXPECT_FALSE(M.FreeKickPending);
                EXPECT_EQ(int(rec.Sides[1].Shots), 1);
                continue;
            }
            // The free kick: the taker at the ball, whoever stood there in
            // the line-up in his place, and the attack goes on.
            EXPECT_FALSE(ended);
            EXPECT_TRUE(M.FreeKickPending);
            const int taker = match::Team(1).SetPieceTakers[2];
            const auto& lineup = M.LineupGrid[1];
            int fc = -1, fr = -1;
            for (int col = 0; col <= 8; ++col)
                for (int row = 0; row <= 6; ++row)
                    if (lineup[col][row] == taker) fc = col, fr = row;
            if (fc < 0) continue;  // the taker is off the grid
            EXPECT_EQ(int(M.PitchGrid[1][cell.column][cell.row]), taker);
            EXPECT_EQ(M.PitchGrid[1][fc][fr], lineup[cell.column][cell.row]);
            if (taker == 8) ++freeKicksBy8;
        }
        EXPECT_GT(fouls, 40) << cell.column << "," << cell.row;
        EXPECT_GT(freeKicksBy8, 10) << cell.column << "," << cell.row;
        if (cell.area) {
            // One defensive foul in three in the area is a penalty.
            EXPECT_GT(penalties, fouls / 6) << cell.column << "," << cell.row;
            EXPECT_LT(penalties, fouls / 2) << cell.column << "," << cell.row;
        } else {
            EXPECT_EQ(penalties, 0) << cell.column << "," << cell.row;
        }
    }
    GameRandom::setSeed(1);
}

TEST(EngineRules, SpecialFoulAlwaysCardsAnUnbookedDefenderAndInjuresOnlyOnInjuryDays) {
    for (const char* day : {"l", "n", "o", "s", "p", "r"}) {
        const std::string d = day;
        const bool injuries = d == "l" || d == "n";
        int reds = 0, injured = 0;
        KickedOff(1, d);
        auto& M = MatchState();
        // Two of their defenders are booked already.
        match::Team(2).Players[2].BookedInMatch = 1;
        match::Team(2).Players[3].BookedInMatch = 1;
        const Snapshot position;
        const Ttym themBefore = match::Team(2), usBefore = match::Team(1);
        for (uint32_t seed = 1; seed <= 500; ++seed) {
            position.restore();
            const Ttym& them = match::Team(2);
            GameRandom::setSeed(seed);
            PlaySpecialFoul(1);
            const TMatchRecord& rec = Game().CurrentMatch;
            EXPECT_EQ(int(rec.Sides[2].Fouls), 1);
            EXPECT_EQ(rec.Sides[2].YellowCards + rec.Sides[2].RedCards, 1) << d << " " << seed;
            reds += rec.Sides[2].RedCards;
            // The card went to a defender not booked before; nobody got a second yellow.
            int carded = 0;
            for (int i = 1; i <= 30; ++i) {
                const Thrac& now = them.Players[i];
                const Thrac& was = themBefore.Players[i];
                if (now.BookedInMatch != was.BookedInMatch || now.SentOffInMatch != was.SentOffInMatch) {
                    ++carded;
                    EXPECT_EQ(int(was.BookedInMatch), 0) << d << " " << seed << " slot " << i;
                }
            }
            EXPECT_EQ(carded, 1);
            EXPECT_EQ(M.SideSentOff[2], rec.Sides[2].RedCards == 1);
            for (int i = 1; i <= 30; ++i) {
                const bool hurt = match::Team(1).Players[i].Injury > usBefore.Players[i].Injury;
                injured += hurt;
                if (hurt) EXPECT_TRUE(injuries) << d;
            }
        }
        EXPECT_GT(reds, 0) << d << ": one in forty is a sending-off";
        EXPECT_LT(reds, 50) << d;
        if (injuries) EXPECT_GT(injured, 0) << d;
    }
    // A side already reduced gets a yellow card only.
    KickedOff(1);
    MatchState().SideSentOff[2] = true;
    const Snapshot reduced;
    for (uint32_t seed = 1; seed <= 300; ++seed) {
        reduced.restore();
        GameRandom::setSeed(seed);
        PlaySpecialFoul(1);
        EXPECT_EQ(int(Game().CurrentMatch.Sides[2].RedCards), 0);
        EXPECT_EQ(int(Game().CurrentMatch.Sides[2].YellowCards), 1);
    }
    GameRandom::setSeed(1);
}

// Their midfielders are weak and two bench midfielders strong: a tactical
// substitution brings one on whenever the draw allows it.
void WeakMidfield() {
    Ttym& them = match::Team(2);
    for (int i = 1; i <= 30; ++i) {
        Thrac& p = them.Players[i];
        if (p.Name.empty()) continue;
        const bool bench = i >= 12;
        const bool mid = match::HasPosition(p, 'Z');
        const int skill = bench ? (mid ? 50 : 3) : (mid ? 10 : 40);
        p.FS = p.TS = skill;
        p.Form = 10;
    }
}

// Plays the condition step at `minute` from the first seed on which their
// side substitutes; the substitution's off and on slots.
std::pair<int, int> SubstituteAt(int minute, uint32_t from = 1) {
    auto& M = MatchState();
    M.MatchMinute = minute;
    const TMatchState state = M;
    const Ttym team = match::Team(2);
    for (uint32_t seed = from; seed < from + 200; ++seed) {
        M = state;
        match::Team(2) = team;
        GameRandom::setSeed(seed);
        PlayMinuteCondition();
        if (M.SubstitutionsMade[2] > state.SubstitutionsMade[2]) {
            const TSubstitution& s = M.Substitutions[2][M.SubstitutionsMade[2]];
            int off = 0, on = 0;
            for (int i = 1; i <= 30; ++i) {
                if (match::Team(2).Players[i].Name == s.OffName) off = i;
                if (match::Team(2).Players[i].Name == s.OnName) on = i;
            }
            return {off, on};
        }
    }
    ADD_FAILURE() << "no substitution at minute " << minute;
    return {0, 0};
}

TEST(EngineRules, ComputerSubstitutesFromMinuteSeventyAndCountsTheMinutesPlayed) {
    // Before minute 70 never; from 70 on one minute in three while none is made.
    int at69 = 0, at70 = 0;
    const int tries = 900;
    KickedOff(1);
    WeakMidfield();
    const Snapshot position;
    for (uint32_t seed = 1; seed <= tries; ++seed)
        for (int minute : {69, 70}) {
            position.restore();
            MatchState().MatchMinute = minute;
            GameRandom::setSeed(seed);
            PlayMinuteCondition();
            (minute == 69 ? at69 : at70) += MatchState().SubstitutionsMade[2];
        }
    EXPECT_EQ(at69, 0);
    EXPECT_NEAR(at70 / double(tries), 1.0 / 3, 0.06);

    // On in minute 75 and off again in minute 85: 75 and 15, then 10.
    KickedOff(1);
    WeakMidfield();
    const auto [off1, on1] = SubstituteAt(75);
    ASSERT_NE(off1, 0);
    Ttym& them = match::Team(2);
    EXPECT_GE(off1, 12) << "the player who left stands on the bench";
    EXPECT_LE(on1, 11) << "the substitute holds the line-up slot";
    const Thrac* incoming = nullptr;
    const Thrac* outgoing = nullptr;
    for (int i = 1; i <= 30; ++i) {
        if (them.Players[i].Name == MatchState().Substitutions[2][1].OnName) incoming = &them.Players[i];
        if (them.Players[i].Name == MatchState().Substitutions[2][1].OffName) outgoing = &them.Players[i];
    }
    ASSERT_TRUE(incoming && outgoing);
    EXPECT_TRUE(match::HasPosition(*incoming, 'Z'));
    EXPECT_EQ(outgoing->MinutesText.str(), "75");
    EXPECT_EQ(incoming->MinutesText.str(), "15");
    EXPECT_EQ(int(incoming->PlayedInMatch), 1);
    // The substitute turns out the weakest of his line: he goes off again.
    const std::string subName = incoming->Name.str();
    for (int i = 1; i <= 11; ++i)
        if (them.Players[i].Name == subName) them.Players[i].FS = them.Players[i].TS = 1;
    SubstituteAt(85);
    ASSERT_EQ(MatchState().SubstitutionsMade[2], 2);
    EXPECT_EQ(MatchState().Substitutions[2][2].OffName.str(), subName);
    for (int i = 1; i <= 30; ++i)
        if (them.Players[i].Name == subName) EXPECT_EQ(them.Players[i].MinutesText.str(), "10");

    // In extra time no minutes are written.
    KickedOff(1);
    WeakMidfield();
    SubstituteAt(100);
    ASSERT_EQ(MatchState().SubstitutionsMade[2], 1);
    for (int i = 1; i <= 30; ++i) EXPECT_TRUE(match::Team(2).Players[i].MinutesText.empty()) << i;
    GameRandom::setSeed(1);
}

TEST(EngineRules, ExtraTimeAttacksAreAThirdOfTheCountTwoMinutesApart) {
    struct Case {
        int count1, count2;
    } cases[] = {{7, 2}, {2, 0}, {12, 15}, {18, 3}};
    for (const Case& c : cases)
        for (uint32_t seed = 1; seed <= 40; ++seed) {
            KickedOff(0, "n");
            auto& M = MatchState();
            M.TieRule = "r";
            M.ExtraTimeRule = "n";
            for (int s = 1; s <= 2; ++s) {
                for (int k = 1; k <= 35; ++k) M.AttackMinutes[s][k] = 0;
                for (int k = 1; k <= 3; ++k) M.SpecialFoulMinutes[s][k] = 0;
            }
            M.AttackCount[1] = c.count1;
            M.AttackCount[2] = c.count2;
            M.MatchMinute = 89;
            GameRandom::setSeed(seed);
            PlayMatchMinute();
            ASSERT_FALSE(M.MatchOver);
            std::vector<int> all;
            for (int s = 1; s <= 2; ++s) {
                const int n = (s == 1 ? c.count1 : c.count2) / 3;
                for (int k = 1; k <= 35; ++k) {
                    const int m = M.AttackMinutes[s][k];
                    if (k > n) {
                        EXPECT_EQ(m, 0) << s << " " << k;
                        continue;
                    }
                    EXPECT_GE(m, 93);
                    EXPECT_LE(m, 120);
                    all.push_back(m);
                }
            }
            std::sort(all.begin(), all.end());
            for (size_t i = 1; i < all.size(); ++i)
                EXPECT_GE(all[i] - all[i - 1], 2) << "counts " << c.count1 << "/" << c.count2 << " seed " << seed;
        }
    GameRandom::setSeed(1);
}

}  // namespace
}  // namespace tlv
