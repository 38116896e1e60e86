#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "common/tempdir.h"
#include "common/worldcheck.h"
#include "platform/core/text.h"
#include "world/datafile.h"
#include "world/leaguefiles.h"
#include "worldgen/lib/world_leagues.h"
#include "worldgen/lib/worldgen.h"

using tlvtest::Mentions;

namespace {

tlv::Tliga Info(const std::string& root, const std::string& key) {
    tlv::Tliga l;
    l.Key = key;
    tlv::ReadLeagueInfoFile(root + "/update/ligy/" + key + "info.tlv", l);
    l.Key = key;
    return l;
}

std::vector<tlv::Ttym> Clubs(const std::string& root, const std::string& key) {
    return tlv::ReadTeamFileClubs(root + "/update/tymy/" + key + "tymy.tlv", Info(root, key).TeamCount);
}

}  // namespace

// The shapes the generator gave the world before: clubs carrying their
// league's economy level, a national cup that leaves half a division out,
// first qualifying rounds of the small countries alone (and their clubs too
// far apart for the seeding's draw to change them), players who start
// too low for a career's losses, and poorer top divisions whose elevens all
// sit on the bottom pitch step. Each rule names the league or list it finds.
TEST(WorldLevels, RulesRefuseTheOldShapes) {
    tlvtest::TempDir dir;
    const std::string root = dir.path();
    tlvtest::CopyWorldFolders(TALVORA_PROGRAM_FOLDER, root);

    auto cze2 = Clubs(root, "cze2");
    for (auto& c : cze2) c.Level = 3;  // its economy level
    tlvtest::WriteTeamFile(root + "/update/tymy/cze2tymy.tlv", cze2);

    // The old English plan: the third division in the preliminary stage, only
    // the first half of the second beside its winners.
    tlv::DataFile::WriteFile(root + "/update/ligy/engpohar.tlv", {"24", "eng3", "24", "24", "eng2", "12", "eng3", "12", "20", "eng1", "20"});

    tlv::DataFile pohary = tlv::DataFile::Read(root + "/update/data/pohary.tlv");
    for (std::size_t r = 0; r + 10 < pohary.Lines.size(); r += 11)
        if (std::filesystem::exists(root + "/update/ligy/" + tlv::AnsiLower(pohary.Lines[r]) + "1info.tlv"))
            pohary.Lines[r + 5] = pohary.Lines[r + 10] = "0";
    tlv::DataFile::WriteFile(root + "/update/data/pohary.tlv", pohary.Lines);
    // One small country's first club far below the others: the seeding's
    // draw never lifts it into a place.
    tlv::DataFile evropa = tlv::DataFile::Read(root + "/update/data/evropa.tlv");
    const std::string small = evropa.Lines[0];
    for (std::size_t k = 2; k <= 5; ++k) evropa.Lines[k] = "12";
    tlv::DataFile::WriteFile(root + "/update/data/evropa.tlv", evropa.Lines);

    auto ger3 = Clubs(root, "ger3");
    int changed = 0;
    for (int s = 1; s <= ger3[0].playerCount(); ++s) {
        auto& p = ger3[0].Players[s];
        if (p.Position == "O" && changed == 0) p.FS = worldgen::CareerSkillFloor("O", true) - 1, ++changed;
        if (p.Position == "B" && changed == 1) p.TS = worldgen::CareerSkillFloor("B", false) - 1, ++changed;
    }
    ASSERT_EQ(changed, 2);
    tlvtest::WriteTeamFile(root + "/update/tymy/ger3tymy.tlv", ger3);

    // Every eleven of the top divisions of economy level 2 at a mean FS of 30.
    int poorerTops = 0;
    for (const auto& e : tlv::ReadLeagueListFile(root + "/update/data/ligy.tlv")) {
        if (e.Key == "jine" || e.Key[3] != '1' || Info(root, e.Key).EconomyLevel != 2) continue;
        auto clubs = Clubs(root, e.Key);
        for (auto& c : clubs)
            for (int s = 1; s <= 11; ++s) c.Players[s].FS = std::min(int(c.Players[s].FS), 30);
        tlvtest::WriteTeamFile(root + "/update/tymy/" + e.Key + "tymy.tlv", clubs);
        poorerTops += int(clubs.size());
    }
    ASSERT_GT(poorerTops, 0);

    const auto failures = worldgen::Check(root);
    const std::string levels = "clubs: a league club's level is its division";
    EXPECT_TRUE(Mentions(failures, levels, "league cze2: 16 clubs carry another level than their division 2")) << failures.size();
    EXPECT_TRUE(Mentions(failures, "national cups: every club of the divisions enters", "engpohar: 12 of the 24 clubs of eng2 enter"));
    const std::string first = "european cups: the first qualifying rounds hold clubs of countries with a league";
    EXPECT_TRUE(Mentions(failures, first, "first Champions League qualifying round"));
    EXPECT_TRUE(Mentions(failures, first, "first Europa League qualifying round"));
    EXPECT_TRUE(Mentions(failures, first, "evropa: the clubs of " + small + " span strengths 12.."));
    const std::string skills = "players: skills that a career's losses keep at 1 or more";
    EXPECT_TRUE(Mentions(failures, skills, "league ger3: 2 player(s) start below"));
    EXPECT_TRUE(Mentions(failures, "stadium levels: the poorer top divisions reach above the bottom pitch step",
                         "all " + std::to_string(poorerTops) + " clubs of the top divisions of economy level 2"));
    // The rules name what was damaged and nothing else.
    for (const auto& f : failures) {
        if (f.rfind(levels, 0) == 0) EXPECT_NE(f.find("league cze2:"), std::string::npos) << f;
        if (f.rfind(skills, 0) == 0) EXPECT_NE(f.find("league ger3:"), std::string::npos) << f;
        EXPECT_EQ(f.find("economy level 3"), std::string::npos) << f;
    }
}
