// The season calendar's opponent column: one entry a programme day, each
// looked up in its own competition.
#include <gtest/gtest.h>

#include "competitions/calendar.h"
#include "dayengine/league_fixture.h"
#include "shell/crash.h"
#include "competitions/programme.h"
#include "world/names.h"

using namespace tlv;
using tlv::testing::MakeLeague;
using tlv::testing::SetTemplate;

namespace {

// The programme's own rows for the cached template, as the main menu lays them out.
SeasonProgramme Programme(const std::vector<std::string>& lines) {
    const auto& l = Game().CurrentLeague;
    return BuildSeasonProgramme(lines, {l.Name.str(), l.CupName.str(), int(l.TeamCount), int(l.Meetings)},
                                Game().NationalCupTeams[0] != 0, 0);
}

// The club slot 1 meets in league round r, read straight from the schedule.
std::string LeagueOpponentOfSlot1(int r) {
    const auto& g = Game();
    for (int i = 1; i <= g.CurrentLeague.TeamCount / 2; ++i) {
        const TFixture& f = g.LeagueSchedule[r][i];
        if (f.Home == 1) return g.LeagueTeams[f.Away].Name.str();
        if (f.Away == 1) return g.LeagueTeams[f.Home].Name.str();
    }
    return "?";
}

void Pair(TMatchRecord& m, const std::string& home, const std::string& away) {
    m.Teams[1].TeamName = home;
    m.Teams[2].TeamName = away;
}

}  // namespace

TEST(SeasonCalendar, NationalCupStagesWithAndWithoutAPreliminaryStage) {
    MakeLeague(16, 2);
    auto& g = Game();
    Pair(g.NationalCupMatches[0][3], "Klub 1", "Klub 4");
    Pair(g.NationalCupMatches[1][7], "Klub 6", "Klub 1");
    Pair(g.NationalCupMatches[2][2], "Klub 1 (P)", "Klub 11");
    const std::vector<std::string> lines = {"n", "l", "n", "n"};
    SetTemplate(lines);
    struct Case {
        int preliminaryTeams;
        std::vector<std::string> names;
    };
    const Case cases[] = {
        // Without a preliminary stage the first "n" line is no day and the
        // next one is already stage 1.
        {0, {"", LeagueOpponentOfSlot1(1), "Klub 6", "Klub 11"}},
        {8, {"", "Klub 4", LeagueOpponentOfSlot1(1), "Klub 6", "Klub 11"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.preliminaryTeams);
        g.NationalCupTeams[0] = c.preliminaryTeams;
        const CalendarOpponents o = BuildCalendarOpponents();
        EXPECT_EQ(o.Names, c.names);
        EXPECT_EQ(o.Names.size(), Programme(lines).Rows.size());
        EXPECT_TRUE(o.Error.empty());
    }
}

TEST(SeasonCalendar, OptionalLeagueDaysOfSixteenClubsMeetingTwice) {
    MakeLeague(16, 2);  // 30 rounds
    // Five friendlies, 14 league days: the first "*" is round 15, the
    // second (15 rounds counted) is no day. After the tenth friendly and
    // round 16 the next "*" is round 17; with 17 counted the last is none.
    std::vector<std::string> lines(5, "p");
    lines.insert(lines.end(), 14, "l");
    lines.insert(lines.end(), {"*", "*", "p", "p", "p", "p", "p", "l", "*", "*", "l"});
    SetTemplate(lines);
    const CalendarOpponents o = BuildCalendarOpponents();
    const SeasonProgramme p = Programme(lines);
    ASSERT_EQ(o.Names.size(), p.Rows.size());
    ASSERT_EQ(o.Names.size(), 1u + 5 + 14 + 1 + 5 + 1 + 1 + 1);
    EXPECT_EQ(p.Rows[20].Round, "15. kolo");
    EXPECT_EQ(o.Names[20], LeagueOpponentOfSlot1(15));
    EXPECT_EQ(p.Rows[21].Round, "6. zápas");  // the second "*" gave no row
    EXPECT_EQ(o.Names[26], LeagueOpponentOfSlot1(16));
    EXPECT_EQ(p.Rows[27].Round, "17. kolo");
    EXPECT_EQ(o.Names[27], LeagueOpponentOfSlot1(17));
    EXPECT_EQ(o.Names[28], LeagueOpponentOfSlot1(18));
    for (int r = 1; r <= 14; ++r) EXPECT_EQ(o.Names[std::size_t(5 + r)], LeagueOpponentOfSlot1(r)) << r;
    // The crash location names the last template line walked.
    EXPECT_EQ(CrashLocation(), std::to_string(lines.size()) + "l");
}

TEST(SeasonCalendar, FriendliesSuperCupOwnCupAndLeague) {
    MakeLeague(16, 2);
    auto& g = Game();
    Ttym& me = g.LeagueTeams[1];
    me.Friendlies[1].OpponentKey = "fremd";
    me.Friendlies[1].OpponentName = "Cizí Klub";
    me.Friendlies[2].OpponentName = "Zrušený";  // no key: no arrangement
    me.Friendlies[3].OpponentKey = "jiny";
    me.Friendlies[3].OpponentName = "Jiný Klub";
    Pair(g.SuperCupMatch, "Sieger FC", "Klub 1");
    Pair(g.OwnCupMatch, "Klub 1", "Pohárový Klub");
    SetTemplate({"p", "p", "x", "s", "l", "o", "p", "", "l"});
    const CalendarOpponents o = BuildCalendarOpponents();
    const std::vector<std::string> want = {"", "Cizí Klub", "", "Sieger FC", LeagueOpponentOfSlot1(1),
                                           "Pohárový Klub", "Jiný Klub", LeagueOpponentOfSlot1(2)};
    EXPECT_EQ(o.Names, want);

    // Neither final of the user's club: no opponent.
    Pair(g.SuperCupMatch, "Klub 2", "Klub 3");
    Pair(g.OwnCupMatch, "Klub 10", "Klub 1 (P)");
    EXPECT_EQ(BuildCalendarOpponents().Names[3], "");
    EXPECT_EQ(BuildCalendarOpponents().Names[5], "");
}

TEST(SeasonCalendar, EuropeanOpponentsLoseTheMarkOfTheTieWinner) {
    MakeLeague(16, 2);
    auto& g = Game();
    struct Case {
        const char* home;
        const char* away;
        const char* shown;
    };
    const Case cases[] = {{"Klub 1 (P)", "Real Ostrov", "Real Ostrov"},
                          {"Dynamo Les (P)", "Klub 1", "Dynamo Les"},
                          {"Klub 1", "Sporting Mys (P)", "Sporting Mys"},
                          {"Klub 2 (P)", "Klub 3", ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.home);
        g.EuropaLeagueMatches[1] = {};
        g.ChampionsLeagueMatches[1] = {};
        Pair(g.EuropaLeagueMatches[1][40], c.home, c.away);
        Pair(g.ChampionsLeagueMatches[1][64], c.home, c.away);
        EXPECT_EQ(CupStageOpponentName(g.EuropaLeagueMatches[1]), c.shown);
        SetTemplate({"u", "c"});
        EXPECT_EQ(BuildCalendarOpponents().Names, (std::vector<std::string>{"", c.shown, c.shown}));
    }
    // A later match of the stage overrides an earlier one.
    Pair(g.EuropaLeagueMatches[2][1], "Klub 1", "První");
    Pair(g.EuropaLeagueMatches[2][9], "Druhý", "Klub 1");
    EXPECT_EQ(CupStageOpponentName(g.EuropaLeagueMatches[2]), "Druhý");
}

TEST(SeasonCalendar, TheNationalCoachSeesOnlyQualifierOpponents) {
    MakeLeague(16, 2);
    auto& g = Game();
    Nationalities()["ABC"] = "Abcánie";
    Nationalities()["DEF"] = "Defsko";
    g.LeagueTeams[1].Friendlies[1].OpponentKey = "fremd";
    g.LeagueTeams[1].Friendlies[1].OpponentName = "Cizí Klub";
    g.LeagueTeams[25] = g.LeagueTeams[1];  // the national team holds the club's arrangements
    Pair(g.SuperCupMatch, "Klub 1", "Sieger FC");
    Pair(g.NationalCupMatches[0][1], "Klub 1", "Klub 2");
    g.QualifierGroups[1].Teams[1].CountryCode = "TST";
    g.QualifierGroups[1].Teams[2].CountryCode = "ABC";
    g.QualifierGroups[2].Teams[1].CountryCode = "DEF";
    g.QualifierGroups[2].Teams[2].CountryCode = "TST";
    SetTemplate({"p", "l", "r", "n", "s", "r"});

    g.UserTeamSlot = 25;
    EXPECT_EQ(BuildCalendarOpponents().Names,
              (std::vector<std::string>{"", "", "", "Abcánie", "", "", "Defsko"}));
    // The club's manager sees the club's days and no qualifier opponents.
    g.UserTeamSlot = 1;
    EXPECT_EQ(BuildCalendarOpponents().Names,
              (std::vector<std::string>{"", "Cizí Klub", LeagueOpponentOfSlot1(1), "", "Klub 2", "Sieger FC", ""}));
    Nationalities().erase("ABC");
    Nationalities().erase("DEF");
}

TEST(SeasonCalendar, AnUnknownQualifierNationIsReportedAndTheRestIsKept) {
    MakeLeague(16, 2);
    auto& g = Game();
    Nationalities()["DEF"] = "Defsko";
    g.UserTeamSlot = 25;
    g.QualifierGroups[1].Teams[1].CountryCode = "TST";
    g.QualifierGroups[1].Teams[2].CountryCode = "XYZ";
    g.QualifierGroups[2].Teams[1].CountryCode = "DEF";
    g.QualifierGroups[2].Teams[2].CountryCode = "TST";
    SetTemplate({"r", "l", "r"});
    EXPECT_THROW(QualifierOpponentName(1), GameError);
    const CalendarOpponents o = BuildCalendarOpponents();
    EXPECT_EQ(o.Error, "Zeme XYZ neni v narodnich tymech");
    EXPECT_EQ(o.Names, (std::vector<std::string>{"", "", "", "Defsko"}));
    Nationalities().erase("DEF");
}

TEST(SeasonCalendar, NoTemplateNoRows) {
    MakeLeague(16, 2);
    FileCache::Instance().Store("rozpis", {});
    EXPECT_EQ(BuildCalendarOpponents().Names.size(), 1u);
}
