#pragma once
// The books of the club business, checked around its steps: a deal inside
// the league moves one fee off the payer's and onto the payee's money (with a
// club outside the league only the league's side), squads stay within 30
// players without holes, no stored name twice in a club, a bought player only
// at his buyer, deal lists and the foreign market compact, and no player
// in two open deals.
#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace tlv {

struct LedgerSnapshot {
    std::vector<int64_t> money;  // LeagueTeams[1..TeamCount].Money, index 0 unused
    std::size_t logRows = 0;     // TransferLog() rows so far
    std::map<std::string, int> names;
    std::array<int64_t, 26> other{};  // Business().OtherMoney  // stored name -> players of that name in the league
};
LedgerSnapshot TakeLedgerSnapshot();

// The faults since `before`. `otherChange` holds per club slot the money the
// day moved besides deals (sponsors less wages and stadium fund); empty = none.
std::vector<std::string> LedgerFaults(const LedgerSnapshot& before, const std::vector<int64_t>& otherChange = {});

}  // namespace tlv
