#pragma once
// The save game's sections 5 to 27: the game-state tables, each written and
// read by the same code. Sections that touch the caches, the scenario and the
// diary (1 to 4, 10's name maps and 28) are in savegame.cpp, since their two
// directions differ.
#include "world/savegame_forms.h"

namespace tlv::saveforms {

template <class Io, class C>
void StoredCareerHeader(Io& io, C& c) {
    io.B(c.Season);
    io.B(c.PointsPercent);
    io.I(c.SeasonYear);
    io.S(c.StartText);
    io.B(c.ExpectedPosition);
    io.B(c.EuropeanLevel);
    io.B(c.EuropaLeagueStages[1]);
    io.B(c.EuropaLeagueStages[2]);
    io.B(c.ChampionsLeagueStages[1]);
    io.B(c.ChampionsLeagueStages[2]);
    for (int k = 1; k <= 25; ++k) {
        auto& n = c.TransferNews[k];
        io.S(n.Kind);
        io.S(n.Player);
        io.S(n.OtherPlayer);
        io.S(n.FromClub);
        io.S(n.ToClub);
        io.I(n.Amount);
    }
}

template <class Io, class Tr>
void StoredTriple(Io& io, Tr& t) {
    io.S(t.Text1);
    io.S(t.Text2);
    io.S(t.Text3);
}

// One season block of the career. The two national-board values are global,
// yet stored in every block: the reader assigns them forty times, so the copy
// of season 40 stands.
template <class Io, class S, class G>
void StoredCareerSeason(Io& io, S& s, G& g) {
    for (int k = 1; k <= 20; ++k) {
        auto& e = s.LoadedGamesLog[k];
        io.B(e.Percent);
        io.S(e.NextRound);
        io.S(e.Opponent);
    }
    io.S(s.TeamName);
    io.B(s.LeagueIndex);
    io.T(s.IsNationalTeam);
    io.T(g.NationalBoardGoalMet);
    io.B(g.NationalBoardGoal);
    io.S(s.TeamKey);
    io.B(s.PointsPercent);
    io.S(s.NationalCupReached);
    io.S(s.EuropaLeagueReached);
    io.S(s.ChampionsLeagueReached);
    for (int r = 1; r <= 24; ++r) {
        auto& row = s.FinalTable[r];
        io.S(row.TeamName);
        io.I(row.Points);
        io.S(row.Score);
    }
    for (int r = 1; r <= 48; ++r) io.B(s.LeaguePositions[r]);
    for (int k = 0; k < 5; ++k) StoredTriple(io, s.Records[k]);
    for (int k = 1; k <= 3; ++k) {
        StoredTriple(io, s.TopScorers[k]);
        StoredTriple(io, s.TopPlayers[k]);
        StoredTriple(io, s.TopGoalkeepers[k]);
    }
    for (int k = 1; k <= 4; ++k) StoredMatch(io, s.Finals[k]);
    for (int k = 1; k <= 20; ++k) {
        io.S(s.Purchases[k].Player);
        io.S(s.Purchases[k].Club);
        io.I(s.Purchases[k].Amount);
        io.S(s.Sales[k].Player);
        io.S(s.Sales[k].Club);
        io.I(s.Sales[k].Amount);
        io.S(s.Exchanges[k].Player);
        io.S(s.Exchanges[k].OtherPlayer);
        io.S(s.Exchanges[k].Club);
        io.I(s.Exchanges[k].Amount);
    }
}

// The match tables of section 9: every record of them in the file's order,
// which is their order in memory, with `stored` true for those the file
// carries (league results of clubs 1..24 and rounds 1..46, cup ties from 1,
// European stages from 1); the others (row and column 0) are not saved.
template <class G, class F>
void ForEachSeasonMatch(G& g, F&& f) {
    auto table = [&](auto& t, int firstStoredRow) {
        for (int i = t.low; i <= t.high; ++i) {
            auto& row = t[i];
            for (int k = row.low; k <= row.high; ++k) f(row[k], i >= firstStoredRow && k >= 1);
        }
    };
    table(g.LeagueResults, 1);
    table(g.NationalCupMatches, 0);
    f(g.SuperCupMatch, true);
    f(g.OwnCupMatch, true);
    table(g.ChampionsLeagueMatches, 1);
    table(g.EuropaLeagueMatches, 1);
}

// Section 9: every match record of the season.
template <class Io, class G>
void StoredMatchTables(Io& io, G& g) {
    ForEachSeasonMatch(g, [&](auto& m, bool stored) {
        if (stored) StoredMatch(io, m);
    });
}

// The league fields of section 10, without the team list.
template <class Io, class L>
void StoredLeagueHead(Io& io, L& l) {
    io.S(l.Key);
    io.S(l.Name);
    io.S(l.CountryCode);
    io.S(l.CountryName);
    io.S(l.CupName);
    io.S(l.UpperLeague);
    io.S(l.LowerLeague);
    io.S(l.Text1);
    io.S(l.Text2);
    io.B(l.TeamCount);
    io.B(l.Promoted);
    io.B(l.Relegated);
    io.B(l.BudgetRatioNum);
    io.B(l.BudgetRatioDen);
    io.B(l.EconomyLevel);
    io.B(l.Meetings);
}

// Sections 11 to 27.
template <class Io, class G>
void StoredTablesFrom11(Io& io, G& g) {
    // 11: all 24 club slots, also those beyond the league's club count.
    io.section(11);
    for (int s = 1; s <= 24; ++s) StoredClub(io, g.LeagueTeams[s], true);
    // 12. The names of a called-up squad (25 names, each with "|") do not fit
    // one line field, which would cut them: they travel as a raw counted text.
    io.section(12);
    io.R(g.NominatedNames);
    StoredClub(io, g.NationalTeam, false);
    // 13
    io.section(13);
    for (int r = 1; r <= 46; ++r)
        for (int m = 1; m <= 12; ++m) {
            io.B(g.LeagueSchedule[r][m].Home);
            io.B(g.LeagueSchedule[r][m].Away);
        }
    for (int c = 1; c <= 24; ++c)
        for (int r = 1; r <= 46; ++r) {
            io.S(g.ClubVenues[c][r].Venue);
            io.B(g.ClubVenues[c][r].Opponent);
        }
    // 14
    io.section(14);
    for (int d = 1; d <= 10; ++d) StoredNationalMatch(io, g.QualifierGroups[d]);
    // 15
    io.section(15);
    for (int k = 1; k <= 25; ++k) {
        auto& e = g.NationalSquadPool[k];
        io.S(e.Name);
        io.B(e.FS);
        io.B(e.TS);
        io.B(e.Age);
        io.S(e.ClubKey);
        io.B(e.Level);
        io.B(e.SquadSlot);
        io.S(e.Position);
        io.S(e.LeagueKey);
        io.S(e.ClubName);
    }
    // 16
    io.section(16);
    io.B(g.LeagueCount);
    io.B(g.UserTeamSlot);
    io.B(g.SeasonDay);
    io.B(g.LeagueRound);
    io.B(g.FriendlyNumber);
    io.B(g.NationalCupRound);
    io.B(g.ChampionsLeagueStage);
    io.B(g.EuropaLeagueStage);
    io.B(g.QualifierGroup);
    io.B(g.TournamentStage);
    io.B(g.SuperCupStage);
    io.B(g.OwnCupStage);
    io.T(g.NominationDue);
    io.T(g.TournamentNominated);
    io.S(g.TournamentHostCode);
    io.B(g.NationalDayCounter);
    // 17
    io.section(17);
    io.S(g.ChampionsLeagueHolder.Name);
    io.S(g.ChampionsLeagueHolder.CountryCode);
    io.S(g.EuropaLeagueHolder.Name);
    io.S(g.EuropaLeagueHolder.CountryCode);
    io.S(g.NationalCupHolder.Name);
    io.B(g.NationalCupHolder.Level);
    // 18
    io.section(18);
    for (int p = 1; p <= 3; ++p)
        for (int e = 1; e <= 128; ++e) StoredCupDrawEntry(io, g.NationalCupDraw[p][e]);
    for (int s = 1; s <= 5; ++s)
        for (int e = 1; e <= 128; ++e) StoredDrawEntry(io, g.ChampionsLeagueDraw[s][e]);
    for (int s = 1; s <= 5; ++s)
        for (int e = 1; e <= 128; ++e) StoredDrawEntry(io, g.EuropaLeagueDraw[s][e]);
    // 19: the Europa League groups have room for five rows; four are stored.
    io.section(19);
    for (int gr = 1; gr <= 8; ++gr)
        for (int r = 1; r <= 4; ++r) StoredGroupRow(io, g.ChampionsLeagueGroups[gr][r]);
    for (int gr = 1; gr <= 12; ++gr)
        for (int r = 1; r <= 4; ++r) StoredGroupRow(io, g.EuropaLeagueGroups[gr][r]);
    // 20
    io.section(20);
    for (int k = 0; k <= 6; ++k) io.I(g.NationalCupTeams[k]);
    for (int k = 1; k <= 21; ++k) io.I(g.ChampionsLeagueTeams[k]);
    for (int k = 1; k <= 23; ++k) io.I(g.EuropaLeagueTeams[k]);
    if constexpr (Io::reading) g.ExtraSeasonDays = g.NationalCupTeams[0] > 0 ? 1 : 0;
    // 21
    io.section(21);
    io.S(g.NationalStadium.Name);
    io.I(g.NationalStadium.Capacity);
    for (int k = 1; k <= 25; ++k) {
        auto& o = g.ForeignMarket[k];
        io.S(o.PlayerName);
        io.B(o.LeagueIndex);
        io.B(o.ClubIndex);
        io.I(o.Price);
    }
    // 22
    io.section(22);
    for (int s = 1; s <= 7; ++s)
        for (int m = 1; m <= 16; ++m) StoredMatch(io, g.TournamentMatches[s][m]);
    io.S(g.EuroHolder.Name);
    io.S(g.EuroHolder.CountryCode);
    io.S(g.WorldCupHolder.Name);
    io.S(g.WorldCupHolder.CountryCode);
    // 23
    io.section(23);
    for (int b = 1; b <= 2; ++b)
        for (int e = 1; e <= 32; ++e) StoredDrawEntry(io, g.TournamentDraw[b][e]);
    for (int gr = 1; gr <= 8; ++gr)
        for (int r = 1; r <= 4; ++r) StoredGroupRow(io, g.TournamentGroupsA[gr][r]);
    for (int gr = 1; gr <= 4; ++gr)
        for (int r = 1; r <= 4; ++r) StoredGroupRow(io, g.TournamentGroupsB[gr][r]);
    // 24
    io.section(24);
    for (int k = 1; k <= 7; ++k) io.B(g.TournamentTeams[k]);
    for (int k = 1; k <= 16; ++k) io.B(g.EuroQualifierGroupSizes[k]);
    for (int gr = 1; gr <= 16; ++gr)
        for (int r = 1; r <= 6; ++r) StoredGroupRow(io, g.EuroQualifierGroups[gr][r]);
    for (int gr = 1; gr <= 16; ++gr)
        for (int p = 1; p <= 3; ++p) {
            auto& q = g.EuroQualifierFixtures[gr][p];
            io.S(q.HomeCode);
            io.B(q.HomeGoals);
            io.S(q.AwayCode);
            io.B(q.AwayGoals);
        }
    // 25
    io.section(25);
    io.B(g.TournamentHostFlag[0]);
    io.B(g.TournamentHostFlag[1]);
    io.B(g.TournamentHostA);
    io.B(g.TournamentHostB);
    for (int k = 1; k <= 10; ++k) {
        io.S(g.TournamentHostsA[k].FirstCode);
        io.S(g.TournamentHostsA[k].HostCode);
    }
    for (int k = 1; k <= 10; ++k) {
        io.S(g.TournamentHostsB[k].FirstCode);
        io.S(g.TournamentHostsB[k].HostCode);
    }
    // 26
    io.section(26);
    io.S(g.TournamentCode);
    io.S(g.ChampionsLeagueFinalStadium);
    io.S(g.EuropaLeagueFinalStadium);
    io.I(g.ChampionsLeagueFinalCapacity);
    io.I(g.EuropaLeagueFinalCapacity);
    io.S(g.DayCode);
    io.S(g.TomorrowCode);
    // 27: the save's own order of the options, not their declaration order.
    io.section(27);
    auto& o = g.GameOptions;
    io.Opt(o.SettingMatchAnimations);
    io.Opt(o.SettingOriginalScoreFont);
    io.Opt(o.SettingCupKits);
    io.Opt(o.SettingLeagueKits);
    io.Opt(o.SettingNationalFlags);
    io.Opt(o.SettingTournamentKits);
    io.Opt(o.SettingPreviewLeague);
    io.Opt(o.SettingPreviewCups);
    io.Opt(o.SettingPreviewNational);
    io.Opt(o.SettingPreviewTournaments);
    io.Opt(o.SettingAutosaveSeasonEnd);
    io.Opt(o.SettingAutosaveSeasonStart);
    io.Opt(o.SettingAutosaveEachRound);
}

}  // namespace tlv::saveforms
