// STAND-IN (day): see standin_world.h. Forms of the world helpers good enough
// for the day engine's tests; the owners' own replace them.
#include "engine/standin_world.h"

#include <cmath>

#include "platform/core/random.h"
#include "platform/core/text.h"

namespace tlv::dayshim {

// The price grows with the square of the average skill. With fs and ts 10 at level 2 it is 8000 *
// (1 + 10) + 51 = 88051. The last argument is not used.
int PlayerPrice(int fs, int ts, int level, int) {
    const double a = (fs + ts) / 2.0;
    const double base = level == 1 ? 40000.0 : level == 2 ? 8000.0 : 1500.0;
    return int(base * (1.0 + a * a / 10.0)) + 51;
}

// Integer division drops the rest: a price of 88051 gives a wage of 880.
int PlayerWage(int fs, int ts, int level, int) { return PlayerPrice(fs, ts, level, 0) / 100; }

// The stored text holds the first name up to a comma, then the surname, which ends at a '*' if
// there is one. Without a comma this and the surname are both empty, and so is the full name.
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
// No space is put between the parts; any space comes from the stored text after the comma.
std::string PlayerFullName(const std::string& s) { return PlayerFirstName(s) + PlayerSurname(s); }
std::string PlayerInitial(const std::string& s) {
    auto f = PlayerFirstName(s);
    if (f.empty()) return {};
    return Utf8Left(f, 1) + ". ";
}

// During simulation the text is dropped but true is returned, so callers that fall back to a
// message box on false do not open one.
bool QueueMessage(const std::string& text) {
    auto& g = Game();
    if (g.SimulationMode) return true;
    for (int i = 1; i <= kNewsLines; ++i)
        if (g.NewsLines[i].empty()) {
            g.NewsLines[i] = text;
            return true;
        }
    return false;
}

bool IsNationalTeamSelected() { return Game().UserTeamSlot == 25; }
// Slots 1..11 start with a form of 4 to 16, slots 12..30 with 3 to 15.
int RandomStartForm(int slot, int fallback) {
    if (slot >= 1 && slot <= 11) return Random(13) + 4;
    if (slot >= 12 && slot <= 30) return Random(13) + 3;
    return fallback;
}
// The scaled amount is cut to a whole number: 5 becomes 41, not 41.5.
int LeagueMoneyScale(int amount) { return Game().CurrentLeague.EconomyLevel == 1 ? int(amount * 8.3) : amount; }
int LevelSkillFloor(int level) { return level == 1 ? 30 : level == 2 ? 25 : level == 3 ? 15 : 10; }
// Either the stored text or the full name may be given. 0 means not found and must not be used as
// a slot.
int FindPlayerSlot(const Ttym& club, const std::string& name) {
    for (int i = 1; i <= 30; ++i)
        if (club.Players[i].Name.str() == name || PlayerFullName(club.Players[i].Name) == name) return i;
    return 0;
}
void GetTeam(const std::string& key, Ttym& out) {
    auto& g = Game();
    // A cached copy takes precedence over the league table; the table is searched only for a key
    // that is not cached.
    if (!g.TeamCache.contains(key))
        for (int i = 1; i <= g.CurrentLeague.TeamCount; ++i)
            if (g.LeagueTeams[i].Key.str() == key) {
                out = g.LeagueTeams[i];
                return;
            }
    out = g.TeamCache.get(key).Team;
}
void UpdateCachedTeam(const Ttym& club) { Game().TeamCache.put(club.Key.str(), club); }

// Commas are set counting from the right, with the minus sign put aside so that it is not counted
// as a digit: "-1234567" gives "-1,234,567".
std::string FormatThousands(const std::string& number) {
    std::string sign, digits = number;
    if (!digits.empty() && digits[0] == '-') {
        sign = "-";
        digits = digits.substr(1);
    }
    std::string out;
    int n = 0;
    for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
        if (n && n % 3 == 0) out.insert(out.begin(), ',');
        out.insert(out.begin(), *it);
        ++n;
    }
    return sign + out;
}
std::string FormatMoney64(long long amount) { return FormatThousands(std::to_string(amount)); }
std::string PositionLetter(const std::string& position) {
    if (position.empty()) return {};
    const char c = position[0];
    return (c == 'B' || c == 'O' || c == 'Z' || c == 'U') ? std::string(1, c) : std::string();
}
std::string TrendGlyph(int trend) {
    switch (trend) {
    case 2: return Cp1250ToUtf8("\xE9");
    case 1: return Cp1250ToUtf8("\xEC");
    case 0: return Cp1250ToUtf8("\xE8");
    case -1: return Cp1250ToUtf8("\xEE");
    case -2: return Cp1250ToUtf8("\xEA");
    default: return {};
    }
}
uint32_t TrendColor(int trend) {
    switch (trend) {
    case 2: return 0x00FFFF;
    case 1: return 0xFFFFFF;
    case -1: return 0x333333;
    case -2: return 0x222222;
    default: return 0xC0C0C0;
    }
}

}  // namespace tlv::dayshim
