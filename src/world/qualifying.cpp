#include "world/qualifying.h"

#include <array>
#include <string>
#include <vector>

#include "platform/core/asker.h"
#include "platform/core/errors.h"
#include "platform/core/paths.h"
#include "platform/core/random.h"
#include "platform/core/text.h"
#include "world/gamestate.h"
#include "world/lookup.h"
#include "world/names.h"
#include "world/national.h"
#include "world/scrambled.h"

namespace tlv {
namespace {

using Pairs = std::vector<std::array<std::pair<int, int>, 3>>;  // per match day: three (row a, row b)

Pairs ReadPairingTable() {
    const std::string file = "update\\repre\\loskval.tlv";
    ScrambledFileReader f(file);
    f.ReadLine();
    f.ReadLine();
    Pairs days(11);
    for (int d = 1; d <= 10; ++d)
        for (int p = 0; p < 3; ++p) {
            const int a = ReadByteInRange(f, 1, 6, file);
            const int b = ReadByteInRange(f, 1, 6, file);
            days[std::size_t(d)][std::size_t(p)] = {a, b};
        }
    return days;
}

int CodedRows(int group) {
    int n = 0;
    for (int r = 1; r <= 6; ++r)
        if (!Game().EuroQualifierGroups[group][r].CountryCode.empty()) ++n;
    return n;
}

bool GroupHolds(int group, const std::string& a, const std::string& b) {
    for (int r = 1; r <= 6; ++r) {
        const std::string& c = Game().EuroQualifierGroups[group][r].CountryCode;
        if (!c.empty() && (c == a || c == b)) return true;
    }
    return false;
}

void Compact(int group) {
    auto& g = Game().EuroQualifierGroups[group];
    for (int pass = 0; pass < 6; ++pass)
        for (int r = 1; r <= 5; ++r)
            if (g[r].CountryCode.empty() && !g[r + 1].CountryCode.empty()) {
                g[r] = g[r + 1];
                g[r + 1] = TGroupRow{};
            }
}

// A pot name becomes part of a path: only lower-case letters, digits and "_".
bool PlainPotName(const std::string& name) {
    if (name.empty()) return false;
    for (const char ch : name)
        if (!((ch >= 'a' && ch <= 'z') || (ch >= '0' && ch <= '9') || ch == '_')) return false;
    return true;
}

// A national coach hears of his country's group: the other teams' names and
// the association's target.
void AnnounceQualifyingGroup(int group, bool worldCup) {
    auto& S = Game();
    if (!IsNationalTeamSelected()) return;
    const std::string country = S.CurrentLeague.CountryName;
    const auto& rows = S.EuroQualifierGroups[group];
    bool holds = false;
    for (int r = 1; r <= 6; ++r)
        if (!rows[r].CountryCode.empty() && rows[r].TeamName.str() == country) holds = true;
    if (!holds) return;
    std::string list;
    for (int r = 1; r <= 6; ++r)
        if (!rows[r].TeamName.empty() && rows[r].TeamName.str() != country) list += rows[r].TeamName.str() + ", ";
    list = Utf8Left(list, 120);
    list = Utf8Left(list, std::max(0, Utf8Length(list) - 2));
    const std::string tournament = worldCup ? "Mistrovství světa" : "Mistrovství Evropy";
    const std::string draw = "Soupeři Vašeho týmu v kvalifikaci na " + tournament + " budou " + list + ".";
    if (!QueueMessage(draw)) ShowGameMessage("Los soutěže", draw, {"OK"});
    const std::string target = "Postup na " + tournament;
    if (!QueueMessage("Požadavky vedení svazu: " + target + "."))
        ShowGameMessage("Požadavky vedení svazu", target, {"OK"});
}

}  // namespace

std::string TournamentHostCode(bool worldCup) {
    auto& S = Game();
    const int edition = worldCup ? int(S.TournamentHostA) : int(S.TournamentHostB);
    if (edition < 0 || edition > 10) return {};
    return worldCup ? S.TournamentHostsA[edition].HostCode.str() : S.TournamentHostsB[edition].HostCode.str();
}

std::vector<int> ClubsByCapacity() {
    auto& S = Game();
    std::vector<int> order;
    for (int slot = 1; slot <= S.CurrentLeague.TeamCount; ++slot) {
        auto it = order.begin();
        while (it != order.end() && S.LeagueTeams[*it].Capacity >= S.LeagueTeams[slot].Capacity) ++it;
        order.insert(it, slot);
    }
    return order;
}

void SetUpNationalQualifying() {
    auto& S = Game();
    S.QualifierGroup = 1;
    const std::string code = S.TournamentCode;
    if (code != "ks" && code != "ke") return;
    const bool worldCup = code == "ks";
    const int B = worldCup ? 16 : 8;
    const std::string own = S.CurrentLeague.CountryCode;
    const std::string holder = worldCup ? S.WorldCupHolder.CountryCode.str() : S.EuroHolder.CountryCode.str();
    // An edition past the host tables has no host: nobody leaves the groups
    // for it and a match day against it stays free.
    const std::string host = TournamentHostCode(worldCup);

    for (int g = 0; g <= 16; ++g) {
        for (int r = 0; r <= 6; ++r) S.EuroQualifierGroups[g][r] = TGroupRow{};
        for (int p = 0; p <= 3; ++p) S.EuroQualifierFixtures[g][p] = QualifierPair{};
        S.EuroQualifierGroupSizes[g] = 0;
    }
    for (int d = 0; d <= 10; ++d) S.QualifierGroups[d] = TNationalMatch{};

    // 2. The group draw, zone by zone.
    const std::string potList = worldCup ? "update\\repre\\mskval.tlv" : "update\\repre\\mekval.tlv";
    ScrambledFileReader zones(potList);
    // A number of the zone list; the end of the data or a text that is no
    // number refuses the file by name.
    auto zoneNumber = [&zones, &potList] {
        int v = 0;
        if (!TryStrToInt(zones.ReadLine(), v) || zones.pastEnd())
            throw IoError("Chybi nebo je poskozeno cislo v " + potList);
        return v;
    };
    zones.ReadLine();
    zones.ReadLine();
    const int T = zoneNumber();
    const int G = T / 6;
    if (T <= 0) throw IoError("Soubor " + potList + " neobsahuje zadne kvalifikacni tymy");
    if (G > 16) throw GameError("Soubor " + potList + " ma vice nez 16 kvalifikacnich skupin");
    int placed = 0;
    while (placed < T) {
        const std::string zone = zones.ReadLine();
        if (!PlainPotName(zone)) throw GameError("Chybny nazev kose \"" + zone + "\" v " + potList);
        const int c = zoneNumber();
        if (c <= 0 || c % 6 != 0 || placed + c > T)
            throw GameError("Chybna kvalifikacni zona " + zone + " (" + std::to_string(c) + " tymu)");
        const std::string zoneFile = "update\\repre\\" + zone + ".tlv";
        ScrambledFileReader zf(zoneFile);
        zf.ReadLine();
        zf.ReadLine();
        const int per = c / 6;
        for (int g = 1; g <= 6; ++g)
            for (int k = 0; k < per; ++k) {
                const std::string team = zf.ReadLine();
                // An empty or cut zone file would draw nameless teams.
                if (team.empty() || zf.pastEnd())
                    throw IoError("Soubor " + zoneFile + " ma mene nez " + std::to_string(c) + " tymu");
                // The nationalities' own text, with the zone file that named
                // the code: either file may be the damaged one.
                if (NationalityName(team).empty())
                    throw GameError("Zeme " + team + " neni v narodnich tymech (" + zoneFile + ")");
                int r = 0;
                for (int attempt = 0; attempt < kQualifyingDrawAttempts; ++attempt) {
                    const int cand = Random(per) + 1 + placed / 6;
                    if (S.EuroQualifierGroups[cand][g].CountryCode.empty()) {
                        r = cand;
                        break;
                    }
                }
                if (r == 0)
                    for (int cand = placed / 6 + 1; cand <= placed / 6 + per; ++cand)
                        if (S.EuroQualifierGroups[cand][g].CountryCode.empty()) {
                            r = cand;
                            break;
                        }
                if (r == 0) throw GameError("Kvalifikacni zona " + zone + " ma v kose vice tymu nez skupin");
                S.EuroQualifierGroups[r][g].CountryCode = team;
            }
        placed += c;
    }

    // 3. Holder and host qualify without playing; groups of four take a team.
    for (int b = 1; b <= G; ++b) {
        for (int r = 1; r <= 6; ++r) {
            const std::string c = S.EuroQualifierGroups[b][r].CountryCode;
            if (!c.empty() && (c == holder || c == host)) S.EuroQualifierGroups[b][r].CountryCode = "";
        }
        Compact(b);
        S.EuroQualifierGroupSizes[b] = CodedRows(b);
        if (S.EuroQualifierGroupSizes[b] != 4) continue;
        std::string zoneB;
        if (worldCup) zoneB = WorldCupZoneName(b);
        // A partner group must still have six teams of its own, so that no
        // group is left with fewer teams than its size says.
        auto fits = [&](int o, bool sameZone) {
            if (o == b || CodedRows(o) != 6 || GroupHolds(o, holder, host)) return false;
            return !sameZone || !worldCup || WorldCupZoneName(o) == zoneB;
        };
        int o = 0;
        for (int attempt = 0; attempt < kQualifyingDrawAttempts && o == 0; ++attempt) {
            const int cand = Random(G) + 1;
            if (fits(cand, true)) o = cand;
        }
        for (int cand = 1; cand <= G && o == 0; ++cand)
            if (fits(cand, true)) o = cand;
        for (int cand = 1; cand <= G && o == 0; ++cand)
            if (fits(cand, false)) o = cand;
        if (o == 0) continue;  // no group can give a team: the group plays with four
        TGroupRow newcomer = S.EuroQualifierGroups[o][1];
        S.EuroQualifierGroups[o][1] = TGroupRow{};
        Compact(o);
        S.EuroQualifierGroupSizes[o] = 5;
        S.EuroQualifierGroupSizes[b] = 5;
        S.EuroQualifierGroups[b][5] = S.EuroQualifierGroups[b][1];
        S.EuroQualifierGroups[b][1] = newcomer;
    }

    // 4. Names, and the user's country's place in the draw.
    S.TournamentHostFlag[0] = 0;
    S.TournamentHostFlag[1] = 0;
    for (int b = 1; b <= G; ++b)
        for (int g = 1; g <= 6; ++g) {
            TGroupRow& row = S.EuroQualifierGroups[b][g];
            if (row.CountryCode.empty()) continue;
            row.TeamName = NationalityNameOrCode(row.CountryCode, true);
            if (row.CountryCode.str() == own) {
                S.TournamentHostFlag[0] = b;
                S.TournamentHostFlag[1] = g;
            }
        }
    for (int b = 1; b <= G; ++b) AnnounceQualifyingGroup(b, worldCup);

    // 5. The first match day of every group.
    const Pairs days = ReadPairingTable();
    for (int p = 0; p < 3; ++p) {
        const auto [a, bRow] = days[1][std::size_t(p)];
        for (int g = 1; g <= std::min(B, 16); ++g) {
            if (a < 1 || a > 6 || bRow < 1 || bRow > 6) continue;
            const auto& rows = S.EuroQualifierGroups[g];
            if (rows[a].CountryCode.empty() || rows[bRow].CountryCode.empty()) continue;
            S.EuroQualifierFixtures[g][p + 1].HomeCode = rows[a].CountryCode;
            S.EuroQualifierFixtures[g][p + 1].AwayCode = rows[bRow].CountryCode;
        }
    }
    for (int g = 1; g <= std::min(B, 16); ++g) {
        if (S.EuroQualifierGroupSizes[g] != 5) continue;
        auto& fx = S.EuroQualifierFixtures[g];
        if (fx[1].HomeCode.empty()) {
            fx[1] = fx[3];
            fx[3] = QualifierPair{};
        } else if (fx[2].HomeCode.empty()) {
            fx[2] = fx[3];
            fx[3] = QualifierPair{};
        }
    }

    // 6. The user's country is drawn: its ten match days from the pairing table.
    const int ownGroup = S.TournamentHostFlag[0];
    const int ownRow = S.TournamentHostFlag[1];
    if (ownGroup > 0) {
        const auto& rows = S.EuroQualifierGroups[ownGroup];
        for (int d = 1; d <= 10; ++d)
            for (int p = 0; p < 3; ++p) {
                const auto [a, bRow] = days[std::size_t(d)][std::size_t(p)];
                if (a != ownRow && bRow != ownRow) continue;
                if (a < 1 || a > 6 || bRow < 1 || bRow > 6) continue;
                std::string home = rows[a].CountryCode, away = rows[bRow].CountryCode;
                const std::string bye = d <= 5 ? host : holder;
                if (home.empty()) home = bye;
                if (away.empty()) away = bye;
                if (home.empty() || away.empty()) continue;  // no host: the day stays free
                S.QualifierGroups[d].Teams[1].CountryCode = home;
                S.QualifierGroups[d].Teams[2].CountryCode = away;
            }
        return;
    }

    // 7. The user's country qualified without playing (holder or host): it
    // plays the teams that have a bye in the groups of five.
    const std::string other = own == holder ? host : holder;
    int d = 0;
    auto setDay = [&](int day, const std::string& opponent, bool home) {
        S.QualifierGroups[day].Teams[1].CountryCode = home ? own : opponent;
        S.QualifierGroups[day].Teams[2].CountryCode = home ? opponent : own;
    };
    for (int i = 1; i <= B && d < 10; ++i) {
        int g = i;
        if (i == B && S.EuroQualifierGroupSizes[B] == 6 && S.QualifierGroups[6].Teams[1].CountryCode.empty()) {
            g = 0;
            for (int k = 1; k <= B; ++k)
                if (S.EuroQualifierGroupSizes[k] == 5) {
                    g = k;
                    break;
                }
            if (g == 0) break;  // no group of five: nobody has a bye
        }
        if (S.EuroQualifierGroupSizes[g] != 5) continue;
        for (int r = 1; r <= 4 && d < 10; ++r) {
            ++d;
            const int row = QualifyingDrawPartner(r);
            const std::string opp = row >= 1 && row <= 6 ? S.EuroQualifierGroups[g][row].CountryCode.str() : std::string();
            setDay(d, opp, Random(2) == 1);
        }
        if (d >= 10) break;
        ++d;
        if (holder == host) {
            const int row = QualifyingDrawPartner(5);
            const std::string opp = row >= 1 && row <= 6 ? S.EuroQualifierGroups[g][row].CountryCode.str() : std::string();
            setDay(d, opp, true);
        } else if (!other.empty()) {
            setDay(d, other, Random(2) == 1);
        }  // else no host: the day stays free
    }
    // Home matches but the one against the other qualified team are played at
    // the league's grounds, the largest first.
    const std::vector<int> order = ClubsByCapacity();
    for (int day = 1; day <= 10; ++day) {
        auto& m = S.QualifierGroups[day];
        if (m.Teams[1].CountryCode.str() != own || m.Teams[2].CountryCode.str() == other) continue;
        m.HostClubSlot = day <= int(order.size()) ? order[std::size_t(day - 1)] : 0;
    }
}

}  // namespace tlv
