/*
 * Checks how a template of one-letter day codes becomes the season's programme. The builder reads
 * the lines in order, drops those that give no day, numbers each competition's days with a counter
 * of its own and closes with the code k. Row 0 is the heading, so day d has its texts in Rows[d]
 * and its code in DayCodes[d - 1]. The European round texts are also checked directly, without a
 * template.
 */
#include <gtest/gtest.h>

#include "platform/core/errors.h"
#include "competitions/programme.h"

using namespace tlv;

namespace {
// Sixteen clubs and two meetings give 30 league rounds, 15 a half; the limits on optional league
// days rest on these numbers.
ProgrammeLeague League16() { return {"Liga A", "Pohár A", 16, 2}; }

std::vector<std::string> Lines(const std::string& codes) {
    std::vector<std::string> v;
    for (char c : codes) v.emplace_back(1, c);
    return v;
}
}  // namespace

TEST(SeasonProgramme, EmptyTemplateIsJustTheSeasonEnd) {
    auto p = BuildSeasonProgramme({}, League16(), true, 1);
    EXPECT_EQ(p.DayCodes, "k");
    // The season end has a day code but no row, so just the heading is left, while the grid keeps
    // its full size.
    ASSERT_EQ(p.Rows.size(), 1u);
    EXPECT_EQ(p.Rows[0].Competition, "Druh utkání");
    EXPECT_EQ(p.GridRows, 15 * 2 + 73 + 1);
}

TEST(SeasonProgramme, DaysAndTheirTexts) {
    auto p = BuildSeasonProgramme({"p", "l", "x", "s", "o", "r", "l", "p", "", "c", "u"}, League16(), true, 0);
    // The x and the empty line take no row either, which is why the superpohár is row 3.
    EXPECT_EQ(p.DayCodes, "plsorlpcuk");  // unknown lines add nothing
    EXPECT_EQ(p.Rows[1].Competition, "Přátelské utkání");
    EXPECT_EQ(p.Rows[1].Round, "1. zápas");
    EXPECT_EQ(p.Rows[2].Competition, "Liga A");
    EXPECT_EQ(p.Rows[2].Round, "1. kolo");
    EXPECT_EQ(p.Rows[3].Competition, "Evropský superpohár");
    EXPECT_EQ(p.Rows[3].Round, "Finále");
    EXPECT_EQ(p.Rows[4].Competition, "Pohár TLV");
    EXPECT_EQ(p.Rows[5].Round, "1. zápas");
    EXPECT_EQ(p.Rows[6].Round, "2. kolo");
    EXPECT_EQ(p.Rows[7].Round, "2. zápas");
    EXPECT_EQ(p.Rows[8].Competition, "Liga mistrů");
    EXPECT_EQ(p.Rows[8].Round, "1. předkolo");
    EXPECT_EQ(p.Rows[9].Competition, "Evropská liga");
}

TEST(SeasonProgramme, NationalCupWithAndWithoutFirstRound) {
    auto with = BuildSeasonProgramme(Lines("nnnnnnnn"), League16(), true, 1);
    EXPECT_EQ(with.DayCodes, "nnnnnnnnk");
    // The seventh cup day is the final; an eighth keeps its day and cup name but has no round
    // text.
    const char* rounds[] = {"1. kolo", "2. kolo", "3. kolo", "Osmifinále", "Čtvrtfinále", "Semifinále", "Finále", ""};
    for (int d = 1; d <= 8; ++d) {
        EXPECT_EQ(with.Rows[std::size_t(d)].Competition, "Pohár A");
        EXPECT_EQ(with.Rows[std::size_t(d)].Round, rounds[d - 1]) << d;
    }
    // Without a first round the first n is dropped and the numbering starts at the second round.
    auto without = BuildSeasonProgramme(Lines("nnn"), League16(), false, 0);
    EXPECT_EQ(without.DayCodes, "nnk");
    EXPECT_EQ(without.Rows[1].Round, "2. kolo");
}

TEST(SeasonProgramme, OptionalLeagueDays) {
    // 16 clubs meeting twice: 30 rounds, 15 a half. Five friendlies, 13
    // league days, then a group of "*": two become rounds 14 and 15.
    std::string t = "ppppp" + std::string(13, 'l') + "***";
    auto p = BuildSeasonProgramme(Lines(t), League16(), true, 0);
    EXPECT_EQ(p.DayCodes, "ppppp" + std::string(15, 'l') + "k");
    // Five friendlies and 15 league days put round 15 in row 20; the third star adds nothing, as
    // the half is full.
    EXPECT_EQ(p.Rows[20].Round, "15. kolo");
    // After the tenth friendly, "*" lines are league days while more than
    // 13 rounds remain: at 15 played, 16 and 17 are added (30 > 17 + 13 fails).
    std::string t2 = t + "ppppp" + "****";
    auto p2 = BuildSeasonProgramme(Lines(t2), League16(), true, 0);
    EXPECT_EQ(p2.DayCodes, "ppppp" + std::string(15, 'l') + "ppppp" + "ll" + "k");
    // Any other friendly count: never.
    auto p3 = BuildSeasonProgramme(Lines("pppp***"), League16(), true, 0);
    EXPECT_EQ(p3.DayCodes, "ppppk");
}

// Odd numbers up to 7 are first legs and the next even number is the return. From 15 on the two
// cups part: u has one more knockout round, so its final is 23 and that of c is 21. Past the final
// the text is empty.
TEST(SeasonProgramme, EuropeanRoundTexts) {
    struct Case { char comp; int n; const char* text; };
    const Case cases[] = {
        {'u', 1, "1. předkolo"}, {'u', 2, "Odvety 1. předkola"}, {'c', 5, "3. předkolo"}, {'c', 6, "Odvety 3. předkola"},
        {'u', 7, "4. předkolo"}, {'c', 8, "Odvety 4. předkola"}, {'u', 9, "Skupiny - 1. kolo"}, {'c', 14, "Skupiny - 6. kolo"},
        {'u', 15, "Šestnáctifinále"}, {'c', 15, "Osmifinále"}, {'u', 16, "Odvety šestnáctifinále"}, {'c', 18, "Odvety čtvrtfinále"},
        {'c', 21, "Finále"}, {'c', 22, ""}, {'u', 22, "Odvety semifinále"}, {'u', 23, "Finále"}, {'u', 24, ""},
    };
    for (const auto& c : cases) EXPECT_EQ(EuropeanRoundText(c.comp, c.n), c.text) << c.comp << c.n;
}

TEST(SeasonProgramme, TooLongTemplateIsARangeError) {
    // Each line is a valid league day, so it is the length alone that brings the error.
    std::vector<std::string> lines(128, "l");
    EXPECT_THROW(BuildSeasonProgramme(lines, League16(), true, 0), RangeError);
}
