// The scenario list and the Play check over the generated world.
#include <gtest/gtest.h>

#include <QCoreApplication>

#include "common/screenshots.h"

#include "common/tempdir.h"
#include "platform/core/asker.h"
#include "platform/core/folders.h"
#include "platform/core/paths.h"
#include "shell/scenariogoals.h"
#include "shell/scenariolist.h"
#include "shell/screens/scenaref.h"
#include "shell/title.h"
#include "world/gamestate.h"
#include "world/lookup.h"
#include "world/scenario.h"
#include "world/teamcache.h"

using namespace tlv;

namespace {
// Uses the program's generated data with an empty user folder, so no scenario counts as completed
// until a test records one.
struct ScenarioList : ::testing::Test {
    tlvtest::TempDir dir;
    void SetUp() override {
        SetProgramFolder(TALVORA_PROGRAM_FOLDER);
        SetUserFolder(dir.path() + "/");
        ResetGame();
        LoadBaseData();
    }
    // Two clubs of the first league and a player of the first.
    std::string league() const { return Game().Leagues[1].Key.str(); }
    // Teams count from 1. Keys are read from the loaded world instead of being written out, so the
    // tests don't depend on how the generated clubs are named.
    std::string club(int k) const { return Game().Leagues[1].Teams[k].Key.str(); }
    // The world's league list gives only the keys needed here, so the squad is loaded from the
    // league's team file to get a real player's name.
    std::string player() const {
        const Ttym t = LoadTeamFromFile("update\\tymy\\" + league() + "tymy.tlv", club(1));
        return t.Players[1].Name.str();
    }
};
}  // namespace

// Completion is matched by scenario id and read when the list is built, so the list has to be
// fetched again after recording.
TEST_F(ScenarioList, ListsEveryFileWithItsTickAndEveryGeneratedOnePasses) {
    auto list = ListScenarios();
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[1].id, "navrat");
    EXPECT_EQ(list[1].name, "Návrat mezi elitu");
    for (const auto& e : list) EXPECT_FALSE(e.completed) << e.id;
    RecordCompletedScenario(CompletedScenariosPath(), "navrat");
    list = ListScenarios();
    EXPECT_FALSE(list[0].completed);
    EXPECT_TRUE(list[1].completed);
    for (const auto& e : list) {
        const ScenarioPlayCheck c = CheckScenarioPlayable(ReadScenarioFile(e.path));
        EXPECT_TRUE(c.ok) << e.id << ": " << c.MissingText();
    }
    // The list grows by 17 between these two arguments, from 245 to 262. The screen test below
    // expects the narrower width for its three rows.
    EXPECT_EQ(ScenarioListWidth(12), 245);
    EXPECT_EQ(ScenarioListWidth(13), 262);
}

// Missing objects are collected in the order the check meets them, and a club in an unknown league
// is reported as league and club together.
TEST_F(ScenarioList, MissingObjectsAreNamedInOrder) {
    ScenarioFile s;
    s.leagueKey = "xyz9";
    s.clubKey = "abc";
    s.clubChanges.push_back({league(), club(1), "penize", "5"});  // not checked after a failure
    // The source exists, so only the destination is reported. Its league "qqq1" is named, while
    // the "-1" in the club field adds nothing to the text.
    s.transfers.push_back({league(), club(1), "qqq1", "-1", player()});  // destinations are checked always
    ScenarioPlayCheck c = CheckScenarioPlayable(s);
    EXPECT_FALSE(c.ok);
    EXPECT_EQ(c.MissingText(), "\"xyz9\", \"xyz9/abc\", \"qqq1\"");
    EXPECT_EQ(ScenarioRefusalTexts(c),
              (std::vector<std::string>{"Tento scénář je bohužel nekompatabilní se současnými soupiskami ve hře, není "
                                        "proto možné jej hrát.",
                                        "Objekt nenalezen: \"xyz9\", \"xyz9/abc\", \"qqq1\""}));
    ScriptedAnswerer answers;
    ShowScenarioRefusal(c);
    ASSERT_EQ(answers.messages().size(), 2u);
    EXPECT_EQ(answers.messages()[0].title, "Nekompatabilita");
    // A player record names a club alone; an unknown player at a known club.
    ScenarioFile p;
    // League and club exist here, so only the player is missing. Once the club is unknown too, the
    // club is named and the player is not.
    p.playerEdits.push_back({"Nikdo Neznámý", league(), club(2), "z", "", "", -1, -1, -1});
    c = CheckScenarioPlayable(p);
    EXPECT_EQ(c.MissingText(), "\"Nikdo Neznámý\"");
    p.playerEdits[0].clubKey = "nic";
    EXPECT_EQ(CheckScenarioPlayable(p).MissingText(), "\"nic\"");
    p.playerEdits[0] = {"Nikdo Neznámý", league(), club(2), "N", "", "", -1, -1, -1};  // a new player needs nothing
    EXPECT_TRUE(CheckScenarioPlayable(p).ok);
}

// The check has to follow the scenario's own transfers, because an edit refers to the squad as it
// stands after them. The player comes from club 1 and is looked up at club 2.
TEST_F(ScenarioList, APlayerMovedByATransferMayBeEditedAndRenamedAtHisNewClub) {
    ScenarioFile s;
    s.transfers.push_back({league(), club(1), league(), club(2), player()});
    s.playerEdits.push_back({player(), league(), club(2), "Z", "", "", -1, -1, -1});
    EXPECT_TRUE(CheckScenarioPlayable(s).ok);
    // The line holds the present name, a semicolon and the new name. The player must be found by
    // the part before the semicolon, since nobody bears the new name yet.
    s.playerEdits[0].nameLine = player() + ";Nové Jméno";
    EXPECT_TRUE(CheckScenarioPlayable(s).ok) << CheckScenarioPlayable(s).MissingText();
    s.playerEdits[0].clubKey = club(3);  // not where he moved
    EXPECT_FALSE(CheckScenarioPlayable(s).ok);
}

TEST_F(ScenarioList, TheScreenTicksCompletedRowsAndPlayStartsTheSelectedOne) {
    // Recorded before the screen is built, so its row already carries the tick when first shown.
    RecordCompletedScenario(CompletedScenariosPath(), "stavitel");
    ScriptedAnswerer answers;
    Tscenaref screen;
    screen.show();
    QCoreApplication::processEvents();
    // One letter per row: "stavitel" is the third scenario, so only the last is "t".
    EXPECT_EQ(screen.ScenarioMarks(), "fft");
    EXPECT_EQ(screen.sg->width(), 245);
    EXPECT_EQ(screen.sg->currentRow(), 0);
    EXPECT_FALSE(screen.Memo1->toPlainText().isEmpty());
    EXPECT_TRUE(screen.Lautor->text().startsWith(QStringLiteral("Autor scénáře: ")));
    EXPECT_FALSE(screen.Image1->pixmap().isNull()) << "the scenario's picture";
    // Rows count from 0, so this selects the third scenario, the completed one, whose tick is the
    // picture in column 1.
    screen.sg->selectRow(2);
    QCoreApplication::processEvents();
    EXPECT_EQ(screen.scnazev->text(), QStringLiteral("Stavitel"));
    EXPECT_FALSE(screen.sg->item(2, 1)->data(Qt::DecorationRole).value<QPixmap>().isNull());
    tlvtest::SaveScreenshot(&screen, "scenare");
    screen.close();
    EXPECT_TRUE(screen.isVisible()) << "only Play or Back close it";
    // Cleared so that the 3 below can only come from Play. The scenario number counts from 1,
    // hence row 2 gives 3.
    Game().ScenarioNumber = 0;
    screen.hratbClick();
    EXPECT_EQ(int(Game().ScenarioNumber), 3);
    EXPECT_FALSE(screen.isVisible());
    EXPECT_TRUE(answers.messages().empty());
}
