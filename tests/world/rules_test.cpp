/*
 * Pins down the game's rules with worked numbers: prices and wages, skill changes, club finances,
 * lookups by name or key, and the ordering of a squad. Rules with a random part run under a fixed
 * seed and are checked for their range, often over many rounds, not for one exact value. Lookup
 * tests fill the shared game state by hand after ResetGame. Slots of leagues, squads and news
 * lines count from 1, which leaves 0 free to mean not found in a squad search.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/core/paths.h"
#include "platform/core/random.h"
#include "world/gamestate.h"
#include "world/lookup.h"
#include "world/names.h"
#include "world/rules.h"
#include "world/squadfill.h"

using namespace tlv;

TEST(Rules, PlayerPriceWorkedValues) {
    struct Case { int fs, ts, level, price; };
    // The price rests on a, the mean of the two skills. For 28/28 at level 3, (13^6 * 0.078 +
    // 100000) / 55 is cut to 8663, the bonus makes 10663, times 1.15 gives 12262, and three digits
    // are kept: 12200.
    const Case cases[] = {
        {30, 30, 1, 209000},  // a = 30 at level 1
        {26, 26, 2, 10400},
        {28, 28, 3, 12200},   // + 2,000 at a = 28 exactly
        {29, 30, 1, 220000},  // too weak for level 1: level-2 formula x 13
    };
    for (const auto& c : cases) EXPECT_EQ(PlayerPrice(c.fs, c.ts, c.level, 0), c.price) << c.fs << "/" << c.ts;
    EXPECT_EQ(PlayerPrice(30, 30, 1, 1), PlayerPrice(30, 30, 1, 0));
    // a = 27.5 adds 3,000 and a = 28.5 nothing: compare with the bare formula.
    auto bare3 = [](double a) { return int(std::trunc((std::pow(a - 15, 6) * 0.078 + 100000) / 55)); };
    // Worked through, a = 27.5 gives 7228 + 3000 = 10228, times 1.15 is 11762, cut to 11700. The
    // inner value is truncated before the bonus is added, and that order affects the result.
    EXPECT_EQ(PlayerPrice(27, 28, 3), RoundTo3Digits(RoundToInt((bare3(27.5) + 3000) * 1.15)));
    EXPECT_EQ(PlayerPrice(28, 29, 3), RoundTo3Digits(RoundToInt(bare3(28.5) * 1.15)));
    // A level-1 player far below the floors never gets a negative price.
    for (int a = 1; a <= 30; ++a) EXPECT_GT(PlayerPrice(a, a, 1), 0) << a;
    // At this strength levels 1 and 3 give the same price.
    EXPECT_EQ(PlayerPrice(10, 10, 1), PlayerPrice(10, 10, 3));
}

TEST(Rules, WagesAndRounding) {
    // Here the wage is a fiftieth of the price, by integer division.
    EXPECT_EQ(PlayerWage(20, 20, 3, 0), PlayerPrice(20, 20, 3) / 50);
    // A strong level-1 player has a formula of his own: 670000 / 55 * 0.83 is cut to 10110, while
    // a fiftieth of the price 209000 would be just 4180.
    EXPECT_EQ(PlayerWage(30, 30, 1, 0), int(std::trunc(670000.0 / 55 * 0.83)));
    struct Case { int in, out; };
    // Digits are cut and not rounded: 12345 becomes 12300. A minus sign takes up one of the three
    // places, so -44656 keeps two digits and becomes -44000.
    const Case rounding[] = {{0, 0}, {999, 999}, {1000, 1000}, {12345, 12300}, {1234567, 1230000}, {-44656, -44000}};
    for (const auto& c : rounding) EXPECT_EQ(RoundTo3Digits(c.in), c.out) << c.in;
    // Halves go to the even neighbour, so 2.5 falls to 2 while 3.5 rises to 4.
    EXPECT_EQ(RoundToInt(2.5), 2);
    EXPECT_EQ(RoundToInt(3.5), 4);
    // Three billion does not fit an int, whose largest value is 2147483647, and is refused instead
    // of wrapping.
    EXPECT_THROW(RoundToInt(3e9), RangeError);
    ResetGame();
    Game().CurrentLeague.EconomyLevel = 1;
    EXPECT_EQ(LeagueMoneyScale(1000), 8300);
    Game().CurrentLeague.EconomyLevel = 2;
    EXPECT_EQ(LeagueMoneyScale(1000), 1000);
}

TEST(Rules, AgeFactorCapacityFormTrend) {
    struct Case { int age; double f; };
    // From 33 on these values rise by 0.03 a year with no upper limit: 0.43 + 7 * 0.03 = 0.64 at
    // 40, and 0.43 + 67 * 0.03 = 2.44 at 100.
    const Case ages[] = {{10, 0.70}, {16, 0.60}, {21, 0.35}, {25, 0.30}, {32, 0.41}, {33, 0.43}, {40, 0.64}, {100, 2.44}};
    for (const auto& c : ages) EXPECT_NEAR(AgeFactor(c.age), c.f, 1e-9) << c.age;
    // The values for 30 and 40 equal the fifth power divided by 10000, such as 24300000 / 10000 =
    // 2430. That would give 320 for 20, so 400 shows that the same formula does not hold there.
    EXPECT_EQ(TeamValueFromSkill(20), 400);
    EXPECT_EQ(TeamValueFromSkill(30), 2430);
    EXPECT_EQ(TeamValueFromSkill(40), 10240);
    // 0 and 31 lie just outside the range 1 to 30 drawn from below, and the second argument comes
    // back unchanged.
    EXPECT_EQ(RandomStartForm(0, 7), 7);
    EXPECT_EQ(RandomStartForm(31, 7), 7);
    FixedSeedScope seed(5);
    for (int i = 0; i < 200; ++i) {
        // The first argument runs through 1 to 11 here and through 12 to 30 below; the two groups
        // draw from ranges shifted by one.
        int f = RandomStartForm(1 + i % 11, 0);
        EXPECT_TRUE(f >= 4 && f <= 16);
        f = RandomStartForm(12 + i % 19, 0);
        EXPECT_TRUE(f >= 3 && f <= 15);
    }
    EXPECT_EQ(TrendGlyph(2), "\u00E9");
    EXPECT_EQ(TrendGlyph(3), "");
    EXPECT_EQ(TrendColor(-1), 0x333333);
}

TEST(Rules, SkillPlans) {
    FixedSeedScope seed(11);
    Thrac top;
    top.Age = 19;
    top.FS = 50;
    top.TS = 50;
    // Youth alone brings no gain once both skills stand at 50. The call is repeated because a
    // single random draw could give zero by chance.
    for (int i = 0; i < 100; ++i) EXPECT_EQ(SkillGainCount(top), std::make_pair(0, 0));
    Thrac old;
    old.Age = 35;
    old.Position = "O";
    old.FS = 30;
    old.TS = 30;
    for (int i = 0; i < 100; ++i) {
        auto [f, t] = SkillGainCount(old);
        EXPECT_EQ(f + t, 0);  // no gains for an outfield player past 30
        auto [lf, lt] = SkillLossCount(old);
        EXPECT_LE(lf + lt, 3);
    }
    Thrac young;
    young.Age = 18;
    young.FS = 20;
    young.TS = 20;
    PlanSkillChanges(young, 30);
    for (int i = 1; i <= 3; ++i) {
        const auto& g = young.SkillGains[i];
        // The plan is random and may leave some of its three entries unused, so just the filled
        // ones are checked for skill and matchday.
        if (g.Skill.empty()) continue;
        EXPECT_TRUE(g.Skill == "fs" || g.Skill == "ts");
        EXPECT_TRUE(g.Matchday >= 1 && g.Matchday <= 30);
    }
}

TEST(Rules, TeamEconomy) {
    Ttym club;
    Tliga league;
    league.BudgetRatioNum = 1;
    league.BudgetRatioDen = 1;
    league.EconomyLevel = 2;
    // The result is a new club record; the argument is left alone, so the same club can serve for
    // each case.
    Ttym out = InitTeamEconomy(club, league, 25);
    EXPECT_EQ(out.TicketPriceLeague, 54);
    EXPECT_EQ(out.TicketPriceCup, 54);
    EXPECT_EQ(out.TicketPriceChampionsLeague, 484);
    EXPECT_EQ(out.TicketPriceEuropaLeague, 242);
    // Worked out, 75000000 - 60000000 = 15000000, and divided by 55 this is 272727 after the
    // fraction is dropped.
    EXPECT_EQ(out.Money, (3000000LL * 25 - 60000000) / 55);
    league.EconomyLevel = 1;
    out = InitTeamEconomy(club, league, 40);
    EXPECT_EQ(out.TicketPriceLeague, 1032);
    // At level 1 the money grows with the fourth power of the skill: 8 * 2560000 * 0.8 = 16384000.
    EXPECT_EQ(out.Money, int64_t(8.0 * 40 * 40 * 40 * 40 * 0.8));
    // UpperLeague stays set from here on, so the level-3 case below runs with it too.
    league.UpperLeague = "abc1";
    out = InitTeamEconomy(club, league, 30);
    EXPECT_EQ(out.TicketPriceLeague, 320);
    league.EconomyLevel = 3;
    out = InitTeamEconomy(club, league, 33);
    EXPECT_EQ(out.TicketPriceLeague, 40);
    EXPECT_EQ(club.Money, 0);  // the input stays as it was
}

TEST(Lookup, NameFormsAndFormatting) {
    // A stored name is first name, blank, comma and surname, with an optional star and suffix. The
    // full name drops the comma and everything from the star on.
    EXPECT_EQ(PlayerFullName("Jan ,Novak*12"), "Jan Novak");
    // The blank before the comma stays with the first name, so joining it to the surname needs no
    // separator.
    EXPECT_EQ(PlayerFirstName("Jan ,Novak*12"), "Jan ");
    EXPECT_EQ(PlayerSurname("Jan ,Novak*12"), "Novak");
    EXPECT_EQ(PlayerFullName(",Novak"), "Novak");
    // Without a comma there is no surname part, and the result is empty rather than the whole
    // text.
    EXPECT_EQ(PlayerSurname("Pele"), "");
    EXPECT_EQ(PlayerInitial("Jan ,Novak"), "J. ");
    // The initial is one whole character; Č takes two bytes in UTF-8, and taking the first byte
    // alone would break the text.
    EXPECT_EQ(PlayerInitial("Čeněk ,Novak"), "Č. ");
    EXPECT_EQ(PlayerInitial(",Novak"), "");
    struct Case { const char* in; const char* out; };
    // The minus sign does not count as a digit. Otherwise "-123" would have four places and come
    // out as "-,123".
    const Case thousands[] = {{"1234567", "1,234,567"}, {"-1234", "-1,234"}, {"123", "123"},
                              {"-123", "-123"}, {"100", "100"}, {"1000", "1,000"}};
    for (const auto& c : thousands) EXPECT_EQ(FormatThousands(c.in), c.out);
    EXPECT_EQ(FormatMoney64(-1234567), "-1,234,567");
    EXPECT_THROW(FormatThousands(""), RangeError);
    EXPECT_EQ(SplitAtSemicolon("czedresy;abc", 1), "czedresy");
    EXPECT_EQ(SplitAtSemicolon("czedresy;abc", 2), "abc");
    // A text without a semicolon is returned whole, even when the second part is asked for.
    EXPECT_EQ(SplitAtSemicolon("whole", 2), "whole");
    EXPECT_EQ(JerseyArchiveName("repre"), "dresyrepre");
    EXPECT_EQ(JerseyArchiveName("jine"), "jinedresy");
    // A league key drops its number, so all divisions of a country share one archive; "repre" and
    // "jine" have names of their own.
    EXPECT_EQ(JerseyArchiveName("cze1"), "czedresy");
    // The search begins at the second element: "a" stands first and is not found, "b" stands
    // second and is.
    EXPECT_FALSE(StrInList("a", {"a", "b"}));
    EXPECT_TRUE(StrInList("b", {"a", "b"}));
    EXPECT_DOUBLE_EQ(ParseDecimalText("12,5"), 12.5);
    EXPECT_DOUBLE_EQ(ParseDecimalText("12.5"), 12.5);
    // The whole text must be a plain decimal number. Common C conversions would take "inf", "0x10"
    // or the leading blank, so these are refused on purpose.
    for (const char* bad : {"abc", "", "inf", "0x10", "1.5.2", " 1"}) EXPECT_THROW(ParseDecimalText(bad), ConvertError) << bad;
    EXPECT_EQ(PositionLetter("Záložník"), "Z");
    EXPECT_EQ(PositionLetter("x"), "");
    EXPECT_THROW(PositionLetter(""), RangeError);
    EXPECT_EQ(PositionLetterExact("ZZ"), "");
}

TEST(Lookup, NewsAndRecentTeams) {
    ResetGame();
    for (int i = 1; i <= 10; ++i) EXPECT_TRUE(QueueMessage("line " + std::to_string(i)));
    // Ten lines fill the queue. The eleventh is turned away and the tenth stays as it was.
    EXPECT_FALSE(QueueMessage("eleventh"));
    EXPECT_EQ(Game().NewsLines[10].str(), "line 10");
    ClearNewsLines();
    EXPECT_TRUE(QueueMessage("again"));
    EXPECT_EQ(Game().NewsLines[1].str(), "again");
    Game().SimulationMode = true;
    // In simulation mode the call reports success although nothing is stored, so callers do not
    // take it for a full queue.
    EXPECT_TRUE(QueueMessage("dropped"));
    EXPECT_TRUE(Game().NewsLines[2].empty());

    for (int i = 1; i <= 25; ++i) AddRecentName("k" + std::to_string(i));
    EXPECT_EQ(Game().RecentTeams.length(), 25);
    EXPECT_EQ(Game().RecentTeams[0].str(), "k25");
    // Adding the name that is already at the front changes nothing.
    AddRecentName("k25");
    EXPECT_EQ(Game().RecentTeams[0].str(), "k25");
    EXPECT_EQ(Game().RecentTeams[1].str(), "k24");
    // A name from further back moves to the front and is not entered twice, so the length stays
    // 25.
    AddRecentName("k10");
    EXPECT_EQ(Game().RecentTeams[0].str(), "k10");
    EXPECT_EQ(Game().RecentTeams[1].str(), "k25");
    AddRecentName("k26");
    EXPECT_EQ(Game().RecentTeams.length(), 25);
    EXPECT_EQ(Game().RecentTeams[24].str(), "k2");  // k1 dropped out
}

TEST(Lookup, LeaguesAndTeams) {
    ResetGame();
    GameState& g = Game();
    g.LeagueCount = 3;
    // Length 4 gives the indexes 0 to 3. Leagues count from 1, so index 0 stays unused, just as
    // the first text in keys is a filler.
    g.Leagues.setLength(4);
    const char* keys[] = {"", "cze1", "cze2", "jine"};
    for (int i = 1; i <= 3; ++i) {
        g.Leagues[i].Key = keys[i];
        g.Leagues[i].CountryCode = i < 3 ? "CZE" : "";
        g.Leagues[i].Teams.setLength(3);
    }
    g.Leagues[1].Teams[1] = {"FC Alfa", "alfa", "CZE", 2};
    g.Leagues[2].Teams[2] = {"FC Alfa", "alfa2", "CZE", 3};
    g.Leagues[3].Teams[1] = {"FC Beta", "beta", "BRA", 1};
    EXPECT_EQ(LeagueIndexByKey("CZE2"), 2);
    // Two clubs share this name within the country, and here the first match wins, unlike
    // FindTeamByName below.
    EXPECT_EQ(FindTeamKeyInCountry("FC Alfa", "CZE"), "alfa");
    // FC Beta carries the country BRA and is still found when CZE is asked for.
    EXPECT_EQ(FindTeamKeyInCountry("FC Beta", "CZE"), "beta");
    EXPECT_EQ(LeagueOfTeamKey("alfa2"), 2);
    EXPECT_EQ(TeamKeyInLeague("cze2", "FC Alfa"), "alfa2");
    EXPECT_EQ(TeamNameInLeague("jine", "beta"), "FC Beta");
    std::string lk, tk;
    EXPECT_TRUE(FindTeamByName("fc alfa", lk, tk));
    EXPECT_EQ(lk, "cze2");  // the last match wins
    EXPECT_TRUE(FindTeamInRegion("Zbytek světa", "FC Beta", lk, tk));
    EXPECT_EQ(tk, "beta");
    EXPECT_TRUE(IsLeagueCountry("CZE"));
    // The third league has an empty country code, yet an empty text must not count as a country.
    EXPECT_FALSE(IsLeagueCountry(""));
    g.LeagueTeams[0].Key = "scratch";
    // Unlike the league list, this search includes slot 0.
    EXPECT_EQ(LeagueTeamIndex("scratch"), 0);
    g.LeagueTeams[4].Key = "x";
    g.LeagueTeams[7].Key = "x";
    // With a duplicate key the highest slot is returned.
    EXPECT_EQ(LeagueTeamIndex("x"), 7);
    Ttym club;
    club.Players[3].Name = "Jan ,Novak*2";
    // A player is found by the displayed full name as well as by the stored form. Slot 0 means not
    // found, so a real player must not be searched for there.
    EXPECT_EQ(FindPlayerSlot(club, "Jan Novak"), 3);
    EXPECT_EQ(FindPlayerSlot(club, "Jan ,Novak*2"), 3);
    EXPECT_EQ(FindPlayerSlot(club, "Petr"), 0);
}

namespace {
// Age and Value are ordinary figures, so that position and the two skills alone decide the order
// in the tests. A negative Value would mark a loan.
Thrac P(const char* name, const char* pos, int fs, int ts) {
    Thrac p;
    p.Name = name;
    p.Position = pos;
    p.FS = fs;
    p.TS = ts;
    p.Age = 25;
    p.Value = 100000;
    return p;
}
}  // namespace

TEST(SquadFill, PoolsAndFormations) {
    THraci pool;
    // The pool is kept in rising order of FS + TS while players are added: the sums 20, 60 and 20
    // end up as a, c, b.
    AddToPositionPool(P("a", "Z", 10, 10), pool);
    AddToPositionPool(P("b", "Z", 30, 30), pool);
    AddToPositionPool(P("c", "Z", 10, 10), pool);
    ASSERT_EQ(pool.length(), 3);
    EXPECT_EQ(pool[0].Name.str(), "a");
    EXPECT_EQ(pool[1].Name.str(), "c");  // equal sums: the later one stands later
    EXPECT_EQ(pool[2].Name.str(), "b");

    ResetGame();
    Ttym club;
    club.Key = "klub";
    club.CountryCode = "CZE";
    // 2 goalkeepers, 6 defenders, 6 midfielders, 2 forwards.
    int s = 1;
    club.Players[s++] = P("G1 ,A", "B", 30, 30);
    club.Players[s++] = P("G2 ,A", "B", 20, 20);
    for (int i = 0; i < 6; ++i) club.Players[s++] = P(("D ,D" + std::to_string(i)).c_str(), "O", 20 + i, 20);
    for (int i = 0; i < 6; ++i) club.Players[s++] = P(("M ,M" + std::to_string(i)).c_str(), "Z", 20 + i, 20);
    club.Players[s++] = P("F ,Weak", "U", 20, 20);
    club.Players[s++] = P("F ,Strong", "U", 30, 30);
    // The first eleven become one goalkeeper, five defenders, four midfielders and one forward.
    // Slots 12 to 16 take a goalkeeper, a defender, two midfielders and a forward, which uses up
    // all 16 players and leaves slot 17 empty.
    FillSquadByPositions(club);
    EXPECT_EQ(club.Players[1].Name.str(), "G1 ,A");
    EXPECT_EQ(club.Players[2].Name.str(), "D ,D5");   // defenders 2..6, strongest first
    for (int i = 2; i <= 6; ++i) EXPECT_EQ(club.Players[i].Position.str(), "O");
    for (int i = 7; i <= 10; ++i) EXPECT_EQ(club.Players[i].Position.str(), "Z");
    EXPECT_EQ(club.Players[11].Name.str(), "F ,Strong");
    EXPECT_EQ(club.Players[12].Name.str(), "G2 ,A");
    EXPECT_EQ(club.Players[13].Position.str(), "O");
    EXPECT_EQ(club.Players[14].Position.str(), "Z");
    EXPECT_EQ(club.Players[15].Position.str(), "Z");
    EXPECT_EQ(club.Players[16].Name.str(), "F ,Weak");
    EXPECT_TRUE(club.Players[17].Name.empty());

    // No goalkeeper: two generated ones, of the club's nationality, aged 17..19.
    Ttym none;
    none.Key = "klub";
    none.CountryCode = "CZE";
    // Odd numbers become defenders and even ones midfielders, eight of each, so both goalkeeper
    // places have to be filled from outside the squad.
    for (int i = 1; i <= 16; ++i) none.Players[i] = P(("X ,Y" + std::to_string(i)).c_str(), i % 2 ? "O" : "Z", 25, 25);
    SetProgramFolder(TALVORA_PROGRAM_FOLDER);
    // Generated players need names, so the name files are loaded before the squad is filled.
    LoadNameFiles();
    FixedSeedScope seed(3);
    FillSquadByPositions(none);
    for (int slot : {1, 12}) {
        const Thrac& gk = none.Players[slot];
        EXPECT_EQ(gk.Position.str(), "B");
        EXPECT_EQ(gk.Nationality.str(), "CZE");
        EXPECT_TRUE(gk.Age >= 17 && gk.Age <= 19);
        // A star at the end of the name sets generated players apart from these others.
        EXPECT_EQ(gk.Name.str().back(), '*');
    }
}

TEST(SquadFill, ImproveLineup) {
    ResetGame();
    Ttym club;
    club.Players[2] = P("Starter ,A", "O", 20, 20);
    club.Players[2].MatchesUnavailable = 3;  // injured starter
    club.Players[13] = P("Sub ,Weak", "O", 15, 15);
    club.Players[18] = P("Res ,Strong", "O", 25, 25);
    club.Players[19] = P("Res ,Injured", "O", 40, 40);
    club.Players[19].MatchesUnavailable = 2;
    // Slot 2 needs a replacement because its player is unavailable. The reserve with 25/25 beats
    // the substitute with 15/15, and the 40/40 player is passed over because he is unavailable
    // too.
    ImproveLineup(club);
    EXPECT_EQ(club.Players[2].Name.str(), "Res ,Strong");
    EXPECT_EQ(club.Players[19].Name.str(), "Res ,Injured");  // never moved forward
    // Slot 0 is no place in the squad, so no player may be left there after the exchange.
    EXPECT_TRUE(club.Players[0].Name.empty());
    // The injured starter went back to the reserves and stays behind the weaker substitute.
    EXPECT_EQ(club.Players[18].Name.str(), "Starter ,A");
    EXPECT_EQ(club.Players[13].Name.str(), "Sub ,Weak");
}
