/*
 * Takes the game through one day of the season. AdvanceDay works out the codes of today and
 * tomorrow, gives the day to the handler for its code, and then runs the evening steps on the
 * clubs of the current league. Those steps depend on TomorrowCode and on each other: availability
 * is set first, because the computer's line-ups take in only available players. The whole day runs
 * inside a journal, in which values are named before they are written, so that an exception rolls
 * them back and is then passed on. Services and Day each hand out one object shared by the whole
 * program.
 */
#include "dayengine/daystep.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "world/besteleven.h"
#include "dayengine/daycodes.h"
#include "dayengine/dayframe.h"
#include "dayengine/dayservices.h"
#include "dayengine/days/cupdays.h"
#include "dayengine/days/leagueday.h"
#include "dayengine/days/qualifierday.h"
#include "platform/core/asker.h"
#include "platform/core/random.h"

namespace tlv {

// The object is built on the first call, so a subsystem can install its hooks at start-up whatever
// the order of initialisation.
DayServices& Services() {
    static DayServices s;
    return s;
}

namespace {

constexpr int kMaxYouthScreenPasses = 50;

// The form trend counts twice: a trend of 3 with FS 60 and TS 70 scores 136.
int LineupScore(const Thrac& p) { return 2 * FormToTrend(p.Form) + p.FS + p.TS; }

// Each place from..to is compared with all candidates of the same position, and every better one
// is swapped in at once, so the best ends up there: a 100 facing 110, 105 and 120 is replaced by
// 110 and then by 120. Equal scores do not swap, and a candidate must have no matches to sit out.
void ImproveSlots(Ttym& club, int from, int to, int candFrom) {
    for (int j = from; j <= to; ++j)
        for (int k = candFrom; k <= 30; ++k) {
            const Thrac& c = club.Players[k];
            if (c.Position == club.Players[j].Position && c.MatchesUnavailable == 0 &&
                LineupScore(c) > LineupScore(club.Players[j]))
                SwapPlayers(club, j, k);
        }
}

// Moves a released youth of a computer club out of the squad: into the
// reserves first, then the last reserve takes his place (an outfield one
// when the place is in the field).
void ReleaseFromComputerClub(Ttym& club, int j) {
    int h = j;
    if (j <= 16) {
        int k = 0;
        for (int i = 17; i <= 30; ++i)
            if (club.Players[i].Position == club.Players[j].Position && !club.Players[i].Name.empty()) { k = i; break; }
        // With nobody of his position among the reserves he leaves from where he is.
        if (k) {
            // A youth in place 5 with a matching reserve in 19 changes places with him and then
            // leaves from 19, so the line-up has no gap.
            SwapPlayers(club, j, k);
            h = k;
        }
    }
    RemoveFromSquad(club, h);
}

}  // namespace

// Turns injuries and bans into one count for tomorrow's competition. With an injury of 1 and a
// league ban of 3 the player is out for 3 before a league day, but only for 1 before a "n" day if
// he has no cup ban.
void SetAvailability() {
    auto& g = Game();
    const std::string& t = g.TomorrowCode;
    for (int c = 1; c <= g.CurrentLeague.TeamCount; ++c)
        for (int j = 1; j <= 30; ++j) {
            Thrac& p = g.LeagueTeams[c].Players[j];
            // The day's matches are over: a booking or a sending-off in them
            // lives on only in the bans, as it does after a save and a load.
            p.BookedInMatch = 0;
            p.SentOffInMatch = 0;
            // Injuries are wiped when tomorrow is "k", and in simulation for players with a value
            // above 49.
            if (t == "k" || (g.SimulationMode && p.Value > 49)) p.Injury = 0;
            int u = p.Injury;
            if (t == "l" && p.LeagueBan > u) u = p.LeagueBan;
            if ((t == "c" || t == "u") && p.EuroBan > u) u = p.EuroBan;
            if (t == "n" && p.CupBan > u) u = p.CupBan;
            // In simulation the bans found above are dropped and only the injury counts.
            if (g.SimulationMode) u = std::max(int(p.Injury), 0);
            p.MatchesUnavailable = u;
        }
}

void PickComputerLineups() {
    auto& g = Game();
    if (IsNationalTeamSelected()) return;
    for (int c = 1; c <= g.CurrentLeague.TeamCount; ++c) {
        if (c == g.UserTeamSlot) continue;
        // The eleven choose first from everyone behind them. Players they push out then compete
        // for places 12 to 16 in the second call, so the order of the two calls matters.
        ImproveSlots(g.LeagueTeams[c], 1, 11, 12);
        ImproveSlots(g.LeagueTeams[c], 12, 16, 17);
    }
}

void PlayerUpkeep() {
    auto& g = Game();
    const int season = g.Career.Season;
    for (int c = 1; c <= g.CurrentLeague.TeamCount; ++c) {
        Ttym& club = g.LeagueTeams[c];
        for (int j = 1; j <= 30; ++j) {
            Thrac& p = club.Players[j];
            if (p.Name.empty()) continue;
            // Only values above 50 are recalculated; lower and negative ones have a meaning of
            // their own elsewhere and are left alone. A price of 1000 with 2 shifts of 50 gives
            // 1100.
            if (p.Value > 50) p.Value = PlayerPrice(p.FS, p.TS, p.PriceLevel, 1) + p.LevelShiftCount * p.LevelShiftStep;
            // A player with a negative value and contract years left is passed over: his matches
            // and goals are not entered in the history here.
            if (!(p.Value < 0 && p.ContractYears > 0)) {
                // Written only when it changes: a write gives the player a
                // history table of his own, apart from the day's undo copy.
                const TPlayerSeason& now = p.History[season];
                if (now.Matches != p.SeasonMatches || now.Goals != p.SeasonGoals) {
                    TPlayerSeason& h = p.History.at(season);
                    h.Matches = p.SeasonMatches;
                    h.Goals = p.SeasonGoals;
                }
            }
            // A zero in condition or form counts as not set yet and is replaced by a starting
            // value.
            if (p.Condition == 0.0) p.Condition = 100.0;
            if (p.Form == 0) p.Form = RandomStartForm(j, p.Form);
            if (g.DayCode == "l") {
                // On a league day form moves by one at most: 1 raises it, 2 lowers it, 0 leaves
                // it. The next three lines cancel some of the moves: falls of the captain, falls
                // from the bottom, and rises near the top.
                int r = Random(3);
                if (r == 2 && p.Name.str() == club.Captain.str() && Random(2) == 0) r = 0;
                if (r == 2 && p.Form <= 1 && Random(3) > 0) r = 0;
                if (r == 1 && p.Form >= 19 && Random(3) > 0) r = 0;
                int f = p.Form;
                if (r == 1) ++f;
                if (r == 2) --f;
                // A value past the edge comes back inside it rather than stopping there: 21
                // becomes 19 and -1 becomes 1.
                if (f > 20) f = 19;
                if (f < 0) f = 1;
                p.Form = f;
            }
            if (g.DayCode == "p" && g.FriendlyNumber >= 1 && g.FriendlyNumber <= 11) {
                // The counter is read after the day's handler has run, so the friendly just played
                // is the entry before it.
                const TFriendlyMatch& fm = club.Friendlies[g.FriendlyNumber - 1];
                if (fm.OpponentName.empty()) continue;
                const int side = fm.Venue == "Doma" ? 1 : 2;
                for (int k = 1; k <= 16; ++k) {
                    const TMatchPlayer& row = fm.Sides[side].Players[k];
                    // The player must appear in the match with a mark above zero and under the
                    // same name and position; otherwise the friendly does nothing for his form.
                    if (row.Mark <= 0 || row.Name != p.Name || row.Position != p.Position) continue;
                    const int form = p.Form.unsignedValue();
                    bool rise = false;
                    // The better the form already is, the less likely a friendly improves it: up
                    // to 1 it rises for certain, from 15 to 18 only on the highest draw, and from
                    // 19 not at all.
                    if (form <= 1) rise = true;
                    else if (form <= 5) rise = Random(5) > 0;
                    else if (form <= 10) rise = Random(5) >= 2;
                    else if (form <= 14) rise = Random(5) > 2;
                    else if (form <= 18) rise = Random(5) > 3;
                    if (rise) p.Form += 1;
                }
            }
        }
    }
}

// Fills the closing entry, index 2, of the season's history. Unlike the daily upkeep it covers
// every named player, and a negative value is replaced by a calculated price so that it does not
// enter the history.
void SeasonEndHistory() {
    auto& g = Game();
    const int season = g.Career.Season;
    for (int c = 1; c <= g.CurrentLeague.TeamCount; ++c) {
        Ttym& club = g.LeagueTeams[c];
        for (int j = 1; j <= 30; ++j) {
            Thrac& p = club.Players[j];
            if (p.Name.empty()) continue;
            TPlayerSeason& h = p.History.at(season);
            h.Club[2] = club.ShortName;
            h.FS[2] = p.FS;
            h.TS[2] = p.TS;
            h.Value[2] = p.Value < 0 ? PlayerPrice(p.FS, p.TS, p.PriceLevel, 1) : p.Value;
            h.Matches = p.SeasonMatches;
            h.Goals = p.SeasonGoals;
        }
    }
}

void ReleaseYouthTrials() {
    auto& g = Game();
    const int T = g.CurrentLeague.TeamCount;
    for (int c = 1; c <= T; ++c)
        for (int j = 1; j <= 30; ++j) {
            Thrac& p = g.LeagueTeams[c].Players[j];
            p.Injury = 0;
            // The unsigned comparison catches 0 to 50 only, since a negative value turns into a
            // very large number. All of these become 49, the one mark both release loops below
            // look for.
            if (!p.Name.empty() && uint32_t(p.Value) < 51) p.Value = 49;
        }
    const bool national = IsNationalTeamSelected();
    for (int c = 1; c <= T; ++c) {
        // With the national team selected no club is the user's, so the computer clears every club
        // and the function ends after this loop.
        if (c == g.UserTeamSlot && !national) continue;
        Ttym& club = g.LeagueTeams[c];
        // A squad has 30 places and each pass removes one player, so 31 passes are enough and the
        // loop ends even if a removal has no effect.
        for (int guard = 0; guard < 31; ++guard) {
            int found = 0;
            for (int j = 1; j <= 30; ++j)
                if (club.Players[j].Value == 49 && !club.Players[j].Name.empty()) { found = j; break; }
            if (!found) break;
            ReleaseFromComputerClub(club, found);
        }
    }
    if (national) return;
    // The user's club: he removes them himself on the team screen; without a
    // user to do it the computer releases them.
    const bool userCanFix = ScreenRegistered("Tsestf") && !g.SimulationMode;
    // Each pass looks at the squad afresh, names the youths still in it and opens the team screen.
    // It ends when none is left, or when the computer takes over.
    for (int pass = 0;; ++pass) {
        Ttym& club = g.LeagueTeams[g.UserTeamSlot];
        if (!userCanFix || pass >= kMaxYouthScreenPasses) {
            for (int guard = 0; guard < 31; ++guard) {
                int found = 0;
                for (int j = 1; j <= 30; ++j)
                    if (club.Players[j].Value == 49 && !club.Players[j].Name.empty()) { found = j; break; }
                if (!found) break;
                ReleaseFromComputerClub(club, found);
            }
            return;
        }
        int shown = 0;
        for (int j = 1; j <= 30; ++j) {
            const Thrac& p = club.Players[j];
            if (p.Value != 49 || p.Name.empty()) continue;
            ++shown;
            ShowGameMessage(g.CurrentLeague.Name.str(),
                            Fmt("Dorostenec %s ukončil zkušební působení ve Vašem týmu. Musíte ho odstranit ze sestavy.",
                                {PlayerFirstName(p.Name.str()) + PlayerSurname(p.Name.str())}),
                            {"OK"});
        }
        if (!shown) return;
        ShowUserTeamScreen();
    }
}

namespace {

// What every day may change: named at the start of the day, so that a failed
// day puts it back. The day's writers name the rest before they write it.
void KeepWhatEveryDayWrites() {
    auto& g = Game();
    JournalValue(g.LeagueTeams);
    const int round = g.LeagueRound;
    // The round is used as an index, so the results are named only when it lies within 0..46.
    if (round >= 0 && round <= 46)
        for (int c = 0; c <= 24; ++c) JournalValue(g.LeagueResults[c][round]);
    JournalValue(g.MatchBuffer);
    JournalValue(g.CurrentMatch);
    JournalValue(g.WorkTeam);
    for (SByte* counter : {&g.SeasonDay, &g.LeagueRound, &g.FriendlyNumber, &g.NationalCupRound,
                           &g.ChampionsLeagueStage, &g.EuropaLeagueStage, &g.QualifierGroup, &g.TournamentStage,
                           &g.SuperCupStage, &g.OwnCupStage})
        JournalValue(*counter);
    JournalValue(g.DayCode);
    JournalValue(g.TomorrowCode);
    JournalValue(g.Career.Season);
    JournalValue(g.Career.Seasons[g.Career.Season]);
    JournalValue(g.NewsLines);
    JournalValue(g.NationalStadium);
    JournalValue(BestEleven());
    JournalValue(Day());
}

}  // namespace

DayGlobals& Day() {
    static DayGlobals d;
    return d;
}

void AdvanceDay() {
    auto& g = Game();
    auto& sv = Services();
    journal::BeginDay();
    try {
        KeepWhatEveryDayWrites();
    } catch (...) {
        // Naming the values has changed nothing, so the journal is closed without a rollback.
        journal::EndDay();  // nothing written yet
        throw;
    }
    // Runs after a successful day and after a failed one, so the game is never left marked busy.
    auto cleanUp = [&] {
        if (sv.RefreshMenuBackground) sv.RefreshMenuBackground();
        Game().GameReady = true;
        CloseBusyScreen();
    };
    try {
        SetCrashLocation("POKR_DAL");
        Day().CupTieIndex = 0;
        const int T = g.CurrentLeague.TeamCount, M = g.CurrentLeague.Meetings;

        g.DayCode = DayCodeAt(g.SeasonDay);
        // With 16 teams, 2 meetings and no extra days the limit is 15 * 2 + 72 = 102: up to day
        // 101 tomorrow's code comes from the calendar, and from day 102 it is "k".
        if (g.SeasonDay < (T - 1) * M + 72 + g.ExtraSeasonDays) g.TomorrowCode = DayCodeAt(g.SeasonDay + 1);
        else g.TomorrowCode = "k";

        if (g.DayCode != "l") ShowBusyScreen();

        Day().DayIdle = false;
        SetCrashLocation("POKR_D1");
        const int dayBefore = g.SeasonDay;
        if (g.DayCode == "p") PlayFriendlyDay();
        if (g.DayCode == "c") PlayChampionsLeagueDay();
        if (g.DayCode == "u") PlayEuropaLeagueDay();
        if (g.DayCode == "n") PlayNationalCupDay();
        if (g.DayCode == "r") PlayQualifierDay();
        if (g.DayCode == "l") PlayLeagueRoundDay();
        if (g.DayCode == "s") PlaySuperCupDay();
        if (g.DayCode == "o") PlayOwnCupDay();
        // A day without a handler still passes, so the calendar never stalls.
        if (g.SeasonDay == dayBefore) g.SeasonDay += 1;

        SetCrashLocation("POKR_D2");
        Day().DayIdle = true;
        // A league with an upper league has no "o" day: the calendar moves one day further and
        // tomorrow counts as "c". This must come before the evening steps, which prepare the
        // players for TomorrowCode.
        if (g.TomorrowCode == "o" && !g.CurrentLeague.UpperLeague.empty()) {
            g.TomorrowCode = "c";
            g.SeasonDay += 1;
        }
        if (g.DayCode != "l") {
            g.GameReady = true;
            CloseBusyScreen();
        }

        SetAvailability();
        PickComputerLineups();
        PlayerUpkeep();
        // The round counter has already moved on, so with 16 teams and 2 meetings this holds once
        // it passes 30, after the last round.
        if (g.DayCode == "l" && g.LeagueRound > (T - 1) * M) SeasonEndHistory();
        if (sv.NationalCallUps) sv.NationalCallUps();
        if (g.TomorrowCode == "k") {
            ReleaseYouthTrials();
            if (sv.TournamentPreparation) sv.TournamentPreparation();
        }
        if (sv.RefreshMainMenu) sv.RefreshMainMenu();
    } catch (...) {
        const std::string stage = CrashLocation();
        journal::RollBackDay();
        SetCrashLocation(stage);
        cleanUp();
        throw;
    }
    journal::EndDay();
    cleanUp();
    // Set only after a successful day; after a failure the location of the failed step stays.
    SetCrashLocation("NORM");
}

}  // namespace tlv
