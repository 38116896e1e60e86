#include <gtest/gtest.h>

#include "engine/league_fixture.h"
#include "squad/teamscreen.h"

using namespace tlv;
using tlv::testing::MakeLeague;

TEST(TeamScreenLayout, ModesAndVisibility) {
    MakeLeague(16, 2);
    const Ttym& team = Game().LeagueTeams[1];
    struct Case {
        const char* mode;
        bool strvymb, prokoub, hostb, dorostb, propb, hist, kont, finp, taktp;
        int columns;
    } cases[] = {
        {"vastym", true, true, true, true, true, true, true, true, false, 14},
        {"jinytym", true, true, true, true, false, true, false, true, false, 14},
        {"jinytymd", true, true, true, true, false, true, false, true, false, 14},
        {"jinytymv", true, true, true, false, false, false, false, false, false, 7},
        {"ukaz", false, false, false, false, false, false, false, false, false, 7},
        {"zapas", true, false, false, false, false, false, false, true, true, 14},
        {"zapasjiny", false, false, false, false, false, false, false, false, true, 14},
    };
    for (const auto& c : cases) {
        TeamScreenContext ctx;
        ctx.mode = c.mode;
        ctx.league = "tst1";
        const TeamScreenLayout l = MakeTeamScreenLayout(ctx, team);
        EXPECT_EQ(l.strvymb, c.strvymb) << c.mode;
        EXPECT_EQ(l.prokoub, c.prokoub) << c.mode;
        EXPECT_EQ(l.hostb, c.hostb) << c.mode;
        EXPECT_EQ(l.dorostb, c.dorostb) << c.mode;
        EXPECT_EQ(l.propb, c.propb) << c.mode;
        EXPECT_EQ(l.hist, c.hist) << c.mode;
        EXPECT_EQ(l.kont, c.kont) << c.mode;
        EXPECT_EQ(l.finp, c.finp) << c.mode;
        EXPECT_EQ(l.taktp, c.taktp) << c.mode;
        EXPECT_EQ(l.columns, c.columns) << c.mode;
        EXPECT_TRUE(l.pen) << c.mode;
    }
    // Late season: no loans in the last ten rounds, no sales after the last.
    Game().LeagueRound = 25;
    TeamScreenContext ctx;
    ctx.mode = "vastym";
    ctx.league = "tst1";
    EXPECT_FALSE(MakeTeamScreenLayout(ctx, team).hostb);
    EXPECT_TRUE(MakeTeamScreenLayout(ctx, team).prokoub);
    Game().LeagueRound = 31;
    EXPECT_FALSE(MakeTeamScreenLayout(ctx, team).prokoub);
    ctx.mode = "jinytymd";
    EXPECT_FALSE(MakeTeamScreenLayout(ctx, team).strvymb);
}

TEST(SquadGrid, RowsForThePlayerStates) {
    MakeLeague(4, 2);
    auto& g = Game();
    g.LeagueRound = 4;
    Ttym& t = g.LeagueTeams[1];
    t.Captain = t.Players[1].Name;
    t.Players[2].Value = 12;  // youth on trial
    t.Players[3].Value = 49;  // trial over
    t.Players[4].Injury = 2;
    t.Players[4].MatchesUnavailable = 2;
    t.Players[5].Value = -3;  // lent out to club 3
    t.Players[5].ContractYears = 2;
    t.Players[5].Injury = 4;
    g.LeagueTeams[3].Players[25] = t.Players[5];
    g.LeagueTeams[3].Players[25].Value = -1;
    g.LeagueTeams[3].Players[25].ContractYears = -4;
    g.LeagueTeams[3].Players[25].FS = 44;
    t.Players[6].Value = -2;  // borrowed from club 2
    t.Players[6].ContractYears = -5;
    t.Players[7].ContractYears = 0;
    t.Players[8].SkillGains[1].Matchday = 3;
    t.Players[8].SkillGains[1].Skill = "fs";
    t.Players[8].SkillLosses[1].Matchday = 3;
    t.Players[8].SkillLosses[1].Skill = "ts";
    t.Players[9].MarkSum = 19;
    t.Players[9].SeasonMatches = 3;
    t.Players[10].ContractYears = 4;
    t.Players[10].Wage = 128455;
    auto rows = FillSquadGrid(t, "vastym");
    EXPECT_EQ(rows[0].cells[9], "Distanc");
    EXPECT_NE(rows[1].cells[0].find(" (c)"), std::string::npos);
    EXPECT_EQ(rows[2].cells[4], "Dorostenec");
    EXPECT_EQ(rows[2].cells[13], "12 záp.");
    EXPECT_EQ(rows[3].cells[13], "0 záp.");
    EXPECT_EQ(rows[4].font, 0x0000CCu);  // red: unavailable
    EXPECT_EQ(rows[4].cellColour[9], 0x0000FF);
    EXPECT_EQ(rows[5].font, 0x00FFFFu);  // yellow: lent out
    EXPECT_EQ(rows[5].cells[4], "K3");
    EXPECT_EQ(rows[5].cells[5], "44");  // the borrowing club's copy
    EXPECT_EQ(rows[5].cells[13], "4 záp.");
    EXPECT_EQ(rows[6].font, 0xFF0000u);  // blue: borrowed
    EXPECT_EQ(rows[6].cells[13], "5 záp.");
    EXPECT_EQ(rows[7].cells[13], "Neznámý");
    EXPECT_EQ(rows[8].cellColour[5], int64_t(0x32CD9A));  // gain
    EXPECT_EQ(rows[8].cellColour[6], int64_t(0x8080F0));  // loss
    EXPECT_EQ(rows[9].cells[12], "6,3");
    EXPECT_EQ(rows[10].cells[13], "4r 128,455€/m");
    EXPECT_EQ(rows[11].cells[12], "-");
    EXPECT_EQ(ShownSquadRows(rows), 23);
    auto match = FillSquadGrid(t, "zapas");
    EXPECT_EQ(match[0].cells[12], "H");
    EXPECT_FALSE(match[17].filled);
    EXPECT_EQ(match[4].cells[9], "A");
}

TEST(Swaps, RulesAndSubstitutions) {
    MakeLeague(4, 2);
    ScriptedAnswerer answers;
    Ttym t = Game().LeagueTeams[1];  // 1 B, 2-5 O, 6-9 Z, 10-11 U, 12 B, 13 O, 14-15 Z, 16 U, 17 B, 18-19 O ...
    SubstitutionState s;
    // Same position: always allowed.
    const std::string a = t.Players[2].Name, b = t.Players[13].Name;
    EXPECT_TRUE(TrySwap(t, 13, 2, "vastym", s));
    EXPECT_EQ(t.Players[2].Name.str(), b);
    EXPECT_EQ(t.Players[13].Name.str(), a);
    // A defender out for a midfielder: four defenders stay three, five midfielders: allowed.
    EXPECT_TRUE(TrySwap(t, 14, 2, "vastym", s));
    // Now 3 defenders: another defender out is refused.
    EXPECT_FALSE(TrySwap(t, 15, 3, "vastym", s));
    EXPECT_EQ(answers.messages().back().text, "Nepovolené střídání");
    // A goalkeeper on the bench cannot swap with an outfield player.
    EXPECT_FALSE(TrySwap(t, 12, 7, "vastym", s));
    // A sixth midfielder is refused: make 5 midfielders, then try one more for a forward.
    EXPECT_FALSE(TrySwap(t, 15, 10, "vastym", s));
    // In the match: a substitution counts; the limit stops further ones.
    Ttym m = Game().LeagueTeams[2];
    SubstitutionState match;
    match.limit = 1;
    match.minute = 30;
    EXPECT_TRUE(TrySwap(m, 13, 2, "zapas", match));
    EXPECT_EQ(match.made, 1);
    ASSERT_EQ(match.records.size(), 1u);
    EXPECT_EQ(m.Players[13].PlayedInMatch, 1);
    EXPECT_FALSE(TrySwap(m, 16, 10, "zapas", match));
    EXPECT_EQ(answers.messages().back().text, "Už byly využity všechny možnosti ke střídání.");
    // Within the eleven reordering stays free.
    EXPECT_TRUE(TrySwap(m, 3, 4, "zapas", match));
    // A substituted player cannot come back.
    match.limit = 3;
    EXPECT_FALSE(TrySwap(m, 13, 3, "zapas", match));
    EXPECT_EQ(answers.messages().back().text, "Tento hráč už byl jednou vystřídán.");
}

TEST(Leave, CaptainAndTakersWithScriptedAnswers) {
    MakeLeague(4, 2);
    ScriptedAnswerer answers;
    Ttym t = Game().LeagueTeams[1];
    Tactics tac;
    tac.takers = {3, 1, 12};  // free kick and penalty takers outside 2..11
    tac.styleIndex = 2;
    tac.attacking = 70;
    t.Captain = t.Players[4].Name;
    t.Players[4].SentOffInMatch = 1;
    answers.answer("OK");
    answers.answer("OK");
    answers.answer("Ano");
    EXPECT_FALSE(LeaveTeamScreen(t, "zapas", tac));
    ASSERT_EQ(answers.messages().size(), 3u);
    EXPECT_EQ(answers.messages()[0].title, "Zahrávání přímých kopů");
    EXPECT_EQ(answers.messages()[1].title, "Zahrávání penalt");
    EXPECT_EQ(answers.messages()[2].title, "Kapitán týmu");
    EXPECT_NE(t.Captain.str(), t.Players[4].Name.str());
    EXPECT_EQ(t.Captain.str(), PickCaptainAuto(t));
    tac.takers = {3, 5, 10};
    EXPECT_TRUE(LeaveTeamScreen(t, "zapas", tac));
    EXPECT_EQ(t.PlayStyle, "l");
    EXPECT_EQ(int(t.Attacking), 70);
    EXPECT_EQ(int(t.SetPieceTakers[3]), 10);
    // Outside the match the button always closes.
    t.Captain = "";
    EXPECT_TRUE(LeaveTeamScreen(t, "vastym", tac));
}

TEST(Formation, MarkersFor442And352) {
    MakeLeague(4, 2);
    Ttym t = Game().LeagueTeams[1];  // 4-4-2
    auto mk = PlaceFormationMarkers(t);
    EXPECT_EQ(mk[0].x, 250);
    EXPECT_EQ(mk[0].y, 426);
    EXPECT_EQ(mk[3].x, 400);
    EXPECT_EQ(mk[4].y, 375);
    EXPECT_EQ(mk[8].x, 300);
    EXPECT_EQ(mk[9].x, 350);
    EXPECT_EQ(mk[9].y, 323);
    // 3-5-2: slot 5 a midfielder.
    t.Players[5].Position = "Z";
    mk = PlaceFormationMarkers(t);
    EXPECT_EQ(mk[0].x, 275);
    EXPECT_EQ(mk[2].x, 375);
    EXPECT_EQ(mk[3].y, 375);
    EXPECT_EQ(mk[3].x, 250);  // slot 5 is the first midfielder in slot order
    EXPECT_EQ(mk[4].x, 288);
    // An injured player has no marker; the line closes up.
    t.Players[10].Injury = 1;
    mk = PlaceFormationMarkers(t);
    EXPECT_FALSE(mk[8].visible);
    EXPECT_EQ(mk[9].x, 325);
}
