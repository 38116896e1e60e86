/*
 * Builds a season by running a fixed chain of stages over one shared game state, where later
 * stages read what earlier ones wrote. The entry function first notes the old state and journals
 * the tables, then calls the scheduling and drawing routines of the world modules. Fixtures and
 * venues belong to slots rather than clubs, so they are built before the clubs are shuffled
 * between slots. The bonus is a pure formula per economy level, and an error thrown in a stage
 * passes straight up to the caller.
 */
#include "season/newseason.h"

#include <cmath>
#include <limits>
#include <string>

#include "dayengine/dayframe.h"
#include "platform/core/asker.h"
#include "platform/core/crash.h"
#include "platform/core/errors.h"
#include "season/newseason_checks.h"
#include "world/busy.h"
#include "world/calendar.h"
#include "world/europe.h"
#include "world/friendlyoffer.h"
#include "world/gamestate.h"
#include "world/lookup.h"
#include "world/names_format.h"
#include "world/newgame.h"
#include "world/rules.h"

namespace tlv {
namespace {

// The crash code is set before the gauge moves, so a failure in the gauge call already carries the
// new stage's code. The default of -1 leaves the gauge where it stands.
void Stage(const char* code, int bar = -1) {
    SetCrashLocation(code);
    if (bar >= 0) SetBusyProgress(bar);
}

bool Simulated() { return Game().SimulationMode || Game().CareerSimulationMode; }

// Every table the set-up writes joins the undo of the running season change,
// so that a failed change leaves the game as it was.
void JournalSetUpTables() {
    auto& S = Game();
    // Runs before the first write, because the undo can restore only values noted beforehand. A
    // stage that starts writing another table needs that table listed here.
    JournalValue(S.LeagueTeams);
    JournalValue(S.Leagues);
    JournalValue(S.CurrentLeague);
    JournalValue(S.UserTeamSlot);
    JournalValue(S.WorkTeam);
    JournalValue(S.SavedTeam);
    JournalValue(S.LeagueSchedule);
    JournalValue(S.ClubVenues);
    JournalValue(S.SeasonDay);
    JournalValue(S.LeagueRound);
    JournalValue(S.FriendlyNumber);
    JournalValue(S.NationalCupRound);
    JournalValue(S.ChampionsLeagueStage);
    JournalValue(S.EuropaLeagueStage);
    JournalValue(S.QualifierGroup);
    JournalValue(S.TournamentStage);
    JournalValue(S.SuperCupStage);
    JournalValue(S.OwnCupStage);
    JournalValue(S.ExtraSeasonDays);
    JournalValue(S.NationalDayCounter);
    JournalValue(S.NominationDue);
    JournalValue(S.EuroQualifierFixtures);
    JournalValue(S.EuroQualifierGroups);
    JournalValue(S.EuroQualifierGroupSizes);
    JournalValue(S.QualifierGroups);
    JournalValue(S.TournamentHostFlag);
    JournalValue(S.TournamentHostA);
    JournalValue(S.TournamentHostB);
    JournalValue(S.TournamentCode);
    JournalValue(S.TournamentTeams);
    JournalValue(S.TournamentMatches);
    JournalValue(S.TournamentGroupsA);
    JournalValue(S.TournamentGroupsB);
    JournalValue(S.TournamentDraw);
    JournalValue(S.NationalBoardGoal);
    JournalValue(S.NationalFriendlyOpponents);
    JournalValue(S.NationalCupDraw);
    JournalValue(S.NationalCupTeams);
    JournalValue(S.NationalCupMatches);
    JournalValue(S.SuperCupMatch);
    JournalValue(S.OwnCupMatch);
    JournalValue(S.ChampionsLeagueTeams);
    JournalValue(S.EuropaLeagueTeams);
    JournalValue(S.ChampionsLeagueDraw);
    JournalValue(S.EuropaLeagueDraw);
    JournalValue(S.ChampionsLeagueMatches);
    JournalValue(S.EuropaLeagueMatches);
    JournalValue(S.ChampionsLeagueFinalStadium);
    JournalValue(S.ChampionsLeagueFinalCapacity);
    JournalValue(S.EuropaLeagueFinalStadium);
    JournalValue(S.EuropaLeagueFinalCapacity);
    JournalValue(S.Career);
    JournalValue(S.NewsLines);
}

// trunc(x) as a 32-bit integer; RangeError when it does not fit.
int TruncToInt(double x) {
    const double t = std::trunc(x);
    // The negated range test also throws on NaN, for which both comparisons are false; casting it
    // would be undefined. The range applies after truncation, so 2147483647.9 still passes as
    // 2147483647.
    if (!(t >= double(std::numeric_limits<int32_t>::min()) && t <= double(std::numeric_limits<int32_t>::max())))
        throw RangeError("amount " + std::to_string(x) + " does not fit an Integer");
    return int(t);
}

}  // namespace

int NewSeasonBonus(int avg, const Tliga& league) {
    const int num = league.BudgetRatioNum, den = league.BudgetRatioDen;
    // A zero in either part counts as a ratio of 1, which also keeps the division away from zero.
    const double q = num == 0 || den == 0 ? 1.0 : double(num) / double(den);
    switch (int(league.EconomyLevel)) {
        case 1: {
            // avg^4 x 8 as the 32-bit integer the formula starts from.
            const int64_t p = int64_t(avg) * avg * avg * avg * 8;
            // The base fits up to strength 127; at 128 it is 2,147,483,648, one too many.
            if (p > std::numeric_limits<int32_t>::max() || p < std::numeric_limits<int32_t>::min())
                throw RangeError("bonus base " + std::to_string(p) + " does not fit an Integer");
            // Strength 50 at ratio 1: the base 50,000,000 becomes 52,000,000 after both factors,
            // and a quarter of that is 13,000,000.
            return TruncToInt(double(p) * 1.3 * 0.8 * q) / 4;
        }
        // Strength 50 at ratio 1 gives 90,000,000 and ends near 409,090. Strength 10 ends near
        // -136,363, which the caller then takes out of the club's money.
        case 2: return (RoundToInt(q * (3000000.0 * avg - 60000000.0)) / 55) / 4;
        case 3: return (RoundToInt(q * 12000.0 * avg * avg) / 55) / 4;
        default: return 0;
    }
}

void PayNewSeasonBonuses() {
    auto& S = Game();
    Stage("7%", 88);
    S.SeasonDay = 1;
    S.LeagueRound = 1;
    Tliga& L = S.CurrentLeague;
    for (int c = 1; c <= L.TeamCount; ++c) {
        Ttym& club = S.LeagueTeams[c];
        const int avg = StrengthOfEleven(club);
        // Repaired in the league record itself, before the bonus and the ticket prices read it;
        // the first pass settles it for the rest of the loop.
        if (L.BudgetRatioNum == 0 || L.BudgetRatioDen == 0) {
            L.BudgetRatioNum = 1;
            L.BudgetRatioDen = 1;
        }
        const int bonus = NewSeasonBonus(avg, L);
        club.Money += bonus;
        if (c == S.UserTeamSlot && !Simulated())
            ShowGameMessage("Peníze",
                            Fmt("Váš tým obdržel pro novou sezónu bonus %s€.", {FormatThousands(std::to_string(bonus))}),
                            {"OK"});
        RepaintBusyScreen();
        if (c != S.UserTeamSlot) SetTicketPrices(club, L, avg);
    }
}

void SetUpNationalTeamStage() {
    auto& S = Game();
    Stage("9%", 90);
    if (!S.CareerSimulationMode) {
        for (int g = 0; g <= 16; ++g)
            for (int m = 0; m <= 3; ++m) S.EuroQualifierFixtures[g][m] = TQualifierFixture{};
        // One stage at most: the code a stage leaves does not start another.
        const std::string code = S.TournamentCode;
        // Each draw leaves the code that selects the following stage: "me" becomes "ks", which the
        // next set-up answers with the finals draw. An unknown code draws nothing.
        if (code == "me") DrawNationalQualification(true);
        else if (code == "ke") DrawTournamentFinals(false);
        else if (code == "ms") DrawNationalQualification(false);
        else if (code == "ks") DrawTournamentFinals(true);
    }
    SetBusyProgress(95);
}

void SetUpNewSeason() {
    auto& S = Game();
    // Must precede the stages: the shuffle can move the user's club and the national stage changes
    // TournamentCode, so a later note would hold the new values.
    RememberBeforeSetUp();
    JournalSetUpTables();
    // 1-2: the fixtures of the slots, then every slot's opponents and venues.
    ReadFixtureTable();
    SetBusyProgress(85);
    Stage("6%");
    BuildClubVenues();
    // 3
    PayNewSeasonBonuses();
    // 4: the clubs move to other slots and so to another programme.
    Stage("8%", 89);
    RepaintBusyScreen();
    // The shuffle takes an index into the league table, not the working copy of the league; an
    // unknown key throws before a club is moved.
    const int league = LeagueIndexByKey(S.CurrentLeague.Key.str());
    if (league < 1) throw GameError("Liga " + S.CurrentLeague.Key.str() + " neni mezi ligami");
    ShuffleLeagueClubs(league, S.BlankTeam);
    // 5
    SetUpNationalTeamStage();
    // 6
    Stage("10%");
    ArrangeComputerFriendlies();
    S.FriendlyNumber = 1;
    // 7
    Stage("11%", 96);
    DrawNationalCup();
    // 8-9
    Stage("14%");
    // The returned text feeds the stadium draw below, so these two calls cannot change places.
    const std::string holdersStadiums = SetUpSuperCupSides();
    Stage("15%");
    DrawSuperCupStadium(holdersStadiums);
    // 10
    Stage("16%", 97);
    DrawEuropeanCompetitions();
    DrawEuropeanFinalStadiums();
    // 11
    RankExpectedPositions();
    SetStadiumLevels();
    AnnounceBoardTargets();
    RepaintBusyScreen();
    // 12: the caller sets its own code next.
    Stage("20%");
}

}  // namespace tlv
