// The commentary of a watched match: the file's blocks, the choice of a
// line, the names, the colours and the pauses.
#include <gtest/gtest.h>

#include <map>

#include "common/tempdir.h"
#include "match/present/commentary.h"
#include "match/present/liveview.h"
#include "platform/core/errors.h"
#include "platform/core/paths.h"
#include "world/gamestate.h"
#include "world/scrambled.h"

using namespace tlv;

namespace {

std::string WriteCommentFile(const tlvtest::TempDir& dir, const std::vector<std::string>& lines) {
    ScrambledFileWriter w(dir.file("komentar.tlv"));
    w.WriteLine("Komentář");
    w.WriteInt(3);
    for (const std::string& l : lines) w.WriteLine(l);
    w.Commit();
    return dir.file("komentar.tlv");
}

}  // namespace

TEST(Commentary, BlocksChoiceAndMissingKeys) {
    tlvtest::TempDir dir;
    const std::string file = WriteCommentFile(
        dir, {"gol", "Jediná věta.", "end", "roh", "A %s", "B %s", "C %s", "end", "prazdny", "end", "utok", "bez konce"});
    // A block of one line always yields it.
    RandomStream gen;
    gen.setSeed(7);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(*ChooseCommentLine(file, "gol", "x", "", gen), "Jediná věta.");
    // Each of three lines comes up, and the game's generator is not touched.
    GameRandom::setSeed(1234);
    std::map<std::string, int> seen;
    for (int i = 0; i < 300; ++i) seen[*ChooseCommentLine(file, "roh", "Novák", "", gen)]++;
    EXPECT_EQ(seen.size(), 3u);
    for (const auto& [line, n] : seen) EXPECT_GT(n, 60) << line;
    EXPECT_EQ(GameRandom::seed(), 1234u);
    // A missing key, an empty block and a block the file ends in: the reading
    // stops at the end; nothing to write and nothing drawn.
    const uint32_t before = gen.seed();
    EXPECT_FALSE(ChooseCommentLine(file, "neni", "", "", gen));
    EXPECT_FALSE(ChooseCommentLine(file, "prazdny", "", "", gen));
    EXPECT_EQ(gen.seed(), before);
    EXPECT_EQ(ReadCommentBlock(file, "utok"), std::vector<std::string>{"bez konce"});
    EXPECT_THROW(ReadCommentBlock(dir.file("none.tlv"), "gol"), GameError);
}

TEST(Commentary, NamesFillPlaceholdersInOrder) {
    struct Case {
        const char* text;
        const char* n1;
        const char* n2;
        const char* out;
    } cases[] = {
        {"Střílí %s.", "Novák", "", "Střílí Novák."},
        {"Bez jména.", "Novák", "Dvořák", "Bez jména."},
        {"%s fauloval, provinil se %s.", "Novák", "Dvořák", "Novák fauloval, provinil se Dvořák."},
        // More placeholders than names: the rest stay empty; another "%" is text.
        {"%s a %s a %s", "A", "B", "A a B a "},
        {"%s", "", "", ""},
        {"100% jistě %d", "A", "", "100% jistě %d"},
    };
    for (const Case& c : cases) EXPECT_EQ(FillCommentNames(c.text, c.n1, c.n2), c.out) << c.text;
}

TEST(Commentary, GeneratedFileHasEveryKeyWithItsNames) {
    SetProgramFolder(TALVORA_PROGRAM_FOLDER);
    ASSERT_EQ(CommentaryKeys().size(), 48u);
    RandomStream gen;
    for (const CommentaryKey& k : CommentaryKeys()) {
        const auto lines = ReadCommentBlock(kCommentaryFile, k.key);
        ASSERT_FALSE(lines.empty()) << k.key;
        for (const std::string& l : lines) {
            int placeholders = 0;
            for (std::size_t i = l.find("%s"); i != std::string::npos; i = l.find("%s", i + 2)) ++placeholders;
            EXPECT_LE(placeholders, k.names) << k.key << ": " << l;
        }
        // Every line written with the names the engine passes holds them.
        const std::string line = *ChooseCommentLine(kCommentaryFile, k.key, "Jméno1", "Jméno2", gen);
        EXPECT_EQ(line.find('%'), std::string::npos) << line;
    }
}

TEST(Commentary, ColoursAndPauses) {
    // Home white, away yellow, neutral lime, separator blue; the user's red.
    EXPECT_EQ(*CommentColour(1, false, false), 0xFFFFFFu);
    EXPECT_EQ(*CommentColour(2, false, false), 0x00FFFFu);
    EXPECT_EQ(*CommentColour(1, true, false), 0x0000FFu);
    EXPECT_EQ(*CommentColour(2, false, true), 0x0000FFu);
    EXPECT_EQ(*CommentColour(2, true, false), 0x00FFFFu);
    EXPECT_EQ(*CommentColour(3, true, true), 0x00FF00u);
    EXPECT_EQ(*CommentColour(4, false, false), 0xFF0000u);
    EXPECT_FALSE(CommentColour(5, false, false));
    EXPECT_EQ(CommentPauseMilliseconds(1), 700);
    EXPECT_EQ(CommentPauseMilliseconds(3), 800);
    EXPECT_EQ(CommentPauseMilliseconds(5), 0);
    // CommentPause(2): 100 waits of 10 ms, each followed by the messages.
    std::vector<std::string> clock;
    WaitPumping(CommentPauseMilliseconds(2), [&](int ms) { clock.push_back("sleep" + std::to_string(ms)); },
                [&] { clock.push_back("pump"); });
    ASSERT_EQ(clock.size(), 200u);
    for (std::size_t i = 0; i < clock.size(); i += 2) {
        EXPECT_EQ(clock[i], "sleep10");
        EXPECT_EQ(clock[i + 1], "pump");
    }
}

namespace {
struct Sink : LiveMatchSink {
    std::vector<std::pair<std::string, uint32_t>> lines;
    std::vector<std::string> reports;
    void commentLine(const std::string& t, uint32_t c) override { lines.push_back({t, c}); }
    void report(const std::string& w) override { reports.push_back(w); }
};
}  // namespace

TEST(Commentary, ViewColoursTheUsersClubAndReportsAnUnreadableFileOnce) {
    ResetGame();
    auto& G = Game();
    G.UserTeamSlot = 1;
    G.LeagueTeams[1].Key = "moji";
    G.MatchBuffer[1].Key = "moji";
    G.MatchBuffer[2].Key = "cizi";
    tlvtest::TempDir dir;
    Sink sink;
    LiveMatchView view(sink);
    view.commentaryFile = WriteCommentFile(dir, {"utok", "Útočí %s.", "end"});
    view.setCommentColour(1);
    view.writeComment("utok", "Domácí", "");
    view.setCommentColour(2);
    view.writeComment("utok", "Hosté", "");
    view.setCommentColour(9);  // another kind keeps the colour
    view.writeLine("90. minuta");
    ASSERT_EQ(sink.lines.size(), 3u);
    EXPECT_EQ(sink.lines[0], std::make_pair(std::string("Útočí Domácí."), 0x0000FFu));
    EXPECT_EQ(sink.lines[1], std::make_pair(std::string("Útočí Hosté."), 0x00FFFFu));
    EXPECT_EQ(sink.lines[2].second, 0x00FFFFu);
    view.commentaryFile = dir.file("missing.tlv");
    view.writeComment("utok", "A", "");
    view.writeComment("utok", "B", "");
    EXPECT_EQ(sink.reports.size(), 1u);
    EXPECT_EQ(sink.lines.size(), 3u);
}
