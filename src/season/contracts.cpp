// Contract expiry and extension in the league played: every contract runs a
// year shorter; a computer club renews what runs out, the user negotiates or
// loses the player to another club of the league for a fifth of his value.
#include <cstdlib>

#include "business/state.h"
#include "dayengine/dayframe.h"
#include "platform/core/asker.h"
#include "platform/core/random.h"
#include "season/seasonend.h"
#include "world/busy.h"
#include "world/gamestate.h"
#include "world/lookup.h"
#include "world/names_format.h"

namespace tlv {

namespace {

bool SlotFree(const Ttym& club, int slot) { return club.Players[slot].Name.empty(); }

// Draws of a new club in all, counted or not.
constexpr int kNewClubDrawBound = 100000;

// Whether the squad lacks substitutes of the player's position (slots 12..30
// of priced players): fewer than two goalkeepers or three of another position.
bool Indispensable(const Ttym& club, const Thrac& player) {
    int b = 0, u = 0, z = 0, o = 0;
    for (int s = 12; s <= kSquadSlots; ++s) {
        const Thrac& p = club.Players[s];
        if (p.Name.empty() || p.Value <= 50) continue;
        const std::string pos = p.Position.str();
        if (pos == "B") ++b;
        if (pos == "U") ++u;
        if (pos == "Z") ++z;
        if (pos == "O") ++o;
    }
    const std::string pos = player.Position.str();
    if (pos == "B") return b < 2;
    if (pos == "U") return u < 3;
    if (pos == "O") return o < 3;
    if (pos == "Z") return z < 3;
    return false;
}

// The club that takes the user's departing player: drawn among the clubs of
// about his strength with a free slot 28, where a draw of the user's club or
// of a full club is drawn again without counting; after 100 counted draws,
// the first club with room from the bottom (a weaker player) or the top of
// the final table; 0 when no club has room.
int NewClubFor(int q) {
    auto& g = Game();
    const int T = g.CurrentLeague.TeamCount, user = g.UserTeamSlot;
    auto fits = [&](int slot) { return slot >= 1 && slot <= T && slot != user && SlotFree(g.LeagueTeams[slot], 28); };
    bool anyRoom = false;
    for (int j = 1; j <= T; ++j) anyRoom = anyRoom || fits(j);
    int c = 0;
    // The uncounted redraws end as soon as a club has room; the bound only
    // keeps a broken generator from spinning for ever.
    for (int counted = 0, draws = 0; anyRoom && counted < 100 && draws < kNewClubDrawBound; ++draws) {
        const int j = Random(T) + 1;
        if (!fits(j)) continue;
        ++counted;
        c = ClubStrength(g.LeagueTeams[j]);
        if (q - 3 <= c && c <= q + 5) return j;
    }
    const auto& table = g.FinalTables[LeagueIndexByKey(g.CurrentLeague.Key.str())];
    if (q < c) {
        for (int p = T; p >= 1; --p)
            if (fits(LeagueTeamIndexAnyName(table[p]))) return LeagueTeamIndexAnyName(table[p]);
    } else {
        for (int p = 1; p <= T; ++p)
            if (fits(LeagueTeamIndexAnyName(table[p]))) return LeagueTeamIndexAnyName(table[p]);
    }
    for (int j = 1; j <= T; ++j)
        if (fits(j)) return j;
    return 0;
}

// The player of slot p leaves the user's club. False when no club of the
// league has room: he then stays on the terms he asked for.
bool PlayerLeaves(int p) {
    auto& g = Game();
    Ttym& club = g.LeagueTeams[g.UserTeamSlot];
    Thrac player = club.Players[p];
    const ContractProtocol& d = Contract();
    player.ContractYears = d.ContractDemandYears;
    player.Wage = d.ContractDemandSalary;
    const int j = NewClubFor((int(player.FS) + int(player.TS)) / 2);
    if (j == 0) {
        club.Players[p] = player;
        return false;
    }
    Ttym& to = g.LeagueTeams[j];
    int free = 0;
    for (int s = 12; s <= kSquadSlots && free == 0; ++s)
        if (SlotFree(to, s)) free = s;
    to.Players[free] = player;
    const int f = player.Value / 5;
    club.Money += f;
    to.Money -= f;
    BookMoneyAdd(club.Key.str(), f);
    BookMoneyAdd(to.Key.str(), -int64_t(f));
    LastSeasonReport().departures.push_back(player.Name.str() + ": " + club.Key.str() + " -> " + to.Key.str());
    ShowGameMessage(PlayerFullName(player.Name.str()),
                    Fmt("Vašeho hráče angažoval tým %s. Vašemu klubu vyplatí %s€.", {to.Name.str(), std::to_string(f)}),
                    {"OK"});
    // The gap: a starter or substitute is replaced from the bench and the
    // reserves of his position; the squad then closes up.
    const std::string pos = player.Position.str();
    club.Players[p] = g.BlankTeam.Players[0];
    int gap = p;
    if (p < 17) {
        int t = 0;
        for (int s = 12; s <= kSquadSlots && t == 0; ++s)
            if (s != p && !SlotFree(club, s) && club.Players[s].Position.str() == pos) t = s;
        if (t != 0) {
            club.Players[p] = club.Players[t];
            club.Players[t] = g.BlankTeam.Players[0];
            gap = t;
            int t2 = 0;
            for (int s = 17; s <= kSquadSlots && t2 == 0; ++s)
                if (s != t && !SlotFree(club, s) && club.Players[s].Position.str() == pos) t2 = s;
            if (t2 != 0) {
                club.Players[t] = club.Players[t2];
                club.Players[t2] = g.BlankTeam.Players[0];
                gap = t2;
            }
        }
    }
    int s = 31;
    for (int k = 1; k <= kSquadSlots; ++k)
        if (k != gap && SlotFree(club, k)) {
            s = k;
            break;
        }
    if (s - 1 > gap) {
        club.Players[gap] = club.Players[s - 1];
        club.Players[s - 1] = g.BlankTeam.Players[0];
    }
    return true;
}

// One expired contract of the user's club.
void NegotiateExpiry(int p) {
    auto& g = Game();
    Ttym& club = g.LeagueTeams[g.UserTeamSlot];
    Thrac& player = club.Players[p];
    const std::string full = PlayerFullName(player.Name.str());
    const bool needed = Indispensable(club, player);
    ContractProtocol& d = Contract();
    d.ContractPlayerName = player.Name.str();
    d.ContractPlayerPosition = player.Position.str();
    d.ContractInfoA = player.FS;
    d.ContractInfoB = player.TS;
    d.ContractDemandYears = Random(3) + 2;
    d.ContractDemandSalary = SalaryDemand(player);
    d.ContractMode = "prodl";
    for (;;) {
        if (!needed && Random(8) == 1) {
            ShowGameMessage(full, "Tento hráč nemá zájem prodloužit smlouvu.", {"OK"});
            PlayerLeaves(p);
            return;
        }
        ShowGameMessage(full,
                        needed ? "Tomuto hráči vypršela smlouva. Musíte ji prodloužit, protože váš tým nemá dostatek "
                                 "náhradníků na tomto postu."
                               : "Tomuto hráči vypršela smlouva. Pokud ji neprodloužíte, bude hráč k dispozici jinému týmu "
                                 "za zlomek původní ceny.",
                        {"OK"});
        const bool shown = ShowContractDialog();
        if (!shown || ContractOfferAccepted(d)) {
            player.ContractYears = d.ContractYears;
            player.Wage = d.ContractSalary;
            return;
        }
        if (needed) {
            ShowGameMessage("Smlouva",
                            d.ContractYears > 0 ? "Hráč vaši nabídku nepřijal. Musíte mu nabídnout novou."
                                        : "Nabídka smlouvy byla zrušena. Musíte hráči prodloužit smlouvu.",
                            {"OK"});
            continue;
        }
        const std::string answer = ShowGameMessage("Smlouva",
                                                   d.ContractYears > 0 ? "Hráč vaši nabídku nepřijal. Chcete mu navrhnout novou?"
                                                               : "Nabídka smlouvy byla zrušena. Chcete hráči prodloužit smlouvu?",
                                                   {"Ano", "Ne"});
        if (answer == "Ne") {
            PlayerLeaves(p);
            return;
        }
    }
}

}  // namespace

void RunContractExpiry() {
    auto& g = Game();
    SetBusyProgress(70);
    for (int k = 1; k <= g.CurrentLeague.TeamCount; ++k) {
        Ttym& club = g.LeagueTeams[k];
        if (k != g.UserTeamSlot || g.SimulationMode) {
            for (int s = 1; s <= kSquadSlots; ++s) {
                Thrac& p = club.Players[s];
                if (p.Name.empty()) continue;
                p.ContractYears -= 1;
                if (p.ContractYears == 0) {
                    p.ContractYears = Random(4) + 2;
                    p.Wage = SalaryDemand(p);
                }
            }
            continue;
        }
        for (int s = 1; s <= kSquadSlots; ++s)
            if (!club.Players[s].Name.empty()) club.Players[s].ContractYears -= 1;
        for (int pass = 0; pass < 15; ++pass)
            for (int p = 1; p <= kSquadSlots; ++p) {
                const Thrac& pl = g.LeagueTeams[k].Players[p];
                if (!pl.Name.empty() && pl.ContractYears == 0) NegotiateExpiry(p);
            }
    }
    SetBusyProgress(71);
}

}  // namespace tlv
