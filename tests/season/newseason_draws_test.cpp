// The draws of the new season's set-up: the slot shuffle, the national cup's
// first round, the user's European seeding and targets, the final stadiums,
// the national teams' finals draw and friendlies, and the national coach's
// whole four-season cycle.
#include <gtest/gtest.h>

#include <QDir>
#include <algorithm>
#include <map>
#include <set>

#include "../common/tempdir.h"
#include "platform/core/asker.h"
#include "platform/core/errors.h"
#include "platform/core/paths.h"
#include "platform/core/random.h"
#include "season/newseason.h"
#include "season/newseason_checks.h"
#include "shell/title.h"
#include "world/calendar.h"
#include "world/datafile.h"
#include "world/europe.h"
#include "world/gamestate.h"
#include "world/leaguelookups.h"
#include "world/lookup.h"
#include "world/national.h"
#include "world/newgame.h"
#include "world/qualifying.h"
#include "world/scrambled.h"

using namespace tlv;

namespace {

// The tests share one global game state, reached through Game(), so SetUp points the program
// folder at the real data, resets the game and loads the title data before each of them. Tests
// that need other data either store lists in the FileCache or redirect the program folder to a
// temporary directory; the draws are then repeated under a FixedSeedScope.
class SeasonDrawTest : public ::testing::Test {
protected:
    void SetUp() override {
        SetProgramFolder(TALVORA_PROGRAM_FOLDER);
        ResetGame();
        LoadTitleData();
    }
    // Several tests leave the program folder on a TempDir that disappears with them, so it is put
    // back here for whatever runs next in the same process.
    void TearDown() override { SetProgramFolder(TALVORA_PROGRAM_FOLDER); }
    // The reset comes first, so a test may build several games one after another. The fixed seed
    // covers the building alone, because the scope ends with this method: a test that needs
    // repeatable draws afterwards must open a scope of its own. References taken from Game()
    // before the call should be fetched again after it.
    void NewGame(const std::string& key, int club, uint32_t seed) {
        ResetGame();
        LoadTitleData();
        FixedSeedScope fixed(seed);
        ASSERT_EQ(BuildNewGame({LeagueIndexByKey(key), club, 0}), NewGameResult::Built);
    }
    // Its messages() list is what the finals test reads to find a target that was shown in a box
    // instead of a news line.
    ScriptedAnswerer answerer;
};

// A line matches only when the whole text is equal, full stop included. Checks that know just the
// beginning of a line, because a drawn name follows it, use rfind(text, 0) == 0 in a loop of their
// own.
bool NewsHas(const std::string& text) {
    for (int i = 1; i <= kNewsLines; ++i)
        if (Game().NewsLines[i].str() == text) return true;
    return false;
}

// Ten plain players of skill `s`, so the club's strength is s.
void Eleven(Ttym& club, int s) {
    // Both ratings get the same number in slots 1 to 11, so it does not matter which of them, or
    // which mix of the two, the strength is worked out from. Slot 0 stays untouched, as the
    // players are counted from 1.
    for (int j = 1; j <= 11; ++j) {
        club.Players[j].Name = "Hrac ," + std::to_string(j);
        club.Players[j].FS = s;
        club.Players[j].TS = s;
    }
}

// `step` fails with a GameError whose text names `name`.
template <typename Step>
void ExpectRefusalNaming(Step step, const std::string& name) {
    // ADD_FAILURE only records the failure, so it does not land in the catch below. An exception
    // of another type than GameError is not caught here and fails the test through the framework.
    try {
        step();
        ADD_FAILURE() << "accepted data that names no error of " << name;
    } catch (const GameError& e) {
        EXPECT_NE(std::string(e.what()).find(name), std::string::npos) << e.what();
    }
}

}  // namespace

// The test keeps its own model of the shuffle: for c from 1 to n it draws j = Random(n) + 1 and
// swaps places c and j. With three clubs A B C and the draws 2, 2, 1 the order goes B A C, stays B
// A C, and ends as C A B. The real shuffle must take the same draws in the same order, so an added
// or a dropped call of Random shows as a different table.
TEST_F(SeasonDrawTest, ShuffleFollowsTheDrawsAndTakesTheUsersClubAlong) {
    NewGame("cze1", 4, 3);
    auto& S = Game();
    const int league = LeagueIndexByKey(S.CurrentLeague.Key.str());
    const int n = S.CurrentLeague.TeamCount;
    // One element more than there are clubs, so that the model uses the same 1-based places as the
    // game's tables and index 0 stays unused.
    std::vector<std::string> keys(std::size_t(n) + 1);
    for (int c = 1; c <= n; ++c) keys[std::size_t(c)] = S.LeagueTeams[c].Key.str();
    const std::string user = S.LeagueTeams[S.UserTeamSlot].Key.str();
    // A seed whose draws hold a j = c and move the user's club.
    uint32_t seed = 0;
    std::vector<std::string> want;
    // Seeds 1 to 499 are tried until one fits; seed 0 stands for none found, which the assertion
    // after the loop reports. The scope inside the loop starts the generator afresh for each
    // candidate.
    for (uint32_t s = 1; s < 500 && seed == 0; ++s) {
        FixedSeedScope fixed(s);
        std::vector<std::string> model = keys;
        bool same = false;
        for (int c = 1; c <= n; ++c) {
            const int j = Random(n) + 1;
            same = same || j == c;
            std::swap(model[std::size_t(c)], model[std::size_t(j)]);
        }
        // UserTeamSlot still holds the place before the shuffle here. A seed that left the user's
        // club where it was would let the later check pass even if the slot number were never
        // updated, so such seeds are passed over. The case j = c is wanted because swapping a club
        // with itself must not lose it.
        if (same && model[std::size_t(S.UserTeamSlot)] != user) {
            seed = s;
            want = model;
        }
    }
    ASSERT_NE(seed, 0u);
    {
        FixedSeedScope fixed(seed);
        ShuffleLeagueClubs(league, S.BlankTeam);
    }
    for (int c = 1; c <= n; ++c) {
        // The league is held twice, as the running league and as an entry of Leagues, and both
        // copies must end in the same order.
        EXPECT_EQ(S.LeagueTeams[c].Key.str(), want[std::size_t(c)]) << c;
        EXPECT_EQ(S.Leagues[league].Teams[c].Key.str(), want[std::size_t(c)]) << c;
    }
    EXPECT_EQ(S.LeagueTeams[S.UserTeamSlot].Key.str(), user);
    EXPECT_TRUE(S.LeagueTeams[0].Key.empty());
    EXPECT_TRUE(S.Leagues[league].Teams[0].Name.empty());
    EXPECT_TRUE(S.Leagues[league].Teams[0].Key.empty());
}

// The cup is drawn three times from lists stored in the FileCache: without a preliminary round,
// with one, and from a source that does not exist. A list gives the number of clubs in the
// preliminary round, then the sources as pairs of key and count, then the same for the first
// round.
TEST_F(SeasonDrawTest, NationalCupWithAndWithoutPreliminaryRound) {
    NewGame("cze1", 2, 5);
    auto& S = Game();
    const std::string user = S.LeagueTeams[S.UserTeamSlot].Name.str();
    const int top = S.CurrentLeague.TeamCount;
    const std::string listKey = S.CurrentLeague.CountryCode.str() + "pohar";
    // A club list of the lower levels: name, level and four unused numbers.
    LineList lower;
    // The loop gives 64 records of six lines each. Clubs 1 to 32 are of level 2 and clubs 33 to 64
    // of level 3, so a draw can pair clubs of different levels.
    for (int k = 1; k <= 64; ++k)
        for (const std::string& line : {"Nizsi " + std::to_string(k), std::string(k <= 32 ? "2" : "3"), std::string("1"),
                                         std::string("1"), std::string("1"), std::string("1")})
            lower.push_back(line);
    FileCache::Instance().Store("tstnizsi", lower);
    auto clearCareer = [&S] { S.Career.Seasons[S.Career.Season].NationalCupReached = ""; };

    // No preliminary round: the user's top division enters the first round.
    FileCache::Instance().Store(listKey, {"0", std::to_string(32), S.CurrentLeague.Key.str(), std::to_string(top), "tstnizsi",
                                          std::to_string(32 - top), "0", "end", "0"});
    // The cup result in the career is emptied before each draw, so the text checked afterwards can
    // only come from that draw. This matters because both draws are expected to leave the same
    // text.
    clearCareer();
    {
        FixedSeedScope fixed(9);
        DrawNationalCup();
    }
    EXPECT_EQ(int(S.NationalCupRound), 1);
    EXPECT_EQ(int(S.ExtraSeasonDays), 0);
    // 32 entrants make 16 ties, which is why the loop below ends at 16 and expects 32 different
    // names.
    EXPECT_EQ(int(S.NationalCupTeams[1]), 32);
    std::set<std::string> sides;
    int userTies = 0;
    for (int i = 1; i <= 16; ++i) {
        const TMatchRecord& m = S.NationalCupMatches[1][i];
        // A larger level number is a lower division, and Teams[1] is the home side. A level 3 club
        // drawn with a level 2 club therefore has to stand first, while clubs of equal level may
        // stand either way round.
        EXPECT_GE(int(m.Teams[1].Level), int(m.Teams[2].Level)) << "the higher division plays away";
        sides.insert(m.Teams[1].TeamName.str());
        sides.insert(m.Teams[2].TeamName.str());
        if (m.Teams[1].TeamName.str() == user || m.Teams[2].TeamName.str() == user) ++userTies;
    }
    EXPECT_EQ(sides.size(), 32u);
    EXPECT_EQ(userTies, 1);
    // The round with index 1 is called the second round in the career and in the news; the
    // preliminary round has index 0 and counts as the first.
    EXPECT_EQ(S.Career.Seasons[S.Career.Season].NationalCupReached.str(), "2. kolo");
    bool told = false;
    // The opponent's name depends on the draw, so only the fixed beginning of the line is
    // compared.
    for (int i = 1; i <= kNewsLines; ++i)
        told = told || S.NewsLines[i].str().rfind("Soupeřem Vašeho týmu ve 2. kole národního poháru bude ", 0) == 0;
    EXPECT_TRUE(told);

    // 16 in a preliminary round and 48 more in the first: 8 ties now, the
    // user's club waits in block 1 for the first round.
    ClearNewsLines();
    FileCache::Instance().Store(listKey, {"16", "tstnizsi", "16", "48", S.CurrentLeague.Key.str(), std::to_string(top),
                                          "tstnizsi", std::to_string(48 - top), "4", "tstnizsi", "4"});
    clearCareer();
    {
        FixedSeedScope fixed(9);
        DrawNationalCup();
    }
    EXPECT_EQ(int(S.NationalCupRound), 0);
    EXPECT_EQ(int(S.ExtraSeasonDays), 1);
    EXPECT_EQ(int(S.NationalCupTeams[0]), 16);
    // The first round is counted with the winners still to come: 48 clubs enter it directly and
    // the 8 ties of the preliminary round add 8 more, which gives 56.
    EXPECT_EQ(int(S.NationalCupTeams[1]), 56);
    for (int i = 1; i <= 8; ++i) EXPECT_FALSE(S.NationalCupMatches[0][i].Teams[2].TeamName.empty()) << i;
    EXPECT_EQ(S.Career.Seasons[S.Career.Season].NationalCupReached.str(), "2. kolo");
    int waiting = 0;
    bool userWaits = false;
    // Only the 48 direct entrants have a name in block 1 at this point, as the 8 winners are not
    // known yet. The user's club must be one of them, which is also why the career already names
    // the second round.
    for (int e = 1; e <= 128; ++e)
        if (!S.NationalCupDraw[1][e].Name.empty()) {
            ++waiting;
            userWaits = userWaits || S.NationalCupDraw[1][e].Name.str() == user;
        }
    EXPECT_EQ(waiting, 48);
    EXPECT_TRUE(userWaits);
    // No opponent has been drawn for the user's club yet, so no news line may speak of the cup.
    // The news was cleared after the first draw, otherwise its line would still be found here.
    for (int i = 1; i <= kNewsLines; ++i) EXPECT_EQ(S.NewsLines[i].str().find("národního poháru"), std::string::npos);

    // A source that is neither a league nor a cached list is refused by name.
    FileCache::Instance().Store(listKey, {"0", "32", "zadny", "32", "0", "end", "0"});
    // The key is neither a league nor a stored list, and the error has to carry it so that the
    // faulty entry can be found in the list.
    ExpectRefusalNaming([] { DrawNationalCup(); }, "zadny");
}

TEST_F(SeasonDrawTest, EuropeanSeedingTargetsAndBonusStages) {
    // Each row gives the competition, the club's strength and the stage it enters, followed by the
    // texts and numbers expected. The target depends on all three: a Champions League club of
    // strength 40 is asked to reach the main competition from stage 2, but to come third in its
    // group from stage 5.
    struct Case {
        bool champions;
        // Stages 1 to 4 are the qualifying rounds and 5 is the group stage.
        int strength, stage;
        // The same stage is needed in two grammatical forms, this one for the news sentence and
        // the next one for the career record.
        const char* seeded;
        const char* reached;
        const char* target;
        // These numbers follow the strength and the competition, not the entry stage: both
        // Champions League rows of strength 40 expect 13, 15, 7, 9. In the Europa League the same
        // strength gives 9 instead of 13 for the first one.
        int stages[4];  // EL 1, EL 2, CL 1, CL 2
    } cases[] = {
        {true, 40, 2, "2. předkola", "2. předkolo", "Postup do hlavní soutěže", {13, 15, 7, 9}},
        {true, 40, 5, "základní skupiny", "Skupiny", "3. místo ve skupině", {13, 15, 7, 9}},
        {true, 42, 3, "3. předkola", "3. předkolo", "Postup do hlavní soutěže", {15, 19, 9, 15}},
        {true, 43, 1, "1. předkola", "1. předkolo", "Osmifinále", {15, 19, 9, 15}},
        {true, 45, 4, "4. předkola", "4. předkolo", "Čtvrtfinále", {19, 23, 13, 17}},
        {true, 37, 1, "1. předkola", "1. předkolo", "Získávání zkušeností", {5, 7, 5, 9}},
        {false, 43, 5, "základní skupiny", "Skupiny", "Osmifinále", {15, 17, 9, 15}},
        {false, 45, 2, "2. předkola", "2. předkolo", "Semifinále", {17, 21, 13, 17}},
        {false, 44, 3, "3. předkola", "3. předkolo", "Čtvrtfinále", {15, 19, 13, 17}},
        {false, 40, 1, "1. předkola", "1. předkolo", "Šestnáctifinále", {9, 15, 7, 9}},
        {false, 38, 1, "1. předkola", "1. předkolo", "Skupiny", {7, 9, 7, 9}},
        {false, 47, 5, "základní skupiny", "Skupiny", "Zisk titulu", {21, 23, 17, 21}},
    };
    for (const Case& c : cases) {
        // Without the reset a news line left by an earlier row could satisfy the check of a later
        // one. No full game is built here: a league of two clubs, the user's slot, the season and
        // eleven rated players are set by hand.
        ResetGame();
        auto& S = Game();
        S.CurrentLeague.TeamCount = 2;
        S.UserTeamSlot = 1;
        S.Career.Season = 1;
        Eleven(S.LeagueTeams[1], c.strength);
        AnnounceEuropeanEntry(c.champions, c.stage);
        const std::string cup = c.champions ? " Ligy mistrů." : " Evropské ligy.";
        EXPECT_TRUE(NewsHas(std::string("Váš tým byl pro nadcházející sezónu nasazen do ") + c.seeded + cup)) << c.strength;
        EXPECT_TRUE(NewsHas(std::string(c.champions ? "Cíl v Lize mistrů: " : "Cíl v Evropské lize: ") + c.target + "."))
            << c.strength << " " << c.stage;
        const auto& season = S.Career.Seasons[1];
        EXPECT_EQ((c.champions ? season.ChampionsLeagueReached : season.EuropaLeagueReached).str(), c.reached);
        EXPECT_EQ(int(S.Career.EuropaLeagueStages[1]), c.stages[0]) << c.strength;
        EXPECT_EQ(int(S.Career.EuropaLeagueStages[2]), c.stages[1]) << c.strength;
        EXPECT_EQ(int(S.Career.ChampionsLeagueStages[1]), c.stages[2]) << c.strength;
        EXPECT_EQ(int(S.Career.ChampionsLeagueStages[2]), c.stages[3]) << c.strength;
    }
}

// The Europa League fill-up asks before the blocks move on, when block 1
// holds the first round's entrants: more of them than stage 3 has teams must
// still count as entered, in either competition.
TEST_F(SeasonDrawTest, EveryEntrantOfABlockCountsAsEntered) {
    // Stage 3 has 4 and 12 places while the blocks hold 6 and 20 names. A search that stopped at
    // the stage size would miss "Klub LM 6" and "Klub EL 13"; "Skupina 40" makes sure that a late
    // entry of another block is found as well.
    auto& S = Game();
    S.ChampionsLeagueTeams[3] = 4;
    S.EuropaLeagueTeams[3] = 12;
    for (int e = 1; e <= 20; ++e) S.EuropaLeagueDraw[1][e].Name = "Klub EL " + std::to_string(e);
    for (int e = 1; e <= 6; ++e) S.ChampionsLeagueDraw[1][e].Name = "Klub LM " + std::to_string(e);
    S.EuropaLeagueDraw[5][40].Name = "Skupina 40";
    for (const char* name : {"Klub EL 1", "Klub EL 12", "Klub EL 13", "Klub EL 20", "Klub LM 6", "Skupina 40"})
        EXPECT_TRUE(IsTeamInEuropeanCups(name)) << name;
    // The first two names are one past the last filled entry. The empty name is asked for because
    // the unused entries of the blocks have empty names too and must not count as a match.
    for (const char* name : {"Klub EL 21", "Klub LM 7", ""}) EXPECT_FALSE(IsTeamInEuropeanCups(name)) << name;
}

TEST_F(SeasonDrawTest, FinalStadiumsFollowTheirWeightsOnThirtyStadiums) {
    tlvtest::TempDir dir;
    QDir().mkpath(QString::fromStdString(dir.file("update/data")));
    LineList lines;
    // The capacity is derived from the record number, so record 7 has 47000 seats. The check after
    // each draw uses this to prove that the name and the capacity come from the same record.
    for (int k = 0; k < 30; ++k) {
        lines.push_back("Stadion " + std::to_string(k));
        lines.push_back(std::to_string(40000 + 1000 * k));
    }
    DataFile::WriteFile(dir.file("update/data/stadiony.tlv"), lines);
    SetProgramFolder(dir.path());
    auto& S = Game();
    S.CurrentLeague.TeamCount = 2;
    S.LeagueTeams[1].StadiumName = "Stadion 5";  // a ground of the league is never a final's
    S.LeagueTeams[2].StadiumName = "Jinde";
    std::map<int, int> cl, el;
    // 8700 draws, so a record with a weight of 1 in 29 is expected about 300 times.
    const int draws = 29 * 300;
    // One scope covers the whole loop: the draws differ from each other, yet the counts come out
    // the same in each run, so the limits below cannot fail by chance.
    FixedSeedScope fixed(17);
    for (int d = 0; d < draws; ++d) {
        DrawEuropeanFinalStadiums();
        // "Stadion " has eight characters, so the rest of the name is the record number.
        const int c = std::stoi(S.ChampionsLeagueFinalStadium.str().substr(8));
        const int e = std::stoi(S.EuropaLeagueFinalStadium.str().substr(8));
        ASSERT_NE(c, e);
        ASSERT_EQ(S.EuropaLeagueFinalCapacity, 40000 + 1000 * e);
        ++cl[c];
        ++el[e];
    }
    EXPECT_EQ(cl.count(5), 0u);
    EXPECT_EQ(el.count(5), 0u);
    EXPECT_EQ(el.count(29), 0u);  // never the last record
    EXPECT_GT(cl[29], 0);         // the Champions League final may be any
    EXPECT_GT(cl[0], 0);
    // Record 28 only replaces record 27 after a clash with the Champions League final.
    EXPECT_GT(el[28], 0);
    // The limit is 8700 / 29 / 5 = 60, far below the 300 of an ordinary record. A record 28 that
    // could be drawn directly would exceed it.
    EXPECT_LT(el[28], draws / 29 / 5);
    // Record 0 weighs twice as much as the others of 1..27.
    const double unit = double(draws) / 29.0;
    // With 300 as the unit, record 0 must come between 495 and 705 times, and record 10 in the
    // next check between 210 and 390 times. The ranges do not meet, so the double weight cannot be
    // confused with a single one.
    EXPECT_NEAR(el[0] / unit, 2.0, 0.35);
    EXPECT_NEAR(el[10] / unit, 1.0, 0.3);
}

// The rows sit on the edges of the ranges. For the European finals 0 to 1 stronger teams ask for
// the title, 2 to 3 for the final, 4 to 7 for the semifinal and 8 to 15 for the quarterfinal. The
// World Cup adds a range from 16 to 31, and there the same text has a stage number one higher.
TEST(NationalFinalsTarget, BothTablesByStrongerParticipants) {
    struct Case {
        bool worldCup;
        int stronger, stage;
        const char* text;
    } cases[] = {
        {false, 0, 7, "Zisk titulu"}, {false, 1, 7, "Zisk titulu"}, {false, 2, 6, "Finále"},  {false, 3, 6, "Finále"},
        {false, 4, 5, "Semifinále"},  {false, 7, 5, "Semifinále"},  {false, 8, 4, "Čtvrtfinále"}, {false, 15, 4, "Čtvrtfinále"},
        {true, 1, 8, "Zisk titulu"},  {true, 2, 7, "Finále"},       {true, 7, 6, "Semifinále"}, {true, 8, 5, "Čtvrtfinále"},
        {true, 15, 5, "Čtvrtfinále"}, {true, 16, 4, "Osmifinále"},  {true, 31, 4, "Osmifinále"},
    };
    for (const Case& c : cases) {
        const NationalTarget t = NationalFinalsTarget(c.worldCup, c.stronger);
        EXPECT_EQ(t.stage, c.stage) << c.worldCup << " " << c.stronger;
        EXPECT_EQ(std::string(t.text), c.text) << c.worldCup << " " << c.stronger;
    }
}

TEST_F(SeasonDrawTest, FriendlyOpponentsAreBoundedAndFallBackToTheNearest) {
    tlvtest::TempDir dir;
    QDir().mkpath(QString::fromStdString(dir.file("update/data")));
    // Writes a nations file of six lines per record: the code, the name and four ratings. The four
    // are equal, so the strength is that number however they are combined. It can be called again
    // to replace the file for the next part of the test.
    auto nations = [&dir](const std::vector<std::pair<std::string, int>>& list) {
        LineList lines;
        for (const auto& [code, s] : list)
            for (const std::string& line : {code, "Země " + code, std::to_string(s), std::to_string(s), std::to_string(s),
                                            std::to_string(s)})
                lines.push_back(line);
        DataFile::WriteFile(dir.file("update/data/narodni.tlv"), lines);
    };
    SetProgramFolder(dir.path());
    // Three nations within 8 of the strength 40, ten far weaker at 10..19:
    // the three are taken, then the strongest of the weak ones.
    std::vector<std::pair<std::string, int>> list = {{"OWN", 40}, {"AAA", 33}, {"BBB", 45}, {"CCC", 32}, {"WWW", 31}};
    // W0 has strength 10 and W9 has 19, so a higher digit means a stronger nation.
    for (int k = 0; k < 10; ++k) list.push_back({"W" + std::to_string(k), 10 + k});
    nations(list);
    FixedSeedScope fixed(3);
    std::vector<std::string> got = ChooseNationalFriendlyOpponents("OWN");
    ASSERT_EQ(got.size(), 10u);
    const std::set<std::string> unique(got.begin(), got.end());
    EXPECT_EQ(unique.size(), 10u);
    EXPECT_FALSE(unique.count("OWN"));
    // AAA, BBB and CCC are 7, 5 and 8 away from 40. WWW at 31 is 9 away and thus just outside, so
    // it comes first among the replacements, followed by W9 down to W4. That makes 3 + 1 + 6 = 10,
    // and W0 to W3 are left over.
    for (const char* code : {"AAA", "BBB", "CCC", "WWW", "W9", "W8", "W7", "W6", "W5", "W4"}) EXPECT_TRUE(unique.count(code)) << code;
    // Fewer nations than ten opponents: the rest stay free, without a hang.
    nations({{"OWN", 40}, {"AAA", 20}, {"BBB", 45}});
    // AAA is 20 away but is still taken, since there is nobody nearer. The comparison of sets also
    // shows that the places left free do not come back as empty codes.
    got = ChooseNationalFriendlyOpponents("OWN");
    EXPECT_EQ(std::set<std::string>(got.begin(), got.end()), (std::set<std::string>{"AAA", "BBB"}));
    // The country's own strength is what the others are measured against, so a code that is not in
    // the file is an error and not an empty choice.
    EXPECT_THROW(ChooseNationalFriendlyOpponents("XXX"), GameError);
}

// The test sets the qualifying tables by hand, so it knows who must go on, then checks the groups,
// the target and the friendlies that one call of DrawTournamentFinals leaves behind. Which
// tournament is drawn depends on the code the new game starts with, so both are provided for.
TEST_F(SeasonDrawTest, FinalsDrawRanksTheGroupsAndPlansTheFriendlies) {
    NewGame("cze1", 0, 7);
    auto& S = Game();
    const std::string code = S.TournamentCode;
    ASSERT_TRUE(code == "ks" || code == "ke") << code;
    const bool worldCup = code == "ks";
    const int groups = worldCup ? 16 : 8;
    S.UserTeamSlot = 25;  // the national coach
    const std::string own = S.CurrentLeague.CountryCode;
    // Played groups: everyone level, then a group of six where rows 2, 3 and 4
    // are level at the top (rows 2 and 3 go on, in that order of the ranking)
    // and a group of five whose row 4 wins alone.
    int six = 0, five = 0;
    // The first group of each size is remembered while the results of all rows are set to zero, so
    // only the points given below decide the ranking in these two groups.
    for (int g = 1; g <= groups; ++g) {
        if (S.EuroQualifierGroupSizes[g] == 6 && six == 0) six = g;
        if (S.EuroQualifierGroupSizes[g] == 5 && five == 0) five = g;
        for (int r = 1; r <= 6; ++r) {
            S.EuroQualifierGroups[g][r].Points = 0;
            S.EuroQualifierGroups[g][r].GoalsFor = 0;
            S.EuroQualifierGroups[g][r].GoalsAgainst = 0;
        }
    }
    ASSERT_GT(six, 0);
    ASSERT_GT(five, 0);
    auto code6 = [&](int r) { return S.EuroQualifierGroups[six][r].CountryCode.str(); };
    auto code5 = [&](int r) { return S.EuroQualifierGroups[five][r].CountryCode.str(); };
    // Equal points and equal goals leave nothing but the order of the ranking to separate the
    // three rows. A group of six sends two teams, so row 4 stays out.
    for (int r : {2, 3, 4}) {
        S.EuroQualifierGroups[six][r].Points = 12;
        S.EuroQualifierGroups[six][r].GoalsFor = 9;
        S.EuroQualifierGroups[six][r].GoalsAgainst = 3;
    }
    S.EuroQualifierGroups[five][4].Points = 12;
    // The codes are read before the draw, so the checks after it do not depend on what the draw
    // does with the qualifying tables.
    const std::set<std::string> in6 = {code6(2), code6(3)}, out6 = {code6(1), code6(4), code6(5), code6(6)};
    const std::string in5 = code5(4);
    const std::set<std::string> out5 = {code5(1), code5(2), code5(3), code5(5)};
    {
        FixedSeedScope fixed(12);
        DrawTournamentFinals(worldCup);
    }
    std::set<std::string> teams;
    for (int g = 1; g <= (worldCup ? 8 : 4); ++g)
        for (int r = 1; r <= 4; ++r)
            teams.insert((worldCup ? S.TournamentGroupsA[g][r] : S.TournamentGroupsB[g][r]).CountryCode.str());
    // The set drops repeated codes, so the full number means that no team was drawn twice. For the
    // World Cup with two groups of five, 14 groups send two teams and 2 send one, which makes 30;
    // the holder and the host fill the other two places.
    EXPECT_EQ(int(teams.size()), worldCup ? 32 : 16);
    for (const auto& c : in6) EXPECT_TRUE(teams.count(c)) << c;
    for (const auto& c : out6) EXPECT_FALSE(teams.count(c)) << c;
    EXPECT_TRUE(teams.count(in5)) << in5;
    for (const auto& c : out5) EXPECT_FALSE(teams.count(c)) << c;
    // The code moves from the qualifying stage to the finals: "ks" becomes "ms" and "ke" becomes
    // "me".
    EXPECT_EQ(S.TournamentCode.str(), worldCup ? "ms" : "me");
    EXPECT_EQ(int(S.TournamentStage), 1);
    // The target follows the participants stronger than the coach's country.
    if (teams.count(own)) {
        int stronger = 0;
        // Only strictly stronger teams count; a team level with the coach's country does not make
        // the target easier.
        for (const auto& c : teams)
            if (c != own && NationStrength(c) > NationStrength(own)) ++stronger;
        const NationalTarget t = NationalFinalsTarget(worldCup, stronger);
        EXPECT_EQ(int(S.NationalBoardGoal), t.stage);
        EXPECT_TRUE(NewsHas(std::string("Požadavky vedení svazu: ") + t.text + "."));
    } else {
        // A country that is not among the participants has no finals to be judged on, so its goal
        // is 0.
        EXPECT_EQ(int(S.NationalBoardGoal), 0);
    }
    // Ten friendlies against ten nations; home games at the largest grounds,
    // the ninth and tenth at the national stadium.
    const std::vector<int> grounds = ClubsByCapacity();
    std::set<std::string> opponents;
    for (int k = 1; k <= 10; ++k) {
        const TQualifierMatch& m = S.QualifierGroups[k];
        const bool home = m.Teams[1].CountryCode.str() == own;
        const std::string opp = home ? m.Teams[2].CountryCode.str() : m.Teams[1].CountryCode.str();
        EXPECT_TRUE(home || m.Teams[2].CountryCode.str() == own) << k;
        EXPECT_FALSE(opp.empty());
        opponents.insert(opp);
        // The list of grounds starts at index 0 and the friendlies at 1, so the third friendly, if
        // played at home, belongs to grounds[2]. Slot 0 stands for the national stadium.
        if (home) EXPECT_EQ(int(m.HostClubSlot), k <= 8 ? grounds[std::size_t(k - 1)] : 0) << k;
    }
    EXPECT_EQ(opponents.size(), 10u);
    EXPECT_FALSE(opponents.count(own));
}

// The national coach plans his friendlies in the planner, except in a
// simulated season, which shows no screen and chooses them for him.
TEST_F(SeasonDrawTest, TheFriendliesPlannerOpensOnlyOutsideASimulation) {
    // The same game is built twice from the same seed, so the simulation flag is the only
    // difference between the two passes.
    for (const bool simulation : {false, true}) {
        SCOPED_TRACE(simulation ? "simulated" : "played");
        NewGame("cze1", 0, 7);
        auto& S = Game();
        const bool worldCup = S.TournamentCode.str() == "ks";
        S.UserTeamSlot = 25;
        S.SimulationMode = simulation;
        int planner = 0;
        // The registered screen only counts how often it is opened. It refers to a variable of
        // this pass, so it has to be unregistered before the pass ends.
        RegisterScreen("Treppratf", [&planner] { ++planner; });
        {
            FixedSeedScope fixed(12);
            DrawTournamentFinals(worldCup);
        }
        UnregisterScreens();
        S.SimulationMode = false;
        EXPECT_EQ(planner, simulation ? 0 : 1);
        // The counting screen plans nothing itself, so the tenth friendly has to be filled by the
        // draw in both passes.
        EXPECT_FALSE(S.QualifierGroups[10].Teams[1].CountryCode.empty());  // ten friendlies either way
    }
}

TEST_F(SeasonDrawTest, NationalCoachRunsTheWholeCyclePastTheHostTables) {
    NewGame("aut1", 1, 31);
    auto& S = Game();
    S.UserTeamSlot = 25;
    // The running editions become the last of the host tables (1..10), so the
    // next ones have no host.
    S.TournamentHostsA[10] = S.TournamentHostsA[1];
    S.TournamentHostsB[10] = S.TournamentHostsB[1];
    S.TournamentHostA = 10;
    S.TournamentHostB = 10;
    // The starting code and four more are collected. The first and the last must be equal and four
    // must be different, so each stage comes up exactly once before the cycle starts again.
    std::vector<std::string> codes = {S.TournamentCode.str()};
    for (uint32_t s = 1; s <= 4; ++s) {
        S.Career.Season = S.Career.Season + 1;
        ClearNewsLines();
        // The order matters: the season number moves on and the news is cleared first, then the
        // state is noted, and only then is the season set up. CheckNewSeasonSetUp compares the
        // result with this note, so anything changed by hand between the two would be taken for a
        // change of the set-up.
        const SeasonSetUpBefore before = NoteBeforeSetUp();
        FixedSeedScope fixed(200 + s);
        SetUpNewSeason();
        for (const auto& fault : CheckNewSeasonSetUp(before)) ADD_FAILURE() << "season " << s << ": " << fault;
        codes.push_back(S.TournamentCode.str());
        // A national coach hears nothing of club targets and has no club in the cups.
        const auto& season = S.Career.Seasons[S.Career.Season];
        EXPECT_EQ(season.ChampionsLeagueReached.str(), "Nenasazen");
        EXPECT_EQ(season.EuropaLeagueReached.str(), "Nenasazen");
        // The colon directly after "vedení" separates the club's board from the national
        // association, whose lines begin with "Požadavky vedení svazu" and are allowed here.
        for (int i = 1; i <= kNewsLines; ++i) EXPECT_EQ(S.NewsLines[i].str().rfind("Požadavky vedení: ", 0), std::string::npos);
    }
    EXPECT_EQ(codes.front(), codes.back());
    EXPECT_EQ(std::set<std::string>(codes.begin(), codes.end()).size(), 4u);
    // The index has run past the last entry set above, and the lookup must answer with an empty
    // code for it.
    EXPECT_GE(int(S.TournamentHostA), 11);
    EXPECT_TRUE(TournamentHostCode(true).empty());
}

// The draw is repeated under 30 seeds for each of two set-ups, holder and host different or the
// same nation, and the groups, the first fixtures and the user's ten matchdays are checked each
// time.
TEST_F(SeasonDrawTest, QualificationDrawTakesHolderAndHostOut) {
    NewGame("cze1", 3, 13);
    auto& S = Game();
    const std::string own = S.CurrentLeague.CountryCode;
    S.UserTeamSlot = 25;  // the national coach hears of his group
    // Two nations of the pots, the user's country excluded.
    std::vector<std::string> pot;
    for (int g = 1; g <= 16; ++g)
        for (int r = 1; r <= 6; ++r) {
            const std::string c = S.EuroQualifierGroups[g][r].CountryCode.str();
            if (!c.empty() && c != own) pot.push_back(c);
        }
    ASSERT_GE(pot.size(), 2u);
    // Of the 96 nations, 94 are left when holder and host differ: 14 groups of six and 2 of five.
    // When one nation is both, 95 are left: 15 groups of six and 1 of five.
    struct Config {
        std::string holder, host;
        int fives;
    } configs[] = {{pot[0], pot[1], 2}, {pot[0], pot[0], 1}};
    int ownInFive = 0;
    for (const Config& c : configs)
        for (uint32_t seed = 1; seed <= 30; ++seed) {
            // The code, the holder, the host and the news are set again in each pass, so no pass
            // depends on what the one before left behind.
            S.TournamentCode = "ks";
            S.WorldCupHolder.CountryCode = c.holder;
            S.TournamentHostsA[S.TournamentHostA].HostCode = c.host;
            ClearNewsLines();
            FixedSeedScope fixed(seed);
            SetUpNationalQualifying();
            int fives = 0, teams = 0;
            std::set<std::string> seen;
            for (int g = 1; g <= 16; ++g) {
                const int n = S.EuroQualifierGroupSizes[g];
                ASSERT_TRUE(n == 5 || n == 6) << "group " << g << " has " << n << ", seed " << seed;
                fives += n == 5;
                for (int r = 1; r <= 6; ++r) {
                    const std::string code = S.EuroQualifierGroups[g][r].CountryCode.str();
                    // The rows are filled without gaps: a code is missing exactly in the rows past
                    // the size of the group.
                    EXPECT_EQ(code.empty(), r > n) << g << "/" << r;
                    if (code.empty()) continue;
                    ++teams;
                    // insert returns false as its second value when the code is already there, so
                    // a nation drawn into two groups is caught.
                    EXPECT_TRUE(seen.insert(code).second) << code << " twice";
                    EXPECT_NE(code, c.holder);
                    EXPECT_NE(code, c.host);
                }
                // In a group of five one team is free on each matchday, which leaves two matches;
                // a group of six has three.
                for (int m = 1; m <= (n == 5 ? 2 : 3); ++m) {
                    EXPECT_FALSE(S.EuroQualifierFixtures[g][m].HomeCode.empty()) << g << " match " << m;
                    EXPECT_FALSE(S.EuroQualifierFixtures[g][m].AwayCode.empty()) << g << " match " << m;
                }
                if (n == 5) EXPECT_TRUE(S.EuroQualifierFixtures[g][3].HomeCode.empty());
            }
            EXPECT_EQ(fives, c.fives) << "seed " << seed;
            EXPECT_EQ(teams, 96 - (c.holder == c.host ? 1 : 2));
            // The user's country plays ten matchdays in its group; in a group
            // of five its free day is against the host, then the holder.
            const int g = S.TournamentHostFlag[0];
            ASSERT_GT(g, 0);
            EXPECT_TRUE(NewsHas("Požadavky vedení svazu: Postup na Mistrovství světa."));
            // The codes of the user's group are collected so that an opponent from outside it can
            // be told apart below.
            const std::set<std::string> group = [&] {
                std::set<std::string> out;
                for (int r = 1; r <= 6; ++r) out.insert(S.EuroQualifierGroups[g][r].CountryCode.str());
                return out;
            }();
            // In a group of six, five opponents met twice fill the ten days. In a group of five,
            // four opponents give eight, and the two days left over go to the nations outside the
            // group.
            for (int d = 1; d <= 10; ++d) {
                const auto& q = S.QualifierGroups[d];
                const std::string h = q.Teams[1].CountryCode.str(), a = q.Teams[2].CountryCode.str();
                ASSERT_TRUE(h == own || a == own) << "matchday " << d;
                const std::string opp = h == own ? a : h;
                if (!group.count(opp)) {
                    EXPECT_EQ(S.EuroQualifierGroupSizes[g], 5);
                    // The first half of the ten days holds the match against the host and the
                    // second half the one against the holder. In the second set-up both are the
                    // same nation, which is then met twice.
                    EXPECT_EQ(opp, d <= 5 ? c.host : c.holder) << "matchday " << d;
                    ++ownInFive;
                }
            }
        }
    // The checks for a group of five only run when the draw puts the user's country into one, so
    // this makes sure that it happened at least once.
    EXPECT_GT(ownInFive, 0) << "no seed put the user's country into a group of five";
}

// The code "ks" selects the pot list mskval. Its entry contains dots and backslashes, so it is not
// a plain name, and the error has to name the list that holds it.
TEST_F(SeasonDrawTest, PotNamesMustBePlain) {
    tlvtest::TempDir dir;
    QDir().mkpath(QString::fromStdString(dir.file("update/repre")));
    DataFile::WriteFile(dir.file("update/repre/mskval.tlv"), {"96", "..\\..\\x", "96"});
    SetProgramFolder(dir.path());
    Game().TournamentCode = "ks";
    ExpectRefusalNaming([] { SetUpNationalQualifying(); }, "mskval");
}

// Two damaged states must be refused with the name of the pot list, and a sound one must be drawn
// although no news line is free. Each part starts from a new game, as the one before has changed
// the groups.
TEST_F(SeasonDrawTest, FinalsDrawRefusesGroupsThatDoNotFitAndKeepsTheTargetWhenTheNewsIsFull) {
    // A new game of a national coach whose country wins its qualifying group.
    auto start = [this] {
        NewGame("cze1", 1, 19);
        auto& S = Game();
        S.UserTeamSlot = 25;
        // TournamentHostFlag holds the group of the user's country and its row in that group. The
        // points put that row in front, so the country takes part in the finals and gets a target.
        const int g = S.TournamentHostFlag[0], r = S.TournamentHostFlag[1];
        ASSERT_GT(g, 0) << "the user's country is in no qualifying group";
        S.EuroQualifierGroups[g][r].Points = 30;
    };
    // Each start builds a new game state: the state is looked up afresh.
    start();
    const bool worldCup = Game().TournamentCode.str() == "ks";
    const std::string potList = worldCup ? "mskval" : "mekval";
    const int groups = worldCup ? 16 : 8;
    auto refused = [&](const char* what) {
        SCOPED_TRACE(what);
        FixedSeedScope fixed(2);
        ExpectRefusalNaming([worldCup] { DrawTournamentFinals(worldCup); }, potList);
    };
    int five = 0;
    // The user's own group is left out, so the damage does not touch the country the last part
    // depends on. The number stays valid after later starts, because the same seed builds the same
    // groups.
    for (int g = 1; g <= groups && five == 0; ++g)
        if (Game().EuroQualifierGroupSizes[g] == 5 && g != Game().TournamentHostFlag[0]) five = g;
    ASSERT_GT(five, 0);
    // A group of five counted as six sends one team too many.
    Game().EuroQualifierGroupSizes[five] = 6;
    Game().EuroQualifierGroups[five][6].CountryCode = "ZZZ";
    Game().EuroQualifierGroups[five][6].TeamName = "Zezeze";
    // The sixth row is filled in too, so it is not an empty row that causes the refusal but the
    // number of teams: the group now sends two instead of one.
    refused("a qualifier past the places");
    // An empty group would enter an empty team.
    start();
    // The size of the group stays 5 while its rows are overwritten with a blank one, so the draw
    // finds a group that promises teams but has none.
    for (int r = 0; r <= 6; ++r) Game().EuroQualifierGroups[five][r] = Game().EuroQualifierGroups[0][0];
    refused("an empty group");
    // Sound groups with the news lines full: the target reaches the box.
    start();
    // With no free line left, the target can reach the user only through a message box. The
    // recorded messages are cleared next, so that boxes from the earlier parts are not counted.
    for (int i = 1; i <= kNewsLines; ++i) Game().NewsLines[i] = "plno";
    answerer.clear();
    {
        FixedSeedScope fixed(2);
        DrawTournamentFinals(worldCup);
    }
    bool box = false;
    for (const auto& m : answerer.messages())
        if (m.title == "Požadavky vedení svazu")
            for (int stronger = 0; stronger <= 31; ++stronger)
                box = box || m.text == NationalFinalsTarget(worldCup, stronger).text;
    EXPECT_TRUE(box);
    // The goal itself must be set whichever way it is announced.
    EXPECT_GT(int(Game().NationalBoardGoal), 0);
}

TEST_F(SeasonDrawTest, AnUnknownTournamentCodeLeavesTheNationalTablesAlone) {
    NewGame("cze1", 0, 23);
    auto& S = Game();
    S.TournamentCode = "xx";
    // This entry is a marker: the first fixtures are expected to be cleared even for an unknown
    // code, while the groups, the matchdays and the code itself stay as they were.
    S.EuroQualifierFixtures[1][1].HomeCode = "AAA";
    const auto groups = S.EuroQualifierGroups;
    const auto days = S.QualifierGroups;
    SetUpNationalTeamStage();
    EXPECT_EQ(S.TournamentCode.str(), "xx");
    EXPECT_TRUE(S.EuroQualifierGroups == groups);
    EXPECT_TRUE(S.QualifierGroups == days);
    EXPECT_TRUE(S.EuroQualifierFixtures[1][1].HomeCode.empty());
}

// The file name follows the number of clubs, so a league of four reads los4.tlv. The sound table
// is read first, so that there is a schedule which the damaged ones could spoil.
TEST_F(SeasonDrawTest, DamagedFixtureTablesAreRefusedByName) {
    tlvtest::TempDir dir;
    QDir().mkpath(QString::fromStdString(dir.file("data")));
    // Writes the table in the form ReadFixtureTable expects: a line with a dot, the number of
    // entries, then one byte per club. The file is complete only after Commit.
    auto table = [&dir](const std::vector<int>& entries) {
        ScrambledFileWriter f(dir.file("data/los4.tlv"));
        f.WriteLine(".");
        f.WriteInt(int(entries.size()));
        for (int s : entries) f.WriteByte(s);
        f.Commit();
    };
    SetProgramFolder(dir.path());
    auto& S = Game();
    S.CurrentLeague.TeamCount = 4;
    S.CurrentLeague.Meetings = 1;
    // Three rounds of two matches; the sound table first.
    table({1, 2, 3, 4, 1, 3, 2, 4, 1, 4, 2, 3});
    ReadFixtureTable();
    // The entries are pairs of home and away club, four per round. Round 3 starts after eight
    // entries and its second match after two more, so it is made of the 11th and 12th, here 2 and
    // 3.
    EXPECT_EQ(int(S.LeagueSchedule[3][2].Home), 2);
    EXPECT_EQ(int(S.LeagueSchedule[3][2].Away), 3);
    // The first table has a club 5 in a league of four, the second has club 1 twice in round 3 and
    // club 2 not at all, and the third has a club 0.
    for (const std::vector<int>& bad : {std::vector<int>{1, 2, 3, 5, 1, 3, 2, 4, 1, 4, 2, 3},
                                        std::vector<int>{1, 2, 3, 4, 1, 3, 2, 4, 1, 4, 1, 3},
                                        std::vector<int>{1, 2, 3, 4, 1, 3, 0, 4, 1, 4, 2, 3}}) {
        table(bad);
        ExpectRefusalNaming([] { ReadFixtureTable(); }, "los4.tlv");
        // The table has to be checked before anything is stored. The second damaged table, for
        // example, would put 1 here instead of 2.
        EXPECT_EQ(int(S.LeagueSchedule[3][2].Home), 2) << "the schedule changed";
    }
}

// "Arena" and "Arena Jih" are large enough, but both names occur in the text passed to the draw,
// so they are not neutral. "Maly stadion" is too small with 49999 seats, which leaves one stadium
// that fits.
TEST_F(SeasonDrawTest, SuperCupVenueIsLargeAndNeutral) {
    tlvtest::TempDir dir;
    QDir().mkpath(QString::fromStdString(dir.file("update/data")));
    SetProgramFolder(dir.path());
    auto& S = Game();
    DataFile::WriteFile(dir.file("update/data/stadiony.tlv"),
                        {"Arena", "60000", "Maly stadion", "49999", "Dobry stadion", "55000", "Arena Jih", "70000"});
    FixedSeedScope fixed(4);
    // A single hit could be luck, so the only fitting stadium must come out 40 times in a row.
    for (int k = 0; k < 40; ++k) {
        DrawSuperCupStadium("Velka Arena JihMesto");
        ASSERT_EQ(S.SuperCupMatch.StadiumName.str(), "Dobry stadion");
        EXPECT_EQ(S.SuperCupMatch.Capacity, 55000);
    }
    // No stadium fits: the draw ends on the largest.
    DataFile::WriteFile(dir.file("update/data/stadiony.tlv"), {"Maly", "100", "Vetsi", "4000"});
    DrawSuperCupStadium("");
    EXPECT_EQ(S.SuperCupMatch.StadiumName.str(), "Vetsi");
    EXPECT_EQ(int(S.SuperCupStage), 1);
    EXPECT_EQ(int(S.OwnCupStage), 1);
}

// A country without a league of its own takes its entrants from the "evropa" list by strength. Its
// strongest club, at 50, is the Champions League holder and enters the groups as such, so the
// qualifying place goes to the next one at 40 and the two Europa League places to those at 30 and
// 20.
TEST_F(SeasonDrawTest, EuropeanEntrantsOfACountryWithoutALeagueAndTheHolders) {
    NewGame("cze1", 0, 29);
    auto& S = Game();
    const std::string own = S.CurrentLeague.CountryCode;
    auto club = [](const std::string& code, const std::string& name, int s) {
        const std::string v = std::to_string(s);
        return LineList{code, name, v, v, v, v};
    };
    // The records are deliberately not in order of strength, so taking them as they stand in the
    // list would give the wrong entrants.
    LineList evropa;
    for (const LineList& rec : {club("QQQ", "Q Slaby", 20), club("QQQ", "Q Drzitel", 50), club("QQQ", "Q Silny", 40),
                                club("QQQ", "Q Stredni", 30)})
        evropa.insert(evropa.end(), rec.begin(), rec.end());
    FileCache::Instance().Store("evropa", evropa);
    // Places by blocks 5, 4, 3, 2, 1: one in the Champions League's second
    // qualifying round, two in the Europa League's first.
    FileCache::Instance().Store("pohary", {"QQQ", "0", "0", "0", "1", "0", "0", "0", "0", "0", "2",
                                           "SAC", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0"});
    S.ChampionsLeagueHolder.Name = "Q Drzitel";
    S.ChampionsLeagueHolder.CountryCode = "QQQ";
    // This holder's country has no record in the list above, and the club must still get into the
    // groups under the key "evropa".
    S.EuropaLeagueHolder.Name = "R Drzitel";
    S.EuropaLeagueHolder.CountryCode = "RRR";
    // Both results are emptied so that "Nenasazen" at the end is known to come from this draw.
    auto& season = S.Career.Seasons[S.Career.Season];
    season.ChampionsLeagueReached = "";
    season.EuropaLeagueReached = "";
    {
        FixedSeedScope fixed(6);
        DrawEuropeanCompetitions();
    }
    // After the shift block 1 waits for the second qualifying round, block 4 for the groups.
    auto holds = [](const auto& block, const std::string& name, const std::string& key) {
        // The search stops at the first entry with the name, and the key of that entry decides the
        // answer.
        for (int e = 1; e <= 128; ++e)
            if (block[e].Name.str() == name) return block[e].Code.str() == key;
        return false;
    };
    EXPECT_TRUE(holds(S.ChampionsLeagueDraw[1], "Q Silny", "evropa"));
    EXPECT_TRUE(holds(S.ChampionsLeagueDraw[4], "Q Drzitel", "evropa"));
    EXPECT_TRUE(holds(S.EuropaLeagueDraw[4], "R Drzitel", "evropa"));
    // The Europa League's first round: filled up to its size from foreign top
    // divisions, nobody twice, no tie between two clubs of one country.
    const int h = S.EuropaLeagueTeams[1] / 2;
    ASSERT_GT(h, 1);
    std::set<std::string> names;
    std::set<std::string> quq;
    for (int i = 1; i <= h; ++i) {
        // The first index is the leg, so the check at the end of the loop finds the same tie under
        // index 2 with the sides exchanged.
        const auto& m = S.EuropaLeagueMatches[1][i];
        EXPECT_NE(m.Teams[1].CountryCode.str(), m.Teams[2].CountryCode.str()) << "tie " << i;
        for (int side = 1; side <= 2; ++side) {
            const auto& t = m.Teams[side];
            EXPECT_TRUE(names.insert(t.TeamName.str()).second) << t.TeamName.str();
            EXPECT_NE(t.CountryCode.str(), own) << t.TeamName.str();
            // Clubs from the country without a league carry the key of the list. The others fill
            // the round up and come from real leagues, so their key must be a different one.
            if (t.CountryCode.str() == "QQQ") {
                quq.insert(t.TeamName.str());
                EXPECT_EQ(t.LeagueKey.str(), "evropa");
            } else {
                EXPECT_NE(t.LeagueKey.str(), "evropa") << t.TeamName.str();
            }
        }
        // The second leg is the first one the other way round.
        EXPECT_EQ(S.EuropaLeagueMatches[2][i].Teams[1].TeamName.str(), m.Teams[2].TeamName.str());
    }
    EXPECT_EQ(quq, (std::set<std::string>{"Q Stredni", "Q Slaby"}));
    EXPECT_EQ(season.ChampionsLeagueReached.str(), "Nenasazen");
    EXPECT_EQ(season.EuropaLeagueReached.str(), "Nenasazen");
}

// The user's club enters in the first qualifying round, so its news, its career record and its tie
// must agree. The Europa League holder already plays in the Champions League, so its place in the
// groups passes to someone else.
TEST_F(SeasonDrawTest, UsersFirstEuropeanTieAndTheEuropaHolderInTheChampionsLeague) {
    NewGame("cze1", 0, 37);
    auto& S = Game();
    const std::string own = S.CurrentLeague.CountryCode;
    const std::string user = S.LeagueTeams[S.UserTeamSlot].Name.str();
    const int top = FindTopLeagueOfCountry(own);
    ASSERT_GT(top, 0);
    // The country's three Champions League clubs: the user's, another, and the
    // Europa League holder, which thereby leaves a Europa League group place.
    std::vector<std::string> others;
    for (int c = 1; c <= S.CurrentLeague.TeamCount && others.size() < 2; ++c)
        if (S.LeagueTeams[c].Name.str() != user) others.push_back(S.LeagueTeams[c].Name.str());
    // The entrants a new game may have noted are removed, so the three names set below are the
    // only ones of this country.
    for (int k = 0; k <= 12; ++k) {
        S.NextChampionsLeagueClubs[top][k] = "";
        S.NextEuropaLeagueClubs[top][k] = "";
    }
    S.NextChampionsLeagueClubs[top][1] = user;
    S.NextChampionsLeagueClubs[top][2] = others[0];
    S.NextChampionsLeagueClubs[top][3] = others[1];
    S.EuropaLeagueHolder.Name = others[1];
    S.EuropaLeagueHolder.CountryCode = own;
    S.ChampionsLeagueHolder.Name = "Q Drzitel";
    S.ChampionsLeagueHolder.CountryCode = "QQQ";
    LineList evropa;
    for (const char* name : {"Q Drzitel", "Q Prvni", "Q Druhy"})
        for (const std::string& line : {std::string("QQQ"), std::string(name), std::string("30"), std::string("30"),
                                        std::string("30"), std::string("30")})
            evropa.push_back(line);
    FileCache::Instance().Store("evropa", evropa);
    // After the code come five numbers for the Champions League and five for the Europa League,
    // each from block 5 down to block 1. The user's country sends three clubs and QQQ one into the
    // Champions League's first qualifying round, which makes 4 clubs and the two ties looked
    // through below.
    FileCache::Instance().Store("pohary", {own, "0", "0", "0", "0", "3", "0", "0", "0", "0", "0",
                                           "QQQ", "0", "0", "0", "0", "1", "0", "0", "0", "0", "1",
                                           "SAC", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0"});
    auto& season = S.Career.Seasons[S.Career.Season];
    season.ChampionsLeagueReached = "";
    season.EuropaLeagueReached = "";
    ClearNewsLines();
    {
        FixedSeedScope fixed(8);
        DrawEuropeanCompetitions();
    }
    EXPECT_TRUE(NewsHas("Váš tým byl pro nadcházející sezónu nasazen do 1. předkola Ligy mistrů."));
    EXPECT_EQ(season.ChampionsLeagueReached.str(), "1. předkolo");
    EXPECT_EQ(season.EuropaLeagueReached.str(), "Nenasazen");
    int ties = 0;
    for (int i = 1; i <= 2; ++i) {
        const auto& m = S.ChampionsLeagueMatches[1][i];
        for (int side = 1; side <= 2; ++side) {
            if (m.Teams[side].TeamName.str() != user) continue;
            ++ties;
            // The sides are 1 and 2, so 3 - side is the other one. Side 1 is at home in the first
            // leg, which decides the last sentence of the news line.
            const std::string opp = m.Teams[3 - side].TeamName.str();
            EXPECT_TRUE(NewsHas("Soupeřem Vašeho týmu v 1. předkole Ligy mistrů bude " + opp +
                                (side == 1 ? ". První zápas odehrajete doma." : ". První zápas odehrajete venku.")));
        }
    }
    EXPECT_EQ(ties, 1);
    // The Europa League's group stage gets one club from a foreign top division instead.
    int groupEntrants = 0;
    // After the draw block 4 holds the clubs waiting for the group stage. No country has a group
    // place in the list above, so the single entrant there is the replacement for the holder.
    for (int e = 1; e <= 128; ++e) {
        const auto& d = S.EuropaLeagueDraw[4][e];
        if (d.Name.empty()) continue;
        ++groupEntrants;
        EXPECT_NE(d.CountryCode.str(), own);
        EXPECT_NE(d.Name.str(), others[1]);
    }
    EXPECT_EQ(groupEntrants, 1);
}

// The same club is judged in three leagues of 16: one with nothing above or below it, one with a
// lower league and one with an upper league. Each loop then changes one property and keeps the
// others where they ask for nothing.
TEST(SeasonBoardGoals, FollowPositionSquadAndStadium) {
    Tliga top;
    top.TeamCount = 16;
    top.EconomyLevel = 1;
    Tliga withLower = top;
    withLower.LowerLeague = "xyz2";
    Tliga second = top;
    second.UpperLeague = "xyz1";
    // The size of the squad is the number of players with a name, so only the names are filled in.
    auto club = [](int expected, int squad, int capacity, int pitch, int equipment) {
        Ttym t;
        for (int j = 1; j <= squad; ++j) t.Players[j].Name = "A ,B";
        t.ExpectedPosition = expected;
        t.Capacity = capacity;
        t.PitchLevel = pitch;
        t.EquipmentLevel = equipment;
        return t;
    };
    auto has = [](const std::string& text, const char* goal) { return text.find(goal) != std::string::npos; };
    // In the top league the cup is a goal for expected places 4 to 12 and new players from place 6
    // down. In the second league the cup is a goal for places 1 to 3, and the text begins with
    // promotion for places 1 to 5.
    for (int e = 1; e <= 16; ++e) {
        const std::string t = BoardTargetText(club(e, 25, 20000, 8, 8), top);
        EXPECT_EQ(has(t, "úspěch v národním poháru"), e >= 4 && e <= 12) << e;
        EXPECT_EQ(has(t, "příchod posil do týmu"), e >= 6) << e;
        const std::string s = BoardTargetText(club(e, 25, 20000, 8, 8), second);
        EXPECT_EQ(has(s, "úspěch v národním poháru"), e <= 3) << e;
        EXPECT_EQ(s.rfind("Postup do vyšší soutěže", 0) == 0, e <= 5) << e;
    }
    // Place 15 of 16 is in danger only if there is a league to go down to; without one the same
    // club is asked for the middle of the table.
    EXPECT_EQ(BoardTargetText(club(15, 25, 20000, 8, 8), withLower).rfind("Udržení se v lize", 0), 0u);
    EXPECT_EQ(BoardTargetText(club(15, 25, 20000, 8, 8), top).rfind("Střed ligové tabulky", 0), 0u);
    EXPECT_EQ(BoardTargetText(club(2, 25, 20000, 8, 8), top).rfind("Mistr ligy", 0), 0u);
    // Only a squad of 20 asks for more players in this range, and stabilising starts at 29. From
    // 21 to 28 neither goal appears.
    for (int squad = 20; squad <= 30; ++squad) {
        const std::string t = BoardTargetText(club(8, squad, 20000, 8, 8), top);
        EXPECT_EQ(has(t, "rozšíření kádru"), squad == 20) << squad;
        EXPECT_EQ(has(t, "stabilizace kádru"), squad >= 29) << squad;
    }
    const std::string ground = BoardTargetText(club(8, 25, 20000, 8, 8), top);
    EXPECT_FALSE(has(ground, "zvýšení kapacity stadionu") || has(ground, "zlepšení kvality hřiště") ||
                 has(ground, "vylepšení kvality vybavení stadionu"));
    // 20000 seats were enough in the check above, and one seat less brings the goal back, so the
    // limit itself counts as enough.
    EXPECT_TRUE(has(BoardTargetText(club(8, 25, 19999, 8, 8), top), "zvýšení kapacity stadionu"));
}
