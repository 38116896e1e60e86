#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>

#include "common/worldcheck.h"
#include "common/tempdir.h"
#include "world/datafile.h"
#include "world/leaguefiles.h"
#include "platform/core/text.h"
#include "world/scrambled.h"
#include "worldgen/lib/world_leagues.h"
#include "worldgen/lib/worldgen.h"

namespace {

using tlvtest::Mentions;
using tlvtest::WriteTeamFile;

// A copy of the build's world (its folders; the programs stay behind).
void CopyBuildWorld(const std::string& to) {
    for (const auto& e : std::filesystem::directory_iterator(TALVORA_PROGRAM_FOLDER))
        if (e.is_directory())
            std::filesystem::copy(e.path(), to + "/" + e.path().filename().string(), std::filesystem::copy_options::recursive);
}

// The clubs of the first league of a world's league list, with its key and
// its team file.
struct FirstLeague {
    std::string key, file;
    std::vector<tlv::Ttym> clubs;
};
FirstLeague ReadFirstLeague(const std::string& root) {
    FirstLeague l;
    l.key = tlv::ReadLeagueListFile(root + "/update/data/ligy.tlv")[0].Key;
    l.file = root + "/update/tymy/" + l.key + "tymy.tlv";
    tlv::Tliga league;
    league.Key = l.key;
    tlv::ReadLeagueInfoFile(root + "/update/ligy/" + l.key + "info.tlv", league);
    l.clubs = tlv::ReadTeamFileClubs(l.file, league.TeamCount);
    return l;
}

}  // namespace

TEST(WorldLeagues, CheckerNamesTheBrokenRule) {
    tlvtest::TempDir dir;
    CopyBuildWorld(dir.path());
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
    CopyBuildWorld(dir.path());
    auto [key, file, clubs] = ReadFirstLeague(dir.path());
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

// A world of the old shape: name lists of a few dozen common names each,
// players of one nation sharing a full name (a youth player's season mark
// does not tell them apart), namesakes across the world, and national
// stadiums drawn at random. Each fails its rule, and only where broken.
TEST(WorldNames, OldShapeFailsTheNameAndStadiumRules) {
    tlvtest::TempDir dir;
    CopyBuildWorld(dir.path());
    // The Czech list as it was: 25 first names and 30 surnames.
    {
        tlv::ScrambledWriter w;
        w.WriteLine(".");
        w.WriteInt(0);
        w.WriteLine("krestni");
        for (int i = 0; i < 25; ++i) w.WriteLine("Jan" + std::to_string(i));
        w.WriteLine("end");
        w.WriteLine("prijmeni");
        for (int i = 0; i < 30; ++i) w.WriteLine("Novák" + std::to_string(i));
        w.WriteLine("end");
        tlv::WriteFileAtomically(dir.path() + "/update/jmena/czejmena.tlv", w.bytes());
    }
    auto [key, file, clubs] = ReadFirstLeague(dir.path());
    // Two players of one nation under one full name.
    const tlv::Thrac& first = clubs[0].Players[1];
    clubs[1].Players[2].Name = first.Name.str() + "*7";
    clubs[1].Players[2].Nationality = first.Nationality;
    // Forty more names carried again by players of another nation: 80 of
    // about 12,500 players share their name.
    for (int i = 0; i < 40; ++i) {
        auto& to = clubs[2 + std::size_t(i / 20)].Players[1 + i % 20];
        to.Name = clubs[4 + std::size_t(i / 20)].Players[1 + i % 20].Name;
        to.Nationality = "JPN";
    }
    WriteTeamFile(file, clubs);
    // Stadiums of random size: Moldova larger than Germany.
    tlv::DataFile stadiums = tlv::DataFile::Read(dir.path() + "/update/data/narstad.tlv");
    for (std::size_t r = 0; r + 2 < stadiums.Lines.size(); r += 3) {
        if (stadiums.Lines[r] == "MDA") stadiums.Lines[r + 2] = "74000";
        if (stadiums.Lines[r] == "GER") stadiums.Lines[r + 2] = "20000";
    }
    tlv::DataFile::WriteFile(dir.path() + "/update/data/narstad.tlv", stadiums.Lines);

    const auto failures = worldgen::Check(dir.path());
    const struct {
        const char* rule;
        std::string text;
    } expected[] = {
        {"names: lists for a career's youth", "czejmena.tlv: 25 first names and 30 surnames"},
        {"names: full names apart", "two players of one nation named " + first.Nationality.str()},
        {"names: full names apart", " players share their full name"},
        {"national teams: stadiums by size and strength", "MDA: a national stadium of 74000 seats"},
        {"national teams: stadiums by size and strength", "GER: a national stadium of 20000 seats"},
    };
    for (const auto& e : expected) EXPECT_TRUE(Mentions(failures, e.rule, e.text)) << e.rule << ": " << e.text;
    // Nothing else: no other list, nation or stadium is named.
    for (const auto& f : failures) {
        const bool named = std::any_of(std::begin(expected), std::end(expected), [&](const auto& e) {
            return f.rfind(e.rule, 0) == 0 && f.find(e.text) != std::string::npos;
        });
        EXPECT_TRUE(named) << f;
    }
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
    CopyBuildWorld(dir.path());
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
