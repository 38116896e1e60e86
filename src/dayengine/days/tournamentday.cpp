// The tournament day ("m"): the matches of one stage of the World Cup or the
// European Championship finals, the groups or the next knockout draw, the
// national squads' upkeep and, after the final, the next host.
#include "dayengine/days/tournamentday.h"

#include <algorithm>

#include "dayengine/dayframe.h"
#include "dayengine/days/cupframe.h"
#include "dayengine/national.h"
#include "dayengine/tournament.h"
#include "dayengine/world_access.h"
#include "platform/core/asker.h"
#include "platform/core/random.h"
#include "world/squadscreens.h"

namespace tlv {
namespace {

// A user who keeps unavailable players in the line-up is not asked for ever:
// after this many passes the computer's fix stands.
constexpr int kMaxConfirmations = 50;

void ShowCupsScreen(int stage, bool fromDay) { ShowCupScreen("rt", stage, fromDay); }

// The user's national team confirmed on the team screen: again from
// NationalTeam's order while a player of 1..16 cannot play.
Ttym ConfirmUsersNationalSide(const TournamentKind& t) {
    auto& g = Game();
    const bool screen = ScreenRegistered("Tsestf");
    for (int pass = 0;; ++pass) {
        Ttym side = g.NationalTeam;
        // The user gets passes 0 to 49. On pass 50, or on the first pass when no team screen is
        // registered, the computer's line-up is used instead.
        const bool userFixes = screen && pass < kMaxConfirmations;
        if (userFixes) {
            g.TeamScreenMode = "vastym";
            g.WorkTeam = side;
            g.TeamScreenLeague = "rep";
            // The destructor switches the button off even when OpenScreen throws, so it cannot
            // stay on for a later use of the team screen.
            struct ContinueButton {
                ContinueButton() { SquadScreens().ContinueButton = true; }
                ~ContinueButton() { SquadScreens().ContinueButton = false; }
            };
            {
                const ContinueButton continueButton;
                OpenScreen("Tsestf");
            }
            side = g.WorkTeam;
            g.WorkTeam = g.LeagueTeams[0];
            g.TeamScreenMode.clear();
        } else {
            // Nobody to fix it (no team screen, or the user kept refusing):
            // the computer's line-up; without fit reserves it plays as it is.
            MakeWayForAvailable(side);
        }
        bool refused = false;
        // Only places 1 to 16 are checked; an unavailable player further down does not hold up the
        // match.
        for (int k = 1; k <= 16; ++k) {
            const Thrac& p = side.Players[k];
            if (p.MatchesUnavailable <= 0) continue;
            refused = true;
            if (userFixes)
                ShowGameMessage(t.title,
                                Fmt("%s nemůže do utkání nastoupit kvůli zranění nebo trestu za karty v turnaji.",
                                    {PlayerFirstName(p.Name.str()) + PlayerSurname(p.Name.str())}),
                                {"OK"});
        }
        // A side the computer arranged is returned even with unavailable players in it, which is
        // what guarantees that the loop ends.
        if (!refused || !userFixes) return side;
    }
}

// Must run before the first write of the day, because PlayTournamentDay opens its own journal and
// a rollback restores what was named. Slot 0 of LeagueTeams is included because
// TournamentSquadUpkeep blanks it.
void NameWhatTheDayWrites() {
    auto& g = Game();
    JournalValue(g.TournamentMatches);
    JournalValue(g.TournamentGroupsA);
    JournalValue(g.TournamentGroupsB);
    JournalValue(g.TournamentDraw);
    JournalValue(g.WorldCupHolder);
    JournalValue(g.EuroHolder);
    JournalValue(g.TournamentHostsA);
    JournalValue(g.TournamentHostsB);
    JournalValue(g.NationalBoardGoalMet);
    JournalValue(g.NationalTeam);
    JournalValue(g.TournamentStage);
    JournalValue(g.LeagueTeams[0]);
    JournalValue(g.MatchBuffer);
    JournalValue(g.CurrentMatch);
    JournalValue(g.WorkTeam);
    JournalValue(g.NewsLines);
    JournalValue(g.TeamStoreMode);
    JournalValue(g.TeamScreenMode);
    JournalValue(g.TeamScreenLeague);
    JournalValue(g.CupScreenStage);
    JournalValue(Day());
}

void PlayStage(const TournamentKind& t) {
    auto& g = Game();
    const int stage = g.TournamentStage;
    // Two teams make a match, so 16 teams in the stage give 8 matches.
    const int matches = g.TournamentTeams[stage] / 2;
    for (int i = 1; i <= matches; ++i) {
        Day().CurrentFixtureIndex = i;
        g.CurrentMatch = g.BlankMatch;
        g.MatchBuffer[1] = g.BlankTeam;
        g.MatchBuffer[2] = g.BlankTeam;
        // The fixture is a reference into the tournament's table while the match is played on a
        // copy in CurrentMatch; the copy is written back after PlayFixture, before CurrentMatch is
        // blanked.
        TMatchRecord& fixture = g.TournamentMatches[stage][i];
        g.MatchBuffer[1] = TournamentSide(t, fixture.Teams[1]);
        g.MatchBuffer[2] = TournamentSide(t, fixture.Teams[2]);
        // Works on MatchBuffer, so both sides have to be in place before it is called.
        CompleteMatchSquads();
        g.CurrentMatch = fixture;
        PlayFixture();
        ShowBusyScreen();
        fixture = g.CurrentMatch;
        // Only "repre" entries come from a stored squad, so only they have appearances and bans to
        // keep. This must happen before the buffers are blanked; a generated side is simply
        // dropped.
        for (int s = 1; s <= 2; ++s)
            if (fixture.Teams[s].LeagueKey.str() == "repre") AfterTournamentMatch(g.MatchBuffer[s]);
        g.CurrentMatch = g.BlankMatch;
        g.MatchBuffer[1] = g.BlankTeam;
        g.MatchBuffer[2] = g.BlankTeam;
    }
    Day().CurrentFixtureIndex = 0;
    if (stage == t.finalStage) RecordTournamentWinner(t);
    // Stages 1 to 3 are the group rounds. The tables are ordered after each, and after the third
    // they have to be in order before the first knockout stage is drawn. From stage 4 the winners
    // move on, except after the final, which has no following stage.
    if (stage < 4) {
        AddTournamentGroupResults(t, stage);
        OrderTournamentGroups(t);
        if (stage == 3) DrawFirstKnockoutStage(t);
    } else if (stage < t.finalStage) {
        AdvanceKnockoutWinners(t, stage);
    }
    // The walk goes through the group tables rather than the day's fixtures, so a nation already
    // knocked out still has its bans and injuries counted down.
    for (int grp = 1; grp <= t.groups; ++grp)
        for (int r = 1; r <= 4; ++r) {
            const std::string code = TournamentGroupRow(t, grp, r).CountryCode.str();
            if (!code.empty() && IsLeagueCountry(code)) TournamentSquadUpkeep(code);
        }
}

}  // namespace

Ttym TournamentSide(const TournamentKind& t, const TMatchTeam& entry) {
    auto& g = Game();
    const std::string code = entry.CountryCode.str();
    if (entry.LeagueKey.str() == "repre") {
        Ttym side = CachedNationalSquad(code);
        // Only the league's own country goes to the user for confirmation, and only while he
        // manages the national team; any other squad plays as stored.
        if (IsNationalTeamSelected() && side.CountryCode.str() == g.CurrentLeague.CountryCode.str())
            side = ConfirmUsersNationalSide(t);
        return side;
    }
    Ttym side = GeneratedNationalSide(code);
    side.Name = entry.TeamName.str();
    side.Level = 1;
    return side;
}

void AfterTournamentMatch(Ttym& side) {
    for (int j = 1; j <= kSquadSlots; ++j)
        if (side.Players[j].PlayedInMatch == 1) side.Players[j].SeasonMatches += 1;
    // Tournament cards are booked as league bans, so in these squads LeagueBan holds the
    // tournament ban that TournamentSquadUpkeep counts down.
    CardsToBans(side, Competition::League, 1);
    StoreNationalSquad(side);
}

void TournamentSquadUpkeep(const std::string& countryCode) {
    auto& g = Game();
    Ttym squad = CachedNationalSquad(countryCode);
    for (int j = 1; j <= kSquadSlots; ++j) {
        Thrac& p = squad.Players[j];
        if (p.LeagueBan > 0) p.LeagueBan -= 1;
        if (p.Injury > 0) p.Injury -= 1;
        // The longer absence decides: a ban of 2 and an injury of 3 become 1 and 2, so the player
        // is out for 2. Neither count goes below zero.
        p.MatchesUnavailable = std::max(int(p.LeagueBan), int(p.Injury));
    }
    // The squad passes through MatchBuffer under a temporary key while it is completed. The
    // country code must be back as its key before it is stored and compared with the league's
    // country below.
    squad.Key = "reprr";
    g.MatchBuffer[1] = squad;
    CompleteMatchSquads();
    squad = g.MatchBuffer[1];
    squad.Key = squad.CountryCode.str();
    g.MatchBuffer[1] = g.BlankTeam;
    StoreNationalSquad(squad);
    if (squad.Key.str() == g.CurrentLeague.CountryCode.str()) {
        JournalValue(g.NationalTeam);
        for (int k = 1; k <= 25; ++k) {
            const Thrac& from = squad.Players[k];
            if (from.Name.empty()) continue;
            // Players are matched by name because the user's order in NationalTeam may differ from
            // the stored squad's. Only their figures are copied, so his line-up stays as he set
            // it, and a player he does not have is skipped.
            const int slot = FindPlayerSlot(g.NationalTeam, from.Name.str());
            if (slot == 0) continue;
            Thrac& to = g.NationalTeam.Players[slot];
            to.Injury = int(from.Injury);
            to.LeagueBan = int(from.LeagueBan);
            to.LeagueYellowCards = int(from.LeagueYellowCards);
            to.MatchesUnavailable = int(from.MatchesUnavailable);
            to.SeasonMatches = int(from.SeasonMatches);
            to.SeasonGoals = from.SeasonGoals;
            to.MarkSum = from.MarkSum;
            to.CleanSheets = int(from.CleanSheets);
            to.SeasonRedCards = int(from.SeasonRedCards);
            to.SeasonYellowCards = int(from.SeasonYellowCards);
            to.Condition = 100.0;
        }
    }
    g.LeagueTeams[0] = g.BlankTeam;
}

void PlayTournamentDay() {
    auto& g = Game();
    const TournamentKind* t = RunningTournament();
    // Leaves before the journal is opened, so nothing changes when no tournament runs. After the
    // final the stage stands at finalStage + 1, and further calls also end here.
    if (!t || g.TournamentStage < 1 || g.TournamentStage > t->finalStage) return;
    journal::BeginDay();
    try {
        NameWhatTheDayWrites();
        SetCrashLocation("POKR_RT");
        ShowCupsScreen(g.TournamentStage, true);
        ShowBusyScreen();
        PlayStage(*t);
        g.TournamentStage = g.TournamentStage + 1;
        // The stage has already moved on, so one is taken off to show the results of the stage
        // just played.
        ShowCupsScreen(g.TournamentStage - 1, false);
        if (g.TournamentStage == t->finalStage + 1) ChooseNextTournamentHost(*t);
    } catch (...) {
        // A failed day leaves no half-played stage for the next Continue.
        const std::string stage = CrashLocation();
        // The crash location is read before the rollback and set again after it, so that it still
        // names the step that failed.
        journal::RollBackDay();
        SetCrashLocation(stage);
        g.GameReady = true;
        CloseBusyScreen();
        throw;
    }
    journal::EndDay();
    g.GameReady = true;
    CloseBusyScreen();
}

}  // namespace tlv
