// Promotion and relegation: the best clubs of a lower division change places
// with the worst of the division above, club records moving between the
// league played (LeagueTeams) and the team cache; the user moves with his
// club; clubs newly entering the league played get its settings.
#include <array>
#include <cmath>

#include "platform/core/asker.h"
#include "platform/core/errors.h"
#include "season/seasonend.h"
#include "season/seasonhelpers.h"
#include "world/busy.h"
#include "world/gamestate.h"
#include "world/lookup.h"
#include "world/teamcache.h"

namespace tlv {

namespace {

constexpr int kMaxExchange = 4;

bool IsCurrent(int league) { return Game().Leagues[league].Key.str() == Game().CurrentLeague.Key.str(); }

int UpperOf(int lower, char upperDigit) {
    auto& g = Game();
    const std::string want = g.Leagues[lower].Key.str().substr(0, 3) + upperDigit;
    for (int i = 1; i <= g.LeagueCount - 1; ++i)
        if (g.Leagues[i].Key.str() == want) return i;
    return 0;
}

// The slot of the league played whose club has that name; 0 when none.
int SlotByName(const std::string& name) {
    auto& g = Game();
    for (int s = 1; s <= g.CurrentLeague.TeamCount; ++s)
        if (g.LeagueTeams[s].Name.str() == name) return s;
    return 0;
}

struct Pair {
    int lower = 0, upper = 0, lowerLevel = 0, upperLevel = 0;
};

std::vector<Pair> Pairs() {
    auto& g = Game();
    std::vector<Pair> out;
    for (int i = 1; i <= g.LeagueCount - 1; ++i) {
        const std::string key = g.Leagues[i].Key.str();
        if (key.find('2') != std::string::npos) out.push_back({i, UpperOf(i, '1'), 2, 1});
        if (key.find('3') != std::string::npos) out.push_back({i, UpperOf(i, '2'), 3, 2});
    }
    return out;
}

// Every exchange is possible before any club moves: the upper league exists,
// at most four places and half of either league, each moving club in its
// final table and team list, and held by the league played or the cache.
void CheckExchanges() {
    auto& g = Game();
    for (const Pair& p : Pairs()) {
        const Tliga& L = g.Leagues[p.lower];
        if (p.upper == 0)
            throw GameError("Liga " + L.Key.str() + " nemá vyšší ligu " + L.Key.str().substr(0, 3) +
                            char('0' + p.upperLevel) + ": postup a sestup nelze provést");
        const Tliga& U = g.Leagues[p.upper];
        const int n = L.Promoted;
        if (n < 0 || n > kMaxExchange || 2 * n > L.TeamCount || 2 * n > U.TeamCount)
            throw GameError("Liga " + L.Key.str() + " postupuje " + std::to_string(n) + " týmů: nejvýše " +
                            std::to_string(kMaxExchange) + " a polovina ligy");
        auto check = [&](int league, int pos) {
            const Tliga& l = g.Leagues[league];
            const std::string name = g.FinalTables[league][pos];
            const int e = TeamEntryInLeague(l.Key.str(), name);
            if (name.empty() || e <= 0)
                throw GameError("Liga " + l.Key.str() + ": tým na " + std::to_string(pos) + ". místě tabulky není v lize");
            const std::string key = l.Teams[e].Key.str();
            if (IsCurrent(league) ? SlotByName(name) == 0 : !g.TeamCache.contains(key))
                throw GameError("Tym neni ulozen: " + key);
        };
        for (int k = 1; k <= n; ++k) {
            check(p.lower, k);
            check(p.upper, U.TeamCount - n + k);
        }
    }
}

void RefreshCurrentLeague(int league) { Game().CurrentLeague = Game().Leagues[league]; }

// A club newly in the league played gets its level; one from the cache
// (no play style) the league's settings.
void NewDivisionSettings(int league, int level) {
    auto& g = Game();
    for (int s = 1; s <= g.Leagues[league].TeamCount; ++s) {
        Ttym& t = g.LeagueTeams[s];
        t.Level = level;
        if (!t.PlayStyle.empty()) continue;
        SetUpClubForLeague(t, g.Leagues[league]);
        BookMoneySet(t.Key.str(), t.Money);
    }
    RefreshCurrentLeague(league);
}

void Exchange(const Pair& p) {
    auto& g = Game();
    const int L = p.lower, U = p.upper;
    const int n = g.Leagues[L].Promoted;
    if (n <= 0 && !IsCurrent(L) && !IsCurrent(U)) return;
    const std::string userKey = g.LeagueTeams[g.UserTeamSlot].Key.str();
    const int T = g.Leagues[U].TeamCount;
    std::array<Ttym, kMaxExchange + 1> up, down;
    std::array<int, kMaxExchange + 1> upEntry{}, downEntry{}, upSlot{}, downSlot{};
    const bool lowerPlayed = IsCurrent(L), upperPlayed = IsCurrent(U);
    for (int k = 1; k <= n; ++k) {
        upEntry[k] = TeamEntryInLeague(g.Leagues[L].Key.str(), g.FinalTables[L][k]);
        downEntry[k] = TeamEntryInLeague(g.Leagues[U].Key.str(), g.FinalTables[U][T - n + k]);
    }
    auto takeOut = [&](int league, bool played, int entry, Ttym& buf, int& slot) {
        const TLeagueTeamEntry& e = g.Leagues[league].Teams[entry];
        if (played) {
            slot = SlotByName(e.Name.str());
            if (slot == 0) throw GameError("Tym neni ulozen: " + e.Key.str());
            buf = g.LeagueTeams[slot];
            g.LeagueTeams[slot] = g.BlankTeam;
        } else {
            buf = GetTeam(e.Key.str());
            RemoveTeamFromCache(e.Key.str());
        }
    };
    for (int k = 1; k <= n; ++k) takeOut(L, lowerPlayed, upEntry[k], up[k], upSlot[k]);
    for (int k = 1; k <= n; ++k) takeOut(U, upperPlayed, downEntry[k], down[k], downSlot[k]);

    // Only a club the user manages goes up or down with him: the national
    // team's slot holds no club record, so a national coach's slot always
    // looks empty and would otherwise take his league down every season.
    const bool userGone = (lowerPlayed || upperPlayed) && !IsNationalTeamSelected() &&
                          g.LeagueTeams[g.UserTeamSlot].Name.empty();
    // The user's club moves: the league it leaves goes to the cache, the
    // league it enters comes out of it (without the clubs that just left).
    auto move = [&](int leaving, int entering, std::array<Ttym, kMaxExchange + 1>& fillers, std::array<int, kMaxExchange + 1>& gaps,
                    std::array<Ttym, kMaxExchange + 1>& movers, std::array<Ttym, kMaxExchange + 1>& skip) {
        for (int k = 1; k <= n; ++k) g.LeagueTeams[gaps[k]] = fillers[k];
        for (int s = 1; s <= g.Leagues[leaving].TeamCount; ++s) CacheClubLeavingLeague(g.LeagueTeams[s]);
        for (int s = 0; s <= 24; ++s) g.LeagueTeams[s] = g.BlankTeam;
        int next = 0;
        for (int k = 1; k <= n; ++k) g.LeagueTeams[++next] = movers[k];
        const Tliga& in = g.Leagues[entering];
        for (int e = 1; e <= in.TeamCount; ++e) {
            const std::string key = in.Teams[e].Key.str();
            bool left = false;
            for (int k = 1; k <= n; ++k)
                if (skip[k].Key.str() == key) left = true;
            if (left) continue;
            if (next >= 24) throw RangeError("Liga " + in.Key.str() + " má více než 24 týmů");
            g.LeagueTeams[++next] = GetTeam(key);
            RemoveTeamFromCache(key);
        }
        RefreshCurrentLeague(entering);
        g.UserTeamSlot = LeagueTeamIndex(userKey);
        LastSeasonReport().userMoved = true;
    };
    if (userGone && upperPlayed) {
        move(U, L, up, downSlot, down, up);
        LastSeasonReport().userRelegated = true;
        if (!g.SimulationMode) ShowGameMessage(g.LeagueTeams[g.UserTeamSlot].ShortName.str(), "Váš tým sestoupil :(", {"OK"});
    } else if (userGone && lowerPlayed) {
        move(L, U, down, upSlot, up, down);
        LastSeasonReport().userPromoted = true;
        if (!g.SimulationMode) ShowGameMessage(g.LeagueTeams[g.UserTeamSlot].ShortName.str(), "Váš tým postoupil!", {"OK"});
    } else {
        for (int k = 1; k <= n; ++k) {
            if (upperPlayed)
                g.LeagueTeams[downSlot[k]] = up[k];
            else if (lowerPlayed)
                CacheClubLeavingLeague(up[k]);
            else
                AddTeamToCache(up[k]);
            if (lowerPlayed)
                g.LeagueTeams[upSlot[k]] = down[k];
            else if (upperPlayed)
                CacheClubLeavingLeague(down[k]);
            else
                AddTeamToCache(down[k]);
        }
    }
    for (int k = 1; k <= n; ++k) {
        TLeagueTeamEntry& le = g.Leagues[L].Teams[upEntry[k]];
        TLeagueTeamEntry& ue = g.Leagues[U].Teams[downEntry[k]];
        le.Key = down[k].Key;
        le.Name = down[k].Name;
        le.Level = p.lowerLevel;
        ue.Key = up[k].Key;
        ue.Name = up[k].Name;
        ue.Level = p.upperLevel;
        LastSeasonReport().promoted.push_back(up[k].Key.str() + " -> " + g.Leagues[U].Key.str());
        LastSeasonReport().relegated.push_back(down[k].Key.str() + " -> " + g.Leagues[L].Key.str());
    }
    if (IsCurrent(L)) NewDivisionSettings(L, p.lowerLevel);
    if (IsCurrent(U)) NewDivisionSettings(U, p.upperLevel);
}

}  // namespace

void RunPromotionAndRelegation() {
    auto& g = Game();
    SetSeasonStage("1%");
    CheckExchanges();
    const int count = g.LeagueCount;
    const std::vector<Pair> pairs = Pairs();
    // The gauge moves once per league, whether or not it sends clubs up.
    for (int i = 1; i <= count - 1; ++i) {
        SetBusyProgress(int(std::nearbyint(double(i) / count * 10)) + 72);
        for (const Pair& p : pairs)
            if (p.lower == i) Exchange(p);
    }
    SetSeasonStage("2%");
    const int cur = LeagueIndexByKey(g.CurrentLeague.Key.str());
    Tliga& l = g.Leagues[cur];
    for (int e = 1; e <= l.TeamCount; ++e) {
        l.Teams[e].Key = g.LeagueTeams[e].Key;
        l.Teams[e].Name = g.LeagueTeams[e].Name;
        l.Teams[e].Level = g.LeagueTeams[e].Level;
    }
    RefreshCurrentLeague(cur);
    SetSeasonStage("3%");
}

}  // namespace tlv
