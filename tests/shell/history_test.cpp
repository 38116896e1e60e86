// The history screens on the generated history package: the tab rule, a
// followed link and the way back, the section mode around the viewer.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTimer>

#include "common/screenshots.h"
#include "common/tempdir.h"
#include "platform/core/folders.h"
#include "platform/core/paths.h"
#include "shell/history.h"
#include "shell/screens/histf.h"
#include "world/busy.h"
#include "world/pictures.h"

using namespace tlv;

TEST(HistoryRules, TabRuleSectionPagesAndLinks) {
    const char* const modes[3] = {"his", "rec", "roz"};
    for (int m = 0; m < 3; ++m) {
        const auto tabs = HistoryTabs(modes[m]);
        for (int k = 0; k < 3; ++k) {
            const HistoryTab& t = tabs[std::size_t(k)];
            SCOPED_TRACE(std::string(modes[m]) + " tab " + std::to_string(k));
            // Modes and tabs are listed in the same order, so k == m is the tab of the open
            // section. It is disabled, and both its pictures are the highlighted one.
            EXPECT_EQ(t.enabled, k != m);
            EXPECT_EQ(t.normal == t.hover, k == m);
            // The size is compared first because it is unsigned: with a name shorter than the 9
            // characters of "_over.gif" the subtraction would wrap and substr would throw.
            EXPECT_EQ(t.hover.size() > 9 && t.hover.substr(t.hover.size() - 9) == "_over.gif", true) << t.hover;
        }
    }
    EXPECT_EQ(HistoryTabs("rec")[1], (HistoryTab{"rec", "bhist_recenze_over.gif", "bhist_recenze_over.gif", false}));
    EXPECT_EQ(HistoryTabs("rec")[0], (HistoryTab{"his", "bhist_historie.gif", "bhist_historie_over.gif", true}));
    const std::string folder = HistoryFolder;
    HistoryFolder = "/tmp/x/hist";
    // The section page is joined with a backslash even when the folder uses slashes, while
    // HistoryLinkPath turns a link's backslashes into slashes.
    EXPECT_EQ(HistorySectionPage("his"), "/tmp/x/hist\\historie.html");
    EXPECT_EQ(HistorySectionPage("rec"), "/tmp/x/hist\\recenze.html");
    EXPECT_EQ(HistorySectionPage("roz"), "/tmp/x/hist\\rozhovory.html");
    // An empty mode has no page, so the result is empty and not the bare folder.
    EXPECT_EQ(HistorySectionPage(""), "");
    HistoryFolder = folder;
    EXPECT_EQ(HistoryLinkPath("historie\\verze1.html"), "historie/verze1.html");
}

TEST(HistoryScreens, ReviewsLinkBackAndMenu) {
    SetProgramFolder(TALVORA_PROGRAM_FOLDER);
    tlvtest::TempDir temp;
    SetArchivePaths(TALVORA_PROGRAM_FOLDER, temp.path() + "/");
    // Unpacked before a section is opened, since the viewer loads its pages from HistoryFolder.
    ExtractPackage(ResolvePath("stream\\hist.tlv"), HistoryFolder + "\\");
    Ttlvhistf menu;
    menu.show();
    QCoreApplication::processEvents();
    ASSERT_FALSE(menu.pozadi->pixmap().isNull());
    EXPECT_EQ(menu.pozadi->pixmap().size(), QSize(640, 480));
    EXPECT_EQ(menu.Brec->pixmap().size(), QSize(110, 22));
    tlvtest::SaveScreenshot(&menu, "tlvhistf");
    bool checked = false;
    // openSection returns only after the viewer has closed, so the checks are queued beforehand
    // and run in the viewer's event loop. A failed ASSERT leaves just this lambda, and the flag
    // checked tells whether it got to its end.
    QTimer::singleShot(0, [&] {
        Thistinf* v = Ttlvhistf::OpenViewer();
        ASSERT_NE(v, nullptr);
        QCoreApplication::processEvents();
        EXPECT_EQ(HistoryPageMode().str(), "rec");
        EXPECT_TRUE(v->html->source().toLocalFile().endsWith("recenze.html")) << v->html->source().toString().toStdString();
        EXPECT_TRUE(v->html->toPlainText().contains(QStringLiteral("Recenze")));
        // The reviews tab is drawn highlighted and cannot be clicked; the two others can.
        EXPECT_FALSE(v->Brec->isEnabled());
        EXPECT_EQ(v->Brec->Obrazek1, v->Brec->Obrazek2);
        EXPECT_TRUE(v->Bhist->isEnabled());
        EXPECT_TRUE(v->Broz->isEnabled());
        EXPECT_FALSE(v->Bzpet->isVisible());
        tlvtest::SaveScreenshot(v, "histinf_recenze");
        // A followed link shows the way back; it leads to the section's first page.
        v->BhistClick();
        // Emitting the signal stands for a click on the link. The path has a backslash, as in the
        // pages, and must still open the file in the subfolder.
        emit v->html->anchorClicked(QUrl(QStringLiteral("historie\\verze1.html")));
        EXPECT_TRUE(v->Bzpet->isVisible());
        EXPECT_TRUE(v->html->source().toLocalFile().endsWith("historie/verze1.html"))
            << v->html->source().toString().toStdString();
        EXPECT_TRUE(v->html->toPlainText().contains(QStringLiteral("První verze")));
        v->BzpetClick();
        EXPECT_FALSE(v->Bzpet->isVisible());
        EXPECT_TRUE(v->html->source().toLocalFile().endsWith("historie.html"));
        // Switching tabs hides it too.
        emit v->html->anchorClicked(QUrl(QStringLiteral("recenze.html")));
        EXPECT_TRUE(v->Bzpet->isVisible());
        v->BrozClick();
        EXPECT_FALSE(v->Bzpet->isVisible());
        EXPECT_EQ(HistoryPageMode().str(), "roz");
        EXPECT_FALSE(v->Broz->isEnabled());
        // Closing by the system is refused; the menu button closes.
        v->close();
        EXPECT_TRUE(v->isVisible());
        checked = true;
        // Comes last because it closes the viewer and lets openSection return; v must not be used
        // after it.
        v->BmenuClick();
    });
    menu.openSection("rec");
    EXPECT_TRUE(checked);
    // Leaving the viewer clears the section mode and the pointer to the open viewer, so the next
    // section starts from a clean state.
    EXPECT_TRUE(HistoryPageMode().empty());
    EXPECT_EQ(Ttlvhistf::OpenViewer(), nullptr);
    menu.close();
    EXPECT_TRUE(menu.isVisible());
    menu.Button1Click();
    EXPECT_FALSE(menu.isVisible());
    // Moves the archive paths off the temporary directory before it goes out of scope.
    SetArchivePaths(TALVORA_PROGRAM_FOLDER, TempFolder());
}
