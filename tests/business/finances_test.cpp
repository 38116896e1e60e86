/*
 * Runs ClubFinancePass on fixture leagues and checks the money, Finance entries and expected
 * positions it leaves behind. A test builds the league first, then the BusinessFiles that point
 * the global program folder at a temporary one, and then sets LeagueRound, which stands one past
 * the round number written in the files. The clubs are references into the shared Game() state, so
 * the results of a pass can be read from them directly.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "business/finances.h"
#include "business_fixture.h"
#include "common/tempdir.h"
#include "platform/core/errors.h"
#include "platform/core/paths.h"
#include "world/datafile.h"

using namespace tlv;

namespace {

// A program folder with the three business files of a league of n clubs.
struct BusinessFiles {
    tlvtest::TempDir dir;
    explicit BusinessFiles(int n, LineList kol, LineList spon, LineList platy) {
        QDir().mkpath(QString::fromStdString(dir.file("data")));
        DataFile::WriteFile(dir.file("data/5kol.tlv"), kol);
        DataFile::WriteFile(dir.file("data/spon" + std::to_string(n) + ".tlv"), spon);
        DataFile::WriteFile(dir.file("data/platy" + std::to_string(n) + ".tlv"), platy);
        SetProgramFolder(dir.path());
    }
    // The destructor body runs before dir is destroyed, so the program folder is switched back
    // while the temporary one still exists.
    ~BusinessFiles() { SetProgramFolder(TALVORA_PROGRAM_FOLDER); }
};

void Wages(Ttym& t, int wage) {
    for (int s = 1; s <= 30; ++s) t.Players[s].Wage = t.Players[s].Name.empty() ? 0 : wage;
}

}  // namespace

TEST(FinancePass, SponsorExample) {
    tlvtest::BusinessLeague(16);
    BusinessFiles files(16, {"9"}, {"4"}, {"9"});
    auto& g = Game();
    g.LeagueRound = 5;  // round 4 just played
    Ttym& t = g.LeagueTeams[2];
    Wages(t, 0);
    // S = 2,000,000: 20 paid players of 50,000, two on trial or lent out.
    for (int s = 1; s <= 20; ++s) t.Players[s].Wage = 50000;
    // These two wages stay out of the sum. S is twice the 20 counted wages, 2 * 1,000,000; with
    // these two it would be 2,200,000.
    t.Players[21].Value = 30;
    t.Players[21].Wage = 50000;
    t.Players[22].Value = -2;
    t.Players[22].Wage = 50000;
    t.Position = 3;
    t.ExpectedPosition = 7;
    t.Money = 0;
    ClubFinancePass(2);
    // Four places better than expected among 16 clubs gives 4/15, and position 3 gives (17 -
    // 3)/100. So x is about 2,888,000, and 69 percent of it about 1,992,720.
    const double x = 2000000.0 * (1 + 4.0 / 15) * (14.0 / 100 + 1);
    EXPECT_EQ(t.Money, int64_t(std::trunc(x / 100 * 69)));
    EXPECT_EQ(t.Finance[6], int32_t(t.Money));
    // Where expected: g = 1; the last club's factor 1.01.
    Ttym& last = g.LeagueTeams[3];
    Wages(last, 0);
    last.Players[1].Wage = 100000;
    last.Position = 16;
    last.ExpectedPosition = 16;
    last.Money = 0;
    ClubFinancePass(3);
    EXPECT_EQ(last.Money, int64_t(std::trunc(200000.0 * 1.01 / 100 * 69)));
}

TEST(FinancePass, RerankingOnlyFromTheFirstClubAndTiesKeepSlotOrder) {
    tlvtest::BusinessLeague(4);
    BusinessFiles files(4, {}, {"1"}, {});
    auto& g = Game();
    g.LeagueRound = 2;
    for (int c = 1; c <= 4; ++c) {
        for (int s = 1; s <= 11; ++s) g.LeagueTeams[c].Players[s].FS = g.LeagueTeams[c].Players[s].TS = 30;
        // 9 lies outside the ranks 1 to 4, so a club that was ranked again can be told from one
        // left alone.
        g.LeagueTeams[c].ExpectedPosition = 9;
    }
    g.LeagueTeams[3].Players[1].FS = 40;  // the strongest
    ClubFinancePass(2);
    EXPECT_EQ(int(g.LeagueTeams[1].ExpectedPosition), 9);  // not slot 1: no re-ranking
    ClubFinancePass(1);
    EXPECT_EQ(int(g.LeagueTeams[3].ExpectedPosition), 1);
    EXPECT_EQ(int(g.LeagueTeams[1].ExpectedPosition), 2);
    EXPECT_EQ(int(g.LeagueTeams[2].ExpectedPosition), 3);
    EXPECT_EQ(int(g.LeagueTeams[4].ExpectedPosition), 4);
}

TEST(FinancePass, SalariesCountersAndUnlistedRounds) {
    tlvtest::BusinessLeague(4);
    // Round 6 is listed twice for salaries: billed twice, never three times.
    BusinessFiles files(4, {"6"}, {"2"}, {"6", "6"});
    auto& g = Game();
    Ttym& t = g.LeagueTeams[2];
    Wages(t, 1000);  // 22 players
    t.Money = 1000000;
    t.Finance[2] = -500;
    t.Finance[0] = 77;
    // Round 6 is in the salary and counter lists but not in the sponsor list, so no income mixes
    // with the two bills of 22,000.
    g.LeagueRound = 7;
    ClubFinancePass(2);
    EXPECT_EQ(t.Money, 1000000 - 2 * 22000);
    EXPECT_EQ(t.Finance[5], -44000);
    EXPECT_EQ(t.Finance[2], 0);   // counters started again first
    EXPECT_EQ(t.Finance[0], 77);  // element 0 untouched
    // A round no file lists changes nothing.
    g.LeagueRound = 4;
    const Ttym before = t;
    ClubFinancePass(2);
    EXPECT_EQ(t, before);
}

TEST(FinancePass, AMissingFileNamesItself) {
    tlvtest::BusinessLeague(4);
    // 5kol.tlv has no league size in its name and is found; spon4 is not.
    BusinessFiles files(6, {}, {}, {});  // files of another league size
    Game().LeagueRound = 2;
    try {
        ClubFinancePass(1);
        FAIL() << "no error";
    } catch (const GameError& e) {
        EXPECT_NE(std::string(e.what()).find("spon4"), std::string::npos) << e.what();
    }
}
