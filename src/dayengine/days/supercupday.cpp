// The super cup day ("s"): the season's one match between the two clubs the
// season set-up put into SuperCupMatch, decided on the day; the prize goes to
// one side of the current league, and every player of the league ends the
// day fresh (unless injured).
#include "dayengine/days/cupdays.h"

#include "dayengine/days/cupframe.h"
#include "dayengine/prizemoney.h"
#include "platform/core/errors.h"

namespace tlv {

namespace {

// A side from outside the current league (a league side plays where it stands).
void SuperCupClubInto(const TMatchTeam& side, Ttym& club) {
    if (side.LeagueKey.str() == "evropa") {
        try {
            club = GeneratedClub("evropa", side.TeamName.str(), side.CountryCode.str(), LevelLine::None);
        } catch (const GameError& e) {
            // A European side of the super cup is a holder, which the holders
            // file names: a holder missing from the list points to that file.
            throw GameError(std::string(e.what()) + " (držitel ze souboru update\\data\\lmpumsme.tlv)");
        }
    } else {
        CachedClubInto(side.LeagueKey.str(), side.TeamName.str(), club);
    }
}

// The winner's prize to the winner when it is of the league, else the
// loser's prize to the loser when it is.
void PaySuperCup() {
    auto& g = Game();
    const TMatchRecord& m = g.SuperCupMatch;
    const int w = m.Teams[1].Goals > m.Teams[2].Goals ? 1 : 2;
    int side = 0, income = 0, money = 0;
    if (OfCurrentLeague(m.Teams[w])) {
        side = w;
        income = ScalePrizeMoney(3000000);
        money = 5000000;
    } else if (OfCurrentLeague(m.Teams[3 - w])) {
        side = 3 - w;
        income = ScalePrizeMoney(2200000);
        money = 3000000;
    }
    if (!side) return;
    Ttym& club = g.LeagueTeams[LeagueSlotOf(m.Teams[side].TeamName.str())];
    club.EuropeanIncome += income;
    club.Money += money;
    club.Finance[6] += money;
}

}  // namespace

void PlaySuperCupDay() {
    auto& g = Game();
    SetCrashLocation("POKR_S");
    const int stage = g.SuperCupStage;
    // Once the match is played the day passes without one.
    if (stage != 1) {
        g.SeasonDay += 1;
        return;
    }
    JournalValue(g.SuperCupMatch);
    ShowCupScreen("sp", stage, true);
    CheckUserSides(g.SuperCupMatch, LineupCheck{"Superpohár", "%s je zraněn a nemůže nastoupit do utkání.", true, false});

    // No bans from this match.
    PlayCupTie(g.SuperCupMatch, [](TMatchTeam& side, Ttym& club) { SuperCupClubInto(side, club); }, std::nullopt);
    ClearMatch();

    PaySuperCup();
    g.SuperCupStage = stage + 1;
    ShowCupScreen("sp", stage, false);
    g.SeasonDay += 1;
    CloseCupDay("s", false);
}

}  // namespace tlv
