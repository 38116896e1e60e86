// The generated new-game files pass their checker rules, and the rules and
// derivations fail where the data would break the build.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <set>

#include "common/tempdir.h"
#include "platform/core/errors.h"
#include "world/datafile.h"
#include "world/scenario.h"
#include "worldgen/lib/newgame_gen.h"
#include "worldgen/lib/worldgen.h"

namespace {

const char* const kRules[] = {"fixture tables",      "final stadiums", "title holders", "european stages",
                              "national qualifying", "scenarios",      "business files"};

// Runs the checker in its own process (the game's readers keep caches that a
// check in this process would leave behind) and returns the failures of the
// new-game rules, each as "rule: message".
std::vector<std::string> MyFailures(const std::string& root) {
    QProcess p;
    p.start(TALVORA_DEV, {"check", QString::fromStdString(root)});
    p.waitForFinished(300000);
    std::vector<std::string> out;
    for (const QString& line : QString::fromUtf8(p.readAllStandardOutput() + p.readAllStandardError()).split('\n')) {
        std::string f = line.toStdString();
        if (f.rfind("FAIL ", 0) == 0) f = f.substr(5);
        for (const char* r : kRules)
            if (f.rfind(std::string(r) + ":", 0) == 0) out.push_back(f);
    }
    return out;
}

void CopyTree(const QString& from, const QString& to) {
    QDir().mkpath(to);
    QDir src(from);
    for (const QFileInfo& e : src.entryInfoList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot)) {
        if (e.isDir()) CopyTree(e.filePath(), to + "/" + e.fileName());
        else QFile::copy(e.filePath(), to + "/" + e.fileName());
    }
}

}  // namespace

TEST(NewGameFiles, GeneratedWorldPassesTheRules) {
    const auto failures = MyFailures(TALVORA_PROGRAM_FOLDER);
    for (const auto& f : failures) ADD_FAILURE() << f;
}

TEST(NewGameFiles, BrokenFilesFailTheirRules) {
    tlvtest::TempDir dir;
    for (const char* sub : {"update", "data"})
        CopyTree(QString(TALVORA_PROGRAM_FOLDER) + "/" + sub, QString::fromStdString(dir.path()) + "/" + sub);
    tlv::DataFile::WriteFile(dir.path() + "/update/data/stadiony.tlv", {"Malý", "1000"});
    tlv::DataFile::WriteFile(dir.path() + "/update/repre/mskval.tlv", {"96", "kvalsvet", "90"});
    // A scenario that sets the pitch level skips the level table: without
    // its equipment level the club would keep 0.
    const std::string scenario = dir.path() + "/update/scenare/01_zachrana.sce";
    tlv::ScenarioFile sce = tlv::ReadScenarioFile(scenario);
    std::erase_if(sce.clubChanges, [](const tlv::ScenarioClubChange& c) { return c.field == "stvybava"; });
    tlv::WriteScenarioFile(scenario, sce);
    const auto failures = MyFailures(dir.path());
    std::set<std::string> rules;
    bool equipment = false;
    for (const auto& f : failures) {
        rules.insert(f.substr(0, f.find(':')));
        equipment = equipment || (f.find("01_zachrana.sce") != std::string::npos && f.find("equipment level 0") != std::string::npos);
    }
    EXPECT_TRUE(rules.count("final stadiums"));
    EXPECT_TRUE(rules.count("national qualifying"));
    EXPECT_TRUE(equipment);
}

// The trade rounds and the stadium limits as their readers need them: a
// damaged file fails the business rule, which names it and the fault.
TEST(NewGameFiles, BrokenBusinessFilesAreNamed) {
    struct Damage {
        const char* file;
        tlv::LineList lines;
        const char* fault;
    };
    const tlv::LineList tooLarge = {"5000",  "6000",  "7000",  "8000",  "9000",  "10000", "12000",
                                    "15000", "20000", "25000", "30000", "35000", "40000", "50000",
                                    "60000", "70000", "80000", "90000", "160000"};
    // Each check run gets one damage of each file.
    const std::vector<std::vector<Damage>> runs = {
        {{"obchody.tlv", {"9", "4", "4"}, "data\\obchody.tlv: round 4 after 9"},
         {"stlimity.tlv", {"5000", "6000"}, "data\\stlimity.tlv lists 2 capacities, not 19"}},
        {{"obchody.tlv", {"900"}, "data\\obchody.tlv: no trade round within a season"},
         {"stlimity.tlv", tooLarge, "data\\stlimity.tlv: coefficient 20: 160000 seats outside 1..150000"}},
    };
    tlvtest::TempDir dir;
    for (const char* sub : {"update", "data"})
        CopyTree(QString(TALVORA_PROGRAM_FOLDER) + "/" + sub, QString::fromStdString(dir.path()) + "/" + sub);
    for (const auto& run : runs) {
        for (const auto& d : run) tlv::DataFile::WriteFile(dir.path() + "/data/" + d.file, d.lines);
        const auto failures = MyFailures(dir.path());
        for (const auto& d : run) {
            bool named = false;
            for (const auto& f : failures) named = named || f.find(d.fault) != std::string::npos;
            EXPECT_TRUE(named) << d.fault;
        }
    }
}

TEST(NewGameFiles, FixtureTablesAreBalancedRoundRobins) {
    for (int n = 8; n <= 24; n += 2) {
        std::set<std::pair<int, int>> pairs;
        std::vector<int> home(n + 1), away(n + 1);
        for (int r = 0; r < n - 1; ++r) {
            std::set<int> seen;
            for (auto [h, a] : worldgen::FixtureRound(n, r)) {
                seen.insert(h);
                seen.insert(a);
                pairs.insert({std::min(h, a), std::max(h, a)});
                ++home[std::size_t(h)];
                ++away[std::size_t(a)];
            }
            EXPECT_EQ(int(seen.size()), n);
        }
        EXPECT_EQ(int(pairs.size()), n * (n - 1) / 2);
        for (int s = 1; s <= n; ++s) EXPECT_LE(std::abs(home[std::size_t(s)] - away[std::size_t(s)]), 1);
        // The second block is the first with home and away exchanged.
        const auto first = worldgen::FixtureRound(n, 0), second = worldgen::FixtureRound(n, n - 1);
        for (std::size_t m = 0; m < first.size(); ++m) EXPECT_EQ(first[m], std::make_pair(second[m].second, second[m].first));
    }
}

TEST(NewGameFiles, EuropeanStagesFollowFromTheCupPlaces) {
    // Places by stage 5..1 for the Champions League, then for the Europa League.
    auto record = [](const std::string& code, std::vector<int> n) {
        tlv::LineList l = {code};
        for (int v : n) l.push_back(std::to_string(v));
        return l;
    };
    tlv::LineList p = record("aaa", {29, 2, 2, 3, 2, 41, 4, 2, 2, 4});
    const tlv::LineList sac = record("SAC", {9, 9, 9, 9, 9, 9, 9, 9, 9, 9});  // never read
    p.insert(p.end(), sac.begin(), sac.end());
    const worldgen::EuropeanStages st = worldgen::DeriveEuropeanStages(p);
    EXPECT_EQ(st.champions, (std::vector<int>{2, 2, 4, 4, 4, 4, 4, 4, 32, 32, 32, 32, 32, 32, 16, 16, 8, 8, 4, 4, 2}));
    EXPECT_EQ(st.europa, (std::vector<int>{4, 4, 4, 4, 4, 4, 8, 8, 48, 48, 48, 48, 48, 48, 32, 32, 16, 16, 8, 8, 4, 4, 2}));
    EXPECT_THROW(worldgen::DeriveEuropeanStages(record("aaa", {28, 2, 2, 3, 2, 41, 4, 2, 2, 4})), tlv::GameError);
}
