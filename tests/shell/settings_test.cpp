// The settings screen over the running game's option bytes.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <functional>

#include "common/indicators.h"
#include "common/screenshots.h"
#include "platform/core/asker.h"
#include "platform/core/paths.h"
#include "shell/screens/settingsf.h"
#include "world/gamestate.h"

using namespace tlv;

namespace {
// Shows the screen, lets `touch` change its controls, and leaves by the back button.
void Visit(const std::function<void(Tsettingsf&)>& touch, const char* screenshot = nullptr) {
    // Each visit builds a new screen, so what a later visit finds in the controls has come back
    // from the game's options, not from the earlier widgets.
    Tsettingsf screen;
    screen.show();
    QCoreApplication::processEvents();
    touch(screen);
    if (screenshot) tlvtest::SaveScreenshot(&screen, screenshot);
    screen.close();
    EXPECT_TRUE(screen.isVisible()) << "only the back button closes it";
    // Leaving this way is also what carries the choices into the game's options, which the callers
    // check after the visit.
    screen.zpetbClick();
    EXPECT_FALSE(screen.isVisible());
}

// Some options are on and some off, so a box tied to the wrong byte, or a visit that loses one,
// shows up as a difference.
TGameOptions Mixed() {
    TGameOptions o;
    o.SettingMatchAnimations = true;
    o.SettingCupKits = true;
    o.SettingNationalFlags = true;
    o.SettingOriginalScoreFont = true;
    o.SettingAutosaveSeasonStart = true;
    o.SettingPreviewLeague = true;
    o.SettingPreviewNational = true;
    return o;
}
}  // namespace

// Eleven boxes and the score font choice make up the twelve. The match animations option lies
// outside them and has to survive every change.
TEST(Settings, ChoicesMapOntoTheTwelveOptionBytes) {
    TGameOptions o = Mixed();
    SettingsChoices c = SettingsFromOptions(o);
    EXPECT_EQ(c.boxes, (std::array<bool, 11>{false, true, true, false, true, false, true, false, false, true, false}));
    EXPECT_TRUE(c.originalScoreFont);
    // Every box reaches its own byte and no other; the animations byte is not the screen's.
    for (std::size_t k = 0; k < c.boxes.size(); ++k) {
        // Two equal copies: one gives the expected old value, the other receives the flipped
        // choice. After the flipped byte is put back the two must be equal again, which proves
        // that no other byte moved.
        TGameOptions before = Mixed(), after = Mixed();
        SettingsChoices flipped = SettingsFromOptions(before);
        flipped.boxes[k] = !flipped.boxes[k];
        ApplySettings(flipped, after);
        EXPECT_EQ(after.*SettingsCheckBoxes()[k].option, !(before.*SettingsCheckBoxes()[k].option)) << k;
        after.*SettingsCheckBoxes()[k].option = before.*SettingsCheckBoxes()[k].option;
        EXPECT_TRUE(after == before) << k;
    }
    TGameOptions none;
    none.SettingMatchAnimations = true;
    // Applies default choices over the mixed options. Everything the screen governs is reset,
    // while the animations option keeps the value it had before.
    ApplySettings(SettingsChoices{}, o);
    EXPECT_TRUE(o == none);
}

// The three visits build on each other: the first changes nothing, the second picks the modern
// font, and the third must find that choice before it reverses it.
TEST(Settings, AVisitLeavesTheBytesAndTheRadioButtonsChooseTheScoreFont) {
    SetProgramFolder(TALVORA_PROGRAM_FOLDER);
    ScriptedAnswerer answers;
    ResetGame();
    Game().GameOptions = Mixed();
    Visit([](Tsettingsf& s) {
        EXPECT_TRUE(s.rbOrigSkore->isChecked());
        EXPECT_FALSE(s.navodb->isVisible()) << "the guide button stays hidden";
        EXPECT_FALSE(s.pozadi->pixmap().isNull());
        // Ticks and the radio dot are black on white whatever the desktop's
        // colours, the boxes whole.
        for (QAbstractButton* c : {static_cast<QAbstractButton*>(s.boxes[1]), static_cast<QAbstractButton*>(s.rbOrigSkore)}) {
            // The look is only meaningful for a control that is on. Box 1 and the original font's
            // radio button are both set by the mixed options, and box 0 is off for the contrast
            // below.
            ASSERT_TRUE(c->isChecked());
            const tlvtest::IndicatorLook look = tlvtest::LookAtIndicator(c);
            EXPECT_TRUE(look.darkMark) << c->text().toStdString();
            EXPECT_TRUE(look.wholeRim) << c->text().toStdString();
        }
        EXPECT_FALSE(tlvtest::LookAtIndicator(s.boxes[0]).darkMark) << "an unticked box shows no mark";
    }, "settings");
    EXPECT_TRUE(Game().GameOptions == Mixed());
    Visit([](Tsettingsf& s) { s.rbModerniSkore->setChecked(true); });
    EXPECT_FALSE(Game().GameOptions.SettingOriginalScoreFont);
    Visit([](Tsettingsf& s) {
        EXPECT_TRUE(s.rbModerniSkore->isChecked());
        s.rbOrigSkore->setChecked(true);
        // Changed along with the font in one visit, so both kinds of control have to reach the
        // options together.
        s.boxes[0]->setChecked(true);  // "Dresy v lize"
    });
    EXPECT_TRUE(Game().GameOptions.SettingOriginalScoreFont);
    EXPECT_TRUE(Game().GameOptions.SettingLeagueKits);
}
