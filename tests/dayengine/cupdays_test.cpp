// The friendly and national cup days on the synthetic league.
#include <gtest/gtest.h>

#include "dayengine/dayservices.h"
#include "dayengine/days/cupdays.h"
#include "dayengine/days/cupframe.h"
#include "dayengine/daystep.h"
#include "league_fixture.h"
#include "world/savegame.h"

using namespace tlv;
using tlv::testing::MakeLeague;
using tlv::testing::Lines;
using tlv::testing::SetTemplate;

namespace {

// The country's list of further clubs: `count` clubs "Další N" of level 3.
void MakeTeamList(int count) {
    LineList lines;
    for (int i = 1; i <= count; ++i)
        for (const std::string& v : {std::string("Další ") + std::to_string(i), std::string("3"), std::string("30"),
                                     std::string("31"), std::string("32"), std::string("33")})
            lines.push_back(v);
    FileCache::Instance().Store("tstrtymy", lines);
}

// A club of another league of the country, in the team cache.
Ttym CacheClub(const std::string& key, const std::string& name, const std::string& stadium, int capacity) {
    auto& g = Game();
    Ttym t = g.LeagueTeams[2];
    t.Key = key;
    t.Name = name;
    t.StadiumName = stadium;
    t.Capacity = capacity;
    AddTeamToCache(t);
    return t;
}

void AddLowerLeague(const std::vector<std::pair<std::string, std::string>>& clubs) {
    auto& g = Game();
    Tliga lg;
    lg.Key = "tst2";
    lg.Name = "Druhá liga";
    lg.CountryCode = "TST";
    lg.TeamCount = int(clubs.size());
    lg.EconomyLevel = 1;
    lg.Teams.setLength(int(clubs.size()) + 1);
    for (std::size_t i = 0; i < clubs.size(); ++i) {
        lg.Teams[int(i) + 1].Key = clubs[i].first;
        lg.Teams[int(i) + 1].Name = clubs[i].second;
    }
    g.Leagues.setLength(4);
    g.Leagues[2] = lg;
    g.Leagues[3] = Tliga{};  // the league of other teams
    g.Leagues[3].Key = "jine";
    g.LeagueCount = 3;
}

// The working files a save image carries beside the season template.
void StoreSavedWorkingFiles() {
    std::vector<std::string> keys = {"pohary", "evropa"};
    for (int i = 1; i <= int(Game().LeagueCount) - 1; ++i)
        for (const char* list : {"pohar", "rtymy"}) keys.push_back(Game().Leagues[i].CountryCode.str() + list);
    for (const std::string& key : keys)
        if (!FileCache::Instance().Contains(key)) FileCache::Instance().Store(key, {});
}

void Arrange(int club, int n, const std::string& key, const std::string& league, const std::string& venue) {
    TFriendlyMatch& f = Game().LeagueTeams[club].Friendlies[n];
    f.OpponentKey = key;
    f.OpponentLeague = league;
    f.Venue = venue;
    f.NotPlayed = true;
}

// Counts the busy screen's repaints that come with a played match in
// CurrentMatch (the frame repaints after every match).
struct RepaintsAfterMatches {
    int count = 0;
    RepaintsAfterMatches() {
        SetBusyScreenHooks({{}, {}, {}, [this] {
                                if (Game().CurrentMatch.Attendance > 0) ++count;
                            }});
    }
    ~RepaintsAfterMatches() { SetBusyScreenHooks({}); }
};

}  // namespace

TEST(FriendlyDay, MirroredFriendlyCachedOpponentHealingAndStadiums) {
    MakeLeague();
    auto& g = Game();
    ScriptedAnswerer answers;
    FixedSeedScope seed(3);
    SetTemplate(Lines("pp"));
    AddLowerLeague({{"low1", "Nižší 1"}, {"low2", "Nižší 2"}});
    const Ttym cachedBefore = CacheClub("low1", "Nižší 1", "Stadion 5", 10000);
    CacheClub("low2", "Nižší 2", "Jiný stadion", 10000);
    Arrange(3, 1, "club4", "tst1", "Doma");
    Arrange(4, 1, "club3", "tst1", "Venku");
    Arrange(5, 1, "low1", "tst2", "Venku");
    Thrac& hurt = g.LeagueTeams[6].Players[20];
    hurt.Injury = 5;
    hurt.Condition = 95.0;
    g.LeagueTeams[5].StadiumFund = 120000;
    g.LeagueTeams[7].StadiumName = "Stadion 5";  // shares club 5's stadium
    const int fin7 = g.LeagueTeams[5].Finance[7];

    RepaintsAfterMatches repaints;
    AdvanceDay();
    EXPECT_EQ(repaints.count, 2);  // after each of the two friendlies (the mirrored pair is played once)
    EXPECT_EQ(g.FriendlyNumber, 2);
    const TFriendlyMatch& home = g.LeagueTeams[3].Friendlies[1];
    const TFriendlyMatch& away = g.LeagueTeams[4].Friendlies[1];
    EXPECT_EQ(home.Teams, away.Teams);
    EXPECT_EQ(home.Sides, away.Sides);
    EXPECT_EQ(home.Attendance, away.Attendance);
    EXPECT_GT(home.Attendance, 0);
    EXPECT_EQ(home.Teams[1].TeamKey.str(), "club3");
    EXPECT_EQ(home.Teams[2].LeagueKey.str(), "tst1");
    // Away at a club of another league: the other club at home, its cached
    // record not written by the match (only by the stadium step below).
    const TFriendlyMatch& out = g.LeagueTeams[5].Friendlies[1];
    EXPECT_EQ(out.Teams[1].TeamKey.str(), "low1");
    EXPECT_EQ(out.Teams[1].LeagueKey.str(), "tst2");
    EXPECT_EQ(out.Teams[2].LeagueKey.str(), "tst1");
    for (int c = 1; c <= 16; ++c) EXPECT_FALSE(g.LeagueTeams[c].Friendlies[1].NotPlayed) << c;
    EXPECT_EQ(int(hurt.Injury), 2);
    EXPECT_LE(hurt.Condition, 80.0);
    // Three steps of 500 seats for club 5, the league's club sharing its
    // stadium and the cached club of the country's other league on it.
    EXPECT_EQ(g.LeagueTeams[5].StadiumFund, 0);
    EXPECT_EQ(g.LeagueTeams[5].Capacity, 11500);
    EXPECT_EQ(g.LeagueTeams[7].Capacity, 11500);
    EXPECT_EQ(g.LeagueTeams[5].Finance[7], fin7 - 3 * LeagueMoneyScale(40000));
    EXPECT_EQ(GetTeam("low1").Capacity, cachedBefore.Capacity + 1500);
    EXPECT_EQ(GetTeam("low2").Capacity, 10000);
}

TEST(FriendlyDay, FailureLeavesTheGameAsBefore) {
    MakeLeague();
    auto& g = Game();
    ScriptedAnswerer answers;
    SetTemplate(Lines("pp"));
    AddLowerLeague({{"low1", "Nižší 1"}});
    CacheClub("low1", "Nižší 1", "Stadion 5", 10000);
    Arrange(3, 1, "club4", "tst1", "Doma");
    Arrange(4, 1, "club3", "tst1", "Venku");
    g.LeagueTeams[5].StadiumFund = 80000;
    StoreSavedWorkingFiles();
    const std::string before = BuildSaveImage();
    Services().RunTransferBusiness = [] { throw GameError("broken business"); };
    EXPECT_THROW(AdvanceDay(), GameError);
    Services().RunTransferBusiness = nullptr;
    EXPECT_EQ(BuildSaveImage(), before);
}

TEST(FriendlyDay, AfterTheTenthFriendlyTheDayPasses) {
    MakeLeague();
    auto& g = Game();
    SetTemplate(Lines("pp"));
    g.FriendlyNumber = 11;
    AdvanceDay();
    EXPECT_EQ(g.FriendlyNumber, 11);
    EXPECT_EQ(g.SeasonDay, 2);
}

namespace {

// Stage `stage` of the cup drawn from the league's clubs 1..leagueClubs and
// the list's clubs, in tie order: tie i = entry 2i-1 at home against 2i.
void DrawStage(int stage, int leagueClubs, int listClubs) {
    auto& g = Game();
    std::vector<TMatchTeam> sides;
    for (int c = 1; c <= leagueClubs; ++c) {
        TMatchTeam t;
        t.TeamName = g.LeagueTeams[c].Name.str();
        t.LeagueKey = "tst1";
        t.Level = 1;
        sides.push_back(t);
    }
    for (int i = 1; i <= listClubs; ++i) {
        TMatchTeam t;
        t.TeamName = "Další " + std::to_string(i);
        t.LeagueKey = "tstrtymy";
        t.Level = 3;
        sides.push_back(t);
    }
    g.NationalCupTeams[stage] = int(sides.size());
    for (std::size_t k = 0; k + 1 < sides.size(); k += 2) {
        TMatchRecord& m = g.NationalCupMatches[stage][int(k / 2) + 1];
        m.Teams[1] = sides[k];
        m.Teams[2] = sides[k + 1];
    }
    g.NationalCupRound = stage;
}

}  // namespace

TEST(NationalCupDay, TiesMoneyDrawAndMessages) {
    MakeLeague();
    auto& g = Game();
    ScriptedAnswerer answers;
    FixedSeedScope seed(5);
    SetTemplate(Lines("nn"));
    MakeTeamList(24);
    // 40 clubs: ties 1..8 between league clubs, 9..20 between list clubs,
    // then a league club moved into tie 17.
    DrawStage(1, 16, 24);
    std::swap(g.NationalCupMatches[1][1].Teams[2], g.NationalCupMatches[1][17].Teams[1]);
    g.NationalCupTeams[2] = 20;
    std::vector<int32_t> fin1(17);
    for (int c = 1; c <= 16; ++c) fin1[std::size_t(c)] = g.LeagueTeams[c].Finance[1];

    RepaintsAfterMatches repaints;
    AdvanceDay();
    EXPECT_EQ(repaints.count, 20);  // after each of the 20 ties
    EXPECT_EQ(g.NationalCupRound, 2);
    EXPECT_EQ(CrashLocation(), "NORM");
    // Participation money for ties 1..16 only (300,000 in a top division).
    EXPECT_EQ(g.LeagueTeams[1].Finance[1] - fin1[1], 300000);
    const std::string inTie17 = g.NationalCupMatches[1][17].Teams[1].TeamName.str();
    const int slot17 = LeagueTeamIndexAnyName(inTie17.substr(0, inTie17.find(" (P)")));
    ASSERT_GT(slot17, 0);
    EXPECT_EQ(g.LeagueTeams[slot17].Finance[1], fin1[std::size_t(slot17)]);
    // Every tie has a winner marked " (P)"; the winners make up the next
    // stage, each once, the lower division (higher level) at home.
    std::multiset<std::string> winners, drawn;
    for (int i = 1; i <= 20; ++i) {
        const TMatchRecord& m = g.NationalCupMatches[1][i];
        ASSERT_NE(m.Teams[1].Goals, m.Teams[2].Goals) << i;
        const int w = m.Teams[1].Goals > m.Teams[2].Goals ? 1 : 2;
        const std::string name = m.Teams[w].TeamName.str();
        ASSERT_EQ(name.substr(name.size() - 4), " (P)") << i;
        EXPECT_EQ(m.Teams[3 - w].TeamName.str().find(" (P)"), std::string::npos);
        winners.insert(name.substr(0, name.size() - 4));
    }
    for (int j = 1; j <= 10; ++j) {
        const TMatchRecord& m = g.NationalCupMatches[2][j];
        drawn.insert(m.Teams[1].TeamName.str());
        drawn.insert(m.Teams[2].TeamName.str());
        EXPECT_GE(int(m.Teams[1].Level), int(m.Teams[2].Level));
    }
    EXPECT_EQ(winners, drawn);
    // The user's next opponent, when he went through.
    if (winners.count(g.UserTeam().Name.str())) {
        EXPECT_EQ(g.CurrentCareerSeason().NationalCupResult().str(), "3. kolo");
        bool told = false;
        for (int k = 1; k <= kNewsLines; ++k)
            if (g.NewsLines[k].str().rfind("Soupeřem Vašeho týmu ve 3. kole národního poháru bude ", 0) == 0) told = true;
        EXPECT_TRUE(told);
    }
    for (int i = 1; i <= 128; ++i) EXPECT_TRUE(g.NationalCupDraw[3][i].Name.empty());
}

TEST(NationalCupDay, ParticipationByLevel) {
    struct Case {
        int level;
        bool upper;
        int amount;
    };
    for (const Case& c : {Case{1, false, 300000}, Case{1, true, 100000}, Case{2, false, 30000}, Case{3, false, 10000}}) {
        MakeLeague();
        auto& g = Game();
        ScriptedAnswerer answers;
        SetTemplate(Lines("nn"));
        g.CurrentLeague.EconomyLevel = c.level;
        if (c.upper) g.CurrentLeague.UpperLeague = "tst0";
        DrawStage(3, 16, 0);
        const int before = g.LeagueTeams[9].Finance[1];
        AdvanceDay();
        EXPECT_EQ(g.LeagueTeams[9].Finance[1] - before, c.amount) << c.level;
    }
}

TEST(NationalCupDay, FinalHolderAndPrize) {
    MakeLeague();
    auto& g = Game();
    ScriptedAnswerer answers;
    SetTemplate(Lines("nn"));
    DrawStage(6, 2, 0);
    const int f1 = g.LeagueTeams[1].Finance[1], f2 = g.LeagueTeams[2].Finance[1];
    AdvanceDay();
    EXPECT_EQ(g.NationalCupRound, 7);
    const TMatchRecord& m = g.NationalCupMatches[6][1];
    const int w = m.Teams[1].Goals > m.Teams[2].Goals ? 1 : 2;
    EXPECT_EQ(g.NationalCupHolder.Name.str(), m.Teams[w].TeamName.str());
    const int slotW = LeagueTeamIndexAnyName(m.Teams[w].TeamName.str());
    EXPECT_EQ(g.LeagueTeams[slotW].Finance[1] - (slotW == 1 ? f1 : f2), 800000);
    EXPECT_EQ(g.CurrentCareerSeason().NationalCupResult().str(), slotW == 1 ? "Vítěz" : "");
    // After the final the day passes without a match.
    const auto before = g.NationalCupMatches[6][1];
    AdvanceDay();
    EXPECT_EQ(g.NationalCupRound, 7);
    EXPECT_EQ(g.NationalCupMatches[6][1], before);
}

TEST(NationalCupDay, EmptySideEndsTheTiesAndAFailureUndoesTheDay) {
    MakeLeague();
    auto& g = Game();
    ScriptedAnswerer answers;
    SetTemplate(Lines("nnn"));
    MakeTeamList(2);
    DrawStage(3, 16, 0);
    g.NationalCupTeams[3] = 20;  // the pot held four clubs fewer than the stage expects
    g.NationalCupTeams[4] = 8;
    AdvanceDay();
    EXPECT_EQ(g.NationalCupRound, 4);
    EXPECT_TRUE(g.NationalCupMatches[3][9].Teams[1].TeamName.empty());
    // A club missing from its list stops the day with its name and the
    // list's, and leaves the game as it was.
    g.NationalCupMatches[4][1].Teams[2].TeamName = "Nikdo";
    g.NationalCupMatches[4][1].Teams[2].LeagueKey = "tstrtymy";
    StoreSavedWorkingFiles();
    const std::string before = BuildSaveImage();
    try {
        AdvanceDay();
        ADD_FAILURE() << "the day did not fail";
    } catch (const GameError& e) {
        EXPECT_NE(std::string(e.what()).find("Nikdo"), std::string::npos);
        EXPECT_NE(std::string(e.what()).find("tstrtymy"), std::string::npos);
    }
    EXPECT_EQ(BuildSaveImage(), before);
    EXPECT_EQ(CrashLocation(), "POKR_N");
}

TEST(OwnCupDay, NationalSideWithoutTheTopClubPrizeAndMessage) {
    struct Case {
        int level;
        int amountWon, amountLost;
    };
    for (const Case& c : {Case{1, 8000000, 4000000}, Case{2, 800000, 400000}}) {
        MakeLeague();
        auto& g = Game();
        ScriptedAnswerer answers;
        FixedSeedScope seed(uint32_t(c.level));
        SetTemplate(Lines("oo"));
        g.CurrentLeague.EconomyLevel = c.level;
        g.CurrentLeague.CountryName = "Testovsko";
        g.NationalStadium.Name = "Národní stadion";
        g.NationalStadium.Capacity = 30000;
        for (int club = 1; club <= 16; ++club) g.LeagueTeams[club].Position = club;
        g.OwnCupStage = 1;
        g.LeagueTeams[1].Players[20].Injury = 2;
        const Ttym before = g.LeagueTeams[1];
        AdvanceDay();
        EXPECT_EQ(g.OwnCupStage, 2);
        const TMatchRecord& m = g.OwnCupMatch;
        EXPECT_EQ(m.Teams[1].TeamName.str(), "Testovsko");
        EXPECT_EQ(m.Teams[1].LeagueKey.str(), "TST");
        EXPECT_EQ(m.Teams[2].TeamName.str(), "Klub 1");
        EXPECT_EQ(m.StadiumName.str(), "Národní stadion");
        ASSERT_NE(m.Teams[1].Goals, m.Teams[2].Goals);
        // No player of the top club scores for the national side; its injuries as before.
        for (int k = 1; k <= 10; ++k) {
            const std::string name = m.Teams[1].Scorers[k].str();
            EXPECT_FALSE(name.size() >= 6 && name.compare(name.size() - 6, 6, ",Klub1") == 0) << name;
        }
        EXPECT_EQ(int(g.LeagueTeams[1].Players[20].Injury), 2);
        const bool won = m.Teams[2].Goals > m.Teams[1].Goals;
        const int amount = won ? c.amountWon : c.amountLost;
        EXPECT_EQ(g.LeagueTeams[1].Finance[1] - before.Finance[1], amount);
        const std::string text = std::string(won ? "Váš tým obdržel za výhru v poháru TLV " : "Váš tým obdržel za účast v poháru TLV ") +
                                 FormatThousands(std::to_string(amount)) + "€.";
        bool told = false;
        for (int k = 1; k <= kNewsLines; ++k) told = told || g.NewsLines[k].str() == text;
        EXPECT_TRUE(told) << text;
        // The next "o" day passes without a match.
        const TMatchRecord played = m;
        AdvanceDay();
        EXPECT_EQ(g.OwnCupMatch, played);
        EXPECT_EQ(g.OwnCupStage, 2);
    }
}
