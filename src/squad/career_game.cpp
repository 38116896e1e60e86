/*
 * Copies the running game's career record and managed team into the plain model a career file is
 * written from, and gives the career screen its season facts and finals. BuildGameCareerFile
 * gathers the main screen's texts, then converts the seasons with KarSeasonFromCareer and the
 * squad with KarTeamFromClub; GameCareerSeasonFacts reuses the same season conversion, so screen
 * and file agree. The game's lists mostly count from 1 and the model's arrays from 0, hence the
 * shifted indices. All of it works on the shared state behind Game(), and the export briefly
 * borrows slot 0 of LeagueTeams.
 */
#include "squad/career_game.h"

#include <algorithm>

#include "platform/core/asker.h"
#include "world/lookup.h"
#include "world/scrambled.h"

namespace tlv {
namespace {

// The league of a season, or none when its index is outside the leagues.
const Tliga* SeasonLeague(const TCareerSeason& s) {
    const GameState& g = Game();
    const int i = s.LeagueIndex;
    if (i < 0 || i >= g.Leagues.length()) return nullptr;
    return &g.Leagues[i];
}

// A value the file stores as a byte: kept inside the signed byte and off the
// one value that would read as the end of the file.
int StorableByte(int v) {
    // Clamping comes first so that the comparison sees the value about to be written: 300 becomes
    // 127 and -200 becomes -128.
    v = std::clamp(v, -128, 127);
    return v == scrambled::UnstorableByte ? v + 1 : v;
}

}  // namespace

// The result holds its own copies and no longer depends on the game state. A season whose league
// index is out of range keeps an empty league name and a team count of 0.
KarSeason KarSeasonFromCareer(const TCareerSeason& s) {
    KarSeason k;
    for (int i = 1; i <= kKarMaxLoadedGames; ++i) {
        const TLoadedGame& g = s.LoadedGamesLog[i];
        // The log is taken as filled from the front: the first entry without a next round ends it,
        // and later entries are not copied.
        if (g.NextRound.empty()) break;
        k.LoadedGames.push_back({int(g.Percent), g.NextRound.str(), g.Opponent.str()});
    }
    k.TeamName = s.TeamName.str();
    if (const Tliga* l = SeasonLeague(s)) {
        k.LeagueName = l->Name.str();
        k.TeamCount = l->TeamCount;
    }
    k.TeamKey = s.TeamKey.str();
    k.SuccessPercent = s.PointsPercent;
    k.NationalCupStage = s.NationalCupReached.str();
    k.EuropaLeagueStage = s.EuropaLeagueReached.str();
    k.ChampionsLeagueStage = s.ChampionsLeagueReached.str();
    for (int r = 1; r <= kKarTableRows; ++r) {
        // All 24 rows are copied even for a smaller league, because the file stores a fixed table;
        // TeamCount tells how many rows matter.
        const TCareerTableRow& row = s.FinalTable[r];
        k.Table[std::size_t(r - 1)] = {row.TeamName.str(), row.Points, row.Score.str()};
    }
    for (int r = 1; r <= kKarRounds; ++r) k.Positions[std::size_t(r - 1)] = s.LeaguePositions[r];
    auto triple = [](const TCareerTriple& t) { return KarTriple{t.Text1.str(), t.Text2.str(), t.Text3.str()}; };
    // Records counts from 0, unlike the lists around it, so its index is used unshifted.
    for (int r = 0; r < 5; ++r) k.ClubRecords[std::size_t(r)] = triple(s.Records[r]);
    for (int r = 1; r <= 3; ++r) {
        k.TopScorers[std::size_t(r - 1)] = triple(s.TopScorers[r]);
        k.TopPlayers[std::size_t(r - 1)] = triple(s.TopPlayers[r]);
        k.TopGoalkeepers[std::size_t(r - 1)] = triple(s.TopGoalkeepers[r]);
    }
    for (int f = 1; f <= 4; ++f)
        for (int side = 1; side <= 2; ++side) {
            const TMatchTeam& t = s.Finals[f].Teams[side];
            k.Finals[std::size_t(f - 1)][std::size_t(side - 1)] = {t.TeamName.str(), t.CountryCode.str(), int(t.Goals)};
        }
    for (int i = 1; i <= kKarTransferRows; ++i) {
        const TCareerTransferRow& p = s.Purchases[i];
        const TCareerTransferRow& q = s.Sales[i];
        const TCareerExchangeRow& x = s.Exchanges[i];
        k.Purchases[std::size_t(i - 1)] = {p.Player.str(), p.Club.str(), p.Amount};
        k.Sales[std::size_t(i - 1)] = {q.Player.str(), q.Club.str(), q.Amount};
        k.Exchanges[std::size_t(i - 1)] = {x.Player.str(), x.OtherPlayer.str(), x.Club.str(), x.Amount};
    }
    return k;
}

KarTeam KarTeamFromClub(const Ttym& t) {
    KarTeam k;
    k.Name = t.Name.str();
    k.ShortName = t.ShortName.str();
    k.StadiumName = t.StadiumName.str();
    k.CountryCode = t.CountryCode.str();
    k.EquipmentLevel = t.EquipmentLevel;
    k.PitchLevel = t.PitchLevel;
    k.Money = t.Money;
    k.EuropeanIncome = t.EuropeanIncome;
    k.Capacity = t.Capacity;
    for (int i = 1; i <= 7; ++i) k.Finance[std::size_t(i - 1)] = t.Finance[i];
    // The squad ends at the first empty slot, even when later slots are filled.
    for (int i = 1; i <= kSquadSlots; ++i) {
        const Thrac& h = t.Players[i];
        if (h.Name.empty()) break;
        KarPlayer p;
        p.Name = h.Name.str();
        p.Position = h.Position.str();
        p.Nationality = h.Nationality.str();
        p.Age = h.Age;
        p.Value = h.Value;
        p.FS = h.FS;
        p.TS = h.TS;
        p.Trend = FormToTrend(h.Form);
        // Halves go to the even neighbour: 86.5 is stored as "86" and 87.5 as "88".
        p.ConditionText = std::to_string(KarRoundHalfEven(h.Condition));
        p.MatchesUnavailable = h.MatchesUnavailable;
        p.YellowCards = h.SeasonYellowCards;
        p.RedCards = h.SeasonRedCards;
        p.MarkSum = h.MarkSum;
        p.SeasonMatches = h.SeasonMatches;
        // A 32-bit field stored as one small value: seasons left, or minus the
        // loan matches left of a borrowed player.
        p.ContractYears = StorableByte(h.ContractYears);
        p.Wage = h.Wage;
        k.Players.push_back(p);
    }
    return k;
}

CareerFile BuildGameCareerFile() {
    GameState& g = Game();
    const MainScreenTexts main = CurrentMainScreenTexts();
    CareerFile c;
    c.LeagueRound = g.LeagueRound;
    // The file keeps this percentage in one signed byte, so it must not exceed 127.
    c.CompletenessPercent = std::clamp(main.completenessPercent, 0, 127);
    c.NextRound = main.nextRound;
    c.Opponent = main.opponent;
    c.OpponentStanding = main.opponentStanding;
    c.SeasonText = main.seasonText;
    c.StartText = g.Career.StartText.str();
    c.ExportText = CareerDateTimeText(CareerNow());
    c.RoundsPerSeason = g.CurrentLeague.rounds();
    // At least one season is exported because the reader refuses a career without any, and at most
    // 40 because that is the highest count it accepts.
    const int seasons = std::clamp(int(g.Career.Season), 1, kKarMaxSeasons);
    for (int s = 1; s <= seasons; ++s) c.Seasons.push_back(KarSeasonFromCareer(g.Career.Seasons[s]));
    // The managed team: the national team while the user coaches it (his
    // slot of the league then holds only its key), else his club.
    const int slot = g.UserTeamSlot;
    // A user slot outside 0..25 falls back to 0, which keeps the index inside the array.
    g.LeagueTeams[0] = IsNationalTeamSelected() ? g.NationalTeam : g.LeagueTeams[slot >= 0 && slot <= 25 ? slot : 0];
    c.Team = KarTeamFromClub(g.LeagueTeams[0]);
    // KarTeamFromClub has copied what it needs by now, so the scratch slot can be blanked without
    // touching the export.
    g.LeagueTeams[0] = g.BlankTeam;
    return c;
}

CareerSeasonFacts GameCareerSeasonFacts(int season) {
    const GameState& g = Game();
    // Clamped so that the index stays inside the record: 0 reads season 1 and 41 reads season 40.
    const TCareerSeason& s = g.Career.Seasons[std::clamp(season, 1, kKarMaxSeasons)];
    CareerSeasonFacts f;
    f.season = KarSeasonFromCareer(s);
    f.isNational = s.IsNationalTeam;
    if (const Tliga* l = SeasonLeague(s)) f.countryCode = l->CountryCode.str();
    for (int i = 1; i <= 4; ++i) f.finalPlayed[std::size_t(i - 1)] = s.Finals[i].Capacity != 0;
    // Compares the number as passed in, not the clamped one; a season later than the running one
    // counts as current too.
    f.current = g.Career.Season <= season;
    f.leagueRound = g.LeagueRound;
    const int slot = g.UserTeamSlot;
    // Without a league slot the position keeps the default of CareerSeasonFacts.
    if (slot >= 1 && slot <= 25) f.userPosition = g.LeagueTeams[slot].Position;
    f.currentRounds = g.CurrentLeague.rounds();
    return f;
}

void OpenCareerFinal(int season, int row) {
    static const char* kModes[5] = {"", "pohs", "pohu", "pohn", "pohc"};
    static const int kStages[5] = {0, 0, 23, 6, 21};
    // Must precede the table lookups below, whose entry 0 is only a filler that lets rows count
    // from 1.
    if (row < 1 || row > 4) return;
    GameState& g = Game();
    // Row 1 has no stage of its own, so CupScreenStage is left alone for it both here and after
    // the screen.
    if (row >= 2) g.CupScreenStage = kStages[row];
    g.MatchScreenMode = kModes[row];
    const TMatchRecord& final = g.Career.Seasons[std::clamp(season, 1, kKarMaxSeasons)].Finals[row];
    // OpenScreen receives only a screen name, so the match and the mode have to be in the shared
    // state before the call.
    g.ShownMatch = final;
    g.LastMatch = final.Sides;
    OpenScreen("Tdetailyf");
    // Reset once the screen returns, so that a later opening does not inherit the mode of this
    // final.
    g.MatchScreenMode = "";
    if (row >= 2) g.CupScreenStage = 0;
}

}  // namespace tlv
