/*
 * Drives the game's modal popups (message box, amount dialog, help list) inside real Qt event
 * loops. A blocking call such as ShowGameMessageBox or AskAmount returns only when its popup ends,
 * so each test first queues a zero-delay timer; it fires in the popup's own loop, inspects the
 * popup and answers it. Control then returns to the test body, which checks the answer and, in
 * several tests, that PopupDepth is back at 0. PopupHost and the picture caches are shared by the
 * whole program, so each test begins with a Host that sets them up and clears them again.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QTest>
#include <QTimer>

#include "common/screenshots.h"
#include "platform/core/asker.h"
#include "platform/core/errors.h"
#include "platform/core/paths.h"
#include "platform/widgets/screen.h"
#include "ui/castkaf.h"
#include "ui/helpf.h"
#include "ui/zpravaf.h"
#include "common/tempdir.h"
#include "world/datafile.h"
#include "world/pictures.h"

using namespace tlv;

namespace {
// Main window and content panel for the popups. It is the first local of each test and so dies
// last; its destructor body resets PopupHost while the window still exists.
struct Host {
    QWidget window;
    QWidget* panel;
    Host() {
        SetArchivePaths(ProgramFolder(), "/tmp/");
        CreatePictureCache();
        window.resize(640, 502);
        panel = new QWidget(&window);
        // The panel fills the window below a strip of 22 pixels: 22 + 480 = 502. Being a child of
        // the window, it is deleted with it.
        panel->setGeometry(0, 22, 640, 480);
        PopupHost::reset();
        PopupHost::setMainWindow(&window);
        PopupHost::setContentPanel(panel);
        window.show();
    }
    ~Host() {
        PopupHost::reset();
        FreePictureCaches();
    }
};

// Runs `act` on the open box as soon as it is shown.
void WhenBoxOpen(std::function<void(Tzpravaf*)> act) {
    // The timer cannot fire before an event loop runs, and the first one to run is that of the
    // box. ASSERT_NE leaves only this lambda, not the test.
    QTimer::singleShot(0, [act] {
        Tzpravaf* box = ActiveMessageBox();
        ASSERT_NE(box, nullptr);
        act(box);
    });
}
}  // namespace

TEST(MessageBox, LayoutsForOneTwoAndThreeCaptions) {
    Host host;
    struct Case {
        std::vector<std::string> captions;
        std::vector<int> shown;        // visible button numbers
        // Runs parallel to shown: entry k is the left edge of the button numbered shown[k].
        std::vector<int> lefts;        // their lefts
        int press;                     // button to press
        std::string answer;
    };
    // Two captions use buttons 1 and 3, so the second caption answers from button 3. Button 2
    // stands at 82 both alone and among three.
    const Case cases[] = {
        {{"OK", "", ""}, {2}, {82}, 2, "OK"},
        {{"Ano", "Ne", ""}, {1, 3}, {28, 135}, 3, "Ne"},
        {{"Koupit", "Půjčit", "Zrušit"}, {1, 2, 3}, {1, 82, 163}, 2, "Půjčit"},
    };
    for (const Case& c : cases) {
        bool checked = false;
        WhenBoxOpen([&](Tzpravaf* box) {
            EXPECT_EQ(PopupDepth(), 1);
            EXPECT_FALSE(host.panel->isEnabled());
            EXPECT_EQ(box->size(), QSize(244, 137));
            EXPECT_EQ(box->nadpis->text(), "Přestup");
            for (int i = 1; i <= 3; ++i) {
                auto it = std::find(c.shown.begin(), c.shown.end(), i);
                EXPECT_EQ(box->Bu[i - 1]->isVisible(), it != c.shown.end()) << i;
                if (it != c.shown.end()) {
                    // With two captions and i = 3, the iterator is at offset 1, so the expected
                    // left is 135.
                    EXPECT_EQ(box->Bu[i - 1]->x(), c.lefts[std::size_t(it - c.shown.begin())]);
                }
            }
            tlvtest::SaveScreenshot(box, "message_box_" + std::to_string(c.shown.size()));
            checked = true;
            box->close();  // Alt+F4 does not end the call: the box comes back
            // Looks again one turn of the event loop later. The pointer is captured by value
            // because the parameter is gone by then; c lives on while the call below blocks.
            QTimer::singleShot(0, [&, box] {
                EXPECT_EQ(ActiveMessageBox(), box);
                QTest::mouseClick(box->SIBu[c.press - 1], Qt::LeftButton);
            });
        });
        std::string answer = ShowGameMessageBox("Přestup", "Chcete hráče koupit?", c.captions[0], c.captions[1], c.captions[2]);
        // Proves that the lambda ran, since the checks inside it would otherwise be skipped in
        // silence.
        EXPECT_TRUE(checked);
        EXPECT_EQ(answer, c.answer);
        EXPECT_EQ(MessageBoxResult, 0);
        EXPECT_EQ(PopupDepth(), 0);
        EXPECT_TRUE(host.panel->isEnabled());
    }
}

TEST(MessageBox, EnterAnswersOnlyTheOneButtonBox) {
    Host host;
    WhenBoxOpen([](Tzpravaf* box) { QTest::keyClick(box, Qt::Key_Return); });
    EXPECT_EQ(ShowGameMessageBox("Info", "Hotovo.", "OK"), "OK");

    // The state is noted while the box is open and checked after the call, because Press(1) ends
    // the box.
    bool enterIgnored = false;
    WhenBoxOpen([&](Tzpravaf* box) {
        QTest::keyClick(box, Qt::Key_Return);
        QTest::keyClick(box, Qt::Key_Escape);
        enterIgnored = box->isVisible() && MessageBoxResult == 0;
        box->Press(1);
    });
    EXPECT_EQ(ShowGameMessageBox("Otázka", "Pokračovat?", "Ano", "Ne", "Možná"), "Ano");
    EXPECT_TRUE(enterIgnored);
}

TEST(MessageBox, HoveringACaptionHighlightsItsButton) {
    Host host;
    WhenBoxOpen([](Tzpravaf* box) {
        // The handlers are called directly, so no real pointer is needed. The caption SIBu
        // receives the event, while the flag changes on the button Bu with the same index.
        box->SIBu[1]->CMMouseEnter();
        EXPECT_TRUE(box->Bu[1]->Hovering);
        box->SIBu[1]->CMMouseLeave();
        EXPECT_FALSE(box->Bu[1]->Hovering);
        box->Press(2);
    });
    ShowGameMessageBox("Info", "Text", "OK");
}

TEST(MessageBox, GameLogicAsksThroughTheInstalledBox) {
    Host host;
    InstallGameMessageBox();
    WhenBoxOpen([](Tzpravaf* box) { box->Press(3); });
    EXPECT_EQ(ShowGameMessage("Ukončit", "Opravdu?", {"Ano", "Ne"}), "Ne");
    // The handler is global; an empty one keeps later tests from asking through this box.
    SetMessageHandler({});
}

TEST(AmountDialog, AcceptsOnlyWholeNonNegativeNumbers) {
    Host host;
    struct Step {
        const char* typed;
        bool closes;
    };
    QTimer::singleShot(0, [] {
        Tcastkaf* d = ActiveAmountDialog();
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->suma->text(), "250000");
        tlvtest::SaveScreenshot(d, "amount_dialog");
        // A refused text leaves the dialog open, so visibility after Potvrdit is the verdict.
        for (const char* bad : {"12x", "-5", "", "1.5"}) {
            d->suma->setText(bad);
            d->Potvrdit();
            EXPECT_TRUE(d->isVisible()) << bad;
        }
        d->close();  // Alt+F4 is refused
        EXPECT_TRUE(d->isVisible());
        // The last refused text, "1.5", is still in the field and typed keys would be added to it.
        d->suma->clear();
        QTest::keyClicks(d->suma, "1500");
        d->Potvrdit();
    });
    EXPECT_EQ(AskAmount(250000), 1500);
    // Cancelling gives -1, which cannot be typed because negative input is refused. It thus stays
    // distinct from 0, a valid amount in the next case.
    QTimer::singleShot(0, [] { ActiveAmountDialog()->Zrusit(); });
    EXPECT_EQ(AskAmount(10), -1);
    QTimer::singleShot(0, [] {
        ActiveAmountDialog()->suma->setText("0");
        ActiveAmountDialog()->Potvrdit();
    });
    EXPECT_EQ(AskAmount(10), 0);
    EXPECT_EQ(PopupDepth(), 0);
}

TEST(HelpPopup, ShowsTermPairsAndSizesItself) {
    Host host;
    QTimer::singleShot(0, [] {
        Thelpf* h = ActiveHelp();
        ASSERT_NE(h, nullptr);
        EXPECT_EQ(h->zkr->rowCount(), 15);
        EXPECT_EQ(h->zkr->item(2, 0)->text(), "Z");
        EXPECT_EQ(h->zkr->item(2, 1)->text(), "Odehrané zápasy");
        // 15 rows of 17 pixels plus 1 make 256; the popup adds 22 and is 278 high.
        EXPECT_EQ(h->zkr->height(), 15 * 17 + 1);
        EXPECT_EQ(h->height(), 15 * 17 + 1 + 22);
        tlvtest::SaveScreenshot(h, "help_popup");
        h->close();
    });
    ShowHelp("tabs");
    EXPECT_EQ(PopupDepth(), 0);
}

TEST(HelpPopup, OddCountReadsWholePairsAndShortListsFail) {
    Host host;
    tlvtest::TempDir dir;
    QDir().mkpath(QString::fromStdString(dir.file("help")));
    // Seven lines make three whole pairs; "D" has no partner and gets no row.
    DataFile::WriteFile(dir.file("help/odd.zkr"), {"A", "a", "B", "b", "C", "c", "D"});
    DataFile::WriteFile(dir.file("help/short.zkr"), {"A", "a"});
    // A count that promises more lines than the file holds.
    {
        // Built field by field because the announced 6 must disagree with the two strings that
        // follow. Loading it must end in IoError, as for an absent file.
        ScrambledWriter w;
        WriteStr(w, ".");
        WriteInt(w, 6);
        WriteStr(w, "A");
        WriteStr(w, "a");
        WriteFileAtomically(dir.file("help/broken.zkr"), w.bytes());
    }
    // LoadTerms looks in the help folder below the program folder, which is global. The checks
    // that follow are EXPECTs and do not leave the test, so the last line restores it.
    std::string saved = ProgramFolder();
    SetProgramFolder(dir.path());
    Thelpf odd;
    odd.LoadTerms("odd");
    EXPECT_EQ(odd.zkr->rowCount(), 3);
    Thelpf broken;
    EXPECT_THROW(broken.LoadTerms("broken"), IoError);
    EXPECT_THROW(broken.LoadTerms("missing"), IoError);
    // The entry count is one signed byte: 128 entries are refused.
    DataFile::WriteFile(dir.file("help/long.zkr"), std::vector<std::string>(256, "x"));
    // 254 lines are 127 pairs, the most a signed byte can count; the 256 lines of the other file
    // are one pair too many.
    DataFile::WriteFile(dir.file("help/full.zkr"), std::vector<std::string>(254, "x"));
    Thelpf full;
    full.LoadTerms("full");
    EXPECT_EQ(full.zkr->rowCount(), 127);
    Thelpf tooLong;
    EXPECT_THROW(tooLong.LoadTerms("long"), RangeError);
    SetProgramFolder(saved);
}

TEST(MessageBox, ShowsWithoutTheTitleScreenHavingSetThePaths) {
    Host host;
    // Both paths are global and may be filled already; emptying them shows that opening the box
    // sets ButtonsPath by itself.
    ButtonsPath.clear();
    MainPicsPath.clear();
    QTimer::singleShot(0, [] {
        EXPECT_FALSE(ButtonsPath.empty());
        EXPECT_FALSE(ActiveMessageBox()->Bu[1]->pixmap().isNull());
        ActiveMessageBox()->Press(2);
    });
    EXPECT_EQ(ShowGameMessageBox("Info", "Text", "OK"), "OK");
}
