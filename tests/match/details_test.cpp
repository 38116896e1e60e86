// What the match presentation screen and the statistics screen show: texts
// by mode, pictures by competition, derby and chance, event-line and score
// geometry, the statistics grids.
#include <gtest/gtest.h>

#include <set>

#include "common/tempdir.h"
#include "integration/play_fixture.h"
#include "platform/core/folders.h"
#include "world/datafile.h"
#include "world/scrambled.h"
#include "match/present/details.h"
#include "world/names_format.h"
#include "world/gamestate.h"
#include "world/lookup.h"
#include "world/pictures.h"

using namespace tlv;

namespace {

// A new game of the first Czech club with the archive paths set.
void Career() {
    tlvtest::NewGame("cze1", 1);
    // The picture checks below build their expected paths from CrestsPath, StadiumsPath and the
    // like, so the paths are set before a test reads them.
    SetArchivePaths(ProgramFolder(), TempFolder());
}

// A stored league match of round 1 between league slots h and a.
void StoredLeagueMatch(int h, int a, int hg, int ag) {
    auto& G = Game();
    // The record is filed under the home club's slot and the round. The reference writes straight
    // into the game state, where BuildMatchDetails finds it.
    TMatchRecord& m = G.LeagueResults[h][1];
    // Starting from the blank record clears what an earlier call left in the same slot, such as
    // scorers beyond the new goal count.
    m = G.BlankMatch;
    m.Attendance = 78650;
    m.Capacity = 80000;
    m.StadiumName = G.LeagueTeams[h].StadiumName.str();
    // A stored league match identifies its clubs by key, although the field is called TeamName.
    // The super cup and live records below hold full names instead.
    m.Teams[1].TeamName = G.LeagueTeams[h].Key.str();
    m.Teams[2].TeamName = G.LeagueTeams[a].Key.str();
    m.Teams[1].Goals = hg;
    m.Teams[2].Goals = ag;
    // Home goals fall at minutes 10, 20 and so on, all by player 9. Away goals are counted but get
    // no scorers, so the tests look at the home event list.
    for (int g = 1; g <= hg; ++g) {
        m.Teams[1].Scorers[g] = G.LeagueTeams[h].Players[9].Name.str();
        m.Teams[1].GoalMinutes[g] = 10 * g;
    }
    // These three values select the match to show: the slot and round match the indices written
    // above, and the empty mode stands for a league match.
    G.ShownClub = h;
    G.ShownRound = 1;
    G.MatchScreenMode = "";
}

}  // namespace

TEST(MatchDetails, StoredLeagueMatchTextsCrestsAndStadium) {
    Career();
    auto& G = Game();
    // A match of the user's club against one that is not its derby rival.
    int other = 0;
    MatchDetails d;
    // Stops at the first opponent that makes no derby, so d still holds the details of that match
    // when the checks below run. If each opponent were a derby, other would stay 0 and the
    // assertion after the loop would end the test.
    for (int i = 1; i <= G.CurrentLeague.TeamCount && other == 0; ++i) {
        if (i == G.UserTeamSlot) continue;
        StoredLeagueMatch(i, G.UserTeamSlot, 2, 1);
        RandomStream gen;
        // The generator is seeded anew for each candidate, so the random pictures do not depend on
        // how many clubs were tried before.
        gen.setSeed(5);
        d = BuildMatchDetails(gen);
        if (!d.derby) other = i;
    }
    ASSERT_NE(other, 0);
    EXPECT_EQ(d.attendance, "78650 diváků (80000)");
    EXPECT_TRUE(d.attendanceShown);
    EXPECT_EQ(d.stadiumTop, 194);
    EXPECT_EQ(d.scoreText, "2 : 1");
    EXPECT_EQ(d.homeScore, "2");
    EXPECT_TRUE(d.statsVisible);
    EXPECT_FALSE(d.live);
    EXPECT_EQ(d.name1, AnsiUpper(G.LeagueTeams[other].Name.str()));
    ASSERT_EQ(d.home.size(), 2u);
    // The list counts from 0, so index 1 is the second goal, which StoredLeagueMatch put at minute
    // 20.
    EXPECT_EQ(d.home[1].number, 20);
    EXPECT_EQ(d.home[1].icon, "mic.png");
    EXPECT_EQ(d.home[1].text, ShortPlayerName(G.LeagueTeams[other].Players[9].Name.str()));
    EXPECT_EQ(d.emblem1.archive, CrestsPath + G.CurrentLeague.CountryCode.str() + "znk");
    EXPECT_EQ(d.emblem1.entry, G.LeagueTeams[other].Key.str() + ".png");
    EXPECT_FALSE(d.background.empty());
    EXPECT_EQ(d.background.archive, GamePicsPath);
    EXPECT_FALSE(d.middle.empty());
}

TEST(MatchDetails, UsersHomeStadiumInOneOfFiveOtherClubsAlways) {
    Career();
    auto& G = Game();
    const std::string C = G.CurrentLeague.CountryCode.str();
    // A home club with a photograph: the user's own and another.
    int other = 0;
    // The opponent must have a photograph in the country's index and must not be a derby rival,
    // because a derby replaces the middle picture with a derby motif and would hide the stadium.
    for (int s = 1; s <= G.CurrentLeague.TeamCount && !other; ++s)
        if (s != G.UserTeamSlot && !IsDerby(C, G.LeagueTeams[s].Key.str(), G.UserTeam().Key.str()) &&
            FileListsName("is_" + G.LeagueTeams[s].Key.str() + ".jpg", StadiumsPath + C + "stad.ind"))
            other = s;
    ASSERT_GT(other, 0);
    RandomStream gen;
    gen.setSeed(11);
    StoredLeagueMatch(other, G.UserTeamSlot, 0, 0);
    // With the user's club as the visitor the photograph must come up on each of the 20 draws. The
    // generator runs on between them, so a random choice would show.
    for (int i = 0; i < 20; ++i) EXPECT_EQ(BuildMatchDetails(gen).middle.entry, "is_" + G.LeagueTeams[other].Key.str() + ".jpg");
    const bool userHasPhoto = FileListsName("is_" + G.UserTeam().Key.str() + ".jpg", StadiumsPath + C + "stad.ind");
    if (!userHasPhoto) GTEST_SKIP() << "the user's club has no photograph";
    StoredLeagueMatch(G.UserTeamSlot, other, 0, 0);
    int stadium = 0;
    // At one in five, 500 draws give about 100 photographs. The limits of 60 and 140 lie more than
    // four standard deviations (about 9 each) away, so they tell this rate from one in two or one
    // in ten.
    for (int i = 0; i < 500; ++i) {
        const MatchDetails d = BuildMatchDetails(gen);
        if (d.derby) continue;
        if (d.middle.entry.rfind("is_", 0) == 0) ++stadium;
        else EXPECT_EQ(d.middle.archive, ThemesPath + C + "mots");
    }
    EXPECT_GT(stadium, 60);
    EXPECT_LT(stadium, 140);
}

TEST(MatchDetails, DerbyShowsDerbyPicturesAndNoOtherMatchIsOne) {
    Career();
    auto& G = Game();
    // The first pair of the generated derby list, both clubs of the league.
    const DataFile list = DataFile::Read("update\\ligy\\" + G.CurrentLeague.CountryCode.str() + "derby.tlv");
    ASSERT_FALSE(list.Lines.empty());
    const std::string& line = list.Lines[0];
    // The two club keys stand between the first and second and between the third and fourth
    // asterisk. In "x*abc*y*def*" the asterisks are at 1, 5, 7 and 11, which gives "abc" and
    // "def".
    const std::size_t a1 = line.find('*'), a2 = line.find('*', a1 + 1), b1 = line.find('*', a2 + 1),
                      b2 = line.find('*', b1 + 1);
    const std::string k1 = line.substr(a1 + 1, a2 - a1 - 1), k2 = line.substr(b1 + 1, b2 - b1 - 1);
    // League slots count from 1, so a result above 0 means the club plays in the current league
    // and can be given a stored match.
    const int h = LeagueTeamIndex(k1), a = LeagueTeamIndex(k2);
    ASSERT_GT(h, 0);
    ASSERT_GT(a, 0);
    ASSERT_TRUE(IsDerby(G.CurrentLeague.CountryCode.str(), k1, k2));
    // The pair must match in either order and whatever the case of the letters.
    EXPECT_TRUE(IsDerby(G.CurrentLeague.CountryCode.str(), AnsiUpper(k2), k1));
    StoredLeagueMatch(h, a, 1, 1);
    RandomStream gen;
    std::set<std::string> backgrounds;
    // The background is drawn at random from two pictures; 40 draws let both turn up in the set.
    for (int i = 0; i < 40; ++i) {
        const MatchDetails d = BuildMatchDetails(gen);
        ASSERT_TRUE(d.derby);
        EXPECT_EQ(d.background.archive, PitchPicsPath);
        backgrounds.insert(d.background.entry);
        EXPECT_EQ(d.middle.archive, ThemesPath + "derbymots");
    }
    EXPECT_EQ(backgrounds, (std::set<std::string>{"d_hra1.png", "d_hra2.png"}));
    // The same clubs in a super cup are no derby.
    G.ShownMatch = G.LeagueResults[h][1];
    // The super cup record names its clubs in full and adds their countries, so the crest checked
    // below has to be found from the name and not from a key.
    G.ShownMatch.Teams[1].TeamName = G.LeagueTeams[h].Name.str();
    G.ShownMatch.Teams[2].TeamName = G.LeagueTeams[a].Name.str();
    G.ShownMatch.Teams[1].CountryCode = G.CurrentLeague.CountryCode.str();
    G.ShownMatch.Teams[2].CountryCode = G.CurrentLeague.CountryCode.str();
    G.MatchScreenMode = "pohs";
    const MatchDetails cup = BuildMatchDetails(gen);
    EXPECT_FALSE(cup.derby);
    EXPECT_EQ(cup.middle, (PictureRef{ThemesPath + "cupmots", "it_supercup.jpg"}));
    EXPECT_EQ(cup.emblem1.entry, G.LeagueTeams[h].Key.str() + ".png");
    // A missing or damaged derby list means no derby.
    EXPECT_FALSE(IsDerby("XXX", k1, k2));
}

TEST(MatchDetails, CompetitionPicturesAndFriendlies) {
    Career();
    auto& G = Game();
    RandomStream gen;
    // The invented names belong to no club, so no stadium photograph can take the place of the
    // competition pictures.
    G.ShownMatch = G.BlankMatch;
    G.ShownMatch.Teams[1].TeamName = "Kdokoli";
    G.ShownMatch.Teams[2].TeamName = "Někdo";
    G.MatchScreenMode = "pohc";
    G.CupScreenStage = 21;
    EXPECT_EQ(BuildMatchDetails(gen).middle.entry, "it_lm.jpg");
    G.MatchScreenMode = "pohu";
    G.CupScreenStage = 23;
    EXPECT_EQ(BuildMatchDetails(gen).middle.entry, "it_uefa.jpg");
    // An earlier Champions League stage of a club without a photograph shows
    // a general motif, never a country motif.
    G.MatchScreenMode = "pohc";
    G.CupScreenStage = 5;
    // The motif itself is drawn at random, so the check compares the archive and repeats the draw.
    for (int i = 0; i < 10; ++i) EXPECT_EQ(BuildMatchDetails(gen).middle.archive, ThemesPath + "evmots");
    // A national cup final at a national stadium: a country motif.
    G.MatchScreenMode = "pohn";
    G.CupScreenStage = 6;
    G.ShownMatch.StadiumName = "Národní stadion nikoho";
    EXPECT_EQ(BuildMatchDetails(gen).middle.archive, ThemesPath + G.CurrentLeague.CountryCode.str() + "mots");
    G.CupScreenStage = 0;
    // A friendly of the user's club at home; the attendance is hidden.
    TFriendlyMatch& f = G.WorkTeam.Friendlies[3];
    G.WorkTeam.Name = "Můj klub";
    f.Venue = "Doma";
    f.OpponentName = "Soupeř";
    f.Teams[1].TeamKey = G.UserTeam().Key.str();
    f.Teams[1].Goals = 1;
    f.Teams[1].Scorers[1] = "Jan ,Novák";
    f.Teams[1].GoalMinutes[1] = 90;
    G.ShownRound = 3;
    G.MatchScreenMode = "prat";
    MatchDetails d = BuildMatchDetails(gen);
    EXPECT_EQ(d.middle.entry, "it_friendly.jpg");
    EXPECT_FALSE(d.attendanceShown);
    EXPECT_EQ(d.stadiumTop, 200);
    EXPECT_EQ(d.name1, "MŮJ KLUB");
    EXPECT_EQ(d.name2, "SOUPEŘ");
    ASSERT_EQ(d.home.size(), 1u);
    EXPECT_EQ(d.home[0].text, "J. Novák");
    // Played away: the opponent on the left.
    f.Venue = "Venku";
    // Venue alone has changed since the last build, so it decides which club stands on the left.
    d = BuildMatchDetails(gen);
    EXPECT_EQ(d.name1, "SOUPEŘ");
    EXPECT_EQ(d.name2, "MŮJ KLUB");
}

TEST(MatchDetails, LiveMatchByDay) {
    Career();
    auto& G = Game();
    RandomStream gen;
    G.CurrentMatch = G.BlankMatch;
    G.CurrentMatch.Attendance = 5000;
    G.CurrentMatch.Capacity = 6000;
    G.CurrentMatch.Teams[1].TeamName = G.LeagueTeams[1].Name.str();
    G.CurrentMatch.Teams[2].TeamName = G.LeagueTeams[2].Name.str();
    G.CurrentMatch.Teams[1].LeagueKey = G.CurrentLeague.Key.str();
    G.CurrentMatch.Teams[2].LeagueKey = G.CurrentLeague.Key.str();
    G.CurrentMatch.Teams[1].CountryCode = G.CurrentLeague.CountryCode.str();
    // The second side gets a foreign country so that the tournament check below can tell its flag
    // from the home country's.
    G.CurrentMatch.Teams[2].CountryCode = "SVK";
    G.MatchScreenMode = "zap";
    G.DayCode = "l";
    G.TomorrowCode = "l";
    MatchDetails d = BuildMatchDetails(gen);
    EXPECT_TRUE(d.live);
    // A live match opens with dashes for the score, no statistics and an empty event list.
    EXPECT_EQ(d.scoreText, "- : -");
    EXPECT_FALSE(d.statsVisible);
    EXPECT_TRUE(d.home.empty());
    EXPECT_EQ(d.attendance, "5000 diváků (6000)");
    EXPECT_EQ(d.emblem1.entry, G.LeagueTeams[1].Key.str() + ".png");
    // A live friendly hides the attendance.
    G.DayCode = "p";
    d = BuildMatchDetails(gen);
    EXPECT_FALSE(d.attendanceShown);
    // A tournament day shows country names and opaque flags; a Champions
    // League day in a tournament year keeps the clubs.
    G.DayCode = "m";
    G.TomorrowCode = "k";
    G.TournamentCode = "ms";
    d = BuildMatchDetails(gen);
    EXPECT_EQ(d.emblem2, (PictureRef{NationFlagsPath, "SVK.png"}));
    EXPECT_FALSE(d.emblemsTransparent);
    EXPECT_EQ(d.middle.entry, "it_ms.jpg");
    // TournamentCode stays "ms" here on purpose: the day's code has to decide, so clubs and
    // transparent crests return.
    G.DayCode = "c";
    G.ChampionsLeagueStage = 3;
    d = BuildMatchDetails(gen);
    EXPECT_TRUE(d.emblemsTransparent);
    EXPECT_EQ(d.name1, AnsiUpper(G.LeagueTeams[1].Name.str()));
}

TEST(MatchDetails, RandomPicturesOfMissingOrEmptyIndexAreEmpty) {
    tlvtest::TempDir dir;
    RandomStream gen;
    // RandomArchiveEntry takes the archive's path without an extension and reads the index beside
    // it, so "empty" below leads to empty.ind. FileListsName takes the full name of the index.
    EXPECT_EQ(RandomArchiveEntry(dir.file("none"), gen), "");
    ScrambledFileWriter w(dir.file("empty.ind"));
    w.WriteLine(".");
    w.WriteInt(0);
    // The index has to be committed before it is read back.
    w.Commit();
    EXPECT_EQ(RandomArchiveEntry(dir.file("empty"), gen), "");
    EXPECT_FALSE(FileListsName("x", dir.file("none.ind")));
}

TEST(EventLists, LineGeometryMinutesAndCaptain) {
    // The third line of a list at left 7 and top 254 lands at top 290. The minute stands 3 to the
    // right of the line's left edge, the text 31 and the icon 152.
    const EventLineLayout goal = LayoutEventLine(7, 254, 3, false, {90, "J. Novák", "mic.png"});
    EXPECT_EQ(goal.lineTop, 254 + 36);
    EXPECT_EQ(goal.lineLeft, 7);
    EXPECT_EQ(goal.minuteText, "90.");
    EXPECT_EQ(goal.textLeft, 38);
    EXPECT_EQ(goal.minuteLeft, 10);
    EXPECT_EQ(goal.iconLeft, 7 + 152);
    EXPECT_TRUE(goal.iconShown);
    EXPECT_EQ(goal.icon, "mic.png");
    // Minute 121 is shown as "RP", while 120 is still an ordinary minute; the pair pins the limit.
    EXPECT_EQ(LayoutEventLine(7, 254, 1, false, {121, "X", "mic.png"}).minuteText, "RP");
    EXPECT_EQ(LayoutEventLine(7, 254, 1, false, {120, "X", "mic.png"}).minuteText, "120.");
    // The fourth argument switches to another layout, here 8 further right and with tighter lines.
    // In it the icon "k" is no picture but adds " (c)" to the name.
    const EventLineLayout captain = LayoutEventLine(7, 254, 3, true, {3, "Novák", "k"});
    EXPECT_EQ(captain.text, "Novák (c)");
    EXPECT_FALSE(captain.iconShown);
    EXPECT_EQ(captain.lineLeft, goal.lineLeft + 8);
    EXPECT_EQ(captain.lineTop, goal.lineTop - 20);
    EXPECT_EQ(LayoutEventLine(7, 254, 1, true, {4, "Dvořák", ""}).text, "Dvořák");
    EXPECT_EQ(ShortPlayerName("Jan ,Novák"), "J. Novák");
    // A blank first name leaves no initial and no stray dot.
    EXPECT_EQ(ShortPlayerName(" ,Novák"), "Novák");
    // The initial is a whole character, although "Č" takes two bytes in UTF-8, and the asterisk
    // after the surname is dropped.
    EXPECT_EQ(ShortPlayerName("Čestmír ,Šťastný*"), "Č. Šťastný");
}

TEST(EventLists, ScorePicturesInBothFonts) {
    // The left edges of the home and away pictures in each font. A two-digit home score moves its
    // picture 27 to the left (203 to 176), a two-digit away score 28 to the right (324 to 352). A
    // lone "1" has shifts of its own, which depend on the font and the other score: 1:0 moves the
    // home picture from 203 to 211, 1:1 does not. "11" is placed like "10".
    struct Case {
        const char *h, *a;
        int modern1, modern2, original1, original2;
    } cases[] = {
        {"", "", 203, 324, 199, 328},    {"2", "3", 203, 324, 199, 328},  {"1", "0", 211, 324, 207, 332},
        {"0", "1", 203, 324, 193, 328},  {"1", "1", 203, 324, 199, 328},  {"10", "2", 176, 324, 172, 328},
        {"3", "10", 203, 352, 199, 356}, {"10", "10", 176, 352, 172, 356}, {"11", "10", 176, 352, 172, 356},
    };
    for (const Case& c : cases) {
        const ScoreImages m = ScoreImageLayout(c.h, c.a, false), o = ScoreImageLayout(c.h, c.a, true);
        EXPECT_EQ(m.homeLeft, c.modern1) << c.h << ":" << c.a;
        EXPECT_EQ(m.awayLeft, c.modern2) << c.h << ":" << c.a;
        EXPECT_EQ(o.homeLeft, c.original1) << c.h << ":" << c.a;
        EXPECT_EQ(o.awayLeft, c.original2) << c.h << ":" << c.a;
    }
    const ScoreImages dash = ScoreImageLayout("", "", false);
    EXPECT_EQ(dash.home, "n_minus.png");
    EXPECT_EQ(dash.away, "n_minus.png");
    EXPECT_EQ(dash.colon, "n_dvojtecka.png");
    // A two-digit score is one picture, not two digits side by side; the prefix n1_ belongs to the
    // original font, n_ to the other.
    const ScoreImages o = ScoreImageLayout("2", "11", true);
    EXPECT_EQ(o.home, "n1_2.png");
    EXPECT_EQ(o.away, "n1_11.png");
}

TEST(StatsScreen, GridsAndMoney) {
    TMatchStats m;
    m.Sides[1].Shots = 12;
    m.Sides[2].Fouls = 15;
    m.Sides[1].Possession = 55;
    m.Sides[2].Possession = 45;
    m.Sides[1].Players[1].Name = "Jan ,Novák";
    m.Sides[1].Players[1].Position = "B";
    m.Sides[1].Players[1].Mark = 7;
    const StatsScreen s = BuildStatsScreen(m);
    // Row 0 holds the headings, so row n is player n and the grid needs no offset.
    EXPECT_EQ(s.home[0], (std::array<std::string, 4>{"Č", "Jméno hráče", "P", "H"}));
    EXPECT_EQ(s.home[1], (std::array<std::string, 4>{"1", "Jan Novák", "B", "7"}));
    // A row without a player: blank name, no position, mark 0.
    EXPECT_EQ(s.away[16], (std::array<std::string, 4>{"16", "", "", "0"}));
    EXPECT_EQ(s.stats[0][1], "          STATISTIKY");
    // Each row reads home value, label, away value. Shots were set for the home side alone and
    // fouls for the away side alone, so swapped columns would show.
    EXPECT_EQ(s.stats[1], (std::array<std::string, 3>{"12", "Střely", "0"}));
    EXPECT_EQ(s.stats[7], (std::array<std::string, 3>{"0", "Fauly", "15"}));
    EXPECT_EQ(s.stats[10], (std::array<std::string, 3>{"55%", "Držení míče", "45%"}));
    // The sign stays in front and commas part the thousands; zero gets neither.
    EXPECT_EQ(MoneyText(-1500000), "Máte na kontě -1,500,000€");
    EXPECT_EQ(MoneyText(0), "Máte na kontě 0€");
}
