/*
 * Replays seeded matches and compares their text, byte for byte, with files stored under
 * tests/match/golden. One test plays in this process and formats the match record left in
 * Game().CurrentMatch; the other captures what the developer command prints. Setting
 * TALVORA_UPDATE_GOLDEN makes both tests rewrite their file instead of comparing.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "match_fixture.h"
#include "platform/core/random.h"

namespace tlv {
namespace {

// One line per seed: score, goal minutes with scorers, cards, shots and
// possession, attendance. Any change of the engine's rules or of the order
// of its draws shows here.
std::string Line(uint32_t seed, const char* day) {
    ResetSandbox();
    Ttym home = SyntheticClub("sparta", "FC Sparta", "4-4-2", 36, 7);
    Ttym away = SyntheticClub("banik", "FC Baník", "3-5-2", 34, 7);
    FixedSeedScope fixed(seed);
    SandboxFixture f;
    f.dayCode = day;
    PlaySandboxMatch(home, away, f);
    const TMatchRecord& rec = Game().CurrentMatch;
    std::ostringstream out;
    out << day << " " << seed << " " << int(rec.Teams[1].Goals) << ":" << int(rec.Teams[2].Goals);
    for (int s = 1; s <= 2; ++s) {
        out << " |";
        // Goal entries count from 1, and the bound keeps the loop to the first ten; a side without
        // goals leaves just its bar.
        for (int g = 1; g <= std::min(10, int(rec.Teams[s].Goals)); ++g)
            out << " " << int(rec.Teams[s].GoalMinutes[g]) << "'" << rec.Teams[s].Scorers[g].str();
    }
    for (int s = 1; s <= 2; ++s) {
        const TMatchSide& x = rec.Sides[s];
        out << " | " << int(x.Shots) << "/" << int(x.ShotsOnTarget) << " c" << int(x.Corners) << " f" << int(x.Fouls)
            << " y" << int(x.YellowCards) << " r" << int(x.RedCards) << " p" << int(x.Possession);
    }
    out << " | " << rec.Attendance << "\n";
    return out.str();
}

TEST(MatchGolden, FirstFiftySeedsOfOneFixture) {
    std::string got;
    // Sixty lines in all: seeds 1 to 50 on day "l", then seeds 1 to 10 again on day "n", in the
    // order the file stores them.
    for (uint32_t seed = 1; seed <= 50; ++seed) got += Line(seed, "l");
    for (uint32_t seed = 1; seed <= 10; ++seed) got += Line(seed, "n");
    const std::string path = std::string(TALVORA_SOURCE_DIR) + "/tests/match/golden/fixture50.txt";
    // Only the variable's presence counts, so even an empty value rewrites the file. The temporary
    // stream closes at the end of its statement, and the skip then leaves the test before any
    // comparison.
    if (std::getenv("TALVORA_UPDATE_GOLDEN")) {
        std::ofstream(path, std::ios::binary) << got;
        GTEST_SKIP() << "golden file written";
    }
    std::ifstream in(path, std::ios::binary);
    ASSERT_TRUE(in) << path;
    std::stringstream want;
    want << in.rdbuf();
    EXPECT_EQ(got, want.str());
}

}  // namespace
}  // namespace tlv

namespace tlv {
namespace {

// Runs the command through the shell and collects its standard output; error output is dropped and
// the exit status is not looked at. If the pipe cannot be opened the result is empty.
std::string RunDev(const std::string& args) {
    std::string out;
    FILE* p = popen((std::string(TALVORA_DEV) + " " + args + " 2>/dev/null").c_str(), "r");
    if (!p) return out;
    char buf[4096];
    std::size_t n;
    while ((n = fread(buf, 1, sizeof buf, p)) > 0) out.append(buf, n);
    pclose(p);
    return out;
}

// The developer command's report of one seeded match, and of a seeded
// cup tie with its minute-by-minute log.
TEST(MatchGolden, DeveloperCommandOutput) {
    // Each call is a separate process, so no state carries from one report to the next.
    const std::string got = RunDev("match --seed 1") + RunDev("match --seed 4 --day n --home a:3-5-2:38 --away b:5-4-1:33 --log") +
                            RunDev("match --many 200 --seed 9 --synthetic");
    const std::string path = std::string(TALVORA_SOURCE_DIR) + "/tests/match/golden/devmatch.txt";
    if (std::getenv("TALVORA_UPDATE_GOLDEN")) {
        std::ofstream(path, std::ios::binary) << got;
        GTEST_SKIP() << "golden file written";
    }
    std::ifstream in(path, std::ios::binary);
    ASSERT_TRUE(in) << path;
    std::stringstream want;
    want << in.rdbuf();
    EXPECT_EQ(got, want.str());
}

}  // namespace
}  // namespace tlv
