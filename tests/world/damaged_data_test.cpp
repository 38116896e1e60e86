// Damaged tables of the new game's set-up: a cut or out-of-range fixture table,
// empty qualifying zone files. Each is refused naming its file, before the
// state it would fill changes.
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <functional>

#include "common/tempdir.h"
#include "platform/core/errors.h"
#include "platform/core/paths.h"
#include "world/calendar.h"
#include "world/datafile.h"
#include "world/gamestate.h"
#include "world/qualifying.h"
#include "world/scrambled.h"

using namespace tlv;

namespace {
struct TempProgramFolder {
    tlvtest::TempDir dir;
    TempProgramFolder() {
        SetProgramFolder(dir.path());
        ResetGame();
    }
    ~TempProgramFolder() {
        ResetGame();
        SetProgramFolder(TALVORA_PROGRAM_FOLDER);
    }
    void write(const std::string& gamePath, const std::string& bytes) {
        const std::string path = ResolvePath(gamePath);
        QDir().mkpath(QFileInfo(QString::fromStdString(path)).path());
        WriteFileAtomically(path, bytes);
    }
};

// The error of `f`, or "" when it succeeded.
std::string ErrorOf(const std::function<void()>& f) {
    try {
        f();
    } catch (const GameError& e) {
        return e.what();
    }
    return "";
}

// A fixture table of four clubs meeting twice: 6 rounds of 2 matches.
std::string FixtureTable(int pairs, int damagedAt = -1, int damagedValue = 0) {
    ScrambledWriter w;
    w.WriteLine(".");
    w.WriteLine("24");
    const int rounds[6][4] = {{1, 2, 3, 4}, {1, 3, 2, 4}, {1, 4, 2, 3}, {2, 1, 4, 3}, {3, 1, 4, 2}, {4, 1, 3, 2}};
    for (int k = 0; k < pairs * 2; ++k) w.WriteByte(k == damagedAt ? damagedValue : rounds[k / 4][k % 4]);
    return w.take();
}
}  // namespace

TEST(DamagedData, FixtureTableIsWholeAndInRangeOrRefused) {
    TempProgramFolder pf;
    struct Case {
        const char* what;
        std::string bytes;
        bool accepted;
    };
    const std::vector<Case> cases = {
        {"whole", FixtureTable(12), true},
        {"cut after round 4", FixtureTable(8), false},
        {"club 83", FixtureTable(12, 5, 83), false},
        {"club 0", FixtureTable(12, 0, 0), false},
        {"empty", "", false},
    };
    for (const auto& c : cases) {
        ResetGame();
        GameState& g = Game();
        g.CurrentLeague.TeamCount = 4;
        g.CurrentLeague.Meetings = 2;
        g.LeagueSchedule[1][1].Home = 7;  // marks the table as untouched
        pf.write("data\\los4.tlv", c.bytes);
        const std::string error = ErrorOf(ReadLeagueFixtures);
        if (c.accepted) {
            EXPECT_EQ(error, "") << c.what;
            EXPECT_EQ(int(g.LeagueSchedule[6][2].Away), 2) << c.what;
            EXPECT_EQ(g.ClubVenues[4][1].Venue, "Venku") << c.what;
        } else {
            EXPECT_NE(error.find("los4.tlv"), std::string::npos) << c.what << ": " << error;
            EXPECT_EQ(int(g.LeagueSchedule[1][1].Home), 7) << c.what;
        }
    }
}

TEST(DamagedData, EmptyQualifyingFilesAreRefusedByName) {
    TempProgramFolder pf;
    auto data = [](const LineList& lines) {
        ScrambledWriter w;
        DataFile::Write(w, lines);
        return w.take();
    };
    struct Case {
        const char* what;
        std::string list, zone;
        const char* named;
    };
    const std::vector<Case> cases = {
        {"empty zone list", "", data({"a"}), "mskval.tlv"},
        {"zone list without teams", data({"0"}), data({"a"}), "mskval.tlv"},
        {"empty zone file", data({"12", "zona1", "12"}), "", "zona1.tlv"},
        {"zone file of no teams", data({"12", "zona1", "12"}), data({}), "zona1.tlv"},
        {"zone file short of teams", data({"12", "zona1", "12"}), data({"a", "b", "c"}), "zona1.tlv"},
    };
    for (const auto& c : cases) {
        ResetGame();
        Game().TournamentCode = "ks";
        pf.write("update\\repre\\mskval.tlv", c.list);
        pf.write("update\\repre\\zona1.tlv", c.zone);
        const std::string error = ErrorOf(SetUpNationalQualifying);
        EXPECT_NE(error.find(c.named), std::string::npos) << c.what << ": " << error;
    }
}
