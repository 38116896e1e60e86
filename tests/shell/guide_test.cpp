// The guide: our rich-text reader on the generated guide and on damaged
// text, the search of the guide screen, and both guide screens.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTextBlock>
#include <QTextDocument>

#include "common/screenshots.h"
#include "common/tempdir.h"
#include "platform/core/errors.h"
#include "platform/core/folders.h"
#include "platform/core/paths.h"
#include "shell/guide.h"
#include "shell/screens/navodf.h"
#include "world/pictures.h"
#include "world/scrambled.h"

using namespace tlv;

TEST(RtfReader, ReadsTheGeneratedGuide) {
    SetProgramFolder(TALVORA_PROGRAM_FOLDER);
    const RtfText guide = ReadGuide();
    ASSERT_GT(guide.paragraphs.size(), 10u);
    const RtfParagraph& title = guide.paragraphs[0];
    EXPECT_EQ(title.align, 'c');
    ASSERT_EQ(title.runs.size(), 1u);
    EXPECT_EQ(title.runs[0].text, "Návod ke hře Talvora");
    EXPECT_TRUE(title.runs[0].bold);
    // Sizes are counted in half points, so 32 means a 16 point title.
    EXPECT_EQ(title.runs[0].halfPoints, 32);
    EXPECT_TRUE(title.runs[0].hasColor);
    EXPECT_EQ(title.runs[0].rgb, 0xFFCC00u);
    const std::string plain = guide.PlainText();
    // The square brackets are plain text to the RTF reader. The guide explains the diary's markup
    // with them, so they have to come through unchanged.
    for (const char* words : {"Začínáme", "Přestupy a smlouvy", "Deník manažera", "[b]tučně[/b]", "Hodně štěstí na lavičce!"})
        EXPECT_NE(plain.find(words), std::string::npos) << words;
    // The document holds the same text, so search positions agree.
    QTextDocument doc;
    BuildGuideDocument(doc, guide);
    EXPECT_EQ(doc.toPlainText().toStdString(), plain);
    EXPECT_EQ(doc.firstBlock().blockFormat().alignment(), Qt::AlignHCenter);
}

TEST(RtfReader, FormattingEscapesAndGroups) {
    // The tables and the generator group give no text. Bold ends with its group, so C is plain
    // again, while italic and underline are ended by their own control words. The space after a
    // control word belongs to it and does not enter the run, so "\i D" gives "D".
    const RtfText t = ReadRtf(
        "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}{\\colortbl;\\red1\\green2\\blue3;}{\\*\\generator x;}"
        "A{\\b B}C\\i D\\i0 \\ul E\\ulnone\\par\\pard\\qr\\cf1 \\'e8\\u382?\\{\\}\\\\\\tab x\\par}",
        "t.rtf");
    // The text closes with \par, which ends the second paragraph without opening an empty third
    // one.
    ASSERT_EQ(t.paragraphs.size(), 2u);
    const auto& a = t.paragraphs[0].runs;
    ASSERT_EQ(a.size(), 5u);
    EXPECT_EQ(a[0].text, "A");
    EXPECT_TRUE(a[1].bold && a[1].text == "B");
    EXPECT_TRUE(!a[2].bold && a[2].text == "C");
    EXPECT_TRUE(a[3].italic && a[3].text == "D");
    EXPECT_TRUE(a[4].underline && a[4].text == "E");
    EXPECT_EQ(t.paragraphs[1].align, 'r');
    ASSERT_EQ(t.paragraphs[1].runs.size(), 1u);
    EXPECT_EQ(t.paragraphs[1].runs[0].text, "čž{}\\\tx");
    EXPECT_EQ(t.paragraphs[1].runs[0].rgb, 0x010203u);
    // Paragraphs are joined by a newline, with none after the last.
    EXPECT_EQ(t.PlainText(), "ABCDE\nčž{}\\\tx");
}

TEST(RtfReader, DamagedTextGetsAClearError) {
    // Each pair is a text and a part of the expected reason; an empty reason means that the text
    // must be read.
    const std::pair<const char*, const char*> cases[] = {
        {"plain text", "chybí začátek {\\rtf"},
        {"{\\rtf1 text", "skupina není uzavřena"},
        {"{\\rtf1 {\\b text}", "skupina není uzavřena"},
        {"{\\rtf1 a}}", ""},  // what follows the closed document is not read
        {"{\\rtf1 \\'zz}", "chybný zápis \\'"},
        {"{\\rtf1 \\'4", "chybný zápis \\'"},
        {"{\\rtf1 \\fs123456789012}", "příliš dlouhé číslo"},
        {"{\\rtf1 \\", "řídicí znak na konci souboru"},
    };
    for (const auto& [text, why] : cases) {
        if (!*why) {
            EXPECT_NO_THROW(ReadRtf(text, "help\\navod.rtf")) << text;
            continue;
        }
        // The exception is caught by hand because its message is checked too: it has to start with
        // the file name that was passed in and contain the reason.
        try {
            ReadRtf(text, "help\\navod.rtf");
            ADD_FAILURE() << text << " was read";
        } catch (const GameError& e) {
            const std::string what = e.what();
            EXPECT_EQ(what.rfind("help\\navod.rtf: poškozený text RTF (", 0), 0u) << what;
            EXPECT_NE(what.find(why), std::string::npos) << what;
        }
    }
    // A hundred nested groups must end in the same kind of error as the short damaged texts.
    std::string deep = "{\\rtf1 ";
    for (int k = 0; k < 100; ++k) deep += "{";
    EXPECT_THROW(ReadRtf(deep, "x"), GameError);
}

TEST(RtfReader, MissingGuideIsEmptyAndADamagedOneShowsItsFault) {
    tlvtest::TempDir dir;
    SetProgramFolder(dir.path());
    // The new temporary folder has no help directory, and a missing guide counts as empty, not as
    // an error.
    EXPECT_TRUE(ReadGuide().paragraphs.empty());
    QTextDocument doc;
    LoadGuideDocument(doc);
    EXPECT_TRUE(doc.toPlainText().isEmpty());
    QDir().mkpath(QString::fromStdString(dir.file("help")));
    WriteFileAtomically(dir.file("help/navod.rtf"), "{\\rtf1 never closed");
    // ReadGuide lets the error out, while LoadGuideDocument catches it and puts the message into
    // the document, so a guide screen can still open.
    EXPECT_THROW(ReadGuide(), GameError);
    LoadGuideDocument(doc);
    EXPECT_TRUE(doc.toPlainText().startsWith(QStringLiteral("Návod nelze zobrazit: help\\navod.rtf: poškozený text RTF")))
        << doc.toPlainText().toStdString();
    SetProgramFolder(TALVORA_PROGRAM_FOLDER);
}

TEST(GuideSearch, FirstSecondThenNothing) {
    const QString text = QStringLiteral("Sestava je základ. Pak taktika a zase SESTAVA.");
    const int first = FindInGuide(text, "sestava", 0, 0);
    EXPECT_EQ(first, 0);
    // The last two arguments are the start and length of the current selection. With the 7 letters
    // at 0 selected, the search goes on behind them and finds the upper-case word.
    const int second = FindInGuide(text, "sestava", first, 7);
    EXPECT_EQ(second, text.indexOf("SESTAVA"));
    EXPECT_EQ(FindInGuide(text, "sestava", second, 7), -1) << "no wrap";
    // Without a selection the search starts again at the beginning.
    EXPECT_EQ(FindInGuide(text, "sestava", second, 0), 0);
    // An empty search text finds nothing, although a plain indexOf would report a match at 0.
    EXPECT_EQ(FindInGuide(text, "", 0, 0), -1);
}

TEST(GuideScreens, SearchSelectsAndTheWindowKeepsItsWidth) {
    SetProgramFolder(TALVORA_PROGRAM_FOLDER);
    SetArchivePaths(TALVORA_PROGRAM_FOLDER, TempFolder());
    Tnavodf screen;
    screen.show();
    QCoreApplication::processEvents();
    ASSERT_FALSE(screen.Image1->pixmap().isNull());
    EXPECT_EQ(screen.Image1->pixmap().size(), QSize(640, 480));
    EXPECT_FALSE(screen.SwapImage1->pixmap().isNull());
    const QString plain = screen.Memo1->document()->toPlainText();
    // Every occurrence in turn, then nothing.
    screen.Edit1->setText(QStringLiteral("stadion"));
    // The number of hits is taken from the text itself, so the test still holds when the guide is
    // reworded, as long as the word occurs twice.
    const int n = int(plain.count(QStringLiteral("stadion"), Qt::CaseInsensitive));
    ASSERT_GE(n, 2);
    int last = -1;
    for (int k = 0; k < n; ++k) {
        ASSERT_TRUE(screen.Button1Click()) << k;
        const QTextCursor c = screen.Memo1->textCursor();
        // Starts that keep growing over n searches show that no hit is repeated and the search
        // does not wrap.
        EXPECT_GT(c.selectionStart(), last);
        EXPECT_EQ(c.selectedText().toLower(), QStringLiteral("stadion"));
        last = c.selectionStart();
        if (k == 0) tlvtest::SaveScreenshot(&screen, "navodf");
    }
    EXPECT_FALSE(screen.Button1Click());
    EXPECT_EQ(screen.Memo1->textCursor().selectionStart(), last) << "nothing found changes nothing";
    screen.close();
    EXPECT_TRUE(screen.isVisible());
    screen.SwapImage2Click();
    EXPECT_FALSE(screen.isVisible());
    EXPECT_TRUE(screen.Image1->pixmap().isNull());

    Textnavodf window;
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Talvora - Návod"));
    EXPECT_EQ(window.size(), QSize(551, 582));
    // The width stays at 551 whatever is asked, and the height stops at 400, so 800 by 100 becomes
    // 551 by 400.
    window.resize(800, 100);
    EXPECT_EQ(window.size(), QSize(551, 400));
    // plain was taken from the other guide screen, so both have to show the same text.
    EXPECT_EQ(window.Memo1->document()->toPlainText(), plain);
}
