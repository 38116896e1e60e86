/*
 * Translates between team, league and player keys, names, table positions and indexes by scanning
 * the tables of the global game state from front to back. The tables count from 1 for most
 * purposes, so 0 can mean "nothing found" and callers test for it before indexing. The league and
 * team searches are built on two helpers with different rules: LeagueIndexByKey ignores case and
 * keeps the last match, FirstLeagueOfKey compares exactly and stops at the first. Results come
 * straight from the current tables, so an index is good only until those are refilled. The rest
 * edits the news lines and the recent-team list, or serves temporary folders and fonts.
 */
#include "world/lookup.h"

#include <QDir>
#include <QFontDatabase>

#include "platform/core/errors.h"
#include "platform/core/folders.h"
#include "platform/core/text.h"
#include "world/gamestate.h"

namespace tlv {

// Accepts both forms of a name: for the stored "Jan ,Novak" the query may be "Jan ,Novak" or the
// shown "Jan Novak", which PlayerFullName makes by dropping the comma.
int FindPlayerSlot(const Ttym& club, std::string_view name) {
    for (int s = 1; s <= kSquadSlots; ++s) {
        const std::string& stored = club.Players[s].Name.str();
        if (stored == name || PlayerFullName(stored) == name) return s;
    }
    return 0;
}

// Slot 0 is searched too, so a result of 0 means either a match there or no match at all. Slot 25,
// the national team, lies outside the range.
int LeagueTeamIndex(std::string_view key) {
    int found = 0;
    for (int s = 0; s <= 24; ++s)
        if (Game().LeagueTeams[s].Key.str() == key) found = s;
    return found;
}

int LeagueTeamIndexAnyName(std::string_view name) {
    int found = 0;
    for (int s = 0; s <= 24; ++s) {
        const Ttym& t = Game().LeagueTeams[s];
        // Name and ShortName weigh the same: a later slot that matches by ShortName replaces an
        // earlier one that matched by Name.
        if (t.Name.str() == name || t.ShortName.str() == name) found = s;
    }
    return found;
}

int TeamSlotAtPosition(int position) {
    const GameState& g = Game();
    int found = 0;
    for (int s = 1; s <= g.CurrentLeague.TeamCount; ++s)
        if (int(g.LeagueTeams[s].Position) == position) found = s;
    return found;
}

// Bridges two numberings through the Name: entryIndex counts in the league's own team list, the
// result counts in LeagueTeams. The range is the TeamCount of the given league, not that of
// CurrentLeague. Both indexes are used unchecked, so they must be valid.
int TeamSlotOfEntry(int leagueIndex, int entryIndex) {
    const GameState& g = Game();
    const Tliga& l = g.Leagues[leagueIndex];
    const std::string& name = l.Teams[entryIndex].Name.str();
    int found = 0;
    for (int s = 1; s <= l.TeamCount; ++s)
        if (g.LeagueTeams[s].Name.str() == name) found = s;
    return found;
}

int LeagueIndexByKey(std::string_view key) {
    const GameState& g = Game();
    const std::string k = AnsiLower(key);
    int found = 0;
    // Both bounds are needed: length() counts element 0 as well, so with a length of 5 the last
    // index tried is 4, even if LeagueCount is larger.
    for (int i = 1; i <= g.LeagueCount && i < g.Leagues.length(); ++i)
        if (AnsiLower(g.Leagues[i].Key.str()) == k) found = i;
    return found;
}

// The key is compared exactly, unlike league keys in LeagueIndexByKey. A team listed in several
// leagues gives the highest league index.
int LeagueOfTeamKey(std::string_view teamKey) {
    const GameState& g = Game();
    int found = 0;
    for (int i = 1; i <= g.LeagueCount && i < g.Leagues.length(); ++i) {
        const Tliga& l = g.Leagues[i];
        for (int e = 1; e < l.Teams.length(); ++e)
            if (l.Teams[e].Key.str() == teamKey) found = i;
    }
    return found;
}

namespace {
// The first league of that key (compared exactly), or null.
const Tliga* FirstLeagueOfKey(std::string_view key) {
    // The pointer returned leads into Game().Leagues itself, so use it at once and don't keep it
    // across a change of that array.
    const GameState& g = Game();
    for (int i = 1; i <= g.LeagueCount && i < g.Leagues.length(); ++i)
        if (g.Leagues[i].Key.str() == key) return &g.Leagues[i];
    return nullptr;
}
}  // namespace

// An empty result does not tell an unknown league from an unknown team. If the name occurs twice
// in the list, the later entry's key is returned.
std::string TeamKeyInLeague(std::string_view leagueKey, std::string_view fullName) {
    std::string out;
    if (const Tliga* l = FirstLeagueOfKey(leagueKey))
        for (int e = 1; e < l->Teams.length(); ++e)
            if (l->Teams[e].Name.str() == fullName) out = l->Teams[e].Key.str();
    return out;
}

std::string TeamNameInLeague(std::string_view leagueKey, std::string_view teamKey) {
    std::string out;
    if (const Tliga* l = FirstLeagueOfKey(leagueKey))
        for (int e = 1; e < l->Teams.length(); ++e)
            if (l->Teams[e].Key.str() == teamKey) out = l->Teams[e].Name.str();
    return out;
}

int TeamEntryInLeague(std::string_view leagueKey, std::string_view nameOrKey) {
    int found = 0;
    if (const Tliga* l = FirstLeagueOfKey(leagueKey))
        for (int e = 1; e < l->Teams.length(); ++e)
            if (l->Teams[e].Name.str() == nameOrKey || l->Teams[e].Key.str() == nameOrKey) found = e;
    return found;
}

bool FindLeagueOfTeam(std::string_view teamKey, Tliga& out) {
    const int i = LeagueOfTeamKey(teamKey);
    // Index 0 is caught before Leagues is read, so element 0 is never handed out as a league.
    if (i == 0) return false;
    out = Game().Leagues[i];
    return true;
}

// Both outputs are written together at each match, so they always describe the same entry, the
// last one found. Without a match they keep what the caller put in.
bool FindTeamByName(std::string_view fullName, std::string& leagueKey, std::string& teamKey) {
    const GameState& g = Game();
    const std::string want = AnsiUpper(fullName);
    bool found = false;
    for (int i = 1; i <= g.LeagueCount && i < g.Leagues.length(); ++i) {
        const Tliga& l = g.Leagues[i];
        for (int e = 1; e < l.Teams.length(); ++e)
            if (AnsiUpper(l.Teams[e].Name.str()) == want) {
                leagueKey = l.Key.str();
                teamKey = l.Teams[e].Key.str();
                found = true;
            }
    }
    return found;
}

std::string FindTeamKeyInCountry(std::string_view fullName, std::string_view countryCode) {
    const GameState& g = Game();
    const std::string code(countryCode);
    // The order is the priority: for "cze" the keys tried are "cze1", "cze2", "cze3" and "jine",
    // and the first league holding the name ends the search.
    for (const std::string& key : {code + "1", code + "2", code + "3", std::string("jine")}) {
        const int i = LeagueIndexByKey(key);
        // A missing level is no reason to stop: without "cze2" the search still goes on to "cze3"
        // and "jine".
        if (i == 0) continue;
        const Tliga& l = g.Leagues[i];
        for (int e = 1; e < l.Teams.length(); ++e)
            if (l.Teams[e].Name.str() == fullName) return l.Teams[e].Key.str();
    }
    return {};
}

bool FindTeamInRegion(std::string_view region, std::string_view teamName, std::string& leagueKey, std::string& teamKey) {
    const GameState& g = Game();
    // These two region labels also stand for the league with the key "jine", whatever its Name is.
    const bool others = region == "Zbytek světa" || region == "Evropské týmy";
    bool found = false;
    for (int i = 1; i <= g.LeagueCount && i < g.Leagues.length(); ++i) {
        const Tliga& l = g.Leagues[i];
        if (!(l.Name.str() == region || (others && l.Key.str() == "jine"))) continue;
        for (int e = 1; e < l.Teams.length(); ++e)
            if (l.Teams[e].Name.str() == teamName) {
                leagueKey = l.Key.str();
                teamKey = l.Teams[e].Key.str();
                found = true;
            }
    }
    return found;
}

bool IsLeagueCountry(std::string_view code) {
    const GameState& g = Game();
    // The last league is left out: with a LeagueCount of 5 only 1 to 4 are looked at, so a country
    // found only in league 5 gives false.
    for (int i = 1; i <= g.LeagueCount - 1 && i < g.Leagues.length(); ++i)
        if (g.Leagues[i].CountryCode.str() == code) return true;
    return false;
}

bool IsNationalTeamSelected() { return Game().UserTeamSlot == 25; }

int PlayerCount(const Ttym& club) { return club.playerCount(); }

// Gives for example "Jan Novak (Z, 24 let, 60/70)", with FS before the slash and TS after it.
std::string PlayerSummary(const Thrac& p) {
    return PlayerFullName(p.Name.str()) + " (" + p.Position.str() + ", " + std::to_string(int(p.Age)) + " let, " +
           std::to_string(int(p.FS)) + "/" + std::to_string(int(p.TS)) + ")";
}

bool QueueMessage(std::string_view text) {
    GameState& g = Game();
    // The news of simulated days is dropped.
    if (g.SimulationMode || g.CareerSimulationMode) return true;
    for (int i = 1; i <= kNewsLines; ++i)
        if (g.NewsLines[i].empty()) {
            // An empty line is what marks a free place, so queuing an empty text returns true but
            // leaves the place free for the next call.
            g.NewsLines[i] = text;
            return true;
        }
    return false;
}

void ClearNewsLines() {
    for (int i = 1; i <= kNewsLines; ++i) Game().NewsLines[i].clear();
}

void AddRecentName(std::string_view key) {
    auto& list = Game().RecentTeams;
    const int n = list.length();
    for (int i = 0; i < n; ++i)
        if (list[i].str() == key) {
            // Shifts only the entries ahead of the match, so the rest keep their order: adding C
            // to A, B, C, D gives C, A, B, D.
            for (int j = i; j > 0; --j) list[j] = list[j - 1];
            list[0] = key;
            return;
        }
    // Below 25 entries the list grows by one to make room. At 25 it stays as long as it is, and
    // the shift below overwrites the oldest entry.
    if (n < 25) list.setLength(n + 1);
    for (int j = list.length() - 1; j > 0; --j) list[j] = list[j - 1];
    list[0] = key;
}

void DeleteTempFolder(const std::string& tempFolder) {
    if (tempFolder.empty()) return;
    // Never through a link, and never a folder of someone else.
    if (!ClearFolder(tempFolder, true)) throw IoError("Nelze smazat složku " + tempFolder);
}

bool IsFontInstalled(const std::string& family) {
    // The family name is compared case-sensitively, and Qt needs its GUI application object to
    // exist before fonts are queried.
    return QFontDatabase::families().contains(QString::fromStdString(family));
}

}  // namespace tlv
