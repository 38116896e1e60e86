#include <gtest/gtest.h>

#include <random>

#include "dayengine/league_fixture.h"
#include "squad/teamscreen.h"

using namespace tlv;
using tlv::testing::MakeLeague;

namespace {

TeamScreenLayout Layout(const char* mode, const char* league = "tst1", bool opponent = false) {
    TeamScreenContext ctx;
    ctx.mode = mode;
    ctx.league = league;
    ctx.opponent = opponent;
    return MakeTeamScreenLayout(ctx, Game().LeagueTeams[1]);
}

}  // namespace

// The visibility of every control by mode, before the national-coach,
// late-season and day-engine rules.
TEST(TeamScreenLayout, ModesAndVisibility) {
    MakeLeague(16, 2);
    struct Case {
        const char* mode;
        const char* league;
        bool opponent;
        bool strvymb, prokoub, hostb, dorostb, zapasyObchody, propb, souperb, hist, kont, finp, infop, taktp,
            taktpEnabled, panel2, columnLines;
        int rozestLeft, rozestTop, columns;
        const char* swapPicture;
    } cases[] = {
        {"vastym", "tst1", false, 1, 1, 1, 1, 1, 1, 0, 1, 1, 1, 1, 0, 1, 1, 1, 428, 236, 14, "b_stridat.gif"},
        {"vastym", "rep", false, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 1, 1, 1, 428, 236, 14, "b_stridat.gif"},
        {"jinytym", "tst1", false, 1, 1, 1, 1, 1, 0, 0, 1, 0, 1, 1, 0, 1, 1, 1, 428, 236, 14, "b_vymenit.gif"},
        {"jinytymd", "tst1", false, 1, 1, 1, 1, 1, 0, 0, 1, 0, 1, 1, 0, 1, 1, 1, 428, 236, 14, "b_vymenit.gif"},
        {"jinytymv", "cze1", false, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 1, 0, 1, 1, 0, 428, 236, 7, "b_vymenit.gif"},
        {"ukaz", "tst1", false, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 1, 1, 0, 428, 236, 7, "b_stridat.gif"},
        {"zapas", "tst1", false, 1, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 0, 1, 320, 271, 14, "b_stridat.gif"},
        {"zapas", "tst1", true, 1, 0, 0, 0, 0, 0, 1, 0, 0, 1, 1, 1, 1, 0, 1, 243, 271, 14, "b_stridat.gif"},
        {"zapas", "rep", true, 1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 1, 0, 1, 243, 271, 14, "b_stridat.gif"},
        {"zapasjiny", "tst1", true, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 1, 1, 0, 0, 1, 243, 271, 14, "b_stridat.gif"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.mode) + " " + c.league + (c.opponent ? " with an opponent" : ""));
        const TeamScreenLayout l = Layout(c.mode, c.league, c.opponent);
        EXPECT_EQ(l.strvymb, c.strvymb);
        EXPECT_EQ(l.prokoub, c.prokoub);
        EXPECT_EQ(l.hostb, c.hostb);
        EXPECT_EQ(l.dorostb, c.dorostb);
        EXPECT_EQ(l.zapasyb, c.zapasyObchody);
        EXPECT_EQ(l.obchodyb, c.zapasyObchody);
        EXPECT_EQ(l.propb, c.propb);
        EXPECT_TRUE(l.rozestb);
        EXPECT_EQ(l.souperb, c.souperb);
        EXPECT_EQ(l.hist, c.hist);
        EXPECT_EQ(l.kont, c.kont);
        EXPECT_EQ(l.finp, c.finp);
        EXPECT_EQ(l.infop, c.infop);
        EXPECT_EQ(l.taktp, c.taktp);
        if (l.taktp) EXPECT_EQ(l.taktpEnabled, c.taktpEnabled);
        EXPECT_EQ(l.panel2, c.panel2);
        EXPECT_EQ(l.columnLines, c.columnLines);
        EXPECT_EQ(l.rozestLeft, c.rozestLeft);
        EXPECT_EQ(l.rozestTop, c.rozestTop);
        EXPECT_EQ(l.columns, c.columns);
        EXPECT_EQ(l.strvymbPicture, c.swapPicture);
        EXPECT_TRUE(l.pen);  // a club coach sees his money in every mode
        const bool match = std::string(c.mode).find("zapas") != std::string::npos;
        EXPECT_EQ(l.background, match ? "taktika.jpg" : "sestava.jpg");
    }
    const TeamScreenLayout other = Layout("jinytym");
    EXPECT_EQ(other.prokoubPicture, "b_koupit.gif");
    EXPECT_EQ(other.dorostbPicture, "b_pratelaky.gif");
    const TeamScreenLayout own = Layout("vastym");
    EXPECT_EQ(own.prokoubPicture, "b_prodat.gif");
    EXPECT_EQ(own.dorostbPicture, "b_dorost.gif");
}

TEST(TeamScreenLayout, LateSeasonMatchOverDayEngineAndNationalCoach) {
    MakeLeague(16, 2);  // 30 rounds
    auto& g = Game();
    g.LeagueRound = 20;
    EXPECT_TRUE(Layout("vastym").hostb);
    g.LeagueRound = 21;  // the last ten rounds: no loans
    EXPECT_FALSE(Layout("vastym").hostb);
    EXPECT_FALSE(Layout("jinytymd").hostb);
    EXPECT_TRUE(Layout("vastym").prokoub);
    EXPECT_TRUE(Layout("jinytym").prokoub);
    g.LeagueRound = 31;  // after the last round: no sales, purchases or exchanges
    EXPECT_FALSE(Layout("vastym").prokoub);
    EXPECT_TRUE(Layout("vastym").strvymb);
    for (const char* mode : {"jinytym", "jinytymd"}) {
        const TeamScreenLayout l = Layout(mode);
        EXPECT_FALSE(l.prokoub) << mode;
        EXPECT_FALSE(l.strvymb) << mode;
        EXPECT_FALSE(l.propb) << mode;
        EXPECT_EQ(l.rozestLeft, 428) << mode;
    }
    g.LeagueRound = 1;

    TeamScreenContext ctx;
    ctx.league = "tst1";
    ctx.mode = "zapas";
    ctx.matchOver = true;
    EXPECT_FALSE(MakeTeamScreenLayout(ctx, g.LeagueTeams[1]).strvymb);
    ctx.mode = "vastym";
    ctx.matchOver = false;
    ctx.dayIdle = false;  // opened from inside the day's processing
    EXPECT_FALSE(MakeTeamScreenLayout(ctx, g.LeagueTeams[1]).hostb);
    ctx.dayIdle = true;

    // A national coach: no club business, no money; he swaps only in his own
    // national team and not when he merely looks at it from the main menu.
    g.UserTeamSlot = 25;
    Ttym national = g.LeagueTeams[1];
    national.Key = g.CurrentLeague.CountryCode.str();
    ctx.league = "rep";
    for (const char* mode : {"vastym", "zapas"}) {
        ctx.mode = mode;
        ctx.formationMode = "";
        TeamScreenLayout l = MakeTeamScreenLayout(ctx, national);
        EXPECT_TRUE(l.strvymb) << mode;
        for (bool shown : {l.hostb, l.prokoub, l.dorostb, l.propb, l.zapasyb, l.obchodyb, l.pen}) EXPECT_FALSE(shown) << mode;
        ctx.formationMode = "show";
        EXPECT_FALSE(MakeTeamScreenLayout(ctx, national).strvymb) << mode;
        ctx.formationMode = "";
        EXPECT_FALSE(MakeTeamScreenLayout(ctx, g.LeagueTeams[2]).strvymb) << mode;  // another nation
    }
}

TEST(TeamScreenLayout, ShownTeamValuesRecentNamesAndCaptain) {
    MakeLeague(4, 2);
    auto& g = Game();
    g.Leagues[1].EconomyLevel = 3;
    TeamScreenContext ctx;
    ctx.league = "tst1";
    ctx.mode = "ukaz";
    Ttym shown = g.LeagueTeams[2];
    shown.Players[3].Value = 7;
    PrepareShownTeam(ctx, shown);
    for (int s : {1, 3, 22})
        EXPECT_EQ(shown.Players[s].Value, PlayerPrice(shown.Players[s].FS, shown.Players[s].TS, 3, 1)) << s;
    EXPECT_TRUE(shown.Players[23].Name.empty());
    EXPECT_EQ(shown.Players[23].Value, 0);

    // Another club: its captain is the best FS + TS + age div 2 of the eleven,
    // injured or not; the first of equals wins; it joins the recent names.
    ctx.mode = "jinytymd";
    shown = g.LeagueTeams[2];
    for (int s = 1; s <= 11; ++s) shown.Players[s].FS = shown.Players[s].TS = 30;
    shown.Players[4].FS = 40;
    shown.Players[4].Injury = 3;
    shown.Players[7].FS = 40;
    shown.Players[15].FS = 90;  // the bench does not count
    shown.Captain = shown.Players[1].Name;
    PrepareShownTeam(ctx, shown);
    EXPECT_EQ(shown.Captain.str(), shown.Players[4].Name.str());
    ASSERT_GE(g.RecentTeams.length(), 1);
    EXPECT_EQ(g.RecentTeams[0].str(), shown.Key.str());
    // The user's own club keeps the captain he chose.
    Ttym own = g.LeagueTeams[1];
    own.Captain = own.Players[20].Name;
    ctx.mode = "vastym";
    PrepareShownTeam(ctx, own);
    EXPECT_EQ(own.Captain.str(), own.Players[20].Name.str());

    // A national coach keeps the captain of the national team he coaches; any
    // other national team (the other side of a tournament match) gets the best.
    g.UserTeamSlot = 25;
    g.LeagueTeams[25] = g.LeagueTeams[3];
    g.LeagueTeams[25].Key = g.CurrentLeague.CountryCode;
    ctx.league = "rep";
    for (const char* mode : {"zapas", "zapasjiny", "vastym"}) {
        ctx.mode = mode;
        Ttym coached = g.LeagueTeams[25];
        coached.Captain = coached.Players[20].Name;
        PrepareShownTeam(ctx, coached);
        EXPECT_EQ(coached.Captain.str(), coached.Players[20].Name.str()) << mode;
    }
    Ttym nation = g.LeagueTeams[2];
    nation.Key = "XYZ";
    for (int s = 1; s <= 11; ++s) nation.Players[s].FS = nation.Players[s].TS = 30;
    nation.Players[6].FS = 45;
    nation.Captain = nation.Players[20].Name;
    ctx.mode = "zapasjiny";
    PrepareShownTeam(ctx, nation);
    EXPECT_EQ(nation.Captain.str(), nation.Players[6].Name.str());
    g.UserTeamSlot = 1;
}

TEST(SquadGrid, RowsForThePlayerStates) {
    MakeLeague(4, 2);
    auto& g = Game();
    g.LeagueRound = 4;
    g.LeagueTeams[3].ShortName = "Dlouhejmenoklub";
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
    g.LeagueTeams[3].Players[25].MatchesUnavailable = 1;
    t.Players[6].Value = -2;  // borrowed from club 2
    t.Players[6].ContractYears = -5;
    t.Players[7].ContractYears = 0;
    t.Players[8].SkillGains[1].Matchday = 3;
    t.Players[8].SkillGains[1].Skill = "fs";
    t.Players[8].SkillLosses[1].Matchday = 3;
    t.Players[8].SkillLosses[1].Skill = "ts";
    t.Players[8].SkillLosses[2].Matchday = 3;  // a gain wins over a loss in the same cell
    t.Players[8].SkillLosses[2].Skill = "fs";
    t.Players[9].MarkSum = 19;
    t.Players[9].SeasonMatches = 3;
    t.Players[10].ContractYears = 4;
    t.Players[10].Wage = 128455;
    t.Players[12].LoanMatchesLeft = 6;  // borrowed from a club of another league
    t.Players[12].LoanFromClubName = "Cizí klub";
    t.Players[13].LoanedToClub = "Půjčeno";  // a lending club's copy of a player it lent the user
    t.Players[14].Value = 0;
    t.Players[15].SkillGains[1].Matchday = 2;  // an older round is not highlighted
    t.Players[15].SkillGains[1].Skill = "ts";
    auto rows = FillSquadGrid(t, "vastym");
    EXPECT_EQ(rows[0].cells[9], "Distanc");
    EXPECT_EQ(rows[0].cells[12], "Zn");
    for (std::size_t c = 0; c < 14; ++c) EXPECT_EQ(rows[0].cells[c], kSquadHeader[c]);
    EXPECT_EQ(rows[1].cells[0], "1. " + PlayerFullName(t.Players[1].Name.str()) + " (c)");
    EXPECT_EQ(rows[2].cells[0].find(" (c)"), std::string::npos);
    EXPECT_EQ(rows[1].font, 0x000000u);
    EXPECT_EQ(rows[1].cells[4], FormatThousands(std::to_string(t.Players[1].Value)) + "€");
    EXPECT_EQ(rows[2].cells[4], "Dorostenec");
    EXPECT_EQ(rows[2].cells[13], "12 záp.");
    EXPECT_EQ(rows[3].cells[13], "0 záp.");
    EXPECT_EQ(rows[14].cells[13], "0 záp.");
    EXPECT_EQ(rows[14].cells[4], "Dorostenec");
    // Banned or injured: red font, the "Distanc" cell black on red.
    EXPECT_EQ(rows[4].font, 0x0000CCu);
    EXPECT_EQ(rows[4].cells[9], "2");
    EXPECT_EQ(rows[4].cellColour[9], 0x0000FF);
    EXPECT_EQ(rows[4].cellFont[9], 0);
    // Lent out: yellow, the borrowing club cut to nine letters, its copy of the data.
    EXPECT_EQ(rows[5].font, 0x00FFFFu);
    EXPECT_EQ(rows[5].cells[4], "Dlouhejme.");
    EXPECT_EQ(rows[5].cells[5], "44");
    EXPECT_EQ(rows[5].cells[9], "1");
    EXPECT_EQ(rows[5].cellColour[9], -1);  // no red cell for a player lent out
    EXPECT_EQ(rows[5].cells[13], "4 záp.");
    // Borrowed inside the league: blue.
    EXPECT_EQ(rows[6].font, 0xFF0000u);
    EXPECT_EQ(rows[6].cells[13], "5 záp.");
    EXPECT_EQ(rows[7].cells[13], "Neznámý");
    EXPECT_EQ(rows[8].cellColour[5], int64_t(0x32CD9A));  // gain
    EXPECT_EQ(rows[8].cellColour[6], int64_t(0x8080F0));  // loss
    EXPECT_EQ(rows[15].cellColour[6], -1);
    EXPECT_EQ(rows[9].cells[12], "6,3");
    EXPECT_EQ(rows[10].cells[13], "4r 128,455€/m");
    EXPECT_EQ(rows[11].cells[12], "-");
    // Borrowed from another league: blue, the lending club, the loan matches left.
    EXPECT_EQ(rows[12].font, 0xFF0000u);
    EXPECT_EQ(rows[12].cells[4], "Cizí klub");
    EXPECT_EQ(rows[12].cells[13], "6 záp.");
    EXPECT_EQ(rows[13].font, 0x00FFFFu);
    EXPECT_EQ(rows[13].cells[4], "Půjčeno");
    EXPECT_EQ(ShownSquadRows(rows), 23);

    // A gap in the squad hides every row after it.
    Ttym gap = t;
    gap.Players[18].Name = "";
    EXPECT_EQ(ShownSquadRows(FillSquadGrid(gap, "vastym")), 18);

    // In the match: sixteen rows, the match columns.
    t.Players[2].BookedInMatch = 1;
    t.Players[3].SentOffInMatch = 1;
    t.Players[6].PlayedInMatch = 1;
    auto match = FillSquadGrid(t, "zapas");
    EXPECT_EQ(match[0].cells[9], "Z");
    EXPECT_EQ(match[0].cells[12], "H");
    EXPECT_TRUE(match[16].filled);
    EXPECT_FALSE(match[17].filled);
    EXPECT_EQ(ShownSquadRows(match), 17);
    EXPECT_EQ(match[4].cells[9], "A");  // injured
    EXPECT_EQ(match[4].cellColour[9], int64_t(0x0456FF));
    EXPECT_EQ(match[4].cellFont[9], 0);
    EXPECT_EQ(match[4].font, 0x0000CCu);
    EXPECT_EQ(match[1].cells[9], "N");
    EXPECT_EQ(match[1].cellColour[9], -1);
    EXPECT_EQ(match[2].cells[10], "A");  // booked
    EXPECT_EQ(match[2].cellColour[10], int64_t(0x18D8F3));
    EXPECT_EQ(match[3].cells[11], "A");  // sent off: red row
    EXPECT_EQ(match[3].cellColour[11], int64_t(0x0500DD));
    EXPECT_EQ(match[3].font, 0x0000CCu);
    EXPECT_EQ(match[6].cells[12], "A");
    EXPECT_EQ(match[7].cells[12], "N");
    EXPECT_EQ(match[5].cells[9], "1");  // lent out: the borrower's data in the season form
}

TEST(Swaps, RulesAndSubstitutions) {
    MakeLeague(4, 2);
    ScriptedAnswerer answers;
    Ttym t = Game().LeagueTeams[1];  // 1 B, 2-5 O, 6-9 Z, 10-11 U, 12 B, 13 O, 14-15 Z, 16 U, 17 B, 18-19 O ...
    SubstitutionState s;
    // Same position: always allowed, also across the line-up boundary.
    const std::string a = t.Players[2].Name, b = t.Players[13].Name;
    EXPECT_TRUE(TrySwap(t, 13, 2, "vastym", s));
    EXPECT_EQ(t.Players[2].Name.str(), b);
    EXPECT_EQ(t.Players[13].Name.str(), a);
    EXPECT_TRUE(t.Players[0].Name.empty());  // the scratch slot is blank again
    // A defender out for a midfielder: four defenders stay three, five midfielders: allowed.
    EXPECT_TRUE(TrySwap(t, 14, 2, "vastym", s));
    // Now 3 defenders: another defender out is refused.
    EXPECT_FALSE(TrySwap(t, 15, 3, "vastym", s));
    EXPECT_EQ(answers.messages().back().title, "Střídání");
    EXPECT_EQ(answers.messages().back().text, "Nepovolené střídání");
    // A goalkeeper on the bench cannot swap with an outfield player, in the reserves he can.
    EXPECT_FALSE(TrySwap(t, 12, 7, "vastym", s));
    EXPECT_TRUE(TrySwap(t, 17, 18, "vastym", s));
    // Two goalkeepers always can.
    EXPECT_TRUE(TrySwap(t, 12, 1, "vastym", s));
    // A sixth midfielder is refused.
    EXPECT_FALSE(TrySwap(t, 15, 10, "vastym", s));
    // Bench and reserves: only the goalkeeper rule.
    EXPECT_TRUE(TrySwap(t, 16, 20, "vastym", s));
    // An empty slot.
    EXPECT_FALSE(TrySwap(t, 25, 3, "vastym", s));
    EXPECT_EQ(answers.messages().back().text, "Nepovolené střídání");
    EXPECT_EQ(s.made, 0);
}

TEST(Swaps, FormationRulesCountOnlyFitPlayers) {
    MakeLeague(4, 2);
    ScriptedAnswerer answers;
    SubstitutionState s;
    struct Case {
        const char* what;
        int injured;  // a line-up slot made injured first (0 = none)
        int c, m;
        bool allowed;
    } cases[] = {
        {"the last fit forward out", 11, 10, 14, false},
        {"a forward out while another is fit", 0, 10, 14, true},
        {"an injured line-up player does not count towards the three defenders", 2, 3, 14, false},
        {"a fifth defender comes in for a midfielder", 0, 6, 13, true},
        {"the line closes: the last fit midfielder of three", 6, 7, 13, false},
    };
    for (const auto& c : cases) {
        Ttym t = Game().LeagueTeams[1];
        if (c.injured) t.Players[c.injured].Injury = 2;
        EXPECT_EQ(TrySwap(t, c.c, c.m, "vastym", s), c.allowed) << c.what;
    }
    // A lent-out player counts though his injury field holds the loan rounds.
    Ttym t = Game().LeagueTeams[1];
    t.Players[2].Value = -2;
    t.Players[2].ContractYears = 1;
    t.Players[2].Injury = 5;
    EXPECT_TRUE(TrySwap(t, 14, 4, "vastym", s)) << "defenders 2 (lent out), 3 and 5 stay";
    // Six fit defenders are refused.
    t = Game().LeagueTeams[1];
    EXPECT_TRUE(TrySwap(t, 6, 13, "vastym", s));   // 5 defenders, 3 midfielders
    EXPECT_FALSE(TrySwap(t, 10, 18, "vastym", s));  // a sixth defender for a forward
}

// A goalkeeper left in the field (or an outfield player in goal) can always
// be swapped back, also where the goalkeeper rule refuses other swaps.
TEST(Swaps, AGoalkeeperInTheFieldCanAlwaysBeTakenOut) {
    MakeLeague(4, 2);
    ScriptedAnswerer answers;
    SubstitutionState s;
    struct Case {
        const char* what;
        int a, b;  // as the day left the squad: slots a and b swapped by hand first (0 = none)
        int c, m;
        bool allowed;
    } cases[] = {
        {"the keeper of slot 9 for a reserve forward", 12, 9, 9, 22, true},
        {"the keeper of slot 9 for a bench midfielder", 12, 9, 14, 9, true},
        {"the keeper of slot 9 to another field slot", 12, 9, 9, 3, false},
        {"an outfield player in goal for the reserve keeper", 13, 1, 17, 1, true},
        {"a keeper where he belongs still keeps the rule", 0, 0, 1, 22, false},
    };
    for (const auto& c : cases) {
        Ttym t = Game().LeagueTeams[1];
        if (c.a) std::swap(t.Players[c.a], t.Players[c.b]);
        for (auto mode : {"vastym", "zapas"}) {
            Ttym u = t;
            s = SubstitutionState{};
            EXPECT_EQ(TrySwap(u, c.c, c.m, mode, s), c.allowed) << c.what << " in " << mode;
        }
    }
}

// Whatever the user swaps, a line-up of fit players never reaches the match
// with an empty line or more than five players in one.
TEST(Swaps, NoSwapSequenceBreaksTheFormation) {
    MakeLeague(4, 2);
    ScriptedAnswerer answers;
    std::mt19937 rng(20261221);
    for (const char* mode : {"vastym", "zapas"}) {
        Ttym t = Game().LeagueTeams[1];
        SubstitutionState s;
        s.limit = 200;
        s.minute = 0;  // before kick-off nothing is counted, so every swap is tried
        for (int k = 0; k < 3000; ++k) {
            const int last = std::string(mode) == "zapas" ? 16 : 22;
            const int c = 1 + int(rng() % unsigned(last)), m = 1 + int(rng() % unsigned(last));
            TrySwap(t, c, m, mode, s);
            int lines[3] = {0, 0, 0}, keepers = 0;
            for (int j = 1; j <= 11; ++j) {
                const std::string p = t.Players[j].Position.str();
                if (p == "O") ++lines[0];
                else if (p == "Z") ++lines[1];
                else if (p == "U") ++lines[2];
                else ++keepers;
            }
            ASSERT_EQ(keepers, 1) << mode << " swap " << k;
            ASSERT_EQ(t.Players[1].Position, "B") << mode << " swap " << k;
            for (int l = 0; l < 3; ++l) {
                ASSERT_GE(lines[l], l == 2 ? 1 : 3) << mode << " swap " << k << " line " << l;
                ASSERT_LE(lines[l], 5) << mode << " swap " << k << " line " << l;
            }
        }
    }
}

TEST(Swaps, MatchSubstitutions) {
    MakeLeague(4, 2);
    ScriptedAnswerer answers;
    Ttym m = Game().LeagueTeams[2];
    SubstitutionState match;
    match.limit = 1;
    match.minute = 30;
    const std::string off = m.Players[2].Name, on = m.Players[13].Name;
    EXPECT_TRUE(TrySwap(m, 13, 2, "zapas", match));
    EXPECT_EQ(match.made, 1);
    ASSERT_EQ(match.records.size(), 1u);
    EXPECT_EQ(match.records[0].first, off);
    EXPECT_EQ(match.records[0].second, on);
    EXPECT_EQ(m.Players[13].PlayedInMatch, 1);
    EXPECT_EQ(m.Players[2].PlayedInMatch, 1);
    // The limit reached: every crossing swap is refused with its message only.
    const std::size_t before = answers.messages().size();
    EXPECT_FALSE(TrySwap(m, 16, 10, "zapas", match));
    ASSERT_EQ(answers.messages().size(), before + 1);
    EXPECT_EQ(answers.messages().back().text, "Už byly využity všechny možnosti ke střídání.");
    // Within the eleven reordering stays free.
    EXPECT_TRUE(TrySwap(m, 3, 4, "zapas", match));
    // A substituted player cannot come back, and a sent-off player cannot go off:
    // both checks are made, each with its message.
    match.limit = 3;
    m.Players[3].SentOffInMatch = 1;
    const std::size_t at = answers.messages().size();
    EXPECT_FALSE(TrySwap(m, 13, 3, "zapas", match));
    ASSERT_EQ(answers.messages().size(), at + 2);
    EXPECT_EQ(answers.messages()[at].text, "Tento hráč byl vyloučen, nemůže být vystřídán.");
    EXPECT_EQ(answers.messages()[at + 1].text, "Tento hráč už byl jednou vystřídán.");
    EXPECT_EQ(match.made, 1);
    // The bench: a player who has played cannot be moved around it; clicking his
    // own marked row says so too.
    EXPECT_FALSE(TrySwap(m, 13, 14, "zapas", match));
    EXPECT_EQ(answers.messages().back().text, "Nepovolené střídání");
    EXPECT_FALSE(TrySwap(m, 13, 13, "zapas", match));
    EXPECT_EQ(answers.messages().back().text, "Nepovolené střídání");
    // The opponent's view never records anything.
    Ttym other = Game().LeagueTeams[3];
    SubstitutionState view;
    view.minute = 30;
    EXPECT_TRUE(TrySwap(other, 13, 2, "zapasjiny", view));
    EXPECT_EQ(view.made, 0);

    // Before kick-off crossing swaps are free and reset the played flags.
    Ttym pre = Game().LeagueTeams[2];
    SubstitutionState kickoff;
    kickoff.limit = 3;
    pre.Players[2].PlayedInMatch = 1;
    EXPECT_TRUE(TrySwap(pre, 13, 2, "zapas", kickoff));
    EXPECT_EQ(kickoff.made, 0);
    EXPECT_TRUE(kickoff.records.empty());
    EXPECT_EQ(pre.Players[2].PlayedInMatch, 0);
    EXPECT_EQ(pre.Players[13].PlayedInMatch, 0);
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
    EXPECT_EQ(answers.messages()[0].text, "Hráč který byl vybrán nemůže přímé kopy zahrávat.");
    EXPECT_EQ(answers.messages()[1].title, "Zahrávání penalt");
    EXPECT_EQ(answers.messages()[2].title, "Kapitán týmu");
    EXPECT_NE(t.Captain.str(), t.Players[4].Name.str());
    EXPECT_EQ(t.Captain.str(), PickCaptainAuto(t));
    EXPECT_EQ(t.PlayStyle, "n");  // nothing stored while the leave is refused
    tac.takers = {3, 5, 10};
    EXPECT_TRUE(LeaveTeamScreen(t, "zapas", tac));
    EXPECT_EQ(t.PlayStyle, "l");
    EXPECT_EQ(int(t.Attacking), 70);
    EXPECT_EQ(int(t.SetPieceTakers[1]), 3);
    EXPECT_EQ(int(t.SetPieceTakers[3]), 10);
    // An injured corner taker.
    t.Players[3].Injury = 1;
    const std::size_t corner = answers.messages().size();
    EXPECT_FALSE(LeaveTeamScreen(t, "zapas", tac));
    ASSERT_GT(answers.messages().size(), corner);
    EXPECT_EQ(answers.messages()[corner].title, "Zahrávání rohů");
    // Outside the match, and for the opponent's side, the button always closes.
    t.Captain = "";
    const std::size_t before = answers.messages().size();
    EXPECT_TRUE(LeaveTeamScreen(t, "vastym", tac));
    Ttym other = t;
    other.PlayStyle = "b";
    EXPECT_TRUE(LeaveTeamScreen(other, "zapasjiny", tac));
    EXPECT_EQ(other.PlayStyle, "b");
    EXPECT_EQ(answers.messages().size(), before);
}

TEST(Leave, TheFourCaptainQuestions) {
    MakeLeague(4, 2);
    struct Case {
        const char* what;
        void (*setUp)(Ttym&);
        const char* text;
    } cases[] = {
        {"sent off", [](Ttym& t) { t.Captain = t.Players[6].Name; t.Players[6].SentOffInMatch = 1; },
         "Kapitánem je zvolen hráč, který byl vyloučen. Chcete vybrat nového kapitána automaticky?"},
        {"injured", [](Ttym& t) { t.Captain = t.Players[6].Name; t.Players[6].Injury = 2; },
         "Kapitánem je zvolen hráč, který je zraněn. Chcete vybrat nového kapitána automaticky?"},
        {"on the bench", [](Ttym& t) { t.Captain = t.Players[14].Name; },
         "Kapitánem je zvolen hráč, jenž není v základní sestavě. Chcete vybrat nového kapitána automaticky?"},
        {"nobody", [](Ttym& t) { t.Captain = "Nikdo ,Neznámý"; },
         "Není zvolen kapitán týmu. Můžete jej vybrat kliknutím pravého tlačítka myši na příslušného hráče. Chcete ho vybrat automaticky?"},
    };
    Tactics tac;
    tac.takers = {2, 3, 4};
    for (const auto& c : cases) {
        for (const char* answer : {"Ne", "Ano"}) {
            SCOPED_TRACE(std::string(c.what) + ", " + answer);
            ScriptedAnswerer answers;
            Ttym t = Game().LeagueTeams[1];
            c.setUp(t);
            const std::string before = t.Captain.str();
            answers.answer(answer);
            EXPECT_FALSE(LeaveTeamScreen(t, "zapas", tac));
            ASSERT_EQ(answers.messages().size(), 1u);
            EXPECT_EQ(answers.messages()[0].title, "Kapitán týmu");
            EXPECT_EQ(answers.messages()[0].text, c.text);
            if (std::string(answer) == "Ano") {
                EXPECT_EQ(t.Captain.str(), PickCaptainAuto(t));
                // The second press leaves the screen.
                EXPECT_TRUE(LeaveTeamScreen(t, "zapas", tac));
            } else {
                EXPECT_EQ(t.Captain.str(), before);
            }
        }
    }
    // Equal scores: the lower slot is the automatic captain; the injured and the
    // sent off are passed over.
    Ttym t = Game().LeagueTeams[1];
    for (int s = 1; s <= 11; ++s) t.Players[s].FS = t.Players[s].TS = 30;
    t.Players[3].FS = t.Players[8].FS = 50;
    EXPECT_EQ(PickCaptainAuto(t), t.Players[3].Name.str());
    t.Players[3].Injury = 1;
    EXPECT_EQ(PickCaptainAuto(t), t.Players[8].Name.str());
    t.Players[8].SentOffInMatch = 1;
    EXPECT_EQ(PickCaptainAuto(t), t.Players[1].Name.str());
}

TEST(Formation, MarkersFor442And352) {
    MakeLeague(4, 2);
    Ttym t = Game().LeagueTeams[1];  // 4-4-2
    auto mk = PlaceFormationMarkers(t);
    const int x442[10] = {250, 300, 350, 400, 250, 300, 350, 400, 300, 350};
    const int y442[10] = {426, 426, 426, 426, 375, 375, 375, 375, 323, 323};
    for (int i = 0; i < 10; ++i) {
        EXPECT_TRUE(mk[std::size_t(i)].visible) << i + 2;
        EXPECT_EQ(mk[std::size_t(i)].x, x442[i]) << i + 2;
        EXPECT_EQ(mk[std::size_t(i)].y, y442[i]) << i + 2;
    }
    // 3-5-2: slot 5 a midfielder, the first of the line in slot order.
    t.Players[5].Position = "Z";
    mk = PlaceFormationMarkers(t);
    const int x352[10] = {275, 325, 375, 250, 288, 325, 362, 400, 300, 350};
    const int y352[10] = {426, 426, 426, 375, 375, 375, 375, 375, 323, 323};
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(mk[std::size_t(i)].x, x352[i]) << i + 2;
        EXPECT_EQ(mk[std::size_t(i)].y, y352[i]) << i + 2;
    }
    // An injured player has no marker; the line closes up around the centre.
    t.Players[10].Injury = 1;
    mk = PlaceFormationMarkers(t);
    EXPECT_FALSE(mk[8].visible);
    EXPECT_EQ(mk[9].x, 325);
    t.Players[10].Injury = 0;
    t.Players[11].SentOffInMatch = 1;
    mk = PlaceFormationMarkers(t);
    EXPECT_FALSE(mk[9].visible);
    EXPECT_EQ(mk[8].x, 325);
    // A line of six has no place, nor has a goalkeeper among the outfield slots.
    t = Game().LeagueTeams[1];
    t.Players[6].Position = "O";
    t.Players[7].Position = "O";
    t.Players[9].Position = "B";
    mk = PlaceFormationMarkers(t);
    for (int s : {2, 3, 4, 5, 6, 7, 9}) EXPECT_FALSE(mk[std::size_t(s - 2)].visible) << s;
    EXPECT_EQ(mk[8 - 2].x, 325);  // the one midfielder left
}
