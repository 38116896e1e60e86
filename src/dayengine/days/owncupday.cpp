// The own cup day ("o", "Pohár TLV"): the national team of the league's
// country at home in the national stadium against the club at the top of
// the table, once a season in a top division. The top club's players are
// kept out of the national side; the top club is paid the winner's prize or
// the participation fee.
#include "dayengine/days/cupdays.h"

#include "dayengine/days/cupframe.h"
#include "dayengine/national.h"
#include "platform/core/asker.h"
#include "platform/core/errors.h"

namespace tlv {

namespace {

void ShiftInjuries(Ttym& club, int by) {
    for (int j = 1; j <= 30; ++j) club.Players[j].Injury += by;
}

// The user picks his national side: the nomination pool, then its line-up.
void UserNationalSide() {
    auto& g = Game();
    OpenScreen("Tnompoolf");
    g.MatchBuffer[1] = g.NationalTeam;
    g.TeamScreenMode = "vastym";
    g.WorkTeam = g.MatchBuffer[1];
    g.TeamScreenLeague = "rep";
    OpenLineupToContinue();
    g.MatchBuffer[1] = g.WorkTeam;
    g.WorkTeam = g.LeagueTeams[0];
    g.TeamScreenMode.clear();
}

}  // namespace

void PlayOwnCupDay() {
    auto& g = Game();
    SetCrashLocation("POKR_O");
    const int stage = g.OwnCupStage;
    // Once the match is played the day passes without one.
    if (stage != 1) {
        g.SeasonDay += 1;
        return;
    }
    JournalValue(g.OwnCupMatch);
    JournalValue(g.NationalTeam);
    JournalValue(g.TournamentHostCode);
    JournalValue(g.TournamentNominated);
    const Tliga& league = g.CurrentLeague;
    const std::string country = league.CountryCode.str();

    ShowCupScreen("ptlv", stage, true);
    const int top = TeamSlotAtPosition(1);
    if (top < 1 || top > league.TeamCount) throw GameError("Pohar TLV: v lize " + league.Key.str() + " neni prvni tym");
    if (top == g.UserTeamSlot) CheckUserLineup({"Pohár TLV", "%s je zraněn a nemůže nastoupit do utkání.", true, false});
    ShowBusyScreen();

    ClearMatch();
    // The nomination takes no injured player: the top club's are all, for now.
    ShiftInjuries(g.LeagueTeams[top], +1);
    if (!IsNationalTeamSelected()) NominateNationalSquad(country, g.MatchBuffer[1]);
    else UserNationalSide();
    g.TournamentHostCode.clear();
    g.TournamentNominated = false;
    ShiftInjuries(g.LeagueTeams[top], -1);
    g.MatchBuffer[2] = g.LeagueTeams[top];

    g.CurrentMatch = g.OwnCupMatch;
    TMatchRecord& rec = g.CurrentMatch;
    rec.Teams[1].TeamName = league.CountryName.str();
    rec.Teams[1].LeagueKey = country;
    rec.Teams[1].CountryCode = country;
    rec.Teams[2].TeamName = g.LeagueTeams[top].Name.str();
    rec.Teams[2].LeagueKey = league.Key.str();
    rec.Teams[2].CountryCode = country;
    rec.StadiumName = g.NationalStadium.Name.str();
    rec.Capacity = g.NationalStadium.Capacity;
    g.GameReady = true;
    CloseBusyScreen();
    CompleteMatchSquads();
    PlayFixture();
    g.OwnCupMatch = g.CurrentMatch;
    g.LeagueTeams[top] = g.MatchBuffer[2];
    ClearMatch();

    g.OwnCupStage = stage + 1;
    ShowCupScreen("ptlv", stage, false);
    g.SeasonDay += 1;

    const bool won = g.OwnCupMatch.Teams[2].Goals > g.OwnCupMatch.Teams[1].Goals;
    const bool richest = int(league.EconomyLevel) == 1;
    const int amount = won ? (richest ? 8000000 : 800000) : (richest ? 4000000 : 400000);
    Ttym& club = g.LeagueTeams[top];
    club.Money += amount;
    club.Finance[1] += amount;
    if (club.Key == g.UserTeam().Key)
        TellUser(Fmt(won ? "Váš tým obdržel za výhru v poháru TLV %s€." : "Váš tým obdržel za účast v poháru TLV %s€.",
                     {FormatThousands(std::to_string(amount))}),
                 "Pohár TLV");
    CloseCupDay("o", false);
}

}  // namespace tlv
