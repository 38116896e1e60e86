/*
 * Checks that a whole game survives saving and loading, and that a refused file changes nothing in
 * the running game. A round trip fills the global game through BuildVariedGame, saves it, clears
 * or replaces it, loads the file, then compares the bytes of a second save and, in several tests,
 * a Snapshot taken before with one taken after. The game, the file cache, the diary texts and the
 * two folder paths are process-wide, so the fixture redirects the folders before a test and puts
 * them back afterwards. The SaveFields tests need none of this and drive SaveWriter and SaveReader
 * directly on strings in memory.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <regex>
#include <set>

#include "common/tempdir.h"
#include "platform/core/asker.h"
#include "platform/core/paths.h"
#include "platform/core/folders.h"
#include "world/savegame.h"
#include "world/savegame_io.h"
#include "world/scrambled.h"
#include "world/savegame_fixture.h"

using namespace tlv;

namespace {

std::string ReadBytes(const std::string& path) { return ReadWholeFile(path); }

// ASSERT_TRUE returns from this helper but not from the test that called it, and it needs a void
// function to do so. The folder must already exist, since QFile creates the file but no folders.
// An existing file is emptied on opening.
void WriteBytes(const std::string& path, const std::string& bytes) {
    QFile f(QString::fromStdString(path));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes.data(), qint64(bytes.size()));
}

// What a test compares of a loaded world, beside the bytes of a second save.
struct Snapshot {
    RArray<Ttym, 0, 25> teams;
    Ttym national;
    TCareer career;
    TMatchRecord superCup;
    TScenarioState scenario;
    std::vector<std::string> cacheKeys;
    std::vector<std::string> fileKeys;
    TDiaryTexts diary;
    // The initialiser list fills the members by position, so a new member needs its value at the
    // same place here.
    static std::unique_ptr<Snapshot> Take() {
        GameState& g = Game();
        return std::unique_ptr<Snapshot>(new Snapshot{g.LeagueTeams, g.NationalTeam, g.Career, g.SuperCupMatch, g.ScenarioState,
                                                      g.TeamCache.keys(), FileCache::Instance().Keys(), DiaryTexts()});
    }
};

class SaveGameTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The old folders are remembered first, because the setters below overwrite them.
        savedProgram_ = ProgramFolder();
        savedUser_ = UserFolder();
        SetProgramFolder(program_.path());
        // The update code of a game is computed from the program folder, so the folder needs some
        // update data. mkpath has to come before WriteBytes, which cannot create the path.
        QDir().mkpath(QString::fromStdString(program_.path() + "/update/data"));
        WriteBytes(program_.path() + "/update/data/ligy.tlv", "data of the update folder");
        SetUserFolder(user_.path());
    }
    // Runs before the two TempDir members are destroyed, so the folder paths stop pointing at them
    // while they still exist.
    void TearDown() override {
        ResetGame();
        FileCache::Instance().Clear();
        SetProgramFolder(savedProgram_);
        SetUserFolder(savedUser_);
    }
    std::string file(const std::string& name) const { return user_.file(name); }

    tlvtest::TempDir program_, user_;
    std::string savedProgram_, savedUser_;
};

}  // namespace

TEST_F(SaveGameTest, SaveLoadSaveGivesTheSameBytesAndTheSameWorld) {
    for (uint32_t seed : {1u, 7u, 42u}) {
        // Seed 7 uses 24 clubs, which fills the league up to the last slot compared below; the
        // other seeds leave slots 17 to 24 without a league entry.
        tlvtest::BuildVariedGame(seed, seed == 7 ? 24 : 16);
        Game().ScenarioState.Active = true;
        // The empty second line must come back as a line of its own, not be dropped from the end
        // of the list.
        Game().ScenarioState.Text1Lines = {"Cíl scénáře", ""};
        Game().ScenarioState.GoalCount = 2;
        Game().ScenarioState.Goals[2].Keyword = "penize";
        Game().ScenarioState.Goals[2].Met = true;
        // The 25 names with their bars come to 541 characters. A scrambled line holds its length
        // in one character, so this text cannot fit into a single line.
        std::string nominated;
        for (int k = 1; k <= 25; ++k) nominated += "Reprezentant ,Číslo" + std::to_string(k) + "|";
        Game().NominatedNames = nominated;
        // A friendly not played: its blank detail holds no memory once loaded.
        Game().LeagueTeams[4].Friendlies[2].Sides.reset();
        Game().LeagueTeams[4].Friendlies[2].Teams.reset();
        const std::string first = BuildSaveImage();
        const auto before = Snapshot::Take();
        WriteSaveFile(file("hra.svc"));
        // Compared inside EXPECT_TRUE because EXPECT_EQ would print both images on a failure.
        // Equality also shows that building the image twice gives the same bytes.
        EXPECT_TRUE(ReadBytes(file("hra.svc")) == first);

        // The game, the file cache and the diary texts are separate stores. Anything left in one
        // of them would let the comparisons below pass without the load having restored it.
        ResetGame();
        FileCache::Instance().Clear();
        DiaryTexts() = {};
        ReadSaveFile(file("hra.svc"));
        EXPECT_TRUE(BuildSaveImage() == first) << "seed " << seed;
        const auto after = Snapshot::Take();
        for (int s = 1; s <= 24; ++s) EXPECT_TRUE(after->teams[s] == before->teams[s]) << "slot " << s;
        EXPECT_TRUE(after->teams[0] == Ttym{});  // slot 0 is rebuilt, not loaded
        EXPECT_FALSE(Game().LeagueTeams[4].Friendlies[2].Sides.allocated());
        EXPECT_FALSE(Game().LeagueTeams[4].Friendlies[2].Teams.allocated());
        // The counterpart of the released friendly: a filled one has its detail allocated again,
        // so the two checks above cannot pass just because the load allocates nothing.
        EXPECT_TRUE(Game().LeagueTeams[4].Friendlies[3].Sides.allocated());
        EXPECT_TRUE(after->national == before->national);
        EXPECT_TRUE(after->career == before->career);
        EXPECT_TRUE(after->superCup == before->superCup);
        EXPECT_TRUE(after->scenario == before->scenario);
        EXPECT_EQ(after->cacheKeys, before->cacheKeys);
        EXPECT_EQ(after->fileKeys, before->fileKeys);
        EXPECT_EQ(after->diary, before->diary);
        GameState& g = Game();
        EXPECT_EQ(g.NominatedNames, nominated);
        // The expected value follows from another loaded field: 1 when NationalCupTeams[0] is
        // above 0, else 0.
        EXPECT_EQ(int(g.ExtraSeasonDays), g.NationalCupTeams[0] > 0 ? 1 : 0);
        EXPECT_EQ(g.TeamNamesByKey.get("abc2"), "Klub 2");
        // The expected text is the club's key, a semicolon and a name ending in "dresy". For the
        // second league that name starts with the league key "jine"; for the first it starts with
        // "abc", the country code, and not with the league key "abc1".
        EXPECT_EQ(g.TeamKitsByName.get("Cizí 3"), "xyz3;jinedresy");
        EXPECT_EQ(g.TeamKitsByName.get("Klub 1"), "abc1;abcdresy");
    }
}

TEST_F(SaveGameTest, LeagueEntriesKeepWhatTheFileDoesNotCarry) {
    tlvtest::BuildVariedGame(3);
    WriteSaveFile(file("hra.svc"));
    // The start-up read the other teams' country codes; the save does not carry them.
    ResetGame();
    FileCache::Instance().Clear();
    // The lengths match what the file describes, two leagues and five other clubs counted from 1,
    // so the entry marked below is one that the load fills.
    Game().Leagues.setLength(3);
    Game().Leagues[2].Teams.setLength(6);
    // BuildVariedGame gave this club "xyz", so finding "qqq" after the load proves that the value
    // already in memory was kept.
    Game().Leagues[2].Teams[4].CountryCode = "qqq";
    ReadSaveFile(file("hra.svc"));
    EXPECT_EQ(Game().Leagues[2].Teams[4].CountryCode, "qqq");
    EXPECT_EQ(Game().Leagues[2].Teams[4].Key, "xyz4");
}

TEST_F(SaveGameTest, DamagedFilesAreRefusedAndLeaveTheGameAsItWas) {
    tlvtest::BuildVariedGame(5);
    WriteSaveFile(file("good.svc"));
    const std::string good = ReadBytes(file("good.svc"));

    // Another game is running when the damaged files are tried.
    tlvtest::BuildVariedGame(6);
    // Seeds 5 and 6 give different worlds, so even a partly applied load of the seed 5 file would
    // show up against this image.
    const std::string running = BuildSaveImage();
    const auto before = Snapshot::Take();

    std::string garbage = good;
    // Inserts 10 bytes, which shifts everything after the middle of the file.
    garbage.insert(good.size() / 2, "\x7f\x01garbage\x02");
    std::string overwritten = good;
    // Overwrites 40 bytes in place, so the file keeps its length and the damage lies in the
    // content alone.
    for (std::size_t k = good.size() / 3; k < good.size() / 3 + 40; ++k) overwritten[k] = '\x05';
    // The head of the file up to the working files' count, then a tail.
    auto head = [](int files) {
        // UpdateCode comes from the program folder, not from the seed, so a head built here
        // matches the current folder and the refusal has to come from what follows it.
        ScrambledWriter w;
        w.WriteLine(".");
        w.WriteInt(0);
        w.WriteLine(Game().UpdateCode);
        w.WriteInt(files);
        return w.take();
    };
    // A tiny file claiming 100,000 clubs is refused without sizing a list by it.
    std::string hugeCount = head(0);
    {
        ScrambledWriter w;
        w.WriteInt(100000);
        hugeCount += w.take();
    }
    // The first working file's key emptied, the rest of the file intact: the
    // key is refused while its section is read.
    std::string emptyKey;
    {
        // head() reads the running game, so the game that wrote the good file has to be back in
        // place while the prefix is rebuilt.
        tlvtest::BuildVariedGame(5);
        // With LeagueCount 2 this gives 3 + 2 * 1 = 5, the number of working files BuildVariedGame
        // stores.
        const std::string prefix = head(3 + 2 * (int(Game().LeagueCount) - 1));
        const std::string key = scrambled::ScrambleLine("rozpis");
        // Proves that the rebuilt head and first key are exactly how the good file begins. Without
        // that, the splice below would cut at the wrong byte and test some other damage.
        ASSERT_EQ(good.compare(0, prefix.size() + key.size(), prefix + key), 0);
        emptyKey = prefix + scrambled::ScrambleLine("") + good.substr(prefix.size() + key.size());
        // The same seed builds the same world again, so the image and the snapshot taken earlier
        // still describe the running game.
        tlvtest::BuildVariedGame(6);
    }
    const std::pair<const char*, std::string> cases[] = {
        {"empty", ""},
        {"header only", good.substr(0, 40)},
        {"cut in half", good.substr(0, good.size() / 2)},
        {"last byte missing", good.substr(0, good.size() - 1)},
        {"garbage inserted", garbage},
        {"garbage over the data", overwritten},
        {"bytes after the end", good + "x"},
        {"a count of 100,000 clubs", hugeCount},
        {"an empty working-file key", emptyKey},
    };
    for (const auto& [what, bytes] : cases) {
        WriteBytes(file("bad.svc"), bytes);
        EXPECT_THROW(ReadSaveFile(file("bad.svc")), SaveFileError) << what;
        {
            // Looks for the first differing byte, because its position says more in a failure
            // message than two scrambled images would.
            std::string now = BuildSaveImage();
            std::size_t k = 0;
            while (k < now.size() && k < running.size() && now[k] == running[k]) ++k;
            EXPECT_TRUE(now == running) << what << " differs at " << k << " of " << running.size() << " / " << now.size();
        }
        // The image comparison is backed by the stores themselves, so a refused load that touched
        // the cache keys, the scenario or the diary is reported by name.
        const auto after = Snapshot::Take();
        EXPECT_EQ(after->cacheKeys, before->cacheKeys) << what;
        EXPECT_EQ(after->fileKeys, before->fileKeys) << what;
        EXPECT_TRUE(after->scenario == before->scenario) << what;
        EXPECT_EQ(after->diary, before->diary) << what;
    }
    // The load command gives one message and reports the failure.
    ScriptedAnswerer answers;
    WriteBytes(file("bad.svc"), good.substr(0, good.size() / 2));
    EXPECT_EQ(LoadGame(file("bad.svc")), LoadOutcome::Failed);
    ASSERT_EQ(answers.messages().size(), 1u);
    EXPECT_EQ(answers.messages()[0].title, "Chyba při nahrávání hry");
    // The message has to say that the file ends too early, which is what a file cut in half runs
    // into.
    EXPECT_NE(answers.messages()[0].text.find("končí předčasně"), std::string::npos);
    EXPECT_TRUE(Game().GameReady);
    EXPECT_FALSE(Game().GameInProgress);
    EXPECT_TRUE(BuildSaveImage() == running);
    // The intact file loads.
    EXPECT_EQ(LoadGame(file("good.svc")), LoadOutcome::Loaded);
    EXPECT_TRUE(Game().GameInProgress);
}

TEST_F(SaveGameTest, ALoadReplacesTheRunningGameWhole) {
    tlvtest::BuildVariedGame(5);
    WriteSaveFile(file("a.svc"));
    const std::string a = ReadBytes(file("a.svc"));
    // Another game with fuller squads and scenario texts is running; the load
    // keeps none of its players above the stored ones and none of its texts.
    tlvtest::BuildVariedGame(6);
    // Slot 30 is the last player slot. Naming it in each team makes the running squads reach the
    // end, so the load has to blank the slots above the stored players.
    for (int s = 1; s <= 24; ++s) Game().LeagueTeams[s].Players[30].Name = "Hráč ,Navíc";
    Game().ScenarioState.Text1Lines.push_back("text of the other game");
    ReadSaveFile(file("a.svc"));
    EXPECT_TRUE(BuildSaveImage() == a);
    // A second load over the result of the first would show a list that the reader appends to
    // instead of replacing.
    ReadSaveFile(file("a.svc"));
    EXPECT_TRUE(BuildSaveImage() == a);
}

// Unused records are read in one comparison with the blank record's bytes: a
// record that differs from blank only in its last stored field must still be
// read field by field, a blank one must come back blank over a filled one, and
// the match tables' rows the file does not carry come back blank too.
TEST_F(SaveGameTest, RecordsBlankButForTheirLastFieldAreReadWhole) {
    tlvtest::BuildVariedGame(8, 24);
    GameState& g = Game();
    // Gives back a blank record with one field set by the caller. If a stored form gets a new
    // field at its end, the field set in the matching call below has to move with it, or the test
    // no longer probes the end of the record.
    auto lastOnly = [](auto record, auto set) {
        record = {};
        set(record);
        return record;
    };
    g.LeagueResults[3][5] = lastOnly(TMatchRecord{}, [](auto& m) { m.Teams[2].GoalMinutes[10] = 5; });
    // Written over a filled record so that the file holds a blank one here. The game loaded over
    // has other data in this place, which the load must clear.
    g.LeagueResults[4][6] = TMatchRecord{};
    g.ChampionsLeagueMatches[21][64] = lastOnly(TMatchRecord{}, [](auto& m) { m.Teams[2].Scorers[10] = "Střelec ,Poslední"; });
    g.EuropaLeagueMatches[1][1] = TMatchRecord{};
    g.OwnCupMatch = lastOnly(TMatchRecord{}, [](auto& m) { m.Sides[2].Players[16].Mark = 7; });
    g.LeagueTeams[2].Friendlies[4] = lastOnly(TFriendlyMatch{}, [](auto& f) { f.Teams[2].GoalMinutes[10] = 3; });
    g.LeagueTeams[2].Friendlies[5] = TFriendlyMatch{};
    g.QualifierGroups[3] = lastOnly(TQualifierMatch{}, [](auto& m) { m.Teams[2].GoalMinutes[10] = 9; });
    g.LeagueTeams[1].Players[1].History.at(7) = lastOnly(TPlayerSeason{}, [](auto& h) { h.Goals = 2; });
    g.LeagueTeams[1].Players[1].History.at(8) = TPlayerSeason{};
    const std::string image = BuildSaveImage();
    WriteSaveFile(file("hra.svc"));
    const auto before = Snapshot::Take();
    // These are copies, since the next BuildVariedGame overwrites the records they come from.
    const TMatchRecord ownCup = g.OwnCupMatch, cl = g.ChampionsLeagueMatches[21][64], league = g.LeagueResults[3][5];
    const TQualifierMatch qualifier = g.QualifierGroups[3];

    // Loaded over another game whose records are all filled.
    tlvtest::BuildVariedGame(9, 24);
    // Row 0 here and column 0 below are not carried by the file, so the image comparison cannot
    // see them. They get a value that the load must remove, which is checked separately further
    // down.
    Game().LeagueResults[0][3].Attendance = 1234;
    Game().ChampionsLeagueMatches[4][0].Teams[1].TeamName = "Nikdo";
    ReadSaveFile(file("hra.svc"));
    EXPECT_TRUE(BuildSaveImage() == image);
    GameState& l = Game();
    EXPECT_TRUE(l.LeagueResults[3][5] == league);
    EXPECT_TRUE(l.LeagueResults[4][6] == TMatchRecord{});
    EXPECT_TRUE(l.ChampionsLeagueMatches[21][64] == cl);
    EXPECT_TRUE(l.EuropaLeagueMatches[1][1] == TMatchRecord{});
    EXPECT_TRUE(l.OwnCupMatch == ownCup);
    EXPECT_TRUE(l.QualifierGroups[3] == qualifier);
    EXPECT_TRUE(l.LeagueResults[0][3] == TMatchRecord{});
    EXPECT_TRUE(l.ChampionsLeagueMatches[4][0] == TMatchRecord{});
    const auto after = Snapshot::Take();
    for (int s = 1; s <= 24; ++s) EXPECT_TRUE(after->teams[s] == before->teams[s]) << "slot " << s;
    EXPECT_EQ(l.LeagueTeams[1].Players[1].History[7].Goals, 2);
    EXPECT_EQ(l.LeagueTeams[2].Friendlies[4].Teams[2].GoalMinutes[10], 3);
}

TEST_F(SaveGameTest, AnotherUpdateFolderIsRefusedBeforeAnythingIsRead) {
    tlvtest::BuildVariedGame(9);
    WriteSaveFile(file("hra.svc"));
    const std::string running = BuildSaveImage();
    const std::string data = program_.path() + "/update/data/ligy.tlv";
    // The save holds the code of the folder as SetUp wrote it. Changing this one file gives the
    // folder another code while the save itself stays intact, so the outcome is Incompatible and
    // not Failed.
    WriteBytes(data, "data of the update folder, changed");
    ScriptedAnswerer answers;
    EXPECT_EQ(LoadGame(file("hra.svc")), LoadOutcome::Incompatible);
    ASSERT_EQ(answers.messages().size(), 1u);
    EXPECT_EQ(answers.messages()[0].title, "Chyba v kompatibilitě");
    EXPECT_EQ(answers.messages()[0].buttons, (std::vector<std::string>{"OK"}));
    EXPECT_NE(answers.messages()[0].text.find("jiným obsahem adresáře \"update\""), std::string::npos);
    EXPECT_TRUE(BuildSaveImage() == running);
    // Restored, the same file loads.
    WriteBytes(data, "data of the update folder");
    EXPECT_EQ(LoadGame(file("hra.svc")), LoadOutcome::Loaded);
}

TEST_F(SaveGameTest, AFailedSaveKeepsThePreviousFile) {
    tlvtest::BuildVariedGame(11);
    const std::string target = SaveFolder() + "/hra.svc";
    WriteBytes(target, "the previous save");
    // A byte field that cannot hold its value stops the writer part-way.
    Game().LeagueTeams[2].Friendlies[4].Sides[1].Players[3].Mark = 200;
    ScriptedAnswerer answers;
    EXPECT_FALSE(SaveGame(target));
    ASSERT_EQ(answers.messages().size(), 1u);
    // Searching backwards from position 0 can match only at the very start, so this checks the
    // beginning of the message; the rest of the text is left open.
    EXPECT_EQ(answers.messages()[0].text.rfind("Chyba pri ukladani hry: ", 0), 0u);
    EXPECT_EQ(ReadBytes(target), "the previous save");
    // The previous save must be the one file in the folder. A partial file left by the stopped
    // writer would make it two.
    EXPECT_EQ(QDir(QString::fromStdString(SaveFolder())).entryList(QDir::Files).size(), 1);
    EXPECT_TRUE(Game().GameReady);
    // Mended, the save replaces the file.
    Game().LeagueTeams[2].Friendlies[4].Sides[1].Players[3].Mark = 9;
    EXPECT_TRUE(SaveGame(target));
    EXPECT_TRUE(ReadBytes(target) == BuildSaveImage());
}

TEST_F(SaveGameTest, AutosavesWriteOnlyWhenTheirOptionIsOn) {
    tlvtest::BuildVariedGame(12);
    Autosave(AutosaveSeasonEnd, false);
    EXPECT_FALSE(QFile::exists(QString::fromStdString(UserFilePath(AutosaveSeasonEnd))));
    Autosave(AutosaveSeasonEnd, true);
    Autosave(AutosaveRound, true);
    EXPECT_TRUE(ReadBytes(UserFilePath(AutosaveSeasonEnd)) == BuildSaveImage());
    // The path is spelled out instead of being built from AutosaveRound, so a change of the file
    // name or of its folder fails here.
    EXPECT_TRUE(QFile::exists(QString::fromStdString(user_.path() + "/savegames/autosave_kolo.svc")));
}

// A refused save says where the read stopped: the section of the file, the
// line of that section (or the club of the clubs' sections) and the byte,
// whatever refused it (the reader's own end-of-file or number check, a count
// of the stored forms, a value its field cannot take).
TEST_F(SaveGameTest, ARefusedSaveSaysWhichSectionAndLineStoppedTheRead) {
    tlvtest::BuildVariedGame(5);
    const std::string good = BuildSaveImage();
    // Group 1 is the section, group 2 the word for line or club, group 3 its number and group 4
    // the byte. The closing $ requires the place to end the message.
    const std::regex place(R"(\(oddíl (\d+), (řádek|tým) (\d+), bajt (\d+)\)$)");
    auto refusal = [](const std::string& bytes) {
        try {
            ReadSaveImage(bytes, false);
        } catch (const SaveFileError& e) {
            return std::string(e.what());
        }
        // A text that the pattern cannot match, so a damaged image that is read without an error
        // fails the test.
        return std::string("<read>");
    };
    // Cut anywhere: the sections named follow the file's order, each place
    // lies within what was left.
    int lastSection = 0;
    std::set<int> sections;
    for (int k = 0; k < 60; ++k) {
        // Spreads 60 cuts evenly, each short of the full length. An image of 60,000 bytes would be
        // cut at 3, 1003, 2003 and so on up to 59,003.
        const std::size_t cut = 3 + good.size() * std::size_t(k) / 60;
        const std::string text = refusal(good.substr(0, cut));
        std::smatch m;
        // Must stop the test on a mismatch, because the groups converted to numbers below would be
        // empty.
        ASSERT_TRUE(std::regex_search(text, m, place)) << cut << ": " << text;
        const int section = std::stoi(m[1]);
        EXPECT_GE(section, lastSection) << cut << ": " << text;
        EXPECT_GE(std::stoi(m[3]), 1) << text;
        EXPECT_LE(std::stoul(m[4]), cut) << text;
        lastSection = section;
        sections.insert(section);
    }
    // If the cuts all fell into one section, the order check above would pass without showing
    // anything.
    EXPECT_GE(sections.size(), 5u);

    // Refusals of the stored forms and of the reader, in a known place.
    auto fields = [](const std::vector<std::string>& lines) {
        // An integer is stored as its decimal text in a line, so plain lines can stand for numbers
        // and can also put "x1" where a number belongs.
        ScrambledWriter w;
        for (const std::string& l : lines) w.WriteLine(l);
        return w.take();
    };
    const std::string head = fields({".", "0", Game().UpdateCode});
    struct Case {
        const char* what;
        std::string bytes, says;
    };
    const Case cases[] = {
        {"a negative count of working files", head + fields({"-4"}), "Poškozený seznam souborů (oddíl 2, řádek 1, bajt "},
        {"a count of 100,000 clubs", head + fields({"0", "100000"}), "Poškozený seznam týmů (oddíl 3, řádek 1, bajt "},
        {"a working file's count that is no number", head + fields({"1", "rozpis", "x1"}), "Neplatné číslo 'x1' (oddíl 2, řádek 3, bajt "},
        {"a header cut short", fields({"."}), "končí předčasně (oddíl 1, řádek 2, bajt "},
        {"a club of another league cut short", head + fields({"0", "1", "klub"}), " (oddíl 3, tým 1, bajt "},
    };
    for (const Case& c : cases) {
        const std::string text = refusal(c.bytes);
        EXPECT_NE(text.find(c.says), std::string::npos) << c.what << ": " << text;
    }
}

TEST(SaveFields, ConditionTextAndBooleans) {
    SaveWriter w;
    w.S(std::string("87,5"));  // a save of a machine with a decimal comma
    w.D(87.5);
    // One third has no finite decimal form, so the exact comparison below holds only if enough
    // digits are written.
    w.D(1.0 / 3.0);
    w.B(2);
    w.B(2);
    w.B(1);
    std::string bytes = w.take();
    SaveReader r(bytes);
    double a = 0, b = 0, c = 0;
    r.D(a);
    r.D(b);
    r.D(c);
    EXPECT_EQ(a, 87.5);
    EXPECT_EQ(b, 87.5);
    EXPECT_EQ(c, 1.0 / 3.0);
    // Each variable starts with the opposite of the value expected, so a read that left it
    // untouched would fail. The byte 2 is read once by T and once by Opt to show where they
    // differ.
    bool t = false, o = true, o1 = false;
    r.T(t);
    r.Opt(o);
    r.Opt(o1);
    EXPECT_TRUE(t);    // any byte but 0 is true
    EXPECT_FALSE(o);   // an option is true only for 1
    EXPECT_TRUE(o1);
    EXPECT_TRUE(r.atEnd());
    int more = 0;
    // SaveReader throws at the end of the data, whereas ScrambledReader goes on returning
    // ByteAtEnd.
    EXPECT_THROW(more = r.byte(), SaveFileError);
    (void)more;
}

// Other byte fields refuse a value outside -128 to 127 with StoreError. This one is written all
// the same and comes back as 300 - 256 = 44.
TEST(SaveFields, PointsPercentKeepsItsLowByte) {
    Ttym t;
    t.PointsPercent = 300;  // 300 = 0x12C: the byte 0x2C
    SaveWriter w;
    saveforms::StoredClub(w, t, true);
    std::string bytes = w.take();
    SaveReader r(bytes);
    Ttym back;
    saveforms::StoredClub(r, back, true);
    EXPECT_EQ(back.PointsPercent, 44);
}

TEST_F(SaveGameTest, ResaveCommandGivesTheSameBytes) {
    for (uint32_t seed : {21u, 22u}) {
        tlvtest::BuildVariedGame(seed, 24);
        WriteSaveFile(file("in.svc"));
        QProcess dev;
        // The command runs in a process of its own, so nothing but the file carries the game over.
        // It is given the program folder because the update code is computed from there.
        dev.start(TALVORA_DEV, {"resave", QString::fromStdString(file("in.svc")), QString::fromStdString(file("out.svc")),
                                "--program", QString::fromStdString(program_.path())});
        ASSERT_TRUE(dev.waitForFinished(60000));
        EXPECT_EQ(dev.exitCode(), 0) << dev.readAllStandardError().toStdString();
        EXPECT_TRUE(ReadBytes(file("in.svc")) == ReadBytes(file("out.svc"))) << seed;
    }
    // A damaged save: a clear error, no output.
    WriteBytes(file("cut.svc"), ReadBytes(file("in.svc")).substr(0, 5000));
    QProcess dev;
    dev.start(TALVORA_DEV, {"resave", QString::fromStdString(file("cut.svc")), QString::fromStdString(file("cut-out.svc")),
                            "--program", QString::fromStdString(program_.path())});
    ASSERT_TRUE(dev.waitForFinished(60000));
    EXPECT_EQ(dev.exitCode(), 1);
    const std::string err = dev.readAllStandardError().toStdString();
    EXPECT_NE(err.find("končí předčasně"), std::string::npos) << err;
    // The exit code alone would not show an output file started before the error was found.
    EXPECT_FALSE(QFile::exists(QString::fromStdString(file("cut-out.svc"))));
}

// Holds SaveWriter to the bytes of ScrambledWriter, so a change to the stored form in one of them
// has to be made in the other too.
TEST(SaveFields, TheWriterGivesTheScrambledFormatsBytes) {
    const std::string texts[] = {"", "a", "Jan ,Novák", "Žluťoučký kůň", std::string(230, 'x'), "tab\there", "-1234567890",
                                 "Zápasy ligy - 12. kolo", "€ euro"};
    for (const auto& t : texts) {
        SaveWriter mine;
        mine.S(t);
        ScrambledWriter theirs;
        theirs.WriteLine(t);
        EXPECT_TRUE(mine.take() == theirs.bytes()) << t;
    }
    for (int v : {0, -1, 1, 127, -128, 45}) {
        SaveWriter mine;
        mine.B(v);
        // The factors keep the products in range: 127 * 1000003 = 127,000,381 fits 32 bits, while
        // the value for L reaches 1,270,000,000,000 and needs 64.
        mine.I(v * 1000003);
        mine.L(int64_t(v) * 10000000000LL);
        ScrambledWriter theirs;
        theirs.WriteByte(v);
        theirs.WriteInt(v * 1000003);
        theirs.WriteInt64(int64_t(v) * 10000000000LL);
        EXPECT_TRUE(mine.take() == theirs.bytes()) << v;
    }
    SaveWriter bad;
    EXPECT_THROW(bad.B(scrambled::UnstorableByte), StoreError);
    // 128 is the first value above the signed byte range, next to the 127 accepted in the loop
    // above.
    EXPECT_THROW(bad.B(128), StoreError);
}
