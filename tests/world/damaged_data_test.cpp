// Damaged tables of the new game's set-up: empty or short qualifying zone
// files are refused naming the file.
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <functional>

#include "common/tempdir.h"
#include "platform/core/errors.h"
#include "platform/core/paths.h"
#include "world/datafile.h"
#include "world/gamestate.h"
#include "world/leaguefiles.h"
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

}  // namespace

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

// A damaged key in the league list is refused naming the list, not a league
// information file that never existed; a plain key whose information file is
// missing names both.
TEST(DamagedData, ADamagedLeagueKeyNamesTheLeagueList) {
    TempProgramFolder pf;
    struct Case {
        const char* what;
        std::string key;
        std::vector<std::string> named;
    };
    const std::vector<Case> cases = {
        {"a flipped byte", std::string("cz\x05") + "1", {"ligy.tlv", "league 1 (line 4)"}},
        {"a path in the key", "..\\x", {"ligy.tlv", "league 1 (line 4)"}},
        {"an empty key", "", {"ligy.tlv", "league 1 (line 4)"}},
        {"a key without its file", "qqq1", {"ligy.tlv", "qqq1info.tlv"}},
    };
    for (const auto& c : cases) {
        ResetGame();
        ScrambledWriter w;
        DataFile::Write(w, {"Liga", c.key, "cze", "autor"});
        pf.write("update\\data\\ligy.tlv", w.take());
        const std::string error = ErrorOf(LoadBaseLeagues);
        for (const std::string& n : c.named) EXPECT_NE(error.find(n), std::string::npos) << c.what << ": " << error;
    }
}
