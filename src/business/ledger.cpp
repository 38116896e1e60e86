#include "business/ledger.h"

#include <set>

#include "business/state.h"
#include "world/gamestate.h"
#include "business/dealtalk.h"
#include "world/lookup.h"

namespace tlv {

LedgerSnapshot TakeLedgerSnapshot() {
    auto& g = Game();
    LedgerSnapshot s;
    s.money.assign(std::size_t(g.CurrentLeague.TeamCount) + 1, 0);
    for (int c = 1; c <= g.CurrentLeague.TeamCount; ++c) s.money[std::size_t(c)] = g.LeagueTeams[c].Money;
    s.logRows = TransferLog().size();
    return s;
}

namespace {

template <typename List>
void Compact(const List& list, int hi, const std::string& what, std::vector<std::string>& out) {
    bool free = false;
    for (int k = 1; k <= hi; ++k) {
        if (list[k].Status == 0) free = true;
        else if (free) {
            out.push_back(what + " has a hole before entry " + std::to_string(k));
            return;
        }
    }
}

}  // namespace

std::vector<std::string> LedgerFaults(const LedgerSnapshot& before, const std::vector<int64_t>& otherChange) {
    auto& g = Game();
    const int T = g.CurrentLeague.TeamCount;
    std::vector<std::string> out;
    std::vector<int64_t> expected(std::size_t(T) + 1, 0);
    for (int c = 1; c <= T && std::size_t(c) < otherChange.size(); ++c) expected[std::size_t(c)] = otherChange[std::size_t(c)];
    const auto& log = TransferLog();
    for (std::size_t r = before.logRows; r < log.size(); ++r) {
        const TransferLogRow& row = log[r];
        if (row.payerInLeague) {
            const int c = LeagueTeamIndex(row.payer);
            if (c >= 1 && c <= T) expected[std::size_t(c)] -= row.fee;
        }
        if (row.payeeInLeague) {
            const int c = LeagueTeamIndex(row.payee);
            if (c >= 1 && c <= T) expected[std::size_t(c)] += row.fee;
        }
        // A bought player is at his buyer and nowhere else in the league.
        if (row.kind == "p") {
            for (int c = 1; c <= T; ++c) {
                const bool buyer = row.payerInLeague && g.LeagueTeams[c].Key.str() == row.payer;
                const bool holds = SlotOf(g.LeagueTeams[c], row.player) != 0;
                if (holds && !buyer) out.push_back(row.player + " is still at " + g.LeagueTeams[c].Key.str());
            }
        }
    }
    for (int c = 1; c <= T && std::size_t(c) < before.money.size(); ++c) {
        const Ttym& t = g.LeagueTeams[c];
        const int64_t change = t.Money - before.money[std::size_t(c)];
        if (change != expected[std::size_t(c)])
            out.push_back(t.Key.str() + " money changed by " + std::to_string(change) + ", the books say " +
                          std::to_string(expected[std::size_t(c)]));
    }
    std::set<std::string> dealt;
    auto inDeal = [&](const std::string& name, const std::string& where) {
        if (name.empty()) return;
        if (!dealt.insert(name).second) out.push_back(name + " stands in two open deals (" + where + ")");
    };
    for (int c = 1; c <= T; ++c) {
        const Ttym& t = g.LeagueTeams[c];
        const std::string key = t.Key.str();
        bool gap = false;
        std::set<std::string> names;
        for (int s = 1; s <= 30; ++s) {
            const std::string n = t.Players[s].Name.str();
            if (n.empty()) {
                gap = true;
                continue;
            }
            if (gap) {
                out.push_back(key + " has a hole before slot " + std::to_string(s));
                gap = false;
            }
            if (!names.insert(n).second) out.push_back(n + " is twice at " + key);
        }
        Compact(t.Purchases, 10, key + " purchases", out);
        Compact(t.SaleList, 10, key + " sale list", out);
        Compact(t.Exchanges, 5, key + " exchanges", out);
        for (int k = 1; k <= 10; ++k) {
            if (t.SaleList[k].Status != 0) inDeal(t.SaleList[k].Player.str(), key + " sale list");
            if (t.Purchases[k].Status != 0) inDeal(t.Purchases[k].Player.str(), key + " purchases");
        }
        for (int k = 1; k <= 5; ++k)
            if (t.Exchanges[k].Status != 0) {
                inDeal(t.Exchanges[k].OwnPlayer.str(), key + " exchange");
                inDeal(t.Exchanges[k].TheirPlayer.str(), key + " exchange");
            }
    }
    bool free = false;
    for (int k = 1; k <= 25; ++k) {
        if (g.ForeignMarket[k].PlayerName.empty()) free = true;
        else if (free) {
            out.push_back("the foreign market has a hole before offer " + std::to_string(k));
            break;
        }
    }
    return out;
}

}  // namespace tlv
