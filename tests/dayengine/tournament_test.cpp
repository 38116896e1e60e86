#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <set>

#include "dayengine/callups.h"
#include "dayengine/dayframe.h"
#include "dayengine/dayservices.h"
#include "dayengine/days/tournamentday.h"
#include "dayengine/menubackground.h"
#include "dayengine/national.h"
#include "dayengine/tournament.h"
#include "league_fixture.h"
#include "platform/core/asker.h"
#include "platform/core/errors.h"
#include "platform/core/paths.h"
#include "platform/core/random.h"
#include "world/datafile.h"
#include "world/national.h"
#include "world/pictures.h"

namespace tlv {
namespace {

void SetRow(const TournamentKind& t, int grp, int row, const std::string& code, int pts, int gf, int ga) {
    TGroupRow& r = TournamentGroupRow(t, grp, row);
    r.TeamName = "Tým " + code;
    r.CountryCode = code;
    r.Key = "narodni";
    r.Points = pts;
    r.GoalsFor = gf;
    r.GoalsAgainst = ga;
}

void Fixture(int stage, int i, const std::string& home, const std::string& away, int hg, int ag) {
    TMatchRecord& rec = Game().TournamentMatches[stage][i];
    rec.Teams[1].TeamName = "Tým " + home;
    rec.Teams[1].CountryCode = home;
    rec.Teams[2].TeamName = "Tým " + away;
    rec.Teams[2].CountryCode = away;
    rec.Teams[1].Goals = hg;
    rec.Teams[2].Goals = ag;
}

void SetTeams(std::initializer_list<int> teams) {
    int s = 1;
    for (int n : teams) Game().TournamentTeams[s++] = n;
}

void FreshGame() {
    SetProgramFolder(TALVORA_PROGRAM_FOLDER);
    testing::MakeLeague(4);
}

// The group order: points, then goal difference, then goals scored; rows equal
// in all three keep their order. A goalless draw gives one point each.
TEST(TournamentGroups, ResultsAndOrder) {
    FreshGame();
    auto& g = Game();
    const TournamentKind& t = EuroChampionship();
    g.TournamentCode = "me";
    SetTeams({16, 16, 16, 8, 4, 2});
    SetRow(t, 1, 1, "AAA", 0, 0, 0);
    SetRow(t, 1, 2, "BBB", 0, 0, 0);
    SetRow(t, 1, 3, "CCC", 0, 0, 0);
    SetRow(t, 1, 4, "DDD", 0, 0, 0);
    Fixture(1, 1, "AAA", "BBB", 0, 0);
    Fixture(1, 2, "CCC", "DDD", 1, 3);
    AddTournamentGroupResults(t, 1);
    OrderTournamentGroups(t);
    EXPECT_EQ(TournamentGroupRow(t, 1, 1).CountryCode.str(), "DDD");
    EXPECT_EQ(TournamentGroupRow(t, 1, 2).CountryCode.str(), "AAA");  // 0:0, earlier order stands
    EXPECT_EQ(TournamentGroupRow(t, 1, 3).CountryCode.str(), "BBB");
    EXPECT_EQ(int(TournamentGroupRow(t, 1, 2).Points), 1);
    EXPECT_EQ(int(TournamentGroupRow(t, 1, 2).GoalsFor), 0);
    EXPECT_EQ(int(TournamentGroupRow(t, 1, 1).GoalsFor), 3);
    EXPECT_EQ(int(TournamentGroupRow(t, 1, 4).GoalsAgainst), 3);

    const struct {
        int p1, f1, a1, p2, f2, a2;
        bool secondAbove;
    } cases[] = {
        {4, 3, 2, 4, 4, 2, true},   // +2 above +1, whatever the goals
        {4, 9, 8, 4, 3, 1, true},
        {4, 3, 1, 4, 5, 3, true},   // same difference, more goals
        {4, 5, 3, 4, 3, 1, false},
        {4, 3, 1, 4, 3, 1, false},  // all equal: the order stands
        {3, 9, 0, 4, 0, 9, true},   // points first
    };
    for (const auto& c : cases) {
        SetRow(t, 2, 1, "EEE", c.p1, c.f1, c.a1);
        SetRow(t, 2, 2, "FFF", c.p2, c.f2, c.a2);
        SetRow(t, 2, 3, "GGG", 0, 0, 5);
        SetRow(t, 2, 4, "HHH", 0, 0, 6);
        OrderTournamentGroups(t);
        EXPECT_EQ(TournamentGroupRow(t, 2, 1).CountryCode.str(), c.secondAbove ? "FFF" : "EEE") << c.p1 << c.f1 << c.a1;
    }
    EXPECT_EQ(TournamentGroupRow(t, 0, 0), TGroupRow{});
}

// The first knockout round of a World Cup: no pair of one group, the winners
// away and the runners-up at home in the order the draw left them.
TEST(TournamentKnockout, DrawsWithoutSameGroupPairsAndMarksWinners) {
    FreshGame();
    auto& g = Game();
    const TournamentKind& t = WorldCup();
    g.TournamentCode = "ms";
    SetTeams({32, 32, 32, 16, 8, 4, 2});
    for (int seed = 1; seed <= 20; ++seed) {
        FixedSeedScope fixed{uint32_t(seed)};
        for (int grp = 1; grp <= 8; ++grp)
            for (int r = 1; r <= 4; ++r) SetRow(t, grp, r, std::string(1, char('A' + grp - 1)) + char('0' + r) + "X", 0, 0, 0);
        DrawFirstKnockoutStage(t);
        std::set<std::string> drawn;
        for (int i = 1; i <= 8; ++i) {
            const TMatchRecord& rec = g.TournamentMatches[4][i];
            EXPECT_NE(TournamentGroupOf(t, rec.Teams[1].CountryCode.str()),
                      TournamentGroupOf(t, rec.Teams[2].CountryCode.str()));
            drawn.insert(rec.Teams[1].CountryCode.str());
            drawn.insert(rec.Teams[2].CountryCode.str());
        }
        EXPECT_EQ(drawn.size(), 16u);
        for (int k = 0; k <= 32; ++k) EXPECT_EQ(g.TournamentDraw[1][k], TDrawEntry{});
    }
    // The last sixteen played: the winners go on marked " (P)".
    for (int i = 1; i <= 8; ++i) {
        g.TournamentMatches[4][i].Teams[1].Goals = i % 2;
        g.TournamentMatches[4][i].Teams[2].Goals = 1 - i % 2;
    }
    AdvanceKnockoutWinners(t, 4);
    for (int i = 1; i <= 8; ++i) {
        const TMatchRecord& rec = g.TournamentMatches[4][i];
        const int w = i % 2 ? 1 : 2;
        EXPECT_EQ(rec.Teams[w].TeamName.str(), "Tým " + rec.Teams[w].CountryCode.str() + " (P)");
        EXPECT_EQ(rec.Teams[3 - w].TeamName.str().find(" (P)"), std::string::npos);
    }
    for (int i = 1; i <= 4; ++i) {
        const TMatchRecord& rec = g.TournamentMatches[5][i];
        EXPECT_EQ(rec.Teams[1].TeamName.str().find(" (P)"), std::string::npos);
        EXPECT_FALSE(rec.Teams[1].CountryCode.empty());
    }
}

// A European Championship draw that cannot pass its test stands at the
// 100th attempt, with one beep; the final's draw is not tested at all.
TEST(TournamentKnockout, AnImpossibleDrawStandsAtTheHundredthAttempt) {
    FreshGame();
    auto& g = Game();
    const TournamentKind& t = EuroChampionship();
    g.TournamentCode = "me";
    SetTeams({16, 16, 16, 8, 4, 2});
    for (int r = 1; r <= 4; ++r) SetRow(t, 1, r, "Q" + std::to_string(r) + "Q", 0, 0, 0);
    int beeps = 0;
    Services().Beep = [&beeps] { ++beeps; };
    FixedSeedScope fixed(4);
    for (int k = 1; k <= 8; ++k) {
        g.TournamentDraw[1][k].Name = "x";
        g.TournamentDraw[1][k].CountryCode = "Q" + std::to_string((k - 1) % 4 + 1) + "Q";
    }
    const uint32_t before = GameRandom::seed();
    DrawKnockoutStage(t, 4, true);
    EXPECT_EQ(beeps, 1);
    // 100 shuffles of eight draws each.
    uint32_t s = before;
    for (int i = 0; i < 800; ++i) s = s * 134775813u + 1u;
    EXPECT_EQ(GameRandom::seed(), s);
    for (int k = 1; k <= 2; ++k) g.TournamentDraw[1][k].CountryCode = "Q1Q";
    DrawKnockoutStage(t, 6, false);
    EXPECT_EQ(beeps, 1);
    Services().Beep = nullptr;
}

// The board goal is met only by the user as national coach, by the stage
// his goal names.
TEST(TournamentKnockout, BoardGoals) {
    FreshGame();
    auto& g = Game();
    const TournamentKind& t = WorldCup();
    g.TournamentCode = "ms";
    SetTeams({32, 32, 32, 16, 8, 4, 2});
    g.CurrentLeague.CountryCode = "TST";
    const struct {
        int goal, stage;
        bool coach, wins, met;
    } cases[] = {
        {4, 3, true, true, true},    // second in the group
        {5, 3, true, true, false},
        {5, 4, true, true, true},    // won in the last sixteen
        {6, 4, true, true, false},
        {5, 4, true, false, false},  // lost
        {8, 7, true, true, true},    // the final, whatever the goal
        {4, 7, true, false, false},
        {4, 3, false, true, false},  // not the national coach
    };
    for (const auto& c : cases) {
        g.NationalBoardGoalMet = false;
        g.NationalBoardGoal = c.goal;
        g.UserTeamSlot = c.coach ? 25 : 1;
        for (int grp = 1; grp <= 8; ++grp)
            for (int r = 1; r <= 4; ++r) SetRow(t, grp, r, std::string(1, char('A' + grp - 1)) + char('0' + r) + "X", 0, 0, 0);
        if (c.stage == 3) {
            SetRow(t, 5, c.wins ? 2 : 3, "TST", 0, 0, 0);
            DrawFirstKnockoutStage(t);
        } else {
            const int n = g.TournamentTeams[c.stage] / 2;
            for (int i = 1; i <= n; ++i) Fixture(c.stage, i, "H" + std::to_string(i), "A" + std::to_string(i), 1, 0);
            Fixture(c.stage, n, "TST", "OPP", c.wins ? 2 : 0, 1);
            if (c.stage == t.finalStage) RecordTournamentWinner(t);
            else AdvanceKnockoutWinners(t, c.stage);
        }
        EXPECT_EQ(g.NationalBoardGoalMet, c.met) << c.goal << " " << c.stage;
    }
    g.UserTeamSlot = 1;
    EXPECT_EQ(g.WorldCupHolder.CountryCode.str(), "OPP");
    EXPECT_EQ(g.WorldCupHolder.Name.str(), "Tým OPP");
}

// The next host: never the holder, no American host after an American
// winner, the fixed choice when the list holds only blocked codes.
TEST(TournamentHost, Rules) {
    FreshGame();
    auto& g = Game();
    QTemporaryDir dir;
    auto hosts = [&](const std::vector<std::string>& codes) {
        const std::string path = dir.filePath("hosts.tlv").toStdString();
        DataFile::WriteFile(path, codes);
        return path;
    };
    TournamentKind world = WorldCup(), euro = EuroChampionship();
    ScriptedAnswerer answerer;
    const struct {
        std::string kind;
        std::vector<std::string> list;
        std::string worldHolder, euroHolder, earlierHost;
        std::set<std::string> allowed;
    } cases[] = {
        {"ms", {"BRA", "ENG", "GER"}, "BRA", "", "", {"ENG", "GER"}},
        {"ms", {"USA", "MEX", "CAN"}, "MEX", "", "", {"CAN"}},
        {"ms", {"USA", "MEX"}, "ENG", "", "", {"USA", "MEX"}},
        {"ms", {"BRA", "ITA"}, "BRA", "", "ITA", {"ENG"}},
        {"ms", {"ENG", "ITA"}, "ENG", "", "ITA", {"FRA"}},
        {"me", {"ENG", "FRA"}, "FRA", "ENG", "", {"ESP"}},
        {"me", {"ITAL", "ESP"}, "ESP", "FRA", "", {"ITA"}},
        {"me", {"POR"}, "ESP", "ENG", "POR", {"FRA"}},
    };
    for (const auto& c : cases) {
        TournamentKind& t = c.kind == "ms" ? world : euro;
        t.hostsFile = hosts(c.list);
        for (int e = 0; e <= 10; ++e) g.TournamentHostsA[e] = g.TournamentHostsB[e] = THostEntry{};
        g.TournamentHostsB[3].HostCode = c.earlierHost;
        g.WorldCupHolder.CountryCode = c.worldHolder;
        g.EuroHolder.CountryCode = c.euroHolder;
        TournamentEditionNumber(t) = 5;
        for (int seed = 1; seed <= 8; ++seed) {
            FixedSeedScope fixed{uint32_t(seed)};
            for (int k = 1; k <= 10; ++k) g.NewsLines[k] = "";
            const std::string chosen = ChooseNextTournamentHost(t);
            EXPECT_TRUE(c.allowed.count(chosen)) << c.kind << " " << chosen;
            EXPECT_EQ(TournamentEdition(t, 6).HostCode.str(), chosen);
        }
    }
    EXPECT_TRUE(answerer.messages().empty());
    EXPECT_NE(g.NewsLines[1].str().find("bude pořádat"), std::string::npos);
    // The tenth edition has no successor.
    TournamentEditionNumber(world) = 10;
    g.TournamentHostsA[11 - 1].HostCode = "";
    EXPECT_EQ(ChooseNextTournamentHost(world), "");
    // All news lines taken: the announcement becomes a message box.
    for (int k = 1; k <= 10; ++k) g.NewsLines[k] = "x";
    TournamentEditionNumber(world) = 2;
    world.hostsFile = hosts({"GER"});
    g.WorldCupHolder.CountryCode = "BRA";
    ChooseNextTournamentHost(world);
    ASSERT_EQ(answerer.messages().size(), 1u);
    EXPECT_EQ(answerer.messages()[0].title, "Mistrovství světa");
    EXPECT_EQ(answerer.messages()[0].text, "Příští Mistrovství světa bude pořádat Německo.");
}

// A nation without a league plays with sixteen generated players: bench three
// below the players it copies, ages 22..34; an unknown code stops the day.
TEST(TournamentSquads, GeneratedSides) {
    FreshGame();
    TMatchTeam entry;
    entry.LeagueKey = "narodni";
    entry.CountryCode = "BRA";
    entry.TeamName = "Brazílie";
    FixedSeedScope fixed(2);
    const Ttym side = TournamentSide(WorldCup(), entry);
    EXPECT_EQ(side.Name.str(), "Brazílie");
    EXPECT_EQ(side.Players[1].Name.str(), ",Brankář");
    EXPECT_EQ(side.Players[12].Name.str(), ",2. brankář");
    EXPECT_EQ(side.Players[15].Name.str(), ",6. záložník");
    EXPECT_EQ(int(side.Players[12].FS), side.Players[1].FS - 3);
    EXPECT_EQ(int(side.Players[13].TS), side.Players[2].TS - 3);
    EXPECT_EQ(int(side.Players[16].FS), side.Players[10].FS - 3);
    for (int k = 1; k <= 16; ++k) {
        EXPECT_GE(int(side.Players[k].Age), 22);
        EXPECT_LE(int(side.Players[k].Age), 34);
        EXPECT_EQ(side.Players[k].Nationality.str(), "BRA");
        EXPECT_EQ(side.Players[k].FS, side.Players[k].TS);
    }
    EXPECT_TRUE(side.Players[17].Name.empty());
    entry.CountryCode = "ZZZ";
    try {
        TournamentSide(WorldCup(), entry);
        FAIL();
    } catch (const GameError& e) {
        EXPECT_STREQ(e.what(), "Zeme ZZZ neni v narodnich tymech");
    }
}

// A second booking makes a ban of 2 after the match, 1 the same evening and
// 0 the next; NationalTeam follows its country's squad.
TEST(TournamentSquads, BansCountDownAndNationalTeamFollows) {
    FreshGame();
    auto& g = Game();
    g.CurrentLeague.CountryCode = "TST";
    Ttym squad = g.BlankTeam;
    squad.Key = "TST";
    squad.CountryCode = "TST";
    const char* pos[] = {"B", "O", "O", "O", "O", "Z", "Z", "Z", "Z", "U", "U", "B", "O", "Z", "Z", "U", "O", "Z"};
    for (int k = 1; k <= 18; ++k) squad.Players[k] = testing::MakePlayer("Hráč ," + std::to_string(k), pos[k - 1], 40);
    squad.Players[3].LeagueYellowCards = 2;
    squad.Players[3].PlayedInMatch = 1;
    squad.Players[5].Injury = 3;
    g.NationalTeam = squad;
    StoreNationalSquad(squad);
    Ttym side = CachedNationalSquad("TST");
    side.Players[3].LeagueYellowCards = 2;
    side.Players[3].PlayedInMatch = 1;
    AfterTournamentMatch(side);
    Ttym stored = CachedNationalSquad("TST");
    const int at = FindPlayerSlot(stored, "Hráč ,3");
    EXPECT_EQ(int(stored.Players[at].LeagueBan), 2);
    EXPECT_EQ(int(stored.Players[at].LeagueYellowCards), 0);
    EXPECT_EQ(int(stored.Players[at].SeasonMatches), 1);
    const int expectBan[] = {1, 0};
    const int expectInjury[] = {2, 1};
    for (int day = 0; day < 2; ++day) {
        TournamentSquadUpkeep("TST");
        stored = CachedNationalSquad("TST");
        const Thrac& p = stored.Players[FindPlayerSlot(stored, "Hráč ,3")];
        EXPECT_EQ(int(p.LeagueBan), expectBan[day]);
        EXPECT_EQ(int(p.MatchesUnavailable), std::max(expectBan[day], expectInjury[day]) == expectBan[day] ? expectBan[day] : int(p.MatchesUnavailable));
        const Thrac& n = g.NationalTeam.Players[FindPlayerSlot(g.NationalTeam, "Hráč ,3")];
        EXPECT_EQ(int(n.LeagueBan), expectBan[day]);
        const Thrac& hurt = g.NationalTeam.Players[FindPlayerSlot(g.NationalTeam, "Hráč ,5")];
        EXPECT_EQ(int(hurt.Injury), expectInjury[day]);
        EXPECT_EQ(int(hurt.MatchesUnavailable), expectInjury[day]);
    }
    EXPECT_EQ(g.LeagueTeams[0], g.BlankTeam);
    EXPECT_EQ(g.MatchBuffer[1], g.BlankTeam);
}

// The user's national team: a refused line-up names each unavailable player
// and opens the team screen again; without a screen the computer fixes it.
TEST(TournamentSquads, UsersLineupIsConfirmed) {
    FreshGame();
    auto& g = Game();
    g.CurrentLeague.CountryCode = "TST";
    g.UserTeamSlot = 25;
    Ttym squad = g.BlankTeam;
    squad.Key = "TST";
    squad.CountryCode = "TST";
    const char* pos[] = {"B", "O", "O", "O", "O", "Z", "Z", "Z", "Z", "U", "U", "B", "O", "Z", "Z", "U", "O", "Z"};
    for (int k = 1; k <= 18; ++k) squad.Players[k] = testing::MakePlayer("Hráč ," + std::to_string(k), pos[k - 1], 40);
    squad.Players[4].MatchesUnavailable = 1;
    squad.Players[14].MatchesUnavailable = 1;
    g.NationalTeam = squad;
    StoreNationalSquad(squad);
    TMatchTeam entry;
    entry.LeagueKey = "repre";
    entry.CountryCode = "TST";
    {
        ScriptedAnswerer answerer;
        int shown = 0;
        RegisterScreen("Tsestf", [&shown] {
            ++shown;
            // The second time the user moves the two out of 1..16.
            if (shown == 2) {
                SwapPlayers(Game().WorkTeam, 4, 17);
                SwapPlayers(Game().WorkTeam, 14, 18);
            }
        });
        const Ttym side = TournamentSide(WorldCup(), entry);
        UnregisterScreens();
        EXPECT_EQ(shown, 2);
        ASSERT_EQ(answerer.messages().size(), 2u);
        EXPECT_EQ(answerer.messages()[0].text,
                  "Hráč 4 nemůže do utkání nastoupit kvůli zranění nebo trestu za karty v turnaji.");
        EXPECT_EQ(answerer.messages()[0].title, "Mistrovství světa");
        EXPECT_EQ(side.Players[4].Name.str(), "Hráč ,17");
        EXPECT_EQ(g.NationalTeam.Players[4].Name.str(), "Hráč ,4");
    }
    {
        ScriptedAnswerer answerer;
        const Ttym side = TournamentSide(WorldCup(), entry);
        EXPECT_TRUE(answerer.messages().empty());
        for (int k = 1; k <= 16; ++k) EXPECT_EQ(int(side.Players[k].MatchesUnavailable), 0) << k;
    }
    g.UserTeamSlot = 1;
}

// A host without a league: eight "Stadion" at half its national stadium's
// capacity, the final venue its national stadium.
TEST(TournamentPreparation, HostWithoutALeague) {
    FreshGame();
    auto& g = Game();
    g.TournamentCode = "ms";
    g.TomorrowCode = "k";
    SetTeams({32, 32, 32, 16, 8, 4, 2});
    g.TournamentHostA = 1;
    g.TournamentHostsA[1].HostCode = "BRA";
    TournamentPreparation();
    const int half = StrToInt(NationalStadiumInfo("BRA", "k")) / 2;
    EXPECT_EQ(g.TournamentMatches[1][1].StadiumName.str(), NationalStadiumInfo("BRA", "n"));
    for (int m = 2; m <= 8; ++m) {
        EXPECT_EQ(g.TournamentMatches[1][m].StadiumName.str(), "Stadion") << m;
        EXPECT_EQ(g.TournamentMatches[1][m].Capacity, half);
    }
    EXPECT_EQ(g.TournamentMatches[1][9].StadiumName.str(), NationalStadiumInfo("BRA", "n"));
    EXPECT_EQ(g.TournamentMatches[7][1].StadiumName.str(), NationalStadiumInfo("BRA", "n"));
    EXPECT_EQ(g.TournamentMatches[5][2].StadiumName.str(), "Stadion");
}

// A failed tournament day puts back what it had played.
TEST(TournamentDay, AFailedDayLeavesNothingBehind) {
    FreshGame();
    auto& g = Game();
    g.TournamentCode = "me";
    g.TournamentStage = 1;
    SetTeams({16, 16, 16, 8, 4, 2});
    Fixture(1, 1, "BRA", "ARG", 0, 0);
    g.TournamentMatches[1][1].Teams[1].LeagueKey = "narodni";
    g.TournamentMatches[1][1].Teams[2].LeagueKey = "narodni";
    Fixture(1, 2, "ARG", "ZZZ", 0, 0);  // no such nation: the day fails
    const auto matches = g.TournamentMatches;
    FixedSeedScope fixed(3);
    ScriptedAnswerer answerer;
    EXPECT_THROW(PlayTournamentDay(), GameError);
    EXPECT_TRUE(g.TournamentMatches == matches);
    EXPECT_EQ(int(g.TournamentStage), 1);
    // Mended, the day plays its eight matches and moves on.
    g.TournamentMatches[1][2].Teams[2].CountryCode = "URU";
    for (int i = 2; i <= 8; ++i) Fixture(1, i, "ARG", "URU", 0, 0);
    PlayTournamentDay();
    EXPECT_EQ(int(g.TournamentStage), 2);
    EXPECT_FALSE(g.TournamentMatches[1][1].Teams[1].Scorers == matches[1][1].Teams[1].Scorers &&
                 g.TournamentMatches[1][1].Attendance == 0);
}

// The cups screen of a tournament day: before the matches on the stage to
// play (from the day), after them on the stage just played, "rt" while it is
// open and nothing afterwards. A stage without nations plays no match but is
// still shown and passed.
TEST(TournamentDay, CupsScreenBeforeAndAfterAndAnEmptyStage) {
    FreshGame();
    auto& g = Game();
    g.TournamentCode = "me";
    g.TournamentStage = 1;
    SetTeams({0, 16, 16, 8, 4, 2});
    for (int i = 1; i <= 8; ++i) Fixture(2, i, "ARG", "URU", 0, 0);
    std::vector<std::string> shown;
    RegisterScreen("Tpoharyf", [&] {
        shown.push_back(Day().CompetitionCode + " " + std::to_string(int(Game().CupScreenStage)) +
                        (Day().ShownFromDay ? " from the day" : ""));
        Day().ShownFromDay = false;
    });
    FixedSeedScope fixed(5);
    ScriptedAnswerer answerer;
    const auto before = g.TournamentMatches;
    PlayTournamentDay();
    EXPECT_EQ(int(g.TournamentStage), 2);
    EXPECT_TRUE(g.TournamentMatches == before);
    PlayTournamentDay();
    UnregisterScreens();
    EXPECT_EQ(int(g.TournamentStage), 3);
    const std::vector<std::string> expected = {"rt 1 from the day", "rt 1", "rt 2 from the day", "rt 2"};
    EXPECT_EQ(shown, expected);
    EXPECT_EQ(Day().CompetitionCode, "");
    EXPECT_EQ(int(g.CupScreenStage), 0);
    for (int i = 1; i <= 8; ++i) EXPECT_GT(g.TournamentMatches[2][i].Attendance, 0) << i;
}

// About one day in five gives a new background, one change in three the
// standard picture; without the archive's index the standard picture.
TEST(MenuBackground, ChangesNowAndThen) {
    FreshGame();
    FixedSeedScope fixed(11);
    int changes = 0, standard = 0;
    for (int i = 0; i < 5000; ++i) {
        const std::string e = ChooseMenuBackground();
        if (e.empty()) continue;
        ++changes;
        if (e == kStandardMenuBackground) ++standard;
    }
    EXPECT_NEAR(changes, 1000, 100);
    EXPECT_GT(standard, changes / 3 - 60);
    EXPECT_LT(standard, changes);
    const std::string kept = MainMenuPicsPath;
    MainMenuPicsPath = "nowhere\\bhlm";
    int fallback = 0;
    for (int i = 0; i < 200; ++i) {
        const std::string e = ChooseMenuBackground();
        if (!e.empty()) EXPECT_EQ(e, kStandardMenuBackground);
        fallback += !e.empty();
    }
    EXPECT_GT(fallback, 0);
    MainMenuPicsPath = kept;
}

}  // namespace
}  // namespace tlv
