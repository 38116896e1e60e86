// The schedule reset between the season end and the new season: every
// result, fixture, draw, table, negotiation, friendly and counter of the
// finished season is emptied; squads, money, stadiums and keys stay.
#include "season/seasonend.h"
#include "world/busy.h"
#include "world/gamestate.h"

namespace tlv {

namespace {

// A match record emptied whole; its unused team block 0 stays.
void ClearMatch(TMatchRecord& m, const RArray<TMatchSide, 0, 2>& blankSides) {
    const TMatchTeam keep = m.Teams[0];
    m = TMatchRecord{};
    m.Sides = blankSides;
    m.Teams[0] = keep;
}

// A player's season statistics emptied; name, skills, contract, form,
// history, loan and bans stay.
void ClearPlayerSeason(Thrac& p) {
    p.HomeClub = "";
    p.SeasonMatches = 0;
    p.SeasonGoals = 0;
    p.SeasonRedCards = 0;
    p.SeasonYellowCards = 0;
    p.LeagueRedCard = 0;
    p.LeagueYellowCards = 0;
    p.CupRedCard = 0;
    p.CupYellowCards = 0;
    p.EuroRedCard = 0;
    p.EuroYellowCards = 0;
    p.Injury = 0;
    p.NationalSquadPlace = 0;
    p.ReservedStat = 0;
    p.ScorerRank = 0;
    p.MarkRank = 0;
    p.PlayedInMatch = 0;
    p.Condition = 100.0;
    p.CleanSheets = 0;
    p.MarkSum = 0;
    p.BookedInMatch = 0;
    p.SentOffInMatch = 0;
}

}  // namespace

void ResetSeasonSchedules() {
    auto& g = Game();
    SetBusyProgress(83);
    TCareer& c = g.Career;
    c.PointsPercent = 0;
    c.EuropeanLevel = 0;
    for (int i = 1; i <= 2; ++i) {
        c.EuropaLeagueStages[i] = 0;
        c.ChampionsLeagueStages[i] = 0;
    }
    // The blank statistics block: round 0 of club slot 0, which no match writes.
    const RArray<TMatchSide, 0, 2> blank = g.LeagueResults[0][0].Sides;
    for (int s = 1; s <= 24; ++s)
        for (int r = 1; r <= 46; ++r) ClearMatch(g.LeagueResults[s][r], blank);
    for (int st = 0; st <= 7; ++st)
        for (int t = 0; t <= 64; ++t) ClearMatch(g.NationalCupMatches[st][t], blank);
    g.SuperCupMatch = g.NationalCupMatches[0][0];
    g.OwnCupMatch = g.NationalCupMatches[0][0];
    for (int st = 0; st <= 21; ++st)
        for (int m = 0; m <= 64; ++m) ClearMatch(g.ChampionsLeagueMatches[st][m], blank);
    for (int st = 0; st <= 23; ++st)
        for (int m = 0; m <= 64; ++m) ClearMatch(g.EuropaLeagueMatches[st][m], blank);

    const Ttym& bt = g.BlankTeam;
    for (int s = 1; s <= 24; ++s) {
        Ttym& t = g.LeagueTeams[s];
        t.Position = 0;
        t.Points = 0;
        t.Won = 0;
        t.Drawn = 0;
        t.Lost = 0;
        t.ExpectedPosition = 0;
        t.HalfSeasonPosition = 0;
        t.EuropeanIncome = 0;
        t.StadiumFund = 0;
        t.GoalsFor = 0;
        t.GoalsAgainst = 0;
        for (int f = 1; f <= 7; ++f) t.Finance[f] = 0;
        for (int f = 1; f <= 10; ++f) {
            TFriendlyMatch m;
            m.Sides = blank;
            m.NotPlayed = true;
            t.Friendlies[f] = m;
        }
        for (int k = 1; k <= 10; ++k) {
            t.Purchases[k] = bt.Purchases[0];
            t.SaleList[k] = bt.SaleList[0];
        }
        for (int k = 1; k <= 5; ++k) t.Exchanges[k] = bt.Exchanges[0];
        // Only named slots: an empty one stays the blank player a save reads back.
        for (int p = 1; p <= kSquadSlots; ++p)
            if (!t.Players[p].empty()) ClearPlayerSeason(t.Players[p]);
    }
    // Every fixture and venue, whatever the size of the league that follows.
    for (int r = 0; r <= 46; ++r)
        for (int m = 0; m <= 12; ++m) g.LeagueSchedule[r][m] = TFixture{};
    for (int s = 0; s <= 24; ++s)
        for (int r = 0; r <= 46; ++r) g.ClubVenues[s][r] = TClubRound{};
    for (int d = 1; d <= 10; ++d) g.QualifierGroups[d] = TQualifierMatch{};
    for (int k = 1; k <= 25; ++k) g.NationalSquadPool[k] = TNationalPoolEntry{};
    for (int p = 1; p <= kSquadSlots; ++p) {
        Thrac& pl = g.NationalTeam.Players[p];
        if (pl.empty()) continue;
        ClearPlayerSeason(pl);
        pl.MatchesUnavailable = 0;
        pl.LeagueBan = 0;
        pl.CupBan = 0;
        pl.EuroBan = 0;
    }
    g.SeasonDay = 0;
    g.LeagueRound = 0;
    g.FriendlyNumber = 0;
    g.NationalCupRound = 0;
    g.ChampionsLeagueStage = 0;
    g.EuropaLeagueStage = 0;
    g.QualifierGroup = 0;
    // The draws and group tables, whole.
    for (int b = 0; b <= 3; ++b)
        for (int e = 0; e <= 128; ++e) g.NationalCupDraw[b][e] = TCupDrawEntry{};
    for (int b = 0; b <= 5; ++b)
        for (int e = 0; e <= 128; ++e) {
            g.ChampionsLeagueDraw[b][e] = TDrawEntry{};
            g.EuropaLeagueDraw[b][e] = TDrawEntry{};
        }
    for (int gr = 0; gr <= 8; ++gr)
        for (int r = 0; r <= 4; ++r) g.ChampionsLeagueGroups[gr][r] = TGroupRow{};
    for (int gr = 0; gr <= 12; ++gr)
        for (int r = 0; r <= 5; ++r) g.EuropaLeagueGroups[gr][r] = TGroupRow{};
    for (int k = 1; k <= 6; ++k) g.NationalCupTeams[k] = 0;
    for (int k = 1; k <= 21; ++k) g.ChampionsLeagueTeams[k] = 0;
    for (int k = 1; k <= 23; ++k) g.EuropaLeagueTeams[k] = 0;
    for (int k = 1; k <= 25; ++k) c.TransferNews[k] = c.TransferNews[0];
    g.ChampionsLeagueFinalStadium = "";
    g.EuropaLeagueFinalStadium = "";
    g.ChampionsLeagueFinalCapacity = 0;
    g.EuropaLeagueFinalCapacity = 0;
    g.DayCode = "";
    g.TomorrowCode = "";
    SetBusyProgress(84);
}

}  // namespace tlv
