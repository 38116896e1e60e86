/*
 * Builds a fully known career in memory: FixtureSeason derives a season from its number, and
 * FixtureCareer puts seasons 1 and 2 beside the club's data and generates the players from their
 * index. No random numbers or files are involved, so the viewer tests can state the resulting
 * texts as literals. Changing a formula here changes those literals and the golden files too.
 */
#pragma once
// A small career for the career-file and viewer tests: two seasons in an
// 18-club league (the second one running, after round 12), a squad of 16
// with one borrowed player, transfers, finals and loaded games.
#include <string>

#include "squad/careerfile.h"

namespace tlvtest {

// Season 1 is the finished one with all 34 rounds, a won cup and a played final; season 2 stops
// after 12 rounds.
inline tlv::KarSeason FixtureSeason(int s) {
    tlv::KarSeason k;
    k.LoadedGames = {{10 * s, "Kolo " + std::to_string(s) + ": Doma", "FK Lesná"},
                     {20 * s, "Kolo " + std::to_string(s + 5) + ": Venku", ""}};
    k.TeamName = "SK Horní Vrbno";
    k.LeagueName = "První liga Talvorie mimořádně dlouhá";  // 36 characters: the viewer keeps 30
    k.TeamCount = 18;
    k.TeamKey = "hornivrbno";  // the viewer keeps 8
    k.SuccessPercent = 40 + s;
    k.NationalCupStage = s == 1 ? "Vítěz" : "2. kolo";
    k.EuropaLeagueStage = "Nenasazen";
    k.ChampionsLeagueStage = s == 1 ? "Nenasazen" : "Skupiny";
    // Row 2, the third place, is the user's club under its short name, with 70 - 3 * 2 = 64
    // points.
    for (int r = 0; r < 18; ++r) {
        k.Table[std::size_t(r)].Name = r == 2 ? "Horní Vrbno" : "Klub č. " + std::to_string(r + 1);
        k.Table[std::size_t(r)].Points = 70 - 3 * r;
        k.Table[std::size_t(r)].Score = std::to_string(60 - r) + ":" + std::to_string(20 + r);
    }
    const int rounds = s == 1 ? 34 : 12;
    // The remainder keeps positions within 1 to 18 while they jump from round to round: 2, 9, 16,
    // 5 in season 1. Rounds not played are left unset.
    for (int r = 0; r < rounds; ++r) k.Positions[std::size_t(r)] = 1 + (r * 7 + s) % 18;
    k.ClubRecords[0] = {"FK Lesná", "l", "5:0"};
    k.ClubRecords[1] = {"Baník Dolany", "np", "0:3"};
    // From here on the records belong to players and hold name, value and rank; the two above hold
    // club, venue mark and score.
    k.ClubRecords[2] = {"J. Novák", "17", "2."};
    k.ClubRecords[3] = {"P. Šťastný", "7,1", "4."};
    k.ClubRecords[4] = {"O. Řezníček", "0,9", "1."};
    for (int i = 0; i < 3; ++i) {
        k.TopScorers[std::size_t(i)] = {"Střelec " + std::to_string(i + 1), std::to_string(20 - i), "Klub č. 1"};
        k.TopPlayers[std::size_t(i)] = {"Hráč " + std::to_string(i + 1), "7,2", "Klub č. 2"};
        k.TopGoalkeepers[std::size_t(i)] = {"Brankář " + std::to_string(i + 1), "0,8", "Klub č. 3"};
    }
    if (s == 1) {
        k.Finals[2][0] = {"SK Horní Vrbno", "TLV", 2};
        k.Finals[2][1] = {"Baník Dolany", "TLV", 1};
    }
    k.Finals[3][0] = {"Real Ostrava", "TLV", 0};  // drawn, not yet played
    k.Finals[3][1] = {"Dynamo Kyjov", "TLV", 0};
    for (int i = 0; i < 6; ++i)
        k.Purchases[std::size_t(i)] = {"K. Nákupní" + std::to_string(i), "Klub č. " + std::to_string(i + 4),
                                       1250000 * (i + 1)};
    k.Sales[0] = {"M. Prodaný", "Klub č. 9", 800000};
    k.Exchanges[0] = {"A. Odchozí", "B. Příchozí", "Klub č. 5", -150000};
    return k;
}

inline tlv::CareerFile FixtureCareer(int players = 16) {
    tlv::CareerFile c;
    // The round to come, one more than the 12 positions stored for season 2; the two must change
    // together.
    c.LeagueRound = 13;
    c.CompletenessPercent = 35;
    c.NextRound = "13. kolo: Doma";
    c.Opponent = "FK Lesná";
    c.OpponentStanding = "(5. místo)";
    c.SeasonText = "Sezóna  2013 / 2014:";
    c.StartText = "1.8.2012 10:15";
    c.ExportText = "21.12.2026 18:30";
    c.RoundsPerSeason = 34;
    c.Seasons = {FixtureSeason(1), FixtureSeason(2)};
    tlv::KarTeam& t = c.Team;
    t.Name = "SK Horní Vrbno";
    t.ShortName = "Horní Vrbno";
    t.StadiumName = "Stadion U Řeky";
    t.CountryCode = "TLV";
    t.EquipmentLevel = 4;
    t.PitchLevel = 7;
    t.Money = 3000000000LL;
    t.EuropeanIncome = 1500000;
    t.Capacity = 12500;
    t.Finance = {250000, -1500000, 800000, 120000, -900000, 400000, 0};
    // One letter per player, read without a bounds check, so the squad must not be larger than
    // this string is long.
    static const char* pos = "BOOOOZZZZUUBOZUZZOUBZOUZBOZUZO";
    for (int i = 0; i < players; ++i) {
        tlv::KarPlayer p;
        // Every fourth player, from i = 3 on, gets a "*" that the viewer must not show.
        p.Name = "Jan" + std::to_string(i + 1) + " ,Dvořák" + (i % 4 == 3 ? "*" : "");
        p.Position = std::string(1, pos[i]);
        p.Nationality = "TLV";
        p.Age = 18 + i;
        p.Value = 100000 * (i + 1);
        p.FS = 10 + i;
        p.TS = 30 - i;
        p.Trend = i % 5 - 2;
        p.ConditionText = std::to_string(80 + i % 20);
        p.MatchesUnavailable = i % 3;
        p.YellowCards = i % 4;
        p.RedCards = i % 2;
        p.MarkSum = 22 * i;
        // Every seventh player has no match but, apart from the first, a mark sum above 0: i = 7
        // has 154. The average must not be computed from it.
        p.SeasonMatches = i % 7 == 0 ? 0 : 3;
        p.ContractYears = 1 + i % 4;
        p.Wage = 5000 + 250 * i;
        c.Team.Players.push_back(p);
    }
    // Index 13 exists only from 14 players on; a squad of 11 has no borrowed player.
    if (players >= 14) {
        // Borrowed inside the league: negative value and contract (loan matches left).
        tlv::KarPlayer& b = c.Team.Players[13];
        b.Name = "Petr ,Hostující";
        b.Value = -7;
        b.ContractYears = -12;
    }
    return c;
}

}  // namespace tlvtest
