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

TEST(DamagedData, EmptyQualifyingFilesAreRefusedByNameInTheGamesWords) {
    TempProgramFolder pf;
    auto data = [](const LineList& lines) {
        ScrambledWriter w;
        DataFile::Write(w, lines);
        return w.take();
    };
    // The refusal names the file and says what is wrong in the game's own
    // language, as the nationalities' error does.
    struct Case {
        const char* what;
        std::string list, zone;
        const char* named;
        const char* text;
    };
    const std::vector<Case> cases = {
        {"empty zone list", "", data({"a"}), "mskval.tlv", "Chybi nebo je poskozeno cislo v "},
        {"zone list without teams", data({"0"}), data({"a"}), "mskval.tlv", "neobsahuje zadne kvalifikacni tymy"},
        {"zone list of too many groups", data({"102"}), data({"a"}), "mskval.tlv", "ma vice nez 16 kvalifikacnich skupin"},
        {"empty zone file", data({"12", "zona1", "12"}), "", "zona1.tlv", "ma mene nez 12 tymu"},
        {"zone file of no teams", data({"12", "zona1", "12"}), data({}), "zona1.tlv", "ma mene nez 12 tymu"},
        {"zone file of an unknown code", data({"12", "zona1", "12"}), data({"qqq", "b", "c"}), "zona1.tlv",
         "Zeme qqq neni v narodnich tymech"},
    };
    for (const auto& c : cases) {
        ResetGame();
        Game().TournamentCode = "ks";
        pf.write("update\\repre\\mskval.tlv", c.list);
        pf.write("update\\repre\\zona1.tlv", c.zone);
        const std::string error = ErrorOf(SetUpNationalQualifying);
        EXPECT_NE(error.find(c.named), std::string::npos) << c.what << ": " << error;
        EXPECT_NE(error.find(c.text), std::string::npos) << c.what << ": " << error;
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
