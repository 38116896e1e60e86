#include <gtest/gtest.h>

#include <QDateTime>
#include <QDir>
#include <QFile>

#include "common/tempdir.h"
#include "platform/core/errors.h"

#include "platform/core/paths.h"
#include "world/datafile.h"
#include "world/gamestate.h"
#include "world/keptfile.h"
#include "world/names.h"
#include "world/national.h"

using namespace tlv;

namespace {
void UseBuildWorld() { SetProgramFolder(TALVORA_PROGRAM_FOLDER); }
}  // namespace

TEST(National, FilesOfTheGeneratedWorld) {
    UseBuildWorld();
    ResetGame();
    // Stadiums: a listed country gets its own; an unknown one the defaults.
    DataFile stadiums = DataFile::Read("update\\data\\narstad.tlv");
    ASSERT_GE(stadiums.Lines.size(), 3u);
    EXPECT_EQ(NationalStadiumInfo(stadiums.Lines[0], "n"), stadiums.Lines[1]);
    EXPECT_EQ(NationalStadiumInfo(stadiums.Lines[0], "c"), stadiums.Lines[2]);
    EXPECT_EQ(NationalStadiumInfo("XXX", "n"), "Národní stadion");
    EXPECT_EQ(NationalStadiumInfo("XXX", "k"), "30000");
    // The qualifying schedule: row 6 meets every other row once per half.
    EXPECT_EQ(QualifyingDrawPartner(0), 0);
    EXPECT_EQ(QualifyingDrawPartner(1), 1);
    EXPECT_EQ(QualifyingDrawPartner(2), 4);
    EXPECT_EQ(QualifyingDrawPartner(6), 1);
    EXPECT_EQ(WorldCupZoneName(0, "kept"), "kept");
    // Nations and the European list.
    DataFile nations = DataFile::Read("update\\data\\narodni.tlv");
    // The average is a real number: a sum that is no multiple of 4 keeps its fraction.
    bool sawFraction = false;
    for (std::size_t r = 0; r + 6 <= nations.Lines.size(); r += 6) {
        int sum = 0;
        for (std::size_t k = 2; k < 6; ++k) sum += std::stoi(nations.Lines[r + k]);
        sawFraction = sawFraction || sum % 4 != 0;
        EXPECT_DOUBLE_EQ(NationStrength(nations.Lines[r]), sum / 4.0) << nations.Lines[r];
    }
    EXPECT_TRUE(sawFraction);
    EXPECT_TRUE(IsOetCountry("CZE"));
    EXPECT_FALSE(IsOetCountry("BRA"));
    LoadNationalities();
    EXPECT_EQ(NationalityNameOrCode("CZE", true), "Česko");
    EXPECT_EQ(NationalityNameOrCode("QQQ", false), "QQQ");
    try {
        NationalityNameOrFail("QQQ");
        FAIL();
    } catch (const GameError& e) {
        EXPECT_STREQ(e.what(), "Zeme QQQ neni v narodnich tymech");
    }
    // National teams go into the maps in the clubs' "key;archive" form.
    LoadNationalTeams();
    EXPECT_EQ(Game().TeamNamesByKey.get("cze"), "Česko");
    EXPECT_EQ(Game().TeamKitsByName.get("Česko"), "CZE;dresyrepre");
}

TEST(National, QualificationGroups) {
    ResetGame();
    GameState& g = Game();
    auto row = [](const char* code, int pts, int gf, int ga) {
        TGroupRow r;
        r.CountryCode = code;
        r.Points = pts;
        r.GoalsFor = gf;
        r.GoalsAgainst = ga;
        return r;
    };
    g.TournamentCode = "ms";
    EXPECT_FALSE(TeamQualifiesFromEuroGroups("AAA"));
    g.TournamentCode = "ke";
    // A group of six: the first two qualify; equal points and difference go by goals scored.
    g.EuroQualifierGroupSizes[1] = 6;
    g.EuroQualifierGroups[1][1] = row("FFF", 3, 2, 9);
    g.EuroQualifierGroups[1][2] = row("BBB", 20, 10, 5);
    g.EuroQualifierGroups[1][3] = row("CCC", 20, 12, 7);
    g.EuroQualifierGroups[1][4] = row("DDD", 12, 9, 9);
    g.EuroQualifierGroups[1][5] = row("EEE", 5, 3, 8);
    g.EuroQualifierGroups[1][6] = row("AAA", 22, 14, 3);
    // A group of five: only the winner.
    g.EuroQualifierGroupSizes[2] = 5;
    g.EuroQualifierGroups[2][1] = row("GGG", 10, 5, 5);
    g.EuroQualifierGroups[2][2] = row("HHH", 12, 6, 5);
    g.EuroQualifierGroups[2][3] = row("III", 4, 2, 2);
    g.EuroQualifierGroups[2][4] = row("JJJ", 1, 1, 1);
    g.EuroQualifierGroups[2][5] = row("KKK", 0, 0, 0);
    EXPECT_TRUE(TeamQualifiesFromEuroGroups("AAA"));
    EXPECT_TRUE(TeamQualifiesFromEuroGroups("CCC"));   // 20 points, +5, 12 goals: ahead of BBB
    EXPECT_FALSE(TeamQualifiesFromEuroGroups("BBB"));
    EXPECT_TRUE(TeamQualifiesFromEuroGroups("HHH"));
    EXPECT_FALSE(TeamQualifiesFromEuroGroups("GGG"));
    EXPECT_EQ(g.EuroQualifierGroups[1][2].CountryCode.str(), "CCC");  // the tables stay sorted
    EXPECT_EQ(EuroGroupRow(1, "BBB"), 3);
    EXPECT_EQ(EuroGroupRow(1, "ZZZ"), 0);
    // Holder and host qualify whatever their group.
    g.EuroHolder.CountryCode = "KKK";
    EXPECT_TRUE(TeamQualifiesFromEuroGroups("KKK"));
    g.TournamentHostB = 1;
    g.TournamentHostsB[1].HostCode = "JJJ";
    EXPECT_TRUE(TeamQualifiesFromEuroGroups("JJJ"));
}

// The stadium file is decoded once and kept while it stays as it was: a
// changed file is read again, a damaged one refused again.
TEST(National, StadiumsFollowTheirFile) {
    tlvtest::TempDir dir;
    ASSERT_TRUE(QDir().mkpath(QString::fromStdString(dir.path() + "/update/data")));
    const std::string file = dir.path() + "/update/data/narstad.tlv";
    auto age = [&file] {
        QFile f(QString::fromStdString(file));
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.setFileTime(QDateTime::currentDateTime().addSecs(-60), QFileDevice::FileModificationTime));
    };
    SetProgramFolder(dir.path());
    DataFile::WriteFile(file, {"CZE", "Stadion A", "20000"});
    age();
    EXPECT_EQ(NationalStadiumInfo("CZE", "n"), "Stadion A");
    EXPECT_EQ(NationalStadiumInfo("CZE", "k"), "20000");
    // Rewritten: read again, a later line of a code wins.
    DataFile::WriteFile(file, {"CZE", "Stadion B", "21000", "CZE", "Stadion C", "22000"});
    EXPECT_EQ(NationalStadiumInfo("CZE", "n"), "Stadion C");
    age();
    EXPECT_EQ(NationalStadiumInfo("CZE", "k"), "22000");
    EXPECT_EQ(NationalStadiumInfo("SVK", "n"), "Národní stadion");
    // Damaged (more lines counted than written), then gone.
    {
        QFile f(QString::fromStdString(file));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(".\r\n9\r\n");
    }
    age();
    EXPECT_THROW(NationalStadiumInfo("CZE", "n"), GameError);
    QFile::remove(QString::fromStdString(file));
    EXPECT_THROW(NationalStadiumInfo("CZE", "n"), GameError);
    UseBuildWorld();
}

// The national teams' file is decoded once and kept, but never past a change:
// a rewrite, a damaged or vanished file, a file named in another case, another
// program folder.
TEST(National, TeamsFileFollowsItsFileAndTheProgramFolder) {
    UseBuildWorld();
    const std::string buildName = CountryNameOfCode(KeptDataFile("update\\data\\narodni.tlv")->Lines.at(0));
    ASSERT_FALSE(buildName.empty());
    tlvtest::TempDir dir;
    ASSERT_TRUE(QDir().mkpath(QString::fromStdString(dir.path() + "/update/data")));
    const std::string file = dir.path() + "/update/data/narodni.tlv";
    auto age = [](const std::string& path) {
        QFile f(QString::fromStdString(path));
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.setFileTime(QDateTime::currentDateTime().addSecs(-60), QFileDevice::FileModificationTime));
    };
    SetProgramFolder(dir.path());
    EXPECT_THROW(CountryNameOfCode("CZE"), GameError);
    DataFile::WriteFile(file, {"CZE", "Česko"});
    EXPECT_EQ(CountryNameOfCode("CZE"), "Česko");  // just written: read, not kept
    DataFile::WriteFile(file, {"CZE", "Čechy"});
    EXPECT_EQ(CountryNameOfCode("CZE"), "Čechy");
    age(file);
    EXPECT_EQ(CountryNameOfCode("CZE"), "Čechy");
    EXPECT_EQ(KeptDataFile("update\\data\\narodni.tlv"), KeptDataFile("update\\data\\narodni.tlv"));
    DataFile::WriteFile(file, {"SVK", "Slovensko", "CZE", "Česko"});
    age(file);
    EXPECT_EQ(CountryNameOfCode("CZE"), "Česko");
    EXPECT_EQ(CountryNameOfCode("SVK"), "Slovensko");
    {
        QFile f(QString::fromStdString(file));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(".\r\n9\r\n");
    }
    age(file);
    EXPECT_THROW(CountryNameOfCode("CZE"), GameError);
    EXPECT_THROW(CountryNameOfCode("CZE"), GameError);
    QFile::remove(QString::fromStdString(file));
    EXPECT_THROW(CountryNameOfCode("CZE"), GameError);
    const std::string upper = dir.path() + "/update/data/NARODNI.TLV";
    DataFile::WriteFile(upper, {"CZE", "Morava"});
    age(upper);
    EXPECT_EQ(CountryNameOfCode("CZE"), "Morava");
    UseBuildWorld();
    EXPECT_EQ(CountryNameOfCode(KeptDataFile("update\\data\\narodni.tlv")->Lines.at(0)), buildName);
}
