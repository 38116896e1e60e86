// The title screen and the chooser screen over the generated world, without a
// display: base data, version line, rows, buttons, the club list, screenshots.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QRadioButton>

#include "common/screenshots.h"
#include "platform/core/asker.h"
#include "platform/core/paths.h"
#include "ui/animgif.h"
#include "ui/swapimage.h"
#include "shell/screens/titlescreen.h"
#include "shell/title.h"
#include "world/chooser.h"
#include "world/gamestate.h"
#include "world/pictures.h"
#include "shell/screens/chooserscreen.h"

using namespace tlv;

TEST(TitleScreen, FirstShowLoadsTheBaseData) {
    SetProgramFolder(TALVORA_PROGRAM_FOLDER);
    ResetGame();
    ScriptedAnswerer answerer;
    Tmf title;
    title.show();
    QCoreApplication::processEvents();
    EXPECT_TRUE(title.baseDataLoaded());
    EXPECT_GT(int(Game().LeagueCount), 1);
    EXPECT_EQ(title.versionLabel()->text().toStdString(), "Verze: 20.7 | Soupisky: " + RosterVersion);
    for (int i = 0; i < 6; ++i) EXPECT_GT(title.button(i)->FrameCount, 0) << i;
    EXPECT_EQ(int(Game().ScenarioNumber), 0);
    tlvtest::SaveScreenshot(&title, "title");
    // Closing by any other means than the quit command is refused.
    title.close();
    EXPECT_TRUE(title.isVisible());
    title.setMayClose(true);
    title.close();
}

TEST(ChooserScreen, ShowsRowsAndTheDefaultLeague) {
    SetProgramFolder(TALVORA_PROGRAM_FOLDER);
    ResetGame();
    ScriptedAnswerer answerer;
    SetArchivePaths(ProgramFolder(), "/tmp");
    LoadTitleData();
    Game().TeamPickerMode = "";
    Tvybligf chooser;
    chooser.show();
    QCoreApplication::processEvents();
    const ChooserState& c = Chooser();
    ASSERT_EQ(int(chooser.rows().size()), c.RowCount + 1);
    for (int i = 1; i <= c.RowCount; ++i) {
        const auto& r = chooser.rows()[std::size_t(i)];
        EXPECT_FALSE(r.flag->pixmap().isNull());
        EXPECT_FALSE(r.plate->pixmap().isNull());
        EXPECT_EQ(r.buttons[1]->OEnabled, c.Rows[std::size_t(i)].Buttons[1].Enabled);
    }
    EXPECT_EQ(int(chooser.clubButtons().size()), int(c.Items.size()));
    EXPECT_TRUE(chooser.clubButtons()[0]->isChecked());
    EXPECT_EQ(chooser.Panel3->text().toStdString(), c.Caption);
    // The caption is plain Arial and the longest one, the recent clubs',
    // fits inside its panel.
    EXPECT_FALSE(chooser.Panel3->font().bold());
    EXPECT_LE(QFontMetrics(chooser.Panel3->font()).horizontalAdvance(QString::fromUtf8("Naposled zobrazené týmy")),
              chooser.Panel3->width());
    tlvtest::SaveScreenshot(&chooser, "chooser");
    // Back closes it.
    chooser.Button33Click();
    EXPECT_FALSE(chooser.isVisible());
}
