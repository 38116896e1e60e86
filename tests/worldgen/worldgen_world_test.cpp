#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>

#include "common/worldcheck.h"
#include "common/tempdir.h"
#include "world/leaguefiles.h"
#include "platform/core/text.h"
#include "world/scrambled.h"
#include "worldgen/lib/world_leagues.h"
#include "worldgen/lib/worldgen.h"

namespace {

using tlvtest::Mentions;
using tlvtest::WriteTeamFile;

}  // namespace

TEST(WorldLeagues, CheckerNamesTheBrokenRule) {
    // A copy of the build's world (its folders; the programs stay behind).
    tlvtest::TempDir dir;
    for (const auto& e : std::filesystem::directory_iterator(TALVORA_PROGRAM_FOLDER))
        if (e.is_directory())
            std::filesystem::copy(e.path(), dir.path() + "/" + e.path().filename().string(),
                                  std::filesystem::copy_options::recursive);
    ASSERT_TRUE(worldgen::Check(dir.path()).empty());

    const auto list = tlv::ReadLeagueListFile(dir.path() + "/update/data/ligy.tlv");
    const std::string a = list[0].Key, b = list[1].Key;
    const std::string fileA = dir.path() + "/update/tymy/" + a + "tymy.tlv";
    const std::string fileB = dir.path() + "/update/tymy/" + b + "tymy.tlv";
    tlv::Tliga la;
    la.Key = a;
    tlv::ReadLeagueInfoFile(dir.path() + "/update/ligy/" + a + "info.tlv", la);
    auto clubsA = tlv::ReadTeamFileClubs(fileA, la.TeamCount);
    tlv::Tliga lb;
    lb.Key = b;
    tlv::ReadLeagueInfoFile(dir.path() + "/update/ligy/" + b + "info.tlv", lb);
    auto clubsB = tlv::ReadTeamFileClubs(fileB, lb.TeamCount);

    // A team key of one league repeated (in another case) in another, and a too-long name.
    clubsB[2].Key = tlv::AnsiUpper(clubsA[0].Key.str());
    clubsB[3].Name = "Fotbalový klub s velmi dlouhým jménem";
    WriteTeamFile(fileB, clubsB);
    // An odd league size: the information file names one club fewer.
    {
        tlv::ScrambledFileReader in(dir.path() + "/update/ligy/" + a + "info.tlv");
        tlv::ScrambledWriter out;
        out.WriteLine(in.ReadLine());
        out.WriteInt(in.ReadInt());
        out.WriteLine(in.ReadLine());
        out.WriteLine(in.ReadLine());
        out.WriteInt(in.ReadInt() - 1);
        while (!in.atEnd()) out.WriteLine(in.ReadLine());
        tlv::WriteFileAtomically(dir.path() + "/update/ligy/" + a + "info.tlv", out.bytes());
    }
    const auto failures = worldgen::Check(dir.path());
    EXPECT_TRUE(Mentions(failures, "clubs: keys and names", "duplicated team key")) << failures.size();
    EXPECT_TRUE(Mentions(failures, "clubs: keys and names", "full name of 37 characters"));
    EXPECT_TRUE(Mentions(failures, "leagues: club counts and meetings", "clubs must be even"));
}

TEST(WorldLeagues, ShapeRuleFailsOnAFlattenedLeague) {
    tlvtest::TempDir dir;
    for (const auto& e : std::filesystem::directory_iterator(TALVORA_PROGRAM_FOLDER))
        if (e.is_directory())
            std::filesystem::copy(e.path(), dir.path() + "/" + e.path().filename().string(),
                                  std::filesystem::copy_options::recursive);
    const auto list = tlv::ReadLeagueListFile(dir.path() + "/update/data/ligy.tlv");
    const std::string key = list[0].Key;
    const std::string file = dir.path() + "/update/tymy/" + key + "tymy.tlv";
    tlv::Tliga league;
    league.Key = key;
    tlv::ReadLeagueInfoFile(dir.path() + "/update/ligy/" + key + "info.tlv", league);
    auto clubs = tlv::ReadTeamFileClubs(file, league.TeamCount);
    // Every club of the league as strong as the others, keepers included, as
    // the generator once made them.
    for (auto& c : clubs)
        for (int s = 1; s <= c.playerCount(); ++s) {
            c.Players[s].FS = 30 + s % 3;
            c.Players[s].TS = 31 - s % 3;
        }
    WriteTeamFile(file, clubs);
    const auto failures = worldgen::Check(dir.path());
    EXPECT_TRUE(Mentions(failures, "leagues: shape of strength", "league " + key + ": strength of eleven spans only"))
        << failures.size();
    EXPECT_TRUE(Mentions(failures, "leagues: shape of strength", "league " + key + ": goalkeepers average"));
    // The other leagues keep their shape.
    for (const auto& f : failures) EXPECT_NE(f.find("league " + key), std::string::npos) << f;
}

TEST(WorldLeagues, BelievableWorld) {
    // The build's world: countries with leagues, stronger top divisions.
    struct {
        std::string path() const { return TALVORA_PROGRAM_FOLDER; }
    } dir;
    const auto list = tlv::ReadLeagueListFile(dir.path() + "/update/data/ligy.tlv");
    std::set<std::string> countries;
    double top = 0, third = 0;
    int topN = 0, thirdN = 0;
    for (const auto& e : list) {
        if (e.Key == "jine") continue;
        countries.insert(e.CountryCode);
        tlv::Tliga l;
        l.Key = e.Key;
        tlv::ReadLeagueInfoFile(dir.path() + "/update/ligy/" + e.Key + "info.tlv", l);
        for (const auto& c : tlv::ReadTeamFileClubs(dir.path() + "/update/tymy/" + e.Key + "tymy.tlv", l.TeamCount))
            for (int s = 1; s <= c.playerCount(); ++s) {
                const int sum = c.Players[s].FS + c.Players[s].TS;
                if (e.Key[3] == '1') top += sum, ++topN;
                if (e.Key[3] == '3') third += sum, ++thirdN;
            }
    }
    EXPECT_GE(countries.size(), 15u);
    EXPECT_LE(countries.size(), 20u);
    ASSERT_GT(thirdN, 0);
    EXPECT_GT(top / topN, third / thirdN + 10);
}

namespace {

// Rewrites a league's information file with the fields of `l`, in the order
// the reader takes them.
void WriteInfoFile(const std::string& path, const tlv::Tliga& l) {
    tlv::ScrambledWriter w;
    w.WriteLine(".");
    w.WriteInt(18);
    w.WriteLine(l.Name.str());
    w.WriteLine(l.Key.str());
    w.WriteInt(l.TeamCount);
    w.WriteLine(l.CountryCode.str());
    w.WriteInt(l.Promoted);
    w.WriteInt(l.Relegated);
    w.WriteLine(l.UpperLeague.str());
    w.WriteLine(l.LowerLeague.str());
    w.WriteLine(l.CountryName.str());
    w.WriteLine(l.CupName.str());
    w.WriteLine(l.Text1.str());
    w.WriteLine(l.Text2.str());
    w.WriteInt(l.BudgetRatioNum);
    w.WriteInt(l.BudgetRatioDen);
    w.WriteInt(l.EconomyLevel);
    w.WriteInt(l.Meetings);
    tlv::WriteFileAtomically(path, w.bytes());
}

}  // namespace

// What the season change relies on: a division promotes what the one above
// relegates, at most four and half the clubs; each league has another of its
// class; no full name is another club's short name; a youth name fits 60
// characters.
TEST(WorldLeagues, SeasonRulesNameTheirFaults) {
    tlvtest::TempDir dir;
    for (const auto& e : std::filesystem::directory_iterator(TALVORA_PROGRAM_FOLDER))
        if (e.is_directory())
            std::filesystem::copy(e.path(), dir.path() + "/" + e.path().filename().string(),
                                  std::filesystem::copy_options::recursive);
    auto info = [&](const std::string& key) {
        tlv::Tliga l;
        l.Key = key;
        tlv::ReadLeagueInfoFile(dir.path() + "/update/ligy/" + key + "info.tlv", l);
        l.Key = key;
        return l;
    };
    auto rewrite = [&](const tlv::Tliga& l) { WriteInfoFile(dir.path() + "/update/ligy/" + l.Key.str() + "info.tlv", l); };
    // Writing the information file back as it was changes nothing.
    rewrite(info("cze2"));
    ASSERT_TRUE(worldgen::Check(dir.path()).empty());

    tlv::Tliga cze2 = info("cze2");
    cze2.Promoted = 3;  // cze1 still relegates 2
    rewrite(cze2);
    tlv::Tliga ger3 = info("ger3"), ger2 = info("ger2");
    ger3.Promoted = 5;
    ger2.Relegated = 5;
    rewrite(ger3);
    rewrite(ger2);
    // The only level-1 league below a top division: class 12 stands alone.
    tlv::Tliga eng2 = info("eng2");
    eng2.EconomyLevel = 1;
    rewrite(eng2);

    const std::string file = dir.path() + "/update/tymy/cze1tymy.tlv";
    auto clubs = tlv::ReadTeamFileClubs(file, info("cze1").TeamCount);
    clubs[0].Name = clubs[1].ShortName;
    WriteTeamFile(file, clubs);

    tlv::ScrambledWriter names;
    for (const char* line : {".", "0", "krestni", "Maxmiliánbartolomějkryštofjan", "end", "prijmeni",
                             "Novákovaprochazkovadvořákovič", "end"})
        std::string(line) == "0" ? names.WriteInt(0) : names.WriteLine(line);
    tlv::WriteFileAtomically(dir.path() + "/update/jmena/zzzjmena.tlv", names.bytes());

    const auto failures = worldgen::Check(dir.path());
    const std::string places = "season: promotion and relegation places";
    EXPECT_TRUE(Mentions(failures, places, "league cze2 promotes 3, cze1 relegates 2")) << failures.size();
    EXPECT_TRUE(Mentions(failures, places, "league ger3 promotes 5: at most 4"));
    EXPECT_FALSE(Mentions(failures, places, "ger3 promotes 5, ger2"));
    EXPECT_TRUE(Mentions(failures, "season: another league of each class", "league eng2: no other league of its class 12"));
    EXPECT_TRUE(Mentions(failures, "season: full names apart from short names",
                         "club " + clubs[0].Key.str() + ": full name \"" + clubs[1].ShortName.str() + "\" is the short name of " +
                             clubs[1].Key.str()));
    EXPECT_TRUE(Mentions(failures, "season: youth names fit the deal lists", "zzzjmena.tlv: the longest youth name has 63"))
        << "29 + 2 + 29 + 3";
}
