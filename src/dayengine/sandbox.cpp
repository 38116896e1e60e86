#include "dayengine/sandbox.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "dayengine/fixture.h"
#include "match/matchstats.h"
#include "dayengine/squadcomplete.h"
#include "match/engine/engine.h"
#include "platform/core/asker.h"
#include "world/gamestate.h"

namespace tlv {
namespace {

// The sandbox's own small generator, so that building a club never moves
// the game's sequence.
struct Lcg {
    uint32_t s;
    int next(int n) {
        s = s * 1103515245u + 12345u;
        return int((s >> 8) % uint32_t(n));
    }
};

uint32_t Mix(const std::string& text, uint32_t seed) {
    uint32_t h = 2166136261u ^ seed;
    for (unsigned char c : text) h = (h ^ c) * 16777619u;
    return h;
}

std::vector<int> ParseShape(const std::string& shape) {
    std::vector<int> lines;
    int n = 0;
    bool any = false;
    for (char c : shape) {
        if (c >= '0' && c <= '9') {
            n = n * 10 + (c - '0');
            any = true;
        } else if (any) {
            lines.push_back(n);
            n = 0;
            any = false;
        }
    }
    if (any) lines.push_back(n);
    while (lines.size() < 3) lines.push_back(0);
    return lines;
}

}  // namespace

Ttym SyntheticClub(const std::string& key, const std::string& name, const std::string& shape, int strength,
                   uint32_t seed) {
    static const char* kFirst[] = {"Adam", "Bořek", "Ctibor", "David", "Emil", "Filip", "Hynek", "Igor",
                                   "Jakub", "Karel", "Libor", "Matěj", "Norbert", "Oldřich", "Radim", "Šimon"};
    static const char* kLast[] = {"Bartoš", "Čermák", "Doležal", "Fiala", "Havlík", "Jelínek", "Kolář", "Lukeš",
                                  "Mach", "Nedbal", "Orság", "Pešek", "Říha", "Sýkora", "Tůma", "Vlček", "Zeman",
                                  "Žák"};
    Lcg rng{Mix(key, seed)};
    Ttym t;
    t.Key = key;
    t.Name = name;
    t.ShortName = name;
    t.Level = 1;
    t.StadiumName = "Stadion " + name;
    t.Capacity = 8000 + rng.next(20000);
    t.CountryCode = "CZE";
    t.PlayStyle = "n";
    t.Attacking = 50;
    t.Position = 1 + rng.next(16);
    t.PointsPercent = 50;

    const std::vector<int> lines = ParseShape(shape);
    std::vector<std::string> positions = {"B"};
    for (int i = 0; i < lines[0]; ++i) positions.push_back("O");
    for (int i = 0; i < lines[1]; ++i) positions.push_back("Z");
    for (int i = 0; i < lines[2]; ++i) positions.push_back("U");
    positions.resize(11, "Z");
    for (const char* p : {"B", "O", "Z", "Z", "U", "B", "O", "O", "Z", "U", "U"}) positions.push_back(p);

    for (int i = 1; i <= int(positions.size()) && i <= 30; ++i) {
        Thrac& p = t.Players[i];
        // Generated players carry "*" and a number, which also keeps the
        // names of one club apart.
        // Drawn one after the other, the surname first (the order seeded runs
        // have always had): the operands of one expression may be evaluated in
        // either order, which would change the names with the compiler.
        const char* last = kLast[rng.next(18)];
        const char* first = kFirst[rng.next(16)];
        p.Name = std::string(first) + " ," + last + "*" + std::to_string(i);
        p.Position = positions[i - 1];
        p.Nationality = "CZE";
        p.Age = 18 + rng.next(16);
        p.FS = std::clamp(strength - 4 + rng.next(9), 1, 50);
        p.TS = std::clamp(strength - 4 + rng.next(9), 1, 50);
        p.Form = 6 + rng.next(9);
        p.Condition = 100.0;
        p.Value = 100000 + 1000 * (p.FS + p.TS);
    }
    return t;
}

void ResetSandbox() {
    ResetGame();
    ResetMatchState();
    auto& G = Game();
    G.CurrentLeague.Key = "CZE1";
    G.CurrentLeague.Name = "Liga";
    G.CurrentLeague.TeamCount = 16;
    G.CurrentLeague.Meetings = 2;
    G.CurrentLeague.EconomyLevel = 1;
    G.CurrentLeague.CountryCode = "CZE";
    G.LeagueRound = 10;
    G.Career.Season = 1;
    G.UserTeamSlot = 1;
    G.LeagueTeams[1].Key = "uzivatel";
    G.ChampionsLeagueStage = 1;
    G.EuropaLeagueStage = 1;
    G.NationalCupRound = 1;
    G.TournamentStage = 1;
}

void PlaySandboxMatch(Ttym& home, Ttym& away, const SandboxFixture& fixture) {
    auto& G = Game();
    G.DayCode = fixture.dayCode;
    // The match is played on the two clubs themselves; one club given for
    // both sides plays through MatchBuffer's two copies.
    const bool aliased = &home == &away;
    if (aliased) {
        G.MatchBuffer[1] = home;
        G.MatchBuffer[2] = away;
    }
    std::optional<PlayOnClubs> clubs;
    if (!aliased) clubs.emplace(home, away);
    G.CurrentMatch = G.BlankMatch;
    G.CurrentMatch.Teams[1].LeagueKey = fixture.leagueKey;
    G.CurrentMatch.Teams[2].LeagueKey = fixture.leagueKey;
    G.CurrentMatch.Watch = fixture.watch ? 1 : 0;
    if (fixture.dayCode == "s" || fixture.dayCode == "o" || fixture.dayCode == "m") {
        G.CurrentMatch.StadiumName = home.StadiumName.str();
        G.CurrentMatch.Capacity = home.Capacity;
    }
    FixtureRulesOverride rules{fixture.tieRule, fixture.extraTimeRule, fixture.homeAdvantage};
    FixtureRules() = &rules;
    SetMatchView(fixture.view);
    // A watched match runs in the match screens when they are registered
    // (screen tests), else headless as the live window plays it.
    if (fixture.watch && !ScreenRegistered("Tdetailyf")) RegisterScreen("Tdetailyf", [] { PlayWatchedMatchHeadless(); });
    try {
        CompleteMatchSquads();
        PlayFixture();
    } catch (...) {
        FixtureRules() = nullptr;
        SetMatchView(nullptr);
        if (fixture.watch) UnregisterScreens();
        throw;
    }
    FixtureRules() = nullptr;
    SetMatchView(nullptr);
    if (fixture.watch) UnregisterScreens();
    if (aliased) {
        home = G.MatchBuffer[1];
        away = G.MatchBuffer[2];
    }
}

void PlayWatchedMatchHeadless(bool animations) {
    // The live window's path without the window: the same start, kick-off
    // and finish as every match, the commentary as the fixture set it.
    PlayMatchThrough(MatchState().LiveCommentary, animations);
}

}  // namespace tlv
