// The credits' rows from the update information and the league list.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>

#include "common/tempdir.h"
#include "platform/core/errors.h"
#include "platform/core/folders.h"
#include "platform/core/paths.h"
#include "world/pictures.h"
#include "shell/credits.h"
#include "shell/screens/credsf.h"
#include "common/screenshots.h"
#include "world/scrambled.h"

using namespace tlv;

TEST(CreditsScreen, ShowsTheGeneratedUpdateAndLeagues) {
    SetProgramFolder(TALVORA_PROGRAM_FOLDER);
    // The archives of the generated world, whatever an earlier test pointed them at.
    SetArchivePaths(TALVORA_PROGRAM_FOLDER, TempFolder());
    Tcredsf screen;
    screen.show();
    // Lets the events posted by show() run before the grids and the background are inspected.
    QCoreApplication::processEvents();
    EXPECT_EQ(screen.StringGrid1->rowCount(), 3);
    EXPECT_EQ(screen.StringGrid3->rowCount(), 3);
    // The league grid gets only a lower bound, since its length follows the generated league list.
    EXPECT_GT(screen.StringGrid2->rowCount(), 3);
    EXPECT_EQ(screen.StringGrid3->item(0, 0)->text(), QStringLiteral("Název aktualizace"));
    // The generated background, at the screen's size; released when it closes.
    ASSERT_FALSE(screen.pozadi->pixmap().isNull());
    EXPECT_EQ(screen.pozadi->pixmap().size(), QSize(640, 480));
    tlvtest::SaveScreenshot(&screen, "credits");
    // The window refuses close(); zpetbClick is what hides it and drops the pixmap.
    screen.close();
    EXPECT_TRUE(screen.isVisible());
    screen.zpetbClick();
    EXPECT_FALSE(screen.isVisible());
    EXPECT_TRUE(screen.pozadi->pixmap().isNull());
}

namespace {
// Sets up a program folder in a temporary directory. The update information is written before each
// test, while the league list is left to the test. As a member, dir is destroyed only after
// TearDown has pointed the program back at its usual folder.
struct CreditsFiles : ::testing::Test {
    tlvtest::TempDir dir;
    void SetUp() override {
        QDir().mkpath(QString::fromStdString(dir.path() + "/update/data"));
        Write("update/info.tlv", {".", "1", "Podzim 2030", "www.talvora.example", "Správce Týmů"});
        SetProgramFolder(dir.path());
    }
    void TearDown() override { SetProgramFolder(TALVORA_PROGRAM_FOLDER); }
    void Write(const std::string& name, const std::vector<std::string>& lines) {
        ScrambledFileWriter f(dir.file(name));
        for (const auto& l : lines) f.WriteLine(l);
        f.Commit();
    }
};
}  // namespace

TEST_F(CreditsFiles, RowsOfTheUpdateAndOfEveryLeague) {
    // The second line gives the number of lines after it, here 3, one short of a group.
    Write("update/data/ligy.tlv", {".", "3", "Liga A", "aaa1", "x"});
    Credits c;
    ReadCredits(c);
    EXPECT_EQ(c.authors.size(), 3u);
    EXPECT_EQ(c.authors[1].first, "Grafika a design");
    EXPECT_EQ(c.update, (std::vector<CreditRow>{{"Název aktualizace", "Podzim 2030"},
                                                {"Webová stránka", "www.talvora.example"},
                                                {"Správce týmů", "Správce Týmů"}}));
    EXPECT_TRUE(c.leagues.empty()) << "fewer than four lines make no row";
    // Eight lines make two groups of four. A row takes the first and the fourth line of its group,
    // so "aaa1" and "x" do not appear in it.
    Write("update/data/ligy.tlv", {".", "8", "Liga A", "aaa1", "x", "Data: A", "Liga B", "bbb1", "y", "Data: B"});
    ReadCredits(c);
    EXPECT_EQ(c.leagues, (std::vector<CreditRow>{{"Liga A", "Data: A"}, {"Liga B", "Data: B"}}));
    // A short list raises and keeps the rows read before.
    Write("update/data/ligy.tlv", {".", "8", "Liga A", "aaa1", "x", "Data: A", "Liga B"});
    EXPECT_THROW(ReadCredits(c), GameError);
    // This is the third read into the same object; three update rows and not nine show that a read
    // replaces the old rows. The one league is the complete first group, kept although the second
    // breaks off after "Liga B".
    EXPECT_EQ(c.update.size(), 3u);
    EXPECT_EQ(c.leagues.size(), 1u);
}
