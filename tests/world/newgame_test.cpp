// The new-game build over the generated world: every top division builds,
// the same seed gives the same world, and the invariants of the build hold.
#include <gtest/gtest.h>

#include <QLocale>
#include <regex>

#include <QProcess>

#include <map>
#include <set>
#include <sstream>

#include "platform/core/asker.h"
#include "platform/core/paths.h"
#include "platform/core/random.h"
#include "world/scenario.h"
#include "shell/title.h"
#include "world/calendar.h"
#include "world/gamestate.h"
#include "world/newgame.h"
#include "world/qualifying.h"

#include "platform/core/text.h"

using namespace tlv;

namespace {

// googletest makes a new fixture object for each test, so a test starts with a reset state, loaded
// title data and an empty message record in `answerer`. SetUp already loads the title data because
// tests call TopDivisions() before their first Build().
class NewGameTest : public ::testing::Test {
protected:
    void SetUp() override {
        SetProgramFolder(TALVORA_PROGRAM_FOLDER);
        ResetGame();
        LoadTitleData();
    }
    // A fresh world and a build of club `club` (0-based) of league `league`.
    NewGameResult Build(int league, int club, uint32_t seed, int scenario = 0) {
        // The state behind Game() is global and SetUp runs once per test, while some tests build
        // several times. Without this second reset the next build would start on top of the last
        // one, and comparing two digests would prove nothing.
        ResetGame();
        LoadTitleData();
        // The seed is fixed after the title data is loaded, so the build's draws start from the
        // same point on every call. The scope ends with this method; a test that draws again
        // afterwards needs its own FixedSeedScope.
        FixedSeedScope fixed(seed);
        Game().ScenarioNumber = scenario;
        return BuildNewGame({league, club, scenario});
    }
    // Returns league indexes, not references, so the list stays usable after Build() resets and
    // reloads the world. A key counts when it has four characters and ends in '1': "xyz1" does,
    // "xyz2" does not. The length is tested first, so reading character 3 stays inside the key.
    std::vector<int> TopDivisions() const {
        std::vector<int> out;
        for (int l = 1; l < Game().LeagueCount; ++l)
            if (Game().Leagues[l].Key.str().size() == 4 && Game().Leagues[l].Key.str()[3] == '1') out.push_back(l);
        return out;
    }
    ScriptedAnswerer answerer;
};

// A text that describes the built world: two equal builds give equal texts.
std::string Digest() {
    const auto& S = Game();
    std::ostringstream o;
    // The casts to int, here and below, make a field print as a number even if its type is a byte,
    // which a stream would write as a character.
    o << int(S.UserTeamSlot) << '|';
    for (int i = 1; i <= S.CurrentLeague.TeamCount; ++i) {
        const Ttym& t = S.LeagueTeams[i];
        o << t.Key.str() << ':' << t.Money << ':' << int(t.PitchLevel) << int(t.EquipmentLevel) << ':';
        for (int j = 1; j <= 30; ++j) o << int(t.Players[j].Form) << ',' << t.Players[j].ContractYears << ',';
        for (int f = 1; f <= 5; ++f) o << t.Friendlies[f].OpponentKey.str() << t.Friendlies[f].Venue.str();
        o << '\n';
    }
    for (int r = 1; r <= S.CurrentLeague.rounds(); ++r)
        for (int m = 1; m <= S.CurrentLeague.TeamCount / 2; ++m)
            o << int(S.LeagueSchedule[r][m].Home) << '-' << int(S.LeagueSchedule[r][m].Away) << ' ';
    // One side of a tie is enough here: the digest has to change when the draw changes, not to
    // list every pair. A part of the world that is not written into this text can differ between
    // two builds without SameSeedGivesTheSameWorld noticing.
    for (int i = 1; i <= 64; ++i) o << S.NationalCupMatches[S.NationalCupRound][i].Teams[1].TeamName.str();
    for (int i = 1; i <= 4; ++i)
        o << S.ChampionsLeagueMatches[1][i].Teams[1].TeamName.str() << S.EuropaLeagueMatches[1][i].Teams[1].TeamName.str();
    for (int d = 1; d <= 10; ++d) o << S.QualifierGroups[d].Teams[1].CountryCode.str() << S.QualifierGroups[d].Teams[2].CountryCode.str();
    o << S.SuperCupMatch.StadiumName.str() << S.ChampionsLeagueFinalStadium.str() << S.EuropaLeagueFinalStadium.str();
    for (int i = 1; i <= 10; ++i) o << S.NewsLines[i].str();
    return o.str();
}

// Returns void because the ASSERT_ macros need that. A failed ASSERT_ leaves this function but not
// the calling test, which goes on with its next league or seed. The trace adds the league key to
// each failure message, since many builds pass through here.
void CheckInvariants(int league, int club) {
    const auto& S = Game();
    const Tliga& L = S.CurrentLeague;
    const int n = L.TeamCount;
    SCOPED_TRACE(L.Key.str());
    // The user's club is the one picked, wherever the shuffle put it.
    ASSERT_GE(S.UserTeamSlot, 1);
    // The slot is used as an index right below, so a value out of range must stop the checks here
    // instead of reading a wrong club.
    ASSERT_LE(S.UserTeamSlot, n);
    EXPECT_EQ(S.LeagueTeams[S.UserTeamSlot].Name.str(), S.Leagues[league].Teams[S.UserTeamSlot].Name.str());
    std::set<std::string> keys;
    for (int k = 1; k <= n; ++k) {
        // The league's club list and the slots keep one order.
        EXPECT_EQ(S.Leagues[league].Teams[k].Key.str(), S.LeagueTeams[k].Key.str());
        keys.insert(S.LeagueTeams[k].Key.str());
    }
    // A set drops repeats, so its size equals the club count just when no two slots hold the same
    // key.
    EXPECT_EQ(int(keys.size()), n);
    // Slots count from 1. Index 0 must stay without a club, also after the clubs have been
    // shuffled.
    EXPECT_TRUE(S.LeagueTeams[0].Key.empty());
    // Players' starting values.
    for (int i = 1; i <= n; ++i)
        for (int j = 1; j <= 30; ++j) {
            const Thrac& p = S.LeagueTeams[i].Players[j];
            if (p.Name.empty()) continue;
            EXPECT_GE(p.ContractYears, 2);
            EXPECT_LE(p.ContractYears, 4);
            EXPECT_EQ(p.Condition, 100.0);
            // The first eleven slots may stand one point higher than the rest: 3 to 15 becomes 4
            // to 16. A form of 16 passes in slot 11 and fails in slot 12.
            EXPECT_GE(int(p.Form), j <= 11 ? 4 : 3);
            EXPECT_LE(int(p.Form), j <= 11 ? 16 : 15);
            EXPECT_EQ(int(p.PriceLevel), int(L.EconomyLevel));
            EXPECT_GT(p.Value, 0);
            EXPECT_EQ(p.History[1].Club[1].str(), S.LeagueTeams[i].ShortName.str());
        }
    // Fixtures and venues agree; each slot plays once a round.
    for (int r = 1; r <= L.rounds(); ++r) {
        // With n / 2 matches a round names n slots, so the set reaches n only if none repeats. For
        // 16 clubs, 8 matches must give 16 different slots; one club playing twice would leave 15
        // or fewer.
        std::set<int> seen;
        for (int m = 1; m <= n / 2; ++m) {
            const TFixture& f = S.LeagueSchedule[r][m];
            seen.insert(f.Home);
            seen.insert(f.Away);
            // The two tables are indexed the other way round: LeagueSchedule by round and then
            // match, ClubVenues by club and then round. A change to one fixture has to be written
            // into both clubs' venue rows as well.
            EXPECT_EQ(int(S.ClubVenues[f.Home][r].Opponent), int(f.Away));
            EXPECT_EQ(S.ClubVenues[f.Home][r].Venue.str(), "Doma");
            EXPECT_EQ(int(S.ClubVenues[f.Away][r].Opponent), int(f.Home));
            EXPECT_EQ(S.ClubVenues[f.Away][r].Venue.str(), "Venku");
        }
        EXPECT_EQ(int(seen.size()), n);
    }
    // Friendlies: never one opponent twice; inside the league the mirror has the other venue.
    for (int i = 1; i <= n; ++i) {
        const Ttym& t = S.LeagueTeams[i];
        std::set<std::string> opp;
        for (int f = 1; f <= 5; ++f) {
            const TFriendlyMatch& fm = t.Friendlies[f];
            EXPECT_TRUE(fm.NotPlayed);
            if (fm.OpponentKey.empty()) continue;
            // insert() reports false in `second` when the key is already in the set, which is how
            // a repeated opponent shows up.
            EXPECT_TRUE(opp.insert(fm.OpponentKey.str()).second) << t.Name.str() << " meets " << fm.OpponentKey.str() << " twice";
            if (fm.OpponentLeague.str() == L.Key.str()) {
                // Only opponents from the played league have a slot here, so the mirror is checked
                // for them alone. It must sit under the same friendly number f in the other club.
                // An `o` still at 0 means no slot has that key, and the assertion stops before
                // slot 0 is read.
                int o = 0;
                for (int k = 1; k <= n; ++k)
                    if (S.LeagueTeams[k].Key.str() == fm.OpponentKey.str()) o = k;
                ASSERT_GT(o, 0);
                EXPECT_EQ(S.LeagueTeams[o].Friendlies[f].OpponentKey.str(), t.Key.str());
                EXPECT_NE(S.LeagueTeams[o].Friendlies[f].Venue.str(), fm.Venue.str());
            }
        }
        // The user's entries 6 to 10 must have NotPlayed false, the opposite of the first five.
        if (i == S.UserTeamSlot)
            for (int f = 6; f <= 10; ++f) EXPECT_FALSE(t.Friendlies[f].NotPlayed);
    }
    // Super cup and finals.
    EXPECT_GE(S.SuperCupMatch.Capacity, 50000);
    EXPECT_FALSE(S.SuperCupMatch.Teams[1].TeamName.empty());
    EXPECT_NE(S.ChampionsLeagueFinalStadium.str(), S.EuropaLeagueFinalStadium.str());
    for (int i = 1; i <= n; ++i) {
        // Neither final may be played on the ground of a club from the played league, the user's
        // own included.
        EXPECT_NE(S.LeagueTeams[i].StadiumName.str(), S.ChampionsLeagueFinalStadium.str());
        EXPECT_NE(S.LeagueTeams[i].StadiumName.str(), S.EuropaLeagueFinalStadium.str());
    }
    // Europa League first round: never two clubs of one country, unless more
    // than half of the entrants come from one country.
    const int h = S.EuropaLeagueTeams[1] / 2;
    std::map<std::string, int> perCountry;
    for (int i = 1; i <= h; ++i)
        for (int side = 1; side <= 2; ++side) ++perCountry[S.EuropaLeagueMatches[1][i].Teams[side].CountryCode.str()];
    // With h ties, a country with up to h entrants can be kept apart, one to a tie. With h = 4
    // there are 8 entrants: 4 from one country can each meet a foreign club, but of 5 at least two
    // must meet. The country check below is therefore dropped once `most` exceeds h.
    int most = 0;
    for (const auto& [code, count] : perCountry) most = std::max(most, count);
    for (int i = 1; i <= h; ++i) {
        const TMatchRecord& m = S.EuropaLeagueMatches[1][i];
        if (most <= h) EXPECT_NE(m.Teams[1].CountryCode.str(), m.Teams[2].CountryCode.str()) << m.Teams[1].TeamName.str();
        // Index 2 holds the same tie with the sides swapped: the club listed second in the first
        // match is listed first in the return.
        EXPECT_EQ(S.EuropaLeagueMatches[2][i].Teams[1].TeamName.str(), m.Teams[2].TeamName.str());
    }
    // Ten qualifiers of the user's country.
    if (S.TournamentCode.str() == "ks" || S.TournamentCode.str() == "ke") {
        // The user's country may stand on either side, but it has to appear on all ten match days.
        for (int d = 1; d <= 10; ++d) {
            const auto& q = S.QualifierGroups[d];
            EXPECT_FALSE(q.Teams[1].CountryCode.empty()) << "match day " << d;
            EXPECT_FALSE(q.Teams[2].CountryCode.empty()) << "match day " << d;
            EXPECT_TRUE(q.Teams[1].CountryCode.str() == L.CountryCode.str() || q.Teams[2].CountryCode.str() == L.CountryCode.str());
        }
    }
    // Entry texts, calendar and flags.
    const TCareerSeason& season = S.Career.Seasons[1];
    EXPECT_FALSE(season.NationalCupReached.empty());
    EXPECT_FALSE(season.ChampionsLeagueReached.empty());
    EXPECT_FALSE(season.EuropaLeagueReached.empty());
    EXPECT_EQ(int(S.SeasonDay), 1);
    EXPECT_EQ(int(S.LeagueRound), 1);
    EXPECT_EQ(int(S.FriendlyNumber), 1);
    EXPECT_EQ(int(S.Career.Season), 1);
    EXPECT_EQ(int(S.ScenarioNumber), 0);
    EXPECT_FALSE(S.ScenarioState.Active);
    EXPECT_TRUE(S.GameReady);
    EXPECT_TRUE(S.GameInProgress);
    EXPECT_FALSE(S.GameStartedFlag);
    EXPECT_TRUE(S.GameOptions == TGameOptions::NewGameDefaults());
    // The board's targets are queued.
    const std::string target = "Požadavky vedení: " + BoardTargetText(S.LeagueTeams[S.UserTeamSlot], L) + ".";
    bool queued = false;
    // The whole line is compared, with the target text worked out again after the build. It
    // matches only if the values BoardTargetText reads, such as squad, levels and expected
    // position, have not changed since the line was queued. Any of the ten lines will do.
    for (int i = 1; i <= 10; ++i) queued = queued || S.NewsLines[i].str() == target;
    EXPECT_TRUE(queued) << target;
    (void)club;
}

}  // namespace

TEST_F(NewGameTest, EveryTopDivisionBuildsWithItsInvariants) {
    const std::vector<int> tops = TopDivisions();
    ASSERT_FALSE(tops.empty());
    for (int league : tops)
        for (uint32_t seed : {1u, 77u}) {
            const int clubs = Game().Leagues[league].TeamCount;
            // The remainder keeps the 0-based pick below the club count. With 16 clubs, seed 1
            // picks club 1 and seed 77 picks club 13, as 77 - 4 * 16 = 13, so the two seeds also
            // try different clubs.
            const int club = int(seed % uint32_t(clubs));
            ASSERT_EQ(Build(league, club, seed), NewGameResult::Built) << Game().Leagues[league].Key.str();
            CheckInvariants(league, club);
        }
}

TEST_F(NewGameTest, LowerDivisionBuilds) {
    for (int l = 1; l < Game().LeagueCount; ++l)
        if (Game().Leagues[l].Key.str()[3] != '1') {
            // Builds the first league whose key does not have '1' as its fourth character, with
            // its first club, and then ends the test.
            ASSERT_EQ(Build(l, 0, 5), NewGameResult::Built);
            CheckInvariants(l, 0);
            return;
        }
}

TEST_F(NewGameTest, SameSeedGivesTheSameWorld) {
    const int league = TopDivisions().front();
    ASSERT_EQ(Build(league, 2, 1234), NewGameResult::Built);
    // The digest is a text of its own, so it survives the reset inside the next Build().
    const std::string first = Digest();
    ASSERT_EQ(Build(league, 2, 1234), NewGameResult::Built);
    EXPECT_EQ(Digest(), first);
    ASSERT_EQ(Build(league, 2, 4321), NewGameResult::Built);
    EXPECT_NE(Digest(), first);
}

TEST_F(NewGameTest, NoClubSelectedDoesNothing) {
    ResetGame();
    LoadTitleData();
    // Clubs are picked from 0, so -1 stands for no pick. The build must refuse before it touches
    // the state: both flags stay false and the user's slot stays 0, which is no club.
    EXPECT_EQ(BuildNewGame({TopDivisions().front(), -1, 0}), NewGameResult::NoClubSelected);
    EXPECT_FALSE(Game().GameInProgress);
    EXPECT_FALSE(Game().GameStartedFlag);
    EXPECT_EQ(int(Game().UserTeamSlot), 0);
}

TEST_F(NewGameTest, DuplicateKeysLeaveNoGame) {
    ResetGame();
    LoadTitleData();
    const int league = TopDivisions().front();
    // A club of another league already cached under its key: the cache build fails.
    const int other = league == 1 ? 2 : 1;
    // The cached club is an empty one; its key alone is enough to make the build fail. The entry
    // has to go in after ResetGame(), which gives the test a fresh state.
    Game().TeamCache.put(Game().Leagues[other].Teams[1].Key.str(), Ttym{});
    FixedSeedScope fixed(3);
    EXPECT_EQ(BuildNewGame({league, 0, 0}), NewGameResult::DuplicateKeys);
    // Calling back() on an empty list is undefined, so the test must stop here if no message was
    // shown.
    ASSERT_FALSE(answerer.messages().empty());
    EXPECT_EQ(answerer.messages().back().title, "Chyba v update");
    EXPECT_FALSE(Game().GameInProgress);
    EXPECT_FALSE(Game().GameStartedFlag);
    EXPECT_TRUE(Game().GameReady);
    // The failed build has to empty the cache. The retry below runs without a reset, so a key left
    // behind would make it fail in the same way.
    EXPECT_EQ(Game().TeamCache.size(), 0);
    // A retry starts clean and builds.
    EXPECT_EQ(BuildNewGame({league, 0, 0}), NewGameResult::Built);
}

TEST_F(NewGameTest, FullNewsLinesMoveTheBoardTargetsToTheMessageBox) {
    ResetGame();
    LoadTitleData();
    // All ten lines are taken after the reset and before the build, so the build finds no free
    // line for the board's targets and has to show them in a message.
    for (int i = 1; i <= 10; ++i) Game().NewsLines[i] = "obsazeno";
    FixedSeedScope fixed(9);
    ASSERT_EQ(BuildNewGame({TopDivisions().front(), 0, 0}), NewGameResult::Built);
    bool boxed = false;
    for (const auto& m : answerer.messages())
        if (m.title == "Požadavky vedení klubu") {
            boxed = true;
            EXPECT_EQ(m.text.back(), '.');
            EXPECT_EQ(m.buttons, std::vector<std::string>{"OK"});
        }
    EXPECT_TRUE(boxed);
}

TEST(BoardTargets, FollowTheExpectedPosition) {
    Tliga top;
    // The two leagues differ only in `second` having a league above it. That turns the target for
    // expected place 1 from winning the title into promotion.
    top.TeamCount = 16;
    top.EconomyLevel = 3;
    top.LowerLeague = "xyz2";
    Tliga second = top;
    second.UpperLeague = "xyz1";
    Ttym club;
    for (int j = 1; j <= 22; ++j) club.Players[j].Name = "A ,B";
    club.PitchLevel = 5;
    club.EquipmentLevel = 5;
    struct Case {
        int expected;
        const Tliga* league;
        const char* main;
    } cases[] = {{1, &top, "Mistr ligy"},
                 {1, &second, "Postup do vyšší soutěže"},
                 {4, &top, "Umístění na špici ligové tabulky"},
                 {6, &top, "Střed ligové tabulky"},
                 {13, &top, "Udržení se v lize"}};
    // Only the start of the text is compared, because further targets follow the main one after
    // commas.
    for (const Case& c : cases) {
        club.ExpectedPosition = c.expected;
        const std::string t = BoardTargetText(club, *c.league);
        EXPECT_EQ(t.substr(0, std::string(c.main).size()), c.main) << t;
        EXPECT_EQ(t.find("zvýšení kapacity stadionu"), std::string::npos);  // never at economy level 3
    }
    club.ExpectedPosition = 8;
    EXPECT_EQ(BoardTargetText(club, top), "Střed ligové tabulky, příchod posil do týmu, úspěch v národním poháru");
    // An empty name means a free place, so the squad drops from 22 to 20 players and the target to
    // widen it joins the text.
    club.Players[21].Name = "";
    club.Players[22].Name = "";
    club.Capacity = 5000;
    club.PitchLevel = 1;
    Tliga rich = top;
    // EquipmentLevel is still 5, as in the text checked before, yet the equipment target now
    // appears. That level alone therefore does not decide it; the economy level, capacity and
    // pitch have changed around it.
    rich.EconomyLevel = 1;
    EXPECT_EQ(BoardTargetText(club, rich),
              "Střed ligové tabulky, rozšíření kádru, příchod posil do týmu, úspěch v národním poháru, zvýšení kapacity "
              "stadionu, zlepšení kvality hřiště, vylepšení kvality vybavení stadionu");
}

TEST(StadiumLevels, FollowTheElevenAndShareTheBestPair) {
    ResetGame();
    auto& S = Game();
    S.CurrentLeague.TeamCount = 3;
    S.CurrentLeague.EconomyLevel = 1;
    for (int i = 1; i <= 3; ++i) {
        S.LeagueTeams[i] = Ttym{};
        // Clubs 1 and 2 play on one ground and club 3 on another. Club 2 has the weaker eleven, 40
        // against 50, but must end with the same levels as club 1.
        S.LeagueTeams[i].StadiumName = i == 3 ? "Jiný" : "Společný";
        for (int j = 1; j <= 11; ++j) {
            S.LeagueTeams[i].Players[j].FS = i == 1 ? 50 : 40;
            S.LeagueTeams[i].Players[j].TS = i == 1 ? 50 : 40;
        }
    }
    // Club 3 has the same eleven as club 2, so keeping 2 and 1 shows that levels set beforehand
    // are not worked out again.
    S.LeagueTeams[3].PitchLevel = 2;  // a scenario's level stays
    S.LeagueTeams[3].EquipmentLevel = 1;
    SetStadiumLevels();
    EXPECT_EQ(int(S.LeagueTeams[1].PitchLevel), 9);
    EXPECT_EQ(int(S.LeagueTeams[1].EquipmentLevel), 9);
    EXPECT_EQ(int(S.LeagueTeams[2].PitchLevel), 9);  // shares the ground of club 1
    EXPECT_EQ(int(S.LeagueTeams[2].EquipmentLevel), 9);
    EXPECT_EQ(int(S.LeagueTeams[3].PitchLevel), 2);
    EXPECT_EQ(int(S.LeagueTeams[3].EquipmentLevel), 1);
}

TEST(ExpectedPositions, RankByTheEleven) {
    ResetGame();
    auto& S = Game();
    S.CurrentLeague.TeamCount = 4;
    // The numbers are the FS of one player; the eleven adds up to 330, 440, 440 and 220 for clubs
    // 1 to 4. The leading 0 fills index 0, as slots count from 1. The order is therefore 2, 3, 1,
    // 4.
    const int sums[] = {0, 30, 40, 40, 20};
    for (int i = 1; i <= 4; ++i)
        for (int j = 1; j <= 11; ++j) S.LeagueTeams[i].Players[j].FS = sums[i];
    S.UserTeamSlot = 3;
    RankExpectedPositions();
    EXPECT_EQ(int(S.LeagueTeams[2].ExpectedPosition), 1);  // equal sums keep their order
    EXPECT_EQ(int(S.LeagueTeams[3].ExpectedPosition), 2);
    EXPECT_EQ(int(S.LeagueTeams[1].ExpectedPosition), 3);
    EXPECT_EQ(int(S.LeagueTeams[4].ExpectedPosition), 4);
    // The user has slot 3, which is ranked second, and the career takes over that place.
    EXPECT_EQ(int(S.Career.ExpectedPosition), 2);
}

namespace {
// Runs the command in a process of its own, so no game state of this test reaches it, and waits up
// to 300000 ms, five minutes. The exit code is checked with EXPECT_ because ASSERT_ cannot be used
// in a function that returns a value.
std::string DevNewGame(const QStringList& args) {
    QProcess p;
    p.start(TALVORA_DEV, QStringList{"newgame", "--root", TALVORA_PROGRAM_FOLDER} + args);
    p.waitForFinished(300000);
    EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    return p.readAllStandardOutput().toStdString();
}
}  // namespace

TEST(NewGameCommand, SameSeedSameReport) {
    SetProgramFolder(TALVORA_PROGRAM_FOLDER);
    ResetGame();
    // The title data is loaded here just to find a league key; the command gets the same folder
    // through --root.
    LoadTitleData();
    std::string league;
    for (int l = 1; l < Game().LeagueCount && league.empty(); ++l)
        if (Game().Leagues[l].Key.str()[3] == '1') league = Game().Leagues[l].Key.str();
    const QString key = QString::fromStdString(league);
    const std::string a = DevNewGame({"--league", key, "--club", "2", "--seed", "42"});
    for (const char* section : {"club: ", "board: ", "clubs:", "round 1:", "national cup", "super cup: ", "finals: ",
                                "Champions League, first qualifying round:", "qualifiers:", "news:"})
        EXPECT_NE(a.find(section), std::string::npos) << section;
    // The sections were looked for first, so two equal but empty reports cannot pass as a match.
    EXPECT_EQ(DevNewGame({"--league", key, "--club", "2", "--seed", "42"}), a);
    EXPECT_NE(DevNewGame({"--league", key, "--club", "2", "--seed", "43"}), a);
    // A scenario game from the command line.
    EXPECT_NE(DevNewGame({"--league", key, "--club", "1", "--scenario", "3", "--seed", "42"}).find("club: "), std::string::npos);
}

TEST_F(NewGameTest, QualifyingOfTheHolderPlaysTheTeamsWithAByeAndTheHost) {
    const int league = TopDivisions().front();
    ASSERT_EQ(Build(league, 0, 21), NewGameResult::Built);
    auto& S = Game();
    const std::string own = S.CurrentLeague.CountryCode.str();
    // The user's country holds the World Cup; another league country hosts it.
    std::string host;
    // Stops at the first league whose country is not the user's, so holder and host are two
    // different teams.
    for (int l = 1; l < S.LeagueCount && host.empty(); ++l)
        if (S.Leagues[l].CountryCode.str() != own) host = S.Leagues[l].CountryCode.str();
    S.TournamentCode = "ks";
    S.WorldCupHolder.CountryCode = own;
    S.TournamentHostsA[1].HostCode = host;
    S.TournamentHostA = 1;
    FixedSeedScope fixed(5);
    // The build has already set up qualifying once. Holder, host and tournament code must be in
    // place before this second call, which draws anew for them.
    SetUpNationalQualifying();
    EXPECT_EQ(int(S.TournamentHostFlag[0]), 0);  // not drawn
    int fives = 0, rows = 0;
    for (int g = 1; g <= 16; ++g) {
        const int n = S.EuroQualifierGroupSizes[g];
        EXPECT_TRUE(n == 5 || n == 6) << "group " << g << " has " << n;
        fives += n == 5 ? 1 : 0;
        rows += n;
        for (int r = 1; r <= 6; ++r) {
            const std::string c = S.EuroQualifierGroups[g][r].CountryCode.str();
            EXPECT_NE(c, own);
            EXPECT_NE(c, host);
            // Rows are filled from 1 without a gap: in a group of five, rows 1 to 5 have a team
            // and row 6 is empty.
            EXPECT_EQ(c.empty(), r > n);
        }
        // A group of five has its missing first-day pair filled from pair 3.
        if (n == 5) EXPECT_TRUE(S.EuroQualifierFixtures[g][3].HomeCode.empty());
    }
    // Sixteen groups of six have 96 places. The holder and the host are not drawn, which leaves
    // 94: 14 groups of six and 2 of five, 84 + 10.
    EXPECT_EQ(rows, 94);
    EXPECT_EQ(fives, 2);
    int againstHost = 0;
    // Filled in match-day order, which the capacity check at the end relies on. Capacities of
    // 30000, 20000, 20000 pass; 20000 before 30000 fails.
    std::vector<int> hostSlots;
    for (int d = 1; d <= 10; ++d) {
        const auto& q = S.QualifierGroups[d];
        // An empty first side would be taken for an away match below, so the test stops on it.
        ASSERT_FALSE(q.Teams[1].CountryCode.empty()) << d;
        const bool home = q.Teams[1].CountryCode.str() == own;
        const std::string opp = home ? q.Teams[2].CountryCode.str() : q.Teams[1].CountryCode.str();
        if (opp == host) {
            ++againstHost;
            // Matches against the host have no club ground assigned, whichever side the user's
            // country is on.
            EXPECT_EQ(int(q.HostClubSlot), 0);
        } else if (home) {
            EXPECT_GT(int(q.HostClubSlot), 0);
            hostSlots.push_back(q.HostClubSlot);
        }
    }
    EXPECT_EQ(againstHost, 2);  // match days 5 and 10
    // Home grounds follow the order of capacities, the largest on the earliest day.
    for (std::size_t k = 1; k < hostSlots.size(); ++k)
        EXPECT_GE(S.LeagueTeams[hostSlots[k - 1]].Capacity, S.LeagueTeams[hostSlots[k]].Capacity);
}

// The career's start is written in the game's own date format, whatever the
// machine's locale, so that it reads like the career file's export time.
TEST_F(NewGameTest, TheCareerStartIsInTheGamesDateFormat) {
    // The default locale belongs to the whole process, so it is kept here and put back after the
    // build. The British one writes dates with slashes, so a text made from the locale would not
    // match the patterns below.
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
    const std::vector<int> tops = TopDivisions();
    ASSERT_FALSE(tops.empty());
    ASSERT_EQ(Build(tops.front(), 0, 3), NewGameResult::Built);
    QLocale::setDefault(before);
    const std::string start = Game().Career.StartText.str();
    // regex_match needs the whole text to fit. Day, month and hour may have one digit, minutes
    // must have two; GameStartTime also carries seconds.
    EXPECT_TRUE(std::regex_match(start, std::regex(R"(\d{1,2}\.\d{1,2}\.\d{4} \d{1,2}:\d{2})"))) << start;
    EXPECT_TRUE(std::regex_match(Game().GameStartTime.str(), std::regex(R"(\d{1,2}\.\d{1,2}\.\d{4} \d{1,2}:\d{2}:\d{2})")))
        << Game().GameStartTime.str();
    // Fixed numbers make this check independent of the clock: hour 9 stays "9", minute 5 becomes
    // "05".
    EXPECT_EQ(GameDateTimeText(2026, 12, 26, 9, 5), "26.12.2026 9:05");
}
