// The diary's font and colour texts and its preview markup.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QToolButton>

#include "common/screenshots.h"
#include "common/tempdir.h"
#include "platform/core/folders.h"
#include "platform/core/text.h"
#include "shell/diary.h"
#include "shell/screens/denikf.h"
#include "world/savegame.h"

using namespace tlv;

TEST(DiaryFontText, RoundTripsAndRefusesWhatIsNotAFontText) {
    // Only the styles are set, so the Arial, 10 and clBlack expected below are the defaults of
    // DiaryFont.
    DiaryFont arial;
    arial.bold = arial.italic = true;
    EXPECT_EQ(FontToString(arial), "\"Arial\", 10, [Bold|Italic], [clBlack]");
    EXPECT_EQ(StringToFont(FontToString(arial)), arial);
    DiaryFont plain;
    plain.name = "Times New Roman";
    plain.size = 14;
    // A colour without a name is written as $ and eight hex digits, while 0xFFFFFF further down
    // comes out as clWhite. Both forms must read back to the same number.
    plain.color = 0x00336699;
    EXPECT_EQ(FontToString(plain), "\"Times New Roman\", 14, [], [$00336699]");
    EXPECT_EQ(StringToFont(FontToString(plain)), plain);
    DiaryFont all = plain;
    all.bold = all.italic = all.underline = all.strikeout = true;
    all.color = 0xFFFFFF;
    EXPECT_EQ(FontToString(all), "\"Times New Roman\", 14, [Bold|Italic|Underline|Strikeout], [clWhite]");
    EXPECT_EQ(StringToFont(FontToString(all)), all);
    // Each text breaks the format in its own way: nothing at all, no quotes, a size that is no
    // number, styles without brackets, an unknown colour name, a missing colour part, and a comma
    // inside the quoted name. The reader gives no partial result for them.
    for (const char* bad : {"", "Arial Narrow,12,0", "\"Arial\", x, [], [clBlack]", "\"Arial\", 10, Bold, [clBlack]",
                            "\"Arial\", 10, [], [clNoSuch]", "\"Arial\", 10, []", "\"A,B\", 10, [], [clBlack]"})
        EXPECT_FALSE(StringToFont(bad)) << bad;
    // A save whose font does not read gives the default font.
    DiaryTexts().Font = "Arial Narrow,12,0";
    // The colour falls back separately from the font, to kDiaryBackground.
    DiaryTexts().Color = "garbage";
    EXPECT_EQ(CurrentDiaryFont(), DiaryFont());
    EXPECT_EQ(CurrentDiaryColor(), kDiaryBackground);
    DiaryTexts().Color = "clSilver";
    EXPECT_EQ(CurrentDiaryColor(), 0xC0C0C0u);
    EXPECT_EQ(ColorToString(0xC0C0C0), "clSilver");
    EXPECT_EQ(StringToColor("$00FEFEFE"), kDiaryBackground);
    // DiaryTexts() is shared by the whole process, so the unreadable values must not stay for
    // later tests.
    DiaryTexts() = {};
}

TEST(DiaryPreview, MarkupTable) {
    const std::string frameStart =
        "<html><body style=\"font-family: Verdana,Arial CE, Arial, sans-serif;text-transform:none;font-size: 12px;"
        "text-align: justify;background-color: #fceac7;color: #624100;\"><div style=\"width:780px;padding:20px;"
        "line-height:15px\">";
    const std::string frameEnd = "</div></body></html>";
    struct Case {
        std::vector<std::string> lines;
        std::string body;
    };
    // A case holds only the body; the frame is added in the comparison. In these cases a line that
    // ends in a tag gets no break and a line that ends in text gets one. For "  a  ", "", "b" the
    // outer spaces go, "a" brings one break, the empty line a second and "b" a third. An empty
    // line that stands alone gives two.
    const Case cases[] = {
        // A bold line then a plain one: one break, after the plain line.
        {{"[b]Tučně[/b]", "obyčejně"}, "<b>Tučně</b>obyčejně<br/>"},
        // An empty line: two breaks (none left between two elements).
        {{""}, "<br/><br/>"},
        {{"  a  ", "", "b"}, "a<br/><br/>b<br/>"},
        {{"[u]x[/u] [i]y[/i]"}, "<u>x</u> <i>y</i>"},
        {{"[nadpis]Sezóna[/nadpis]"},
         "<h4 style=\"font-size: 14px;color: black;font-weight:bold;margin-bottom:10px;margin-top:5px\">Sezóna</h4>"},
        {{"[ul]", "[li]jedna[/li]", "[/ul]"}, "<ul><li>jedna</li></ul>"},
        {{"[table][tr][th]A[/th][/tr]", "[tr][td]1[/td][/tr][/table]", "[popis]Tabulka[/popis]"},
         "<table style=\"margin: 0 auto\"><tr><th style=\"background-color: #ECC881;padding: 3px;font-size: 11px;\">A</th>"
         "</tr><tr><td style=\"text-align: justify;line-height:15px;background-color: #FBDFA9;padding: 3px;font-size: "
         "11px;\">1</td></tr></table><div style=\"text-align: center;font-size: 10px;\">Tabulka</div>"},
        {{"[obrazek]foto.jpg[/obrazek]"},
         "<img style=\"display: block; margin-left: auto; margin: 0 auto; margin-right: auto; max-width: 640px; "
         "border:none; max-height: 480px;\" src=\"foto.jpg\" />"},
        // The page's own text never makes an element.
        {{"<script>x & \"y\"</script>"}, "&lt;script&gt;x &amp; &quot;y&quot;&lt;/script&gt;<br/>"},
        {{"[obrazek]a\" onerror=\"x[/obrazek]"},
         "<img style=\"display: block; margin-left: auto; margin: 0 auto; margin-right: auto; max-width: 640px; "
         "border:none; max-height: 480px;\" src=\"a&quot; onerror=&quot;x\" />"},
    };
    for (const auto& c : cases) EXPECT_EQ(DiaryPreviewHtml(c.lines), frameStart + c.body + frameEnd) << c.lines[0];
    // Both "\r\n" and a bare "\n" end a line, and an empty text is one empty line, not an empty
    // list.
    EXPECT_EQ(DiaryLines("a\r\nb\nc"), (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(DiaryLines(""), (std::vector<std::string>{""}));
}

TEST(DiaryPreview, EnabledOnTheFirstSixteenPagesAndWrittenInTheGamesCodePage) {
    // Pages count from 0 here, so 15 is the sixteenth page and 16 the first one without a preview.
    for (int page = 0; page < kDiaryPages; ++page) EXPECT_EQ(DiaryPreviewEnabled(page), page <= 15) << page;
    tlvtest::TempDir dir;
    SetUserFolder(dir.path());
    const std::string path = WriteDiaryPreview(3, {"Žluťoučký kůň"});
    EXPECT_EQ(path, dir.file("denik/3_preview.html"));
    QFile f(QString::fromStdString(path));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // The bytes are compared undecoded, because the file is windows-1250 and its meta tag has to
    // say so. Reading them as UTF-8 would spoil the Czech letters and hide a wrong encoding.
    const std::string bytes = f.readAll().toStdString();
    EXPECT_EQ(bytes.rfind("<html><meta charset=\"windows-1250\"><body", 0), 0u) << bytes;
    EXPECT_NE(bytes.find(Utf8ToCp1250("Žluťoučký kůň<br/>")), std::string::npos);
    // A second preview of the page replaces the first.
    WriteDiaryPreview(3, {"jiný"});
    // The handle has been read to its end and may still refer to the replaced file, so the path is
    // opened afresh.
    f.close();
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll().toStdString().find(Utf8ToCp1250("Žluťoučký")), std::string::npos);
    // The folder is a setting of the whole process and must not go on naming a directory that ends
    // with this test.
    SetUserFolder("");
}

TEST(DiaryWindow, PagesFontColourPreviewAndLoad) {
    DiaryTexts() = {};
    // The dialogs and the opener are replaceable functions shared by all diary windows. Copies are
    // kept here and put back at the end, because the replacements below capture local variables by
    // reference and would dangle after the test.
    const auto fontDialog = Textdenikf::FontDialog();
    const auto colorDialog = Textdenikf::ColorDialog();
    const auto opener = Textdenikf::PreviewOpener();
    std::string opened;
    Textdenikf::PreviewOpener() = [&opened](const std::string& url) { opened = url; };
    Textdenikf w;
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Deník Manažera - Talvora"));
    ASSERT_EQ(w.tabs->buttons().size(), kDiaryPages);
    EXPECT_EQ(w.tabs->button(0)->text(), QStringLiteral("1"));
    EXPECT_EQ(w.tabs->button(40)->text(), QStringLiteral("Notes"));
    // The tabs need more than one row beside the side panel.
    EXPECT_GT(w.tabs->button(40)->y(), w.tabs->button(0)->y());
    EXPECT_EQ(w.memos[40]->objectName(), QStringLiteral("mpozn"));
    for (int page = 0; page < kDiaryPages; ++page) {
        w.setActivePage(page);
        EXPECT_EQ(w.Button2->isEnabled(), page <= 15) << page;
    }
    // Typing goes into the save's copy with the memos' line ends.
    w.memos[2]->setPlainText(QStringLiteral("[b]Jaro[/b]\nremíza"));
    EXPECT_EQ(DiaryTexts().Pages[2], "[b]Jaro[/b]\r\nremíza");
    // One font and one colour for every page.
    DiaryFont big;
    big.name = "Courier New";
    big.size = 14;
    big.italic = true;
    // The function receives the window's current font to edit, and its return value says whether
    // the user accepted. The check inside shows that the window starts from the default font.
    Textdenikf::FontDialog() = [&big](DiaryFont& f) {
        EXPECT_EQ(f, DiaryFont());
        f = big;
        return true;
    };
    w.fontbClick();
    for (auto* m : w.memos) EXPECT_TRUE(m->font().italic() && m->font().pointSize() == 14);
    EXPECT_EQ(DiaryTexts().Font, "\"Courier New\", 14, [Italic], [clBlack]");
    Textdenikf::ColorDialog() = [](DiaryColor& c) {
        c = 0x00C0C0C0;
        return true;
    };
    w.Button4Click();
    // 0xC0 is 192. The loop above left the last page active, so memo 17 shows that the colour
    // reaches pages that are not in front.
    EXPECT_EQ(w.memos[17]->palette().color(QPalette::Base), QColor(192, 192, 192));
    EXPECT_EQ(DiaryTexts().Color, "clSilver");
    // A cancelled dialog changes nothing.
    Textdenikf::FontDialog() = [](DiaryFont&) { return false; };
    w.fontbClick();
    EXPECT_EQ(w.font(), big);
    // The preview of the active page, in the user folder.
    tlvtest::TempDir dir;
    SetUserFolder(dir.path());
    w.setActivePage(2);
    // Page index 2 is the third page, and the file is named by the number counted from 1, hence
    // 3_preview.html.
    EXPECT_EQ(w.Button2Click(), dir.file("denik/3_preview.html"));
    EXPECT_EQ(opened, "file://" + dir.file("denik/3_preview.html"));
    EXPECT_TRUE(QFile::exists(QString::fromStdString(dir.file("denik/3_preview.html"))));
    SetUserFolder("");
    // After a load the window takes the saved diary; a font that does not read gives the default.
    DiaryTexts().Font = "Arial Narrow,12,0";
    DiaryTexts().Color = "clWhite";
    DiaryTexts().Pages[0] = "Načtená\r\nstránka";
    // Brings the texts changed above into the memos, the font and the colour of a window that is
    // already open.
    w.TakeFromSave();
    EXPECT_EQ(w.memos[0]->toPlainText(), QStringLiteral("Načtená\nstránka"));
    EXPECT_EQ(w.font(), DiaryFont());
    EXPECT_EQ(w.color(), 0x00FFFFFFu);
    // Filling a memo must not alter the save: the memo holds "\n", while the stored page keeps its
    // "\r\n".
    EXPECT_EQ(DiaryTexts().Pages[0], "Načtená\r\nstránka");
    // The diary stays usable while a game screen is open.
    w.setEnabled(false);
    EXPECT_TRUE(w.isEnabled());
    w.show();
    w.setActivePage(0);
    tlvtest::SaveScreenshot(&w, "denikf");
    // Copies the active page, so the setActivePage(0) above decides what reaches the clipboard.
    w.Button1Click();
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("Načtená\nstránka"));
    DiaryTexts() = {};
    Textdenikf::FontDialog() = fontDialog;
    Textdenikf::ColorDialog() = colorDialog;
    Textdenikf::PreviewOpener() = opener;
}
