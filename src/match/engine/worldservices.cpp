// STAND-IN (see worldservices.h).
#include "match/engine/worldservices.h"

#include <cmath>

#include "platform/core/random.h"

namespace tlv::standin {

// Falls to its lowest, 0.30, at age 25, then rises; from 33 it grows by 0.03 a year, so 35 gives
// 0.49.
double AgeFactor(int age) {
    static const double kTable[] = {0.6, 0.5, 0.45, 0.4, 0.38, 0.35, 0.33, 0.32, 0.31, 0.30, 0.31, 0.32, 0.33,
                                    0.35, 0.37, 0.39, 0.41};  // ages 16..32
    if (age <= 15) return 0.7;
    if (age <= 32) return kTable[age - 16];
    return 0.43 + 0.03 * (age - 33);
}

// Each point of average skill adds 20 percent: 40 and 40 give about 14697 at level 1 and half that
// at level 2. The cap keeps the conversion to int in range.
int PlayerPrice(int fs, int ts, int level, int) {
    const double a = (fs + ts) / 2.0;
    const double base = std::pow(1.2, a) * 10.0 / std::max(1, level);
    return int(std::min(base, 2.0e9));
}

// Returns 0 when no league holds the key, and the last league when several do.
int LeagueOfTeamKey(const std::string& key) {
    auto& G = Game();
    int found = 0;
    for (int l = 1; l <= G.LeagueCount && l < G.Leagues.length(); ++l)
        for (int i = 1; i < G.Leagues[l].Teams.length(); ++i)
            if (G.Leagues[l].Teams[i].Key.str() == key) found = l;
    return found;
}

std::string PlayerFirstName(const std::string& stored) {
    auto comma = stored.find(',');
    return comma == std::string::npos ? std::string() : stored.substr(0, comma);
}

// Takes what lies between the first comma and the next star, so "A,B*c" gives "B"; without a comma
// the result is empty.
std::string PlayerSurname(const std::string& stored) {
    auto comma = stored.find(',');
    if (comma == std::string::npos) return {};
    std::string rest = stored.substr(comma + 1);
    auto star = rest.find('*');
    return star == std::string::npos ? rest : rest.substr(0, star);
}

std::string PlayerFullName(const std::string& stored) { return PlayerFirstName(stored) + PlayerSurname(stored); }

bool IsNationalTeamSelected() { return Game().UserTeamSlot == 25; }

// Accepts the stored or the full form; the lowest matching slot wins, 0 means none.
int FindPlayerSlot(const Ttym& team, const std::string& name) {
    for (int i = 1; i <= 30; ++i)
        if (team.Players[i].Name.str() == name || PlayerFullName(team.Players[i].Name.str()) == name) return i;
    return 0;
}


}  // namespace tlv::standin
