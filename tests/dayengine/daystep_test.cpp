#include <gtest/gtest.h>

#include "world/besteleven.h"
#include "dayengine/daycodes.h"
#include "dayengine/dayframe.h"
#include "dayengine/dayservices.h"
#include "dayengine/days/leagueday.h"
#include "dayengine/daystep.h"
#include "dayengine/loans.h"
#include "league_fixture.h"
#include "match/engine/matchview.h"
#include "world/friendlyoffer.h"

using namespace tlv;
using tlv::testing::Lines;
using tlv::testing::MakeLeague;

namespace {

std::string Expand(const std::vector<std::string>& lines, int days, DayScanRules rules) {
    std::string s;
    for (int d = 1; d <= days; ++d) s += ScanDayCode(lines, d, rules);
    return s;
}

// Plays days until tomorrow is the season end (bounded).
int PlayToSeasonEnd() {
    auto& g = Game();
    int days = 0;
    while (g.TomorrowCode != "k" && days < 200) {
        AdvanceDay();
        ++days;
    }
    return days;
}

}  // namespace

TEST(DayCodes, OptionalDaysAndPreliminaryCupRule) {
    // 16 clubs meeting twice: R = 2, so stars 1, 2, 11 and 12 are league days.
    auto lines = Lines("l**********n*n**********x");
    DayScanRules withCup{16, 2, true};
    EXPECT_EQ(Expand(lines, 8, withCup), "lllnlnlx");
    DayScanRules noCup{16, 2, false};
    // The first "n" is dropped, later ones count.
    EXPECT_EQ(Expand(lines, 7, noCup), "llllnlx");
    // R <= 0: every star is dropped.
    DayScanRules small{12, 2, true};
    EXPECT_EQ(Expand(lines, 4, small), "lnnx");
    // Past the end the last line's code stays.
    EXPECT_EQ(ScanDayCode(lines, 99, withCup), "x");
}

TEST(DayCodes, GeneratedTemplateGivesTheSeasonsDays) {
    const auto& lines = worldgen::SeasonTemplateLines();
    for (int T : {14, 16, 18, 20, 24}) {
        for (bool cup : {false, true}) {
            DayScanRules rules{T, 2, cup};
            const int length = (T - 1) * 2 + 72 + (cup ? 1 : 0);
            std::string days = Expand(lines, length, rules);
            EXPECT_EQ(std::count(days.begin(), days.end(), 'l'), (T - 1) * 2) << T;
            EXPECT_EQ(std::count(days.begin(), days.end(), 'n'), cup ? 7 : 6);
            EXPECT_EQ(std::count(days.begin(), days.end(), 'c'), 21);
            EXPECT_EQ(std::count(days.begin(), days.end(), 'u'), 23);
            EXPECT_EQ(std::count(days.begin(), days.end(), 'p'), 10);
            EXPECT_EQ(std::count(days.begin(), days.end(), 'r'), 10);
        }
    }
}

TEST(DayStep, EveryCodePassesItsDay) {
    MakeLeague();
    auto& g = Game();
    tlv::testing::SetTemplate(Lines("xpcunrsol"));
    ScriptedAnswerer answers;
    for (int d = 1; d <= 8; ++d) {
        AdvanceDay();
        EXPECT_EQ(g.SeasonDay, d + 1) << g.DayCode.str();
        EXPECT_EQ(CrashLocation(), "NORM");
    }
    EXPECT_EQ(g.LeagueRound, 1);
}

TEST(DayStep, LowerDivisionSkipsTheOwnCupDay) {
    MakeLeague();
    auto& g = Game();
    g.CurrentLeague.UpperLeague = "tst0";
    tlv::testing::SetTemplate(Lines("pocp"));
    AdvanceDay();
    EXPECT_EQ(g.TomorrowCode.str(), "c");
    EXPECT_EQ(g.SeasonDay, 3);
}

TEST(DayStep, SimulationHealsAndIgnoresBans) {
    MakeLeague();
    auto& g = Game();
    g.SimulationMode = true;
    tlv::testing::SetTemplate(Lines("pl"));
    Thrac& p = g.LeagueTeams[2].Players[3];
    p.Injury = 3;
    p.LeagueBan = 2;
    AdvanceDay();
    EXPECT_EQ(int(p.Injury), 0);
    EXPECT_EQ(int(p.MatchesUnavailable), 0);
    g.SimulationMode = false;
    g.SeasonDay = 1;
    p.Injury = 1;
    AdvanceDay();
    EXPECT_EQ(int(p.MatchesUnavailable), 2);  // the league ban for tomorrow's league day
}

TEST(DayStep, ComputerLineupSwapsOnlyStrictlyBetter) {
    MakeLeague();
    auto& g = Game();
    Ttym& club = g.LeagueTeams[3];
    for (int j = 1; j <= 22; ++j) {
        club.Players[j].FS = 30;
        club.Players[j].TS = 30;
    }
    // Slot 10 and 16 are forwards; make the bench forward strictly better.
    club.Players[16].FS = club.Players[10].FS + 1;
    club.Players[16].TS = club.Players[10].TS;
    club.Players[16].Form = club.Players[10].Form;
    const std::string better = club.Players[16].Name;
    // Slot 11 and 22 equal: never swapped.
    club.Players[22].FS = club.Players[11].FS;
    club.Players[22].TS = club.Players[11].TS;
    club.Players[22].Form = club.Players[11].Form;
    const std::string keeper11 = club.Players[11].Name;
    PickComputerLineups();
    EXPECT_EQ(club.Players[10].Name.str(), better);
    EXPECT_EQ(club.Players[11].Name.str(), keeper11);
}

TEST(DayStep, FormWalkStaysInRange) {
    MakeLeague();
    auto& g = Game();
    g.DayCode = "l";
    FixedSeedScope seed(7);
    for (int day = 0; day < 300; ++day) {
        PlayerUpkeep();
        for (int c = 1; c <= 16; ++c)
            for (int j = 1; j <= 22; ++j) {
                int f = g.LeagueTeams[c].Players[j].Form;
                ASSERT_GE(f, 0);
                ASSERT_LE(f, 20);
            }
    }
}

TEST(LeagueDay, OneRoundsBookkeeping) {
    MakeLeague();
    auto& g = Game();
    ScriptedAnswerer answers;
    tlv::testing::SetTemplate(Lines("ll"));
    FixedSeedScope seed(11);
    AdvanceDay();
    EXPECT_EQ(g.LeagueRound, 2);
    EXPECT_EQ(g.SeasonDay, 2);
    int points = 0, goalsFor = 0, goalsAgainst = 0, matches = 0, drawn = 0;
    std::vector<int> positions;
    for (int c = 1; c <= 16; ++c) {
        const Ttym& t = g.LeagueTeams[c];
        points += t.Points;
        goalsFor += t.GoalsFor;
        goalsAgainst += t.GoalsAgainst;
        matches += t.Won + t.Drawn + t.Lost;
        drawn += t.Drawn;
        positions.push_back(t.Position);
        EXPECT_EQ(t.Points, 3 * t.Won + t.Drawn);
        const TMatchRecord& rec = g.LeagueResults[c][1];
        const int side = rec.Teams[1].TeamName == t.Key ? 1 : 2;
        EXPECT_EQ(rec.Teams[side].TeamName.str(), t.Key.str());
        EXPECT_EQ(int(t.GoalsFor), int(rec.Teams[side].Goals));
        for (int j = 1; j <= 30; ++j) EXPECT_EQ(t.Players[j].PlayedInMatch, 0);
        int appeared = 0;
        for (int j = 1; j <= 30; ++j) appeared += t.Players[j].SeasonMatches;
        // The eleven and the computer's substitutes (at most three).
        EXPECT_GE(appeared, 11);
        EXPECT_LE(appeared, 14);
    }
    EXPECT_EQ(matches, 16);
    EXPECT_EQ(goalsFor, goalsAgainst);
    // Three points a win, one each a draw: every drawn match gives one less.
    EXPECT_EQ(points, 3 * (matches / 2) - drawn / 2);
    std::sort(positions.begin(), positions.end());
    for (int i = 0; i < 16; ++i) EXPECT_EQ(positions[std::size_t(i)], i + 1);
    // The table is ordered by points, goal difference, goals for.
    for (int pos = 1; pos < 16; ++pos) {
        const Ttym *a = nullptr, *b = nullptr;
        for (int c = 1; c <= 16; ++c) {
            if (g.LeagueTeams[c].Position == pos) a = &g.LeagueTeams[c];
            if (g.LeagueTeams[c].Position == pos + 1) b = &g.LeagueTeams[c];
        }
        EXPECT_GE(a->Points, b->Points);
    }
    const TCareerSeason& cs = g.Career.Seasons[1];
    EXPECT_FALSE(cs.FinalTable[1].TeamName.empty());
    EXPECT_GE(int(cs.LeaguePositions[1]), 1);
    // Winners' money in a top division of level 1.
    for (int c = 1; c <= 16; ++c) {
        const Ttym& t = g.LeagueTeams[c];
        EXPECT_EQ(t.Finance[1], t.Won * 150000 + t.Drawn * 50000);
    }
}

// The season record takes the managed side's place after the round just
// played, whether the user coaches a club or the national team.
TEST(LeagueDay, PositionHistoryForAClubAndForTheNationalTeam) {
    struct Case {
        int slot, position;
    };
    for (const Case c : {Case{3, 7}, Case{25, 2}}) {
        MakeLeague();
        auto& g = Game();
        g.UserTeamSlot = c.slot;
        g.LeagueTeams[c.slot].Position = c.position;
        g.LeagueRound = 6;
        TCareerSeason& cs = g.Career.Seasons[g.Career.Season];
        cs.LeaguePositions[5] = 0;
        LeagueSeasonRecord();
        EXPECT_EQ(int(cs.LeaguePositions[5]), c.position) << c.slot;
    }
}

TEST(LeagueDay, TableTiesKeepSlotOrder) {
    MakeLeague(4, 2);
    auto& g = Game();
    for (int c = 1; c <= 4; ++c) {
        g.LeagueTeams[c].Points = 5;
        g.LeagueTeams[c].GoalsFor = 4;
        g.LeagueTeams[c].GoalsAgainst = 2;
    }
    g.LeagueTeams[4].GoalsFor = 5;  // better difference
    g.LeagueTeams[4].GoalsAgainst = 3;  // same difference, more goals
    LeagueTableOrder();
    EXPECT_EQ(int(g.LeagueTeams[4].Position), 1);
    EXPECT_EQ(int(g.LeagueTeams[1].Position), 2);
    EXPECT_EQ(int(g.LeagueTeams[2].Position), 3);
    EXPECT_EQ(int(g.LeagueTeams[3].Position), 4);
}

TEST(DayFrame, CardsBecomeBans) {
    struct Case {
        int yellow, red, threshold, minBan, maxBan;
    } cases[] = {{3, 0, 3, 0, 0}, {4, 0, 3, 2, 2}, {3, 0, 2, 2, 2}, {4, 1, 3, 2, 3}, {0, 1, 3, 2, 3}};
    FixedSeedScope seed(3);
    for (const auto& c : cases) {
        Ttym club;
        club.Players[4].Name = "A ,B";
        club.Players[4].LeagueYellowCards = c.yellow;
        club.Players[4].LeagueRedCard = c.red;
        CardsToBans(club, Competition::League, c.threshold);
        EXPECT_GE(int(club.Players[4].LeagueBan), c.minBan);
        EXPECT_LE(int(club.Players[4].LeagueBan), c.maxBan);
        EXPECT_EQ(int(club.Players[4].LeagueRedCard), 0);
        if (c.yellow > c.threshold) EXPECT_EQ(int(club.Players[4].LeagueYellowCards), 0);
    }
}

TEST(DayFrame, RecoveryFactors) {
    EXPECT_DOUBLE_EQ(RecoveryFactor("l", "o"), 2.0);  // the own-cup day gets an ordinary night
    EXPECT_DOUBLE_EQ(RecoveryFactor("l", "n"), 0.85);
    EXPECT_DOUBLE_EQ(RecoveryFactor("l", "k"), 10);
    EXPECT_DOUBLE_EQ(RecoveryFactor("n", "c"), 0);
    EXPECT_DOUBLE_EQ(RecoveryFactor("c", "u"), 0);
    EXPECT_DOUBLE_EQ(RecoveryFactor("u", "u"), 2.0);
    EXPECT_DOUBLE_EQ(RecoveryFactor("p", "l"), 6);
    EXPECT_DOUBLE_EQ(RecoveryFactor("r", "n"), 1);
}

TEST(LeagueDay, BanOfTwoMissesExactlyOneMatch) {
    MakeLeague();
    auto& g = Game();
    ScriptedAnswerer answers;
    tlv::testing::SetTemplate(Lines("lll"));
    g.SimulationMode = false;
    // A banned starter of a computer club is kept out of the next match only.
    Thrac& p = g.LeagueTeams[5].Players[7];
    const std::string name = p.Name;
    p.LeagueBan = 2;
    p.MatchesUnavailable = 2;
    FixedSeedScope seed(5);
    AdvanceDay();
    int slot = FindPlayerSlot(g.LeagueTeams[5], name);
    ASSERT_GT(slot, 0);
    EXPECT_EQ(int(g.LeagueTeams[5].Players[slot].LeagueBan), 1);
    EXPECT_EQ(int(g.LeagueTeams[5].Players[slot].MatchesUnavailable), 1);
    AdvanceDay();
    slot = FindPlayerSlot(g.LeagueTeams[5], name);
    EXPECT_EQ(int(g.LeagueTeams[5].Players[slot].LeagueBan), 0);
    EXPECT_EQ(int(g.LeagueTeams[5].Players[slot].MatchesUnavailable), int(g.LeagueTeams[5].Players[slot].Injury));
}

TEST(DayStep, FailedDayLeavesTheStateAsBefore) {
    MakeLeague();
    auto& g = Game();
    ScriptedAnswerer answers;
    tlv::testing::SetTemplate(Lines("ll"));
    Services().RunTransferBusiness = [] { throw GameError("broken business"); };
    EXPECT_THROW(AdvanceDay(), GameError);
    Services().RunTransferBusiness = nullptr;
    EXPECT_EQ(g.SeasonDay, 1);
    EXPECT_EQ(g.LeagueRound, 1);
    EXPECT_EQ(g.LeagueTeams[1].Points + g.LeagueTeams[2].Points, 0);
    EXPECT_EQ(CrashLocation(), "POKR_L7");
    EXPECT_TRUE(g.GameReady);
    AdvanceDay();
    EXPECT_EQ(g.LeagueRound, 2);
}

namespace {

// Everything a day may change, to compare before and after a failed day.
struct DayState {
    std::unique_ptr<RArray<Ttym, 0, 25>> teams;
    std::unique_ptr<RArray2<TMatchRecord, 0, 24, 0, 46>> results;
    std::unique_ptr<RArray<Ttym, 0, 2>> buffer;
    std::unique_ptr<TCareer> career;
    TMatchRecord current;
    std::vector<int> counters;
    std::vector<std::string> texts;

    static DayState Take() {
        auto& g = Game();
        DayState s;
        s.teams = std::make_unique<RArray<Ttym, 0, 25>>(g.LeagueTeams);
        // A friendly's detail is shared by copies: the snapshot takes its own,
        // or a write into the shared block would change both alike.
        const auto own = [](auto& detail) {
            auto value = detail.get();
            detail.reset();
            detail = std::move(value);
        };
        for (auto& t : *s.teams)
            for (auto& f : t.Friendlies) {
                own(f.Sides);
                own(f.Teams);
            }
        s.results = std::make_unique<RArray2<TMatchRecord, 0, 24, 0, 46>>(g.LeagueResults);
        s.buffer = std::make_unique<RArray<Ttym, 0, 2>>(g.MatchBuffer);
        s.career = std::make_unique<TCareer>(g.Career);
        s.current = g.CurrentMatch;
        s.counters = {g.SeasonDay, g.LeagueRound, g.FriendlyNumber, g.NationalCupRound, g.ChampionsLeagueStage,
                      g.EuropaLeagueStage, g.QualifierGroup, g.TournamentStage, g.SuperCupStage, g.OwnCupStage,
                      g.NationalStadium.Capacity, Day().CupTieIndex, Day().DayIdle};
        s.texts = {g.DayCode.str(), g.TomorrowCode.str(), g.NationalStadium.Name.str(), g.WorkTeam.Key.str(),
                   Day().CompetitionCode};
        for (const auto& line : g.NewsLines) s.texts.push_back(line.str());
        for (const auto& e : BestEleven()) s.texts.push_back(e.Name.str() + "/" + std::to_string(e.ClubSlot));
        return s;
    }
    void expectSame(const DayState& o, const std::string& where) const {
        EXPECT_TRUE(*teams == *o.teams) << where;
        EXPECT_TRUE(*results == *o.results) << where;
        EXPECT_TRUE(*buffer == *o.buffer) << where;
        EXPECT_TRUE(*career == *o.career) << where;
        EXPECT_TRUE(current == o.current) << where;
        EXPECT_EQ(counters, o.counters) << where;
        EXPECT_EQ(texts, o.texts) << where;
    }
};

}  // namespace

// The undo keeps its copies from one day to the next: a day that fails after
// many good ones, early or late in the day, still leaves everything as it was.
TEST(DayStep, FailedDaysAmongGoodOnesLeaveEverythingAsBefore) {
    MakeLeague();
    auto& g = Game();
    g.SimulationMode = true;
    ScriptedAnswerer answers;
    FixedSeedScope seed(8);
    struct Failure {
        const char* where;
        std::function<void()>* hook;
    } failures[] = {{"business", &Services().RunTransferBusiness}, {"end of day", &Services().RefreshMainMenu}};
    int failed = 0;
    for (int day = 1; day <= 60 && g.TomorrowCode != "k"; ++day) {
        if (day % 4 == 0) {
            const Failure& f = failures[(day / 4) % 2];
            const DayState before = DayState::Take();
            *f.hook = [] { throw GameError("broken"); };
            bool threw = false;
            try {
                AdvanceDay();
            } catch (const GameError&) {
                threw = true;
            }
            *f.hook = nullptr;
            // A day that never reached the broken step simply completed.
            if (!threw) continue;
            ++failed;
            DayState::Take().expectSame(before, std::string(f.where) + " on day " + std::to_string(day));
        }
        AdvanceDay();
    }
    // Both hooks run on league days at least.
    EXPECT_GE(failed, 6);
}

// A match view that breaks the match after a number of minutes.
class BreakingView : public MatchView {
public:
    explicit BreakingView(int minutes) : left_(minutes) {}
    void processMessages() override {
        if (--left_ == 0) throw GameError("broken match");
    }

private:
    int left_;
};

// League matches the user neither plays nor watches are played on the clubs
// where they stand: a day that fails in the middle of such a match, or of the
// user's own, still leaves the league as it was.
TEST(DayStep, FailedMatchLeavesTheLeagueAsBefore) {
    for (int minutes : {50, 3 * 90 + 50, 7 * 90 + 10}) {
        MakeLeague();
        auto& g = Game();
        g.SimulationMode = true;
        ScriptedAnswerer answers;
        tlv::testing::SetTemplate(Lines("ll"));
        FixedSeedScope seed(3);
        const DayState before = DayState::Take();
        BreakingView view(minutes);
        SetMatchView(&view);
        EXPECT_THROW(AdvanceDay(), GameError);
        SetMatchView(nullptr);
        DayState::Take().expectSame(before, "minute " + std::to_string(minutes));
        AdvanceDay();
        EXPECT_EQ(g.LeagueRound, 2);
    }
}

// The undo compares a club's tables only when something wrote them since it
// last kept them: tables no day wrote for a while, written by the day that
// fails in any way a table can be written, still come back as they were.
TEST(DayStep, QuietClubTablesComeBackWhenTheFailingDayWritesThem) {
    MakeLeague();
    auto& g = Game();
    g.SimulationMode = true;
    ScriptedAnswerer answers;
    tlv::testing::SetTemplate(Lines(std::string(24, 'l')));
    FixedSeedScope seed(5);
    const std::vector<std::pair<const char*, std::function<void()>>> writes = {
        {"friendly field", [] { Game().LeagueTeams[2].Friendlies[3].OpponentName = "Nový soupeř"; }},
        {"purchase", [] { Game().LeagueTeams[2].Purchases[1].Amount = 5; }},
        {"sale list fill", [] { Game().LeagueTeams[4].SaleList.fill(TTransferNegotiation{}); }},
        {"exchanges range", [] { for (auto& e : Game().LeagueTeams[3].Exchanges) e.Status = 2; }},
        {"whole club", [] {
             Ttym t = Game().LeagueTeams[5];
             t.Friendlies[1].Venue = "Venku";
             t.SaleList[2].Player = "Někdo";
             Game().LeagueTeams[5] = std::move(t);
         }},
        {"tables swapped", [] { std::swap(Game().LeagueTeams[1].Friendlies, Game().LeagueTeams[6].Friendlies); }},
        {"skill plan", [] { Game().LeagueTeams[6].Players[2].SkillGains[1].Matchday = 9; }},
        {"unused slot", [] { Game().LeagueTeams[20].Players[3].Name = "Host ,Neznámý"; }},
        {"reference kept within the day", [] {
             TFriendlyMatch& f = Game().LeagueTeams[7].Friendlies[2];
             Game().LeagueTeams[7].Points += 1;
             f.Attendance = 12345;
         }},
        {"blank friendly detail", [] { Game().LeagueTeams[8].Friendlies[4].Teams[1].Goals = 3; }},
        {"friendly detail the undo shares", [] {
             Game().LeagueTeams[8].Friendlies[5].Teams[1].Goals = 6;
             Game().LeagueTeams[8].Friendlies[5].Sides[2].Shots = 9;
         }},
        {"friendly detail copied", [] { Game().LeagueTeams[9].Friendlies[1].Sides = Game().LeagueTeams[8].Friendlies[5].Sides; }},
    };
    // A played friendly's detail, before any day keeps the club.
    g.LeagueTeams[8].Friendlies[5].Teams[1].Goals = 2;
    g.LeagueTeams[8].Friendlies[5].Sides[1].Shots = 4;
    AdvanceDay();
    AdvanceDay();
    for (const auto& [name, write] : writes) {
        // A quiet day first: the tables are kept and not written.
        AdvanceDay();
        const DayState before = DayState::Take();
        Services().RunTransferBusiness = [&write = write] {
            write();
            throw GameError("broken business");
        };
        EXPECT_THROW(AdvanceDay(), GameError) << name;
        Services().RunTransferBusiness = nullptr;
        DayState::Take().expectSame(before, name);
    }
}

// A table of some subsystem the day writes.
std::vector<std::string> table;

TEST(DayStep, JournaledObjectsComeBackWhenTheDayFails) {
    MakeLeague();
    auto& g = Game();
    ScriptedAnswerer answers;
    tlv::testing::SetTemplate(Lines("ll"));
    const auto moneyBefore = g.LeagueTeams[3].Money;
    table = {"before"};
    // A writer names what it writes; a second naming later in the day keeps
    // the first copy, and a naming outside a day keeps nothing.
    Services().RunTransferBusiness = [] {
        JournalValue(table);
        table = {"during"};
        JournalValue(table);
        table = {"later"};
        throw GameError("broken business");
    };
    EXPECT_THROW(AdvanceDay(), GameError);
    EXPECT_EQ(table, std::vector<std::string>{"before"});
    EXPECT_EQ(g.LeagueTeams[3].Money, moneyBefore);
    Services().RunTransferBusiness = [] { JournalValue(table); table = {"kept"}; };
    AdvanceDay();
    Services().RunTransferBusiness = nullptr;
    EXPECT_EQ(table, std::vector<std::string>{"kept"});
    JournalValue(table);
    table = {"outside"};
    EXPECT_EQ(table, std::vector<std::string>{"outside"});
}

TEST(Season, WholeSeasonAddsUp) {
    for (bool simulation : {true, false}) {
        MakeLeague();
        auto& g = Game();
        g.SimulationMode = simulation;
        ScriptedAnswerer answers;
        FixedSeedScope seed(simulation ? 21 : 22);
        int days = PlayToSeasonEnd();
        EXPECT_EQ(days, 30 + 72 + 1);
        EXPECT_EQ(g.LeagueRound, 31);
        for (int c = 1; c <= 16; ++c) {
            const Ttym& t = g.LeagueTeams[c];
            EXPECT_EQ(t.Won + t.Drawn + t.Lost, 30);
            int gf = 0, ga = 0;
            for (int r = 1; r <= 30; ++r) {
                const TMatchRecord& rec = g.LeagueResults[c][r];
                const int s = rec.Teams[1].TeamName == t.Key ? 1 : 2;
                ASSERT_EQ(rec.Teams[s].TeamName.str(), t.Key.str());
                gf += rec.Teams[s].Goals;
                ga += rec.Teams[3 - s].Goals;
            }
            EXPECT_EQ(gf, int(t.GoalsFor));
            EXPECT_EQ(ga, int(t.GoalsAgainst));
            for (int j = 1; j <= 30; ++j) {
                const Thrac& p = t.Players[j];
                if (p.Name.empty()) continue;
                EXPECT_GT(p.Value, 50);
                EXPECT_EQ(int(p.Injury), 0);
            }
        }
    }
}

TEST(Season, SameSeedSameTable) {
    std::vector<int> first;
    for (int run = 0; run < 2; ++run) {
        MakeLeague();
        Game().SimulationMode = true;
        FixedSeedScope seed(99);
        PlayToSeasonEnd();
        std::vector<int> table;
        for (int c = 1; c <= 16; ++c) table.push_back(Game().LeagueTeams[c].Points * 100 + Game().LeagueTeams[c].Position);
        if (run == 0) first = table;
        else EXPECT_EQ(first, table);
    }
}

// A season's days give no empty squad slot a condition: an empty slot stays
// the blank player that a save reads back, so a career plays on the same
// after a save and a load.
TEST(DayStep, EmptySlotsStayBlankThroughTheSeason) {
    MakeLeague(4, 2);
    auto& g = Game();
    g.SimulationMode = true;
    PlayToSeasonEnd();
    g.SimulationMode = false;
    for (int c = 1; c <= 4; ++c)
        for (int j = 23; j <= kSquadSlots; ++j) EXPECT_EQ(g.LeagueTeams[c].Players[j], Thrac{}) << c << " " << j;
    EXPECT_EQ(g.LeagueTeams[1].Players[3].Condition, 100.0);
}

// After a day's matches nobody is still booked or sent off "in the match": a
// sending-off lives on in the bans only, as after a save and a load.
TEST(DayStep, TheDaysMatchesLeaveNoMatchFlags) {
    MakeLeague(4, 2);
    auto& g = Game();
    int flagged = 0;
    for (int day = 0; day < 40 && g.TomorrowCode != "k"; ++day) {
        AdvanceDay();
        for (int c = 1; c <= 4; ++c)
            for (int j = 1; j <= kSquadSlots; ++j) {
                const Thrac& p = g.LeagueTeams[c].Players[j];
                if (p.BookedInMatch != 0 || p.SentOffInMatch != 0) ++flagged;
            }
    }
    EXPECT_EQ(flagged, 0);
    // The bookings did happen: the league counts them.
    int yellows = 0;
    for (int c = 1; c <= 4; ++c)
        for (int j = 1; j <= kSquadSlots; ++j) yellows += g.LeagueTeams[c].Players[j].SeasonYellowCards;
    EXPECT_GT(yellows, 0);
}

// The computer clubs' friendlies of a national coach's league: his slot holds
// no club and keeps no friendly marks (a save leaves that slot out), and a
// played friendly keeps its two sides only, not the engine's scratch side.
TEST(FriendlyDay, KeepsOnlyWhatASaveCarries) {
    MakeLeague(4, 2);
    auto& g = Game();
    g.UserTeamSlot = 25;
    g.LeagueTeams[25].Key = "TST";
    const Ttym coach = g.LeagueTeams[25];
    ArrangeComputerFriendlies();
    EXPECT_EQ(g.LeagueTeams[25], coach);
    tlv::testing::SetTemplate(Lines("pl"));
    AdvanceDay();
    int played = 0;
    for (int c = 1; c <= 4; ++c) {
        const TFriendlyMatch& f = g.LeagueTeams[c].Friendlies[1];
        if (f.OpponentKey.empty() || f.Teams.get()[1].TeamName.empty()) continue;
        ++played;
        EXPECT_EQ(f.Sides.get()[0], TMatchSide{}) << c;
    }
    EXPECT_GT(played, 0);
}
