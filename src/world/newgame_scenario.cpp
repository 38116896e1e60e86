#include "world/newgame_scenario.h"

#include <set>

#include "platform/core/errors.h"
#include "platform/core/crash.h"
#include "platform/core/random.h"
#include "platform/core/text.h"
#include "world/gamestate.h"
#include "world/lookup.h"
#include "world/names_format.h"
#include "world/rules.h"
#include "world/squadfill.h"
#include "world/teamcache.h"

namespace tlv {

std::unique_ptr<ScenarioBody> OpenScenarioForBuild(int number) {
    const std::string path = ScenarioFilePath(number);
    if (path.empty()) throw IoError("Scenar " + std::to_string(number) + " neexistuje");
    auto body = std::make_unique<ScenarioBody>(ReadScenarioFile(path));
    LoadScenarioState(*body);
    // The chooser has read the same fields; a build without the chooser (the
    // developer command, the tests) takes them from the file as well.
    ScenarioPreset().leagueKey = Utf8Left(body->leagueKey, 20);
    ScenarioPreset().teamKey = Utf8Left(body->clubKey, 20);
    return body;
}

namespace {

// Where a fetched club lives: a slot of the played league, or the team cache.
struct Fetched {
    int slot = 0;  // > 0: LeagueTeams slot
};

bool InPlayedLeague(const std::string& leagueKey) { return leagueKey == Game().CurrentLeague.Key.str(); }

// Fetches a club into WorkTeam; false when a club of the played league is not
// in it (nothing can be changed then).
bool Fetch(const std::string& leagueKey, const std::string& clubKey, Fetched& where) {
    auto& S = Game();
    where.slot = 0;
    if (InPlayedLeague(leagueKey)) {
        const int slot = LeagueTeamIndex(clubKey);
        if (slot <= 0) return false;
        where.slot = slot;
        S.WorkTeam = S.LeagueTeams[slot];
        return true;
    }
    GetTeam(clubKey, S.WorkTeam);
    return true;
}

void StoreBack(const Fetched& where) {
    auto& S = Game();
    if (where.slot > 0) S.LeagueTeams[where.slot] = S.WorkTeam;
    else UpdateCachedTeam(S.WorkTeam);
    S.WorkTeam = S.BlankTeam;
}

// A player who joins a club at a new game: a fresh history, starting values
// at the played league's price level, form 5..15.
void SetUpArrival(Thrac& p, const Ttym& club) {
    auto& S = Game();
    p.History.reset();
    TPlayerSeason& h = p.History.at(1);
    h.FS[1] = p.FS;
    h.TS[1] = p.TS;
    h.Club[1] = club.ShortName;
    p.PriceLevel = S.CurrentLeague.EconomyLevel;
    p.Value = PlayerPrice(p.FS, p.TS, p.PriceLevel, 1);
    h.Value[1] = p.Value;
    p.ContractYears = 2 + Random(3);
    p.Wage = PlayerWage(p.FS, p.TS, p.PriceLevel, 1);
    p.Condition = 100.0;
    p.Form = 5 + Random(11);
}

// The first slot 1..30 without a player; 0 when the squad is full.
int FirstFreeSlot(const Ttym& t) {
    for (int k = 1; k <= 30; ++k)
        if (t.Players[k].Name.empty()) return k;
    return 0;
}

void ApplyClubChange(const ScenarioClubChange& c) {
    auto& S = Game();
    Fetched where;
    if (!Fetch(c.leagueKey, c.clubKey, where)) return;
    Ttym& t = S.WorkTeam;
    const std::string& v = c.value;
    if (c.field == "nazev") {
        t.Name = v;
        const int l = LeagueIndexByKey(c.leagueKey);
        const int e = TeamEntryInLeague(c.leagueKey, c.clubKey);
        if (l > 0 && e > 0) S.Leagues[l].Teams[e].Name = v;
        S.TeamNamesByKey.set(AnsiLower(c.clubKey), t.Name.str());
        S.TeamKitsByName.set(t.Name.str(), c.clubKey + ";" + JerseyArchiveName(c.leagueKey));
    } else if (c.field == "knazev") {
        t.ShortName = v;
        if (where.slot > 0)
            for (int j = 0; j <= 30; ++j)
                if (!t.Players[j].Name.empty()) t.Players[j].History.at(1).Club[1] = t.ShortName;
    } else if (c.field == "stadion") {
        t.StadiumName = v;
    } else if (c.field == "kapacita") {
        t.Capacity = StrToInt(v);
    } else if (c.field == "penize") {
        t.Money = StrToInt64(v);
    } else if (c.field == "sthriste") {
        t.PitchLevel = StrToInt(v);
    } else if (c.field == "stvybava") {
        t.EquipmentLevel = StrToInt(v);
    }
    StoreBack(where);
}

// True when the destination of a transfer can take a player (a free slot).
bool DestinationHasRoom(const ScenarioTransfer& tr) {
    auto& S = Game();
    if (InPlayedLeague(tr.toLeague)) {
        const int slot = LeagueTeamIndex(tr.toClub);
        return slot > 0 && FirstFreeSlot(S.LeagueTeams[slot]) > 0;
    }
    Ttym t;
    GetTeam(tr.toClub, t);
    return FirstFreeSlot(t) > 0;
}

void ApplyTransfer(const ScenarioTransfer& tr, std::set<std::string>& changed) {
    auto& S = Game();
    // A full squad (or a missing club of the played league) takes nobody: the
    // player then stays where he is instead of leaving the world.
    if (ScenarioValueGiven(tr.toLeague) && !DestinationHasRoom(tr)) return;
    SetCrashLocation("TRANSF1");
    Fetched src;
    if (!Fetch(tr.fromLeague, tr.fromClub, src)) return;
    SetCrashLocation("TRANSF2");
    Ttym& w = S.WorkTeam;
    int s = FindPlayerSlot(w, tr.player);
    if (s <= 0) {
        // The player is not in the club: nothing moves (the scratch slot would
        // otherwise take the squad's last player out of the squad).
        S.WorkTeam = S.BlankTeam;
        return;
    }
    Thrac& scratch = S.LeagueTeams[0].Players[0];
    scratch = w.Players[s];
    const std::string pos = scratch.Position;
    w.Players[s] = S.BlankTeam.Players[0];
    if (s < 17) {
        for (int k = 12; k <= 30; ++k)
            if (w.Players[k].Position.str() == pos && !w.Players[k].Name.empty()) {
                w.Players[s] = w.Players[k];
                s = k;
                break;
            }
        for (int k = 17; k <= 30; ++k)
            if (w.Players[k].Position.str() == pos && !w.Players[k].Name.empty()) {
                w.Players[s] = w.Players[k];
                s = k;
                break;
            }
    }
    int k = 31;
    for (int i = 1; i <= 30; ++i)
        if (w.Players[i].Name.empty() && i != s) {
            k = i;
            break;
        }
    // The squad's last player fills the hole; when the hole-filling above
    // moved that very player, his old slot is only emptied (it held a copy).
    if (k - 1 >= 1) {
        w.Players[s] = w.Players[k - 1];
        w.Players[k - 1] = S.BlankTeam.Players[0];
    }
    ImproveLineup(w);
    changed.insert(tr.fromClub);
    SetCrashLocation("TRANSF3");
    StoreBack(src);
    SetCrashLocation("TRANSF4");
    Thrac moving = scratch;
    if (!ScenarioValueGiven(tr.toLeague)) {
        S.LeagueTeams[0] = S.BlankTeam;
        return;  // the player leaves the game
    }
    SetCrashLocation("TRANSF5");
    Fetched dst;
    if (!Fetch(tr.toLeague, tr.toClub, dst)) {
        S.LeagueTeams[0] = S.BlankTeam;
        return;
    }
    SetCrashLocation("TRANSF6");
    const int free = FirstFreeSlot(S.WorkTeam);
    S.LeagueTeams[0] = S.BlankTeam;
    if (free == 0) {
        // A full squad takes nobody: the player would overwrite slot 30.
        S.WorkTeam = S.BlankTeam;
        return;
    }
    Thrac& p = S.WorkTeam.Players[free];
    p = moving;
    SetUpArrival(p, S.WorkTeam);
    ImproveLineup(S.WorkTeam);
    changed.insert(tr.toClub);
    SetCrashLocation("TRANSF7");
    StoreBack(dst);
    SetCrashLocation("TRANSF8");
}

void ApplyPlayerEdit(const ScenarioPlayerEdit& e, std::set<std::string>& changed) {
    auto& S = Game();
    const std::size_t semi = e.nameLine.find(';');
    const std::string name = semi == std::string::npos ? e.nameLine : e.nameLine.substr(0, semi);
    const std::string newName = semi == std::string::npos ? std::string() : e.nameLine.substr(semi + 1);
    Fetched where;
    if (!Fetch(e.leagueKey, e.clubKey, where)) return;
    Ttym& w = S.WorkTeam;
    int k = 0;
    if (AnsiUpper(e.mode) == "Z") k = FindPlayerSlot(w, name);
    else k = FirstFreeSlot(w);
    if (k <= 0) {
        // No such player to change, or no free slot for a new one.
        S.WorkTeam = S.BlankTeam;
        return;
    }
    Thrac& p = w.Players[k];
    if (ScenarioValueGiven(e.nationality)) p.Nationality = e.nationality;
    if (ScenarioValueGiven(e.position)) p.Position = e.position;
    if (e.age != -1) p.Age = e.age;
    if (e.fs != -1) p.FS = e.fs;
    if (e.ts != -1) p.TS = e.ts;
    if (p.Name.empty()) {
        p.Name = name;
        SetUpArrival(p, w);
    } else if (!newName.empty()) {
        p.Name = newName;
    }
    ImproveLineup(w);
    changed.insert(e.clubKey);
    StoreBack(where);
}

}  // namespace

void ApplyScenarioBody(const ScenarioBody& body) {
    auto& S = Game();
    std::set<std::string> changed;  // sorted, without duplicates
    for (const auto& c : body.clubChanges) ApplyClubChange(c);
    for (const auto& t : body.transfers) ApplyTransfer(t, changed);
    for (const auto& e : body.playerEdits) ApplyPlayerEdit(e, changed);
    for (const std::string& key : changed) {
        const int slot = LeagueTeamIndex(key);
        if (slot > 0) {
            FillSquadByPositions(S.LeagueTeams[slot]);
        } else {
            GetTeam(key, S.WorkTeam);
            FillSquadByPositions(S.WorkTeam);
            UpdateCachedTeam(S.WorkTeam);
        }
        S.WorkTeam = S.BlankTeam;
    }
    SetCrashLocation("NOVA");
}

}  // namespace tlv
