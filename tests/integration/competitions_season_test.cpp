// Whole seasons of every competition through `talvora-dev simulate --season
// --competitions`: each day names its competition and stage, the books of
// every cup pass (ties decided, draws complete, group tables, end counters)
// and on every cup and European day each league club's money changes by
// exactly what the day's records earn.
#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>

#include "play_fixture.h"

namespace tlv {
namespace {

struct SeasonRun {
    std::map<std::string, int> days;  // day code -> days played
    std::map<std::string, int> named;  // day code -> days whose line names a stage
    std::string faults;
    std::string last;
};

SeasonRun Read(const std::string& out) {
    SeasonRun r;
    std::istringstream in(out);
    for (std::string line; std::getline(in, line);) {
        if (line.rfind("check: ", 0) == 0) {
            r.last = line;
            if (line != "check: ok") r.faults += line + "\n";
        }
        if (line.rfind("day ", 0) != 0 || line.size() < 10) continue;
        const std::string code = line.substr(8, 1);
        ++r.days[code];
        const std::string name = line.substr(10);
        const bool staged = (code == "c" && name.rfind("Champions League, ", 0) == 0) ||
                            (code == "u" && name.rfind("Europa League, ", 0) == 0) ||
                            (code == "n" && name.rfind("national cup ", 0) == 0) ||
                            (code == "l" && name.rfind("league, ", 0) == 0) || (code == "p" && name.rfind("friendly ", 0) == 0) ||
                            code == "s" || code == "o" || code == "r";
        if (staged && name.find("over") == std::string::npos) ++r.named[code];
    }
    return r;
}

TEST(CompetitionSeason, TopDivisionRepeatsAndEveryBookHolds) {
    const QStringList args{"simulate", "--league", "cze1", "--seed", "1", "--season", "--competitions"};
    const std::string a = tlvtest::RunDev(args);
    EXPECT_EQ(a, tlvtest::RunDev(args)) << "one seed, one output";
    const SeasonRun r = Read(a);
    EXPECT_EQ(r.faults, "");
    EXPECT_EQ(r.last, "check: ok");
    // Every stage of each cup has its day, each named.
    EXPECT_EQ(r.days.at("c"), 21);
    EXPECT_EQ(r.days.at("u"), 23);
    EXPECT_EQ(r.days.at("n"), 7);
    EXPECT_EQ(r.days.at("p"), 10);
    EXPECT_EQ(r.days.at("s"), 1);
    EXPECT_EQ(r.days.at("o"), 1);
    EXPECT_EQ(r.named, r.days);
    EXPECT_NE(a.find("day  36 c Champions League, Skupiny - 1. kolo"), std::string::npos);
    EXPECT_NE(a.find("Champions League:\n  stage 1:\n"), std::string::npos);
}

TEST(CompetitionSeason, LowerDivisionAndAnotherSeed) {
    for (const char* league : {"ger3", "eng1"}) {
        SCOPED_TRACE(league);
        const SeasonRun r = Read(tlvtest::RunDev({"simulate", "--league", league, "--seed", "7", "--season", "--competitions"}));
        EXPECT_EQ(r.faults, "");
        EXPECT_EQ(r.last, "check: ok");
        EXPECT_EQ(r.named, r.days);
    }
}

}  // namespace
}  // namespace tlv
