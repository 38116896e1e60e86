// STAND-IN (day): see standin_world.h. Simple forms of the world helpers,
// enough for the day engine's tests; the world store's own replace them.
#include "engine/standin_world.h"

#include <cmath>

#include "platform/core/random.h"

namespace tlv {

namespace {
std::unique_ptr<GameState>& Slot() {
    static std::unique_ptr<GameState> g = std::make_unique<GameState>();
    return g;
}
}  // namespace

GameState& Game() { return *Slot(); }
void ResetGame() { Slot() = std::make_unique<GameState>(); }

int FormToTrend(int form) {
    int f = static_cast<uint8_t>(form);
    if (f <= 1) return -2;
    if (f <= 5) return -1;
    if (f <= 14) return 0;
    if (f <= 18) return 1;
    return 2;
}

int PlayerPrice(int fs, int ts, int level, int) {
    double a = (fs + ts) / 2.0;
    double base = level == 1 ? 40000.0 : level == 2 ? 8000.0 : 1500.0;
    return int(base * (1.0 + a * a / 10.0)) + 51;
}

int PlayerWage(int fs, int ts, int level, int) { return PlayerPrice(fs, ts, level, 0) / 100; }

std::string PlayerFirstName(const std::string& s) {
    auto c = s.find(',');
    return c == std::string::npos ? std::string() : s.substr(0, c);
}
std::string PlayerSurname(const std::string& s) {
    auto c = s.find(',');
    if (c == std::string::npos) return {};
    auto rest = s.substr(c + 1);
    auto st = rest.find('*');
    return st == std::string::npos ? rest : rest.substr(0, st);
}
std::string PlayerFullName(const std::string& s) { return PlayerFirstName(s) + PlayerSurname(s); }
std::string PlayerInitial(const std::string& s) {
    auto f = PlayerFirstName(s);
    if (f.empty()) return {};
    return Utf8Left(f, 1) + ". ";
}

bool QueueMessage(const std::string& text) {
    auto& g = Game();
    if (g.SimulationMode) return true;
    if (g.NewsLines.size() >= 11) return false;
    g.NewsLines.push_back(text);
    return true;
}

void SetCrashLocation(const std::string& code) { Game().CrashLocation = code.substr(0, 10); }
bool IsNationalTeamSelected() { return Game().UserTeamSlot == 25; }
int RandomStartForm(int slot, int fallback) {
    if (slot >= 1 && slot <= 11) return Random(13) + 4;
    if (slot >= 12 && slot <= 30) return Random(13) + 3;
    return fallback;
}
int LeagueMoneyScale(int amount) {
    return Game().CurrentLeague.EconomyLevel == 1 ? int(amount * 8.3) : amount;
}
int LevelSkillFloor(int level) { return level == 1 ? 30 : level == 2 ? 25 : level == 3 ? 15 : 10; }
int FindPlayerSlot(const Ttym& club, const std::string& name) {
    for (int i = 1; i <= 30; ++i)
        if (club.Players[i].Name.str() == name || PlayerFullName(club.Players[i].Name) == name) return i;
    return 0;
}
void GetTeam(const std::string& key, Ttym& out) {
    auto& g = Game();
    auto it = g.TeamCache.find(key);
    if (it == g.TeamCache.end()) {
        for (int i = 1; i <= g.CurrentLeague.TeamCount; ++i)
            if (g.LeagueTeams[i].Key.str() == key) { out = g.LeagueTeams[i]; return; }
        throw GameError("Tym neni ulozen: " + key);
    }
    out = it->second;
}
void UpdateCachedTeam(const Ttym& club) { Game().TeamCache[club.Key.str()] = club; }
std::vector<std::string>& WorkingFile(const std::string& key) { return Game().FileCache[key]; }

}  // namespace tlv
