// The friendly day ("p"): slot FriendlyNumber of every club of the league is
// played (a friendly inside the league once, from the home club's entry, and
// copied into the other's), then faster healing, three stadium steps and the
// club business.
#include "dayengine/days/cupdays.h"

#include "dayengine/dayservices.h"
#include "dayengine/days/cupframe.h"
#include "match/engine/engine.h"
#include "world/busy.h"

namespace tlv {

namespace {

constexpr int kFriendlySlots = 10;

// F's team block s from the played record.
void FillFriendlyTeam(TFriendlyTeam& t, const TMatchTeam& played, const Ttym& club, const std::string& leagueKey) {
    t.TeamName = played.TeamName.str();
    t.Goals = int(played.Goals);
    for (int k = 1; k <= 10; ++k) {
        t.Scorers[k] = played.Scorers[k].str();
        t.GoalMinutes[k] = played.GoalMinutes[k];
    }
    t.TeamKey = club.Key.str();
    t.LeagueKey = leagueKey;
}

// A friendly is played on the league's clubs where they stand, the user's and
// the watched ones too (the match screens reach them through MatchClub, and
// the day's undo keeps the league); only an opponent from outside the league
// goes through MatchBuffer. `bufferUsed`: the day wrote the match buffer.
void PlayFriendlyOf(int c, int n, bool& bufferUsed) {
    auto& g = Game();
    const std::string league = g.CurrentLeague.Key.str();
    TFriendlyMatch& f = g.LeagueTeams[c].Friendlies[n];
    if (f.OpponentKey.empty()) return;
    const bool inLeague = f.OpponentLeague.str() == league;
    if (inLeague && f.Venue.str() != "Doma") return;  // played from the home club's entry
    int opponentSlot = 0;
    if (inLeague) {
        opponentSlot = LeagueTeamIndex(f.OpponentKey.str());
        if (opponentSlot < 1 || opponentSlot > g.CurrentLeague.TeamCount)
            throw GameError("Tym neni v lize " + league + ": " + f.OpponentKey.str());
    }
    const bool away = f.Venue.str() == "Venku";
    const int own = away ? 2 : 1, other = 3 - own;
    RArray<Ttym*, 0, 2> club{};
    club[own] = &g.LeagueTeams[c];
    if (inLeague) {
        club[other] = &g.LeagueTeams[opponentSlot];
    } else {
        // An opponent from outside the league is copied from the cache into
        // its buffer slot.
        GetTeam(f.OpponentKey.str(), g.MatchBuffer[other]);
        club[other] = &g.MatchBuffer[other];
        bufferUsed = true;
    }
    TMatchRecord& rec = g.CurrentMatch;
    {
        const PlayOnClubs sides(*club[1], *club[2]);
        CompleteMatchSquads();
        rec.Teams[1].LeagueKey = f.Venue.str() == "Doma" ? league : f.OpponentLeague.str();
        rec.Teams[2].LeagueKey = away ? league : f.OpponentLeague.str();
        rec.Watch = f.Watch == 1 ? 1 : 0;
        PlayFixture();
        RepaintBusyScreen();  // the busy screen stays drawn while the friendlies run
    }

    TFriendlyMatch& F = g.LeagueTeams[c].Friendlies[n];
    F.Sides = rec.Sides;
    // The result is the two sides; the engine's scratch side 0 is none of it
    // (a save keeps sides 1 and 2 only).
    if (!(F.Sides.get()[0] == TMatchSide{})) F.Sides[0] = TMatchSide{};
    F.Attendance = rec.Attendance;
    F.Capacity = rec.Capacity;
    F.StadiumName = rec.StadiumName.str();
    for (int s = 1; s <= 2; ++s)
        FillFriendlyTeam(F.Teams[s], rec.Teams[s], *club[s], s == own ? league : F.OpponentLeague.str());
    if (inLeague) {
        TFriendlyMatch& mirror = g.LeagueTeams[opponentSlot].Friendlies[n];
        mirror.Attendance = F.Attendance;
        mirror.Capacity = F.Capacity;
        mirror.StadiumName = F.StadiumName;
        mirror.Teams = F.Teams;
        mirror.Sides = F.Sides;
    }
    g.CurrentMatch = g.BlankMatch;
}

// One stadium step of club c (its fund is above 0): 500 more seats for it,
// for the league's clubs that share its stadium and for those of the
// country's other leagues.
void StadiumStep(int c) {
    auto& g = Game();
    Ttym& club = g.LeagueTeams[c];
    club.StadiumFund -= 40000;
    club.Finance[7] -= LeagueMoneyScale(40000);
    const int before = club.Capacity;
    const std::string stadium = club.StadiumName.str();
    for (int d = 1; d <= g.CurrentLeague.TeamCount; ++d)
        if (d != c && g.LeagueTeams[d].StadiumName.str() == stadium && g.LeagueTeams[d].Capacity == before)
            g.LeagueTeams[d].Capacity += 500;
    const Ttym keptWork = g.WorkTeam;
    for (int i = 1; i <= g.LeagueCount - 1; ++i) {
        const Tliga& lg = g.Leagues[i];
        if (lg.CountryCode.str() != g.CurrentLeague.CountryCode.str() || lg.Key.str() == g.CurrentLeague.Key.str()) continue;
        for (int e = 1; e <= lg.TeamCount && e < lg.Teams.length(); ++e) {
            const std::string key = lg.Teams[e].Key.str();
            GetTeam(key, g.WorkTeam);
            if (g.WorkTeam.StadiumName.str() != stadium || g.WorkTeam.Capacity != before) continue;
            g.WorkTeam.Capacity += 500;
            JournalCachedTeam(key);
            UpdateCachedTeam(g.WorkTeam);
        }
    }
    g.WorkTeam = keptWork;
    club.Capacity += 500;
    if (club.StadiumName == g.NationalStadium.Name) g.NationalStadium.Capacity = club.Capacity;
}

}  // namespace

void PlayFriendlyDay() {
    auto& g = Game();
    const int n = g.FriendlyNumber;
    // After the season's friendlies the day passes without a match.
    if (n < 1 || n > kFriendlySlots) {
        g.SeasonDay += 1;
        return;
    }
    const int T = g.CurrentLeague.TeamCount;
    ShowCupScreen("prat", n, true);
    if (!g.UserTeam().Friendlies[n].OpponentKey.empty())
        CheckUserLineup({"Přátelské utkání", "%s je zraněn a nemůže nastoupit do utkání.", true, true});

    g.CurrentMatch = g.BlankMatch;
    bool bufferUsed = false;
    for (int c = 1; c <= T; ++c) PlayFriendlyOf(c, n, bufferUsed);
    if (bufferUsed) {
        g.MatchBuffer[1] = g.BlankTeam;
        g.MatchBuffer[2] = g.BlankTeam;
    }
    for (int c = 1; c <= T; ++c) g.LeagueTeams[c].Friendlies[n].NotPlayed = false;

    g.FriendlyNumber = n + 1;
    ShowCupScreen("prat", n, false);
    g.SeasonDay += 1;

    OvernightRecovery(RecoveryFactor("p", g.TomorrowCode.str()), false);
    for (int c = 1; c <= T; ++c)
        for (int j = 1; j <= 30; ++j) {
            Thrac& p = g.LeagueTeams[c].Players[j];
            if (p.Name.empty() || (p.Value < 0 && p.ContractYears > 0)) continue;
            if (p.Injury > 0) p.Injury = std::max(0, int(p.Injury) - 3);
            ConditionCaps(p);
        }
    for (int c = 1; c <= T; ++c)
        for (int step = 0; step < 3 && g.LeagueTeams[c].StadiumFund > 0; ++step) StadiumStep(c);

    PostMatchMessages(g.DayCode.str());
    TirednessCheck();
    ClearMatchMarks();
    if (Services().RunTransferBusiness) Services().RunTransferBusiness();
}

}  // namespace tlv
