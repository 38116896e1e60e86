/*
 * Audits the club business by comparing two moments. TakeLedgerSnapshot records money, log length
 * and name counts before a step; LedgerFaults afterwards replays the log rows added since and
 * works out what money and names should have changed. It then compares that with the live league
 * and also inspects squads, deal lists and the foreign market as they stand. It repairs nothing:
 * each finding is a line of text, and an empty result means none was found.
 */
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
    // The log length marks where the new rows begin, so the log must only grow between snapshot
    // and check.
    s.logRows = TransferLog().size();
    s.other = Business().OtherMoney;
    for (int c = 1; c <= g.CurrentLeague.TeamCount; ++c)
        for (int k = 1; k <= 30; ++k)
            if (!g.LeagueTeams[c].Players[k].Name.empty()) ++s.names[g.LeagueTeams[c].Players[k].Name.str()];
    return s;
}

namespace {

// A list is compact when no used entry follows a free one. The first hole is reported and the rest
// of the list is skipped; free entries at the end are fine.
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
    // Sponsor and wage money booked since the snapshot is added to what the caller passed in. The
    // bound of 25 is the last index of OtherMoney.
    for (int c = 1; c <= T && c <= 25; ++c)
        expected[std::size_t(c)] += Business().OtherMoney[std::size_t(c)] - before.other[std::size_t(c)];
    const auto& log = TransferLog();
    std::map<std::string, int> nameChange;
    for (std::size_t r = before.logRows; r < log.size(); ++r) {
        const TransferLogRow& row = log[r];
        // A fee of 300000 lowers the payer's expected change by 300000 and raises the payee's by
        // the same. With a club outside the league just one half is applied.
        if (row.payerInLeague) {
            const int c = LeagueTeamIndex(row.payer);
            if (c >= 1 && c <= T) expected[std::size_t(c)] -= row.fee;
        }
        if (row.payeeInLeague) {
            const int c = LeagueTeamIndex(row.payee);
            if (c >= 1 && c <= T) expected[std::size_t(c)] += row.fee;
        }
        // A moved player is at his new club; the league holds one more of his
        // name for each player who came in and one fewer for each who left.
        if (row.kind == "p") {
            // For a deal inside the league the two steps cancel to 0, which still enters the name
            // and so has its count checked.
            if (row.payerInLeague) ++nameChange[row.player];
            if (row.payeeInLeague) --nameChange[row.player];
            const int buyer = row.payerInLeague ? LeagueTeamIndex(row.payer) : 0;
            if (buyer >= 1 && SlotOf(g.LeagueTeams[buyer], row.player) == 0)
                out.push_back(row.player + " is not at his buyer " + row.payer);
        } else if (row.kind == "v" && !row.payeeInLeague) {
            // In an exchange with an outside club the payer's player leaves the league and the
            // other one comes in. Between two league clubs no count changes.
            --nameChange[row.player];
            ++nameChange[row.otherPlayer];
        }
    }
    for (int c = 1; c <= T && std::size_t(c) < before.money.size(); ++c) {
        const Ttym& t = g.LeagueTeams[c];
        const int64_t change = t.Money - before.money[std::size_t(c)];
        if (change != expected[std::size_t(c)])
            out.push_back(t.Key.str() + " money changed by " + std::to_string(change) + ", the books say " +
                          std::to_string(expected[std::size_t(c)]));
    }
    {
        // The same counting as before the step, so both sides are measured alike. Names that no
        // logged deal mentions are not compared.
        const LedgerSnapshot now = TakeLedgerSnapshot();
        for (const auto& [name, change] : nameChange) {
            const std::string& key = name;  // a lambda may not capture a structured binding in every compiler
            auto count = [&](const LedgerSnapshot& snap) {
                const auto it = snap.names.find(key);
                return it == snap.names.end() ? 0 : it->second;
            };
            if (count(now) - count(before) != change)
                out.push_back(name + ": " + std::to_string(count(now) - count(before)) + " players of the name moved, the deals say " +
                              std::to_string(change));
        }
    }
    std::set<std::string> dealt;
    // One set serves the whole league, so a player is caught even when his two deals stand at
    // different clubs. Empty names are passed over.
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
            // A gap counts only once a player follows it. Clearing the flag lets a later, separate
            // hole be reported too.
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
    // Market offers have no status here; an empty player name marks a free place.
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
