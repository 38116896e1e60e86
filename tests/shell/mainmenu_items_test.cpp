/*
 * Checks the picture menu without a window: the menu definition is written to bytes, parsed back
 * and refused when damaged, and a PictureMenu built from the standard definition is driven by item
 * numbers. Numbers 1 to 6 are the top row, and sub-item j of top item i is 10 * i + j, so 23 is
 * the third entry under item 2. Built() gives each menu test a fresh menu with sizes from Sizer,
 * so positions can be worked out by hand. Hover, close and collapse calls then change which items
 * are visible, highlighted and loaded, and the tests read that back.
 */
#include <gtest/gtest.h>

#include "platform/core/errors.h"
#include "shell/mainmenu_items.h"

using namespace tlv;

namespace {
// The first top picture is narrower than the others, so a layout that used one width for the whole
// row would put item 2 at 88 instead of 78.
PictureSize Sizer(const std::string& entry) {
    // Top pictures 80 x 30, sub-pictures 120 x 20.
    if (entry == "m_hra.gif") return {70, 30};
    if (entry == "m_klub.gif" || entry == "m_statistiky.gif" || entry == "m_zapasy.gif" || entry == "m_pohary.gif" ||
        entry == "m_repre.gif")
        return {80, 30};
    return {120, 20};
}

PictureMenu Built() {
    PictureMenu m;
    m.Build(StandardMenuDefinition(), &Sizer);
    return m;
}
}  // namespace

TEST(MenuDefinition, RoundTripsAndHasTheScreensColumns) {
    auto def = StandardMenuDefinition();
    std::string bytes = WriteMenuDefinition(def);
    auto back = ParseMenuDefinition(bytes);
    // An ASSERT, because the loop below indexes six top items and would read past the end of a
    // shorter list.
    ASSERT_EQ(back.Top.size(), 6u);
    const std::size_t counts[] = {4, 7, 7, 3, 5, 4};
    for (std::size_t i = 0; i < 6; ++i) {
        EXPECT_EQ(back.Top[i].Subs.size(), counts[i]);
        EXPECT_EQ(back.Top[i].Normal, def.Top[i].Normal);
        for (std::size_t j = 0; j < counts[i]; ++j) {
            EXPECT_EQ(back.Top[i].Subs[j], def.Top[i].Subs[j]);
        }
    }
    // Writing the parsed definition again must give the same bytes, which also covers what the
    // loop does not compare field by field.
    EXPECT_EQ(WriteMenuDefinition(back), bytes);
}

// A damaged or wrongly shaped menu file is refused with an error that names
// the file and what stopped the read.
TEST(MenuDefinition, DamagedOrWrongShapedFilesAreRefused) {
    std::string bytes = WriteMenuDefinition(StandardMenuDefinition());
    // The misshapen cases get their bytes from the writer, so it has to write them without
    // complaint; the refusal is expected from the parser.
    auto five = StandardMenuDefinition();
    five.Top.pop_back();
    auto three = StandardMenuDefinition();
    three.Top[5].Subs.pop_back();
    auto wide = StandardMenuDefinition();
    // Index 1 is column 2 in the error text, which counts from 1. Twelve entries would be numbered
    // 21 to 32 and run into column 3's numbers.
    wide.Top[1].Subs.resize(12);
    struct Case {
        const char* what;
        std::string bytes, names;
    };
    for (const Case& c : {Case{"cut", bytes.substr(0, bytes.size() - 3), "končí předčasně (bajt"},
                          Case{"empty", "", "končí předčasně"},
                          Case{"five columns", WriteMenuDefinition(five), "6 položek, má 5"},
                          Case{"three sub-items", WriteMenuDefinition(three), "4 podpoložky, má 3"},
                          Case{"twelve sub-items", WriteMenuDefinition(wide), "sloupec 2 má 12 podpoložek"}}) {
        try {
            ParseMenuDefinition(c.bytes);
            ADD_FAILURE() << c.what << ": accepted";
        } catch (const GameError& e) {
            const std::string text = e.what();
            // Searching backwards from position 0 can match only at the start, so this checks the
            // prefix.
            EXPECT_EQ(text.rfind("Poškozený soubor data\\items.dat: ", 0), 0u) << c.what << ": " << text;
            EXPECT_NE(text.find(c.names), std::string::npos) << c.what << ": " << text;
        }
    }
}

TEST(PictureMenu, LayoutRowAndColumns) {
    auto m = Built();
    EXPECT_EQ(m.TopCount(), 6);
    EXPECT_EQ(m.Item(1).Left, 8);
    EXPECT_EQ(m.Item(1).Top, 38);
    EXPECT_EQ(m.Item(2).Left, 8 + 70);
    EXPECT_EQ(m.Item(3).Left, 8 + 70 + 80);
    // A column starts one pixel left of its item and overlaps it by one.
    EXPECT_EQ(m.Item(21).Left, 77);
    EXPECT_EQ(m.Item(21).Top, 38 + 30 - 1);
    // Each entry covers the last pixel row of the one above: 67 + 20 - 1 = 86.
    EXPECT_EQ(m.Item(22).Top, 38 + 30 - 1 + 20 - 1);
    // Sub-items are hidden and hold no picture after the layout.
    EXPECT_FALSE(m.Item(21).Visible);
    EXPECT_TRUE(m.Item(21).Loaded.empty());
    // Column 2 has seven entries, so 27 is its last number.
    EXPECT_FALSE(m.Exists(28));
    EXPECT_FALSE(m.Exists(7));
    EXPECT_TRUE(m.Exists(64));
}

TEST(PictureMenu, HoverOpensOneColumnAndSubItemHighlights) {
    auto m = Built();
    m.ItemSel(2);
    EXPECT_TRUE(m.Item(2).Hovered);
    EXPECT_EQ(m.Item(2).Loaded, "m_klub_over.gif");
    for (int j = 1; j <= 7; ++j) {
        EXPECT_TRUE(m.Item(20 + j).Visible);
        EXPECT_EQ(m.Item(20 + j).Loaded, m.Item(20 + j).NormalPicture);
    }
    EXPECT_FALSE(m.Item(31).Visible);
    // Onto sub-item 23: it lights, its top item goes back, the column stays.
    m.ItemSel(23);
    EXPECT_TRUE(m.Item(23).Hovered);
    EXPECT_EQ(m.Item(23).Loaded, "m_stadion_over.gif");
    EXPECT_FALSE(m.Item(2).Hovered);
    EXPECT_EQ(m.Item(2).Loaded, "m_klub.gif");
    EXPECT_TRUE(m.Item(21).Visible);
    // Another top item opens its column and closes (and releases) the other.
    m.ItemSel(3);
    EXPECT_TRUE(m.Item(31).Visible);
    EXPECT_FALSE(m.Item(21).Visible);
    EXPECT_TRUE(m.Item(21).Loaded.empty());
    EXPECT_FALSE(m.Item(23).Hovered);
}

TEST(PictureMenu, HighlightReloadsOnlyOnChange) {
    auto m = Built();
    m.ItemSel(23);  // a sub-item of a closed column: only the highlight
    // Counted after the first highlight, which may load a picture itself; only the repeated call
    // must add nothing.
    int loads = m.LoadCount();
    m.ItemSel(23);
    EXPECT_EQ(m.LoadCount(), loads);
}

TEST(PictureMenu, BackgroundClosesAndCollapseReleases) {
    auto m = Built();
    m.ItemSel(4);
    m.ItemSel(42);
    m.CloseOnMouseMove();
    EXPECT_FALSE(m.Item(42).Hovered);
    EXPECT_FALSE(m.Item(42).Visible);
    EXPECT_FALSE(m.Item(4).Hovered);
    EXPECT_FALSE(m.Item(41).Loaded.empty());  // pictures stay loaded
    // Closing only hides the column and clears the highlights; collapsing also drops its pictures,
    // while the top row stays visible.
    m.CollapseMenu();
    EXPECT_TRUE(m.Item(41).Loaded.empty());
    EXPECT_TRUE(m.Item(4).Visible);
}

TEST(PictureMenu, NationalTeamPictures) {
    auto m = Built();
    m.UpdateNationalMenuPictures(false, false, "ks");
    EXPECT_EQ(m.Item(62).NormalPicture, "m_nominace_nic.gif");
    EXPECT_EQ(m.Item(63).HoverPicture, "m_nominace_soupere_nic1.gif");
    EXPECT_EQ(m.Item(64).NormalPicture, "m_ms_nic.gif");
    // The new picture is loaded at once, although the column of item 64 has not been opened.
    EXPECT_EQ(m.Item(64).Loaded, "m_ms_nic.gif");
    m.UpdateNationalMenuPictures(true, true, "ms");
    EXPECT_EQ(m.Item(62).NormalPicture, "m_nominace.gif");
    EXPECT_EQ(m.Item(63).NormalPicture, "m_nominace_soupere.gif");
    EXPECT_EQ(m.Item(64).NormalPicture, "m_ms.gif");
    m.UpdateNationalMenuPictures(true, true, "me");
    EXPECT_EQ(m.Item(64).HoverPicture, "m_me_over.gif");
    m.UpdateNationalMenuPictures(true, true, "ke");
    EXPECT_EQ(m.Item(64).NormalPicture, "m_me_nic.gif");
    // The expected name is left over from the "ke" call just before, so the order of these calls
    // matters.
    m.UpdateNationalMenuPictures(true, true, "");
    EXPECT_EQ(m.Item(64).NormalPicture, "m_me_nic.gif");  // any other code keeps the names
}
