#include <gtest/gtest.h>

#include "business/ledger.h"
#include "business/state.h"
#include "business_fixture.h"
#include "world/gamestate.h"

using namespace tlv;

namespace {
bool Mentions(const std::vector<std::string>& faults, const std::string& text) {
    for (const auto& f : faults)
        if (f.find(text) != std::string::npos) return true;
    return false;
}
}  // namespace

// The books accept a logged deal (with a namesake left at a third club) and
// name money without a deal, a player left at his seller, holes and a player
// in two deals.
TEST(Ledger, LoggedDealsBalanceAndFaultsAreNamed) {
    tlvtest::BusinessLeague();
    auto& g = Game();
    TransferLog().clear();
    const std::string name = tlvtest::PlayerOf(4, 13);
    g.LeagueTeams[7].Players[20].Name = name;  // a namesake elsewhere
    const LedgerSnapshot before = TakeLedgerSnapshot();
    // Club 3 buys slot 13 of club 4 for 1,000.
    Ttym& seller = g.LeagueTeams[4];
    Ttym& buyer = g.LeagueTeams[3];
    int free = 1;
    while (!buyer.Players[free].Name.empty()) ++free;
    buyer.Players[free] = seller.Players[13];
    for (int s = 13; s < 30; ++s) seller.Players[s] = seller.Players[s + 1];
    seller.Players[30] = Thrac{};
    buyer.Money -= 1000;
    seller.Money += 1000;
    TransferLog().push_back({1, "p", name, "", buyer.Key.str(), seller.Key.str(), true, true, 1000});
    EXPECT_TRUE(LedgerFaults(before).empty());

    g.LeagueTeams[5].Money += 7;
    seller.Players[2].Name = name;  // still at the seller too
    g.LeagueTeams[9].Players[5] = Thrac{};
    g.LeagueTeams[10].SaleList[1].Player = tlvtest::PlayerOf(10, 2);
    g.LeagueTeams[10].SaleList[1].Status = 1;
    g.LeagueTeams[11].Purchases[1].Player = tlvtest::PlayerOf(10, 2);
    g.LeagueTeams[11].Purchases[1].Status = 1;
    const auto faults = LedgerFaults(before);
    EXPECT_TRUE(Mentions(faults, g.LeagueTeams[5].Key.str() + " money changed by 7"));
    EXPECT_TRUE(Mentions(faults, name + ": 1 players of the name moved, the deals say 0"));
    EXPECT_TRUE(Mentions(faults, g.LeagueTeams[9].Key.str() + " has a hole before slot 6"));
    EXPECT_TRUE(Mentions(faults, "stands in two open deals"));
    // With the day's other money named, the club's change is in the books.
    std::vector<int64_t> other(std::size_t(g.CurrentLeague.TeamCount) + 1, 0);
    other[5] = 7;
    EXPECT_FALSE(Mentions(LedgerFaults(before, other), "money changed"));
}
