// Scenario files: every field in file order, the texts' pieces, malformed
// files, and the list of completed scenarios.
#include <gtest/gtest.h>

#include "common/tempdir.h"
#include "platform/core/errors.h"
#include "world/scenario.h"
#include "world/scrambled.h"

using namespace tlv;

namespace {

// A scenario with a value in nearly every section. "-1" and -1 stand for a value that is not
// given, and text2 is empty on purpose, to show that an empty list survives too.
ScenarioFile Sample() {
    ScenarioFile s;
    s.name = "Zkouška scénáře";
    s.id = "zkouska";
    s.leagueKey = "cze1";
    s.clubKey = "-1";
    s.tablePosition = -1;
    s.offersAllowed = true;
    s.continueAfterSuccess = false;
    // The doubled backslash puts a backslash and the letter n into the text, the mark for a line
    // break, and not a real line break.
    s.text1 = {"První ", "část\\ndruhá"};
    s.text2 = {};
    // The second goal has the numbers 2, 3 and 1 for its seasons and group, so fields read in the
    // wrong order are noticed.
    s.goals = {{"liga1", ">=", "3", "Umístění", 1, 2, 0}, {"np", "=", "Finále", "Pohár", 2, 3, 1}};
    s.clubChanges = {{"cze1", "abc", "penize", "1000"}};
    s.transfers = {{"cze1", "abc", "-1", "", "Jan ,Novák"}};
    s.playerEdits = {{"Petr ,Malý;Petr ,Velký", "cze1", "abc", "Z", "-1", "", -1, 40, -1}};
    return s;
}

}  // namespace

TEST(ScenarioFileTest, RoundTripKeepsEveryField) {
    tlvtest::TempDir dir;
    // Both forms of the file are written under the same name, so the second round also replaces an
    // existing file.
    for (bool author : {false, true}) {
        ScenarioFile s = Sample();
        s.hasAuthor = author;
        s.author = author ? "Autor" : "";
        WriteScenarioFile(dir.file("a.sce"), s);
        const ScenarioFile r = ReadScenarioFile(dir.file("a.sce"));
        EXPECT_EQ(r.name, s.name);
        EXPECT_EQ(r.id, s.id);
        EXPECT_EQ(r.leagueKey, "cze1");
        EXPECT_FALSE(ScenarioValueGiven(r.clubKey));
        EXPECT_EQ(r.tablePosition, -1);
        EXPECT_TRUE(r.offersAllowed);
        EXPECT_FALSE(r.continueAfterSuccess);
        EXPECT_EQ(r.text1, s.text1);
        EXPECT_TRUE(r.text2.empty());
        ASSERT_EQ(r.goals.size(), 2u);
        EXPECT_EQ(r.goals[1].keyword, "np");
        EXPECT_EQ(r.goals[1].value, "Finále");
        EXPECT_EQ(r.goals[1].description, "Pohár");
        EXPECT_EQ(r.goals[1].fromSeason, 2);
        EXPECT_EQ(r.goals[1].toSeason, 3);
        EXPECT_EQ(r.goals[1].group, 1);
        ASSERT_EQ(r.clubChanges.size(), 1u);
        EXPECT_EQ(r.clubChanges[0].value, "1000");
        ASSERT_EQ(r.transfers.size(), 1u);
        EXPECT_EQ(r.transfers[0].player, "Jan ,Novák");
        ASSERT_EQ(r.playerEdits.size(), 1u);
        EXPECT_EQ(r.playerEdits[0].nameLine, "Petr ,Malý;Petr ,Velký");
        EXPECT_EQ(r.playerEdits[0].age, -1);
        EXPECT_EQ(r.playerEdits[0].fs, 40);
        EXPECT_EQ(r.hasAuthor, author);
        EXPECT_EQ(r.author, s.author);
    }
}

TEST(ScenarioFileTest, TextPiecesJoinWithoutSeparatorAndMarkLineBreaks) {
    EXPECT_EQ(ScenarioText({"První ", "část\\ndruhá"}), "První část\ndruhá");
    EXPECT_EQ(ScenarioText({}), "");
    // With the break stored as a two-character mark this is 300 + 2 + 5 = 307 bytes, so pieces of
    // at most 100 need at least four.
    const std::string text = std::string(300, 'a') + "\n" + "konec";
    const std::vector<std::string> pieces = ScenarioPieces(text, 100);
    for (const auto& p : pieces) EXPECT_LE(p.size(), 100u);
    EXPECT_EQ(ScenarioText(pieces), text);
    // A mark is never split between two pieces.
    EXPECT_EQ(ScenarioText(ScenarioPieces(std::string(99, 'b') + "\nc", 100)), std::string(99, 'b') + "\nc");
}

TEST(ScenarioFileTest, MalformedFilesAreRefused) {
    tlvtest::TempDir dir;
    ScenarioFile s = Sample();
    WriteScenarioFile(dir.file("a.sce"), s);
    std::string bytes = ReadWholeFile(dir.file("a.sce"));
    // Cut off within the last section.
    WriteFileAtomically(dir.file("short.sce"), bytes.substr(0, bytes.size() - 5));
    EXPECT_THROW(ReadScenarioFile(dir.file("short.sce")), GameError);
    // More than 30 goals.
    s.goals.assign(31, s.goals[0]);
    WriteScenarioFile(dir.file("goals.sce"), s);
    EXPECT_THROW(ReadScenarioFile(dir.file("goals.sce")), RangeError);
    EXPECT_THROW(ReadScenarioFile(dir.file("missing.sce")), IoError);
}

TEST(CompletedScenarios, CountBeyondASignedByteStaysReadable) {
    tlvtest::TempDir dir;
    // A missing list means that nothing has been completed yet, whereas a missing scenario file
    // raises IoError.
    EXPECT_TRUE(ReadCompletedScenarios(dir.file("scenare.tlv")).empty());
    std::vector<std::string> ids;
    // 200 is above 127 and would come back as -56 from a signed byte.
    for (int i = 0; i < 200; ++i) ids.push_back("scenar" + std::to_string(i));
    WriteCompletedScenarios(dir.file("scenare.tlv"), ids);
    EXPECT_EQ(ReadCompletedScenarios(dir.file("scenare.tlv")), ids);
}

TEST(CompletedScenarios, ACountBeyondTheDataIsRefused) {
    tlvtest::TempDir dir;
    // Builds the list by hand in the layout the reader expects: a first line, the count, then the
    // names.
    ScrambledWriter w;
    w.WriteLine(".");
    // The count still fits a signed 32-bit number, so it is not refused for overflow; the reader
    // must notice that only one name follows.
    w.WriteInt(2000000000);
    w.WriteLine("scenar1");
    WriteFileAtomically(dir.file("scenare.tlv"), w.bytes());
    EXPECT_THROW(ReadCompletedScenarios(dir.file("scenare.tlv")), EndOfData);
}
