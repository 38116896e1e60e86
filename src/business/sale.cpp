// The sale negotiation: a bid on a listed player (or an unsolicited bid from
// another league) runs the purchase steps on the bidder's hand-over entry 0
// and takes their outcome back into the sale entry.
#include "business/dealtalk.h"
#include "business/negotiations.h"
#include "business/state.h"
#include "dayengine/dayframe.h"
#include "platform/core/asker.h"
#include "world/deals.h"
#include "world/gamestate.h"
#include "world/lookup.h"
#include "world/squadfill.h"
#include "world/teamcache.h"

namespace tlv {

namespace {
constexpr int kOutsideBidderMoney = 50000000;
}

void AdvanceSaleNegotiation(int i, int j) {
    auto& g = Game();
    auto& b = Business();
    TTransferNegotiation& S = g.LeagueTeams[i].SaleList[j];
    const int status = S.Status;
    if (status < 2 || status > 4) return;
    const std::string cur = g.CurrentLeague.Key.str();
    const std::string league = S.League.str();
    const bool star = league.find('*') != std::string::npos;
    const bool sellerIsUser = i == g.UserTeamSlot;

    // The bidder: a club of the league, a name of the foreign list, or a
    // club of another league in the scratch slot.
    if (league == "rtymy") {
        Ttym& t = g.LeagueTeams[0];
        t = g.BlankTeam;
        t.Name = S.Club.str();
        t.Money = kOutsideBidderMoney;
        if (status == 3)
            for (int s = 1; s <= 11; ++s) {
                t.Players[s].FS = 50;
                t.Players[s].TS = 50;
            }
    } else if (league != cur) {
        if (!TryGetTeam(S.Club.str(), g.LeagueTeams[0])) {
            g.LeagueTeams[0] = g.BlankTeam;
            if (sellerIsUser) DealMessage("Přestup", "Přestup je zrušen.");
            RemoveDealEntry(g.LeagueTeams[i].SaleList, j);
            return;
        }
        g.LeagueTeams[0].Money = kOutsideBidderMoney;
    }
    int bidder = league == "rtymy" ? 0 : LeagueTeamIndex(S.Club.str());
    if (league == cur && bidder < 1) {
        // The bidding club is no longer in the league: the bid goes.
        if (sellerIsUser) DealMessage("Přestup", "Přestup je zrušen.");
        S.Status = 1;
        S.Club = "";
        S.League = "";
        S.WaitUsed = S.ContractYears = S.Salary = 0;
        return;
    }

    TTransferNegotiation& P0 = g.LeagueTeams[bidder].Purchases[0];
    P0 = TTransferNegotiation{};
    P0.Club = g.LeagueTeams[i].Key.str();
    P0.Amount = S.Amount;
    P0.Player = S.Player.str();
    P0.League = cur;
    if (status == 2) {
        P0.WaitUsed = S.WaitUsed;
        P0.Status = 1;
    } else if (status == 3) {
        P0.Status = 2;
    } else {
        P0.WaitUsed = S.WaitUsed;
        P0.ContractYears = S.ContractYears;
        P0.Salary = S.Salary;
        P0.Status = 3;
    }
    if (status == 2) b.SaleBidHandOver = star;
    AdvancePurchaseNegotiation(bidder, 0);
    b.SaleBidHandOver = false;
    if (league != "rtymy") {
        const int again = LeagueTeamIndex(S.Club.str());
        if (league == cur && again >= 1) bidder = again;
    }
    const TTransferNegotiation out = g.LeagueTeams[bidder].Purchases[0];
    // The purchase steps may have stored the seller again: S is re-read.
    TTransferNegotiation& s = g.LeagueTeams[i].SaleList[j];

    if (out.Status == 0) {
        if (star) RemoveDealEntry(g.LeagueTeams[i].SaleList, j);
        else {
            s.Status = 1;
            s.Club = "";
            s.League = "";
            s.WaitUsed = s.ContractYears = s.Salary = 0;
        }
    } else if (status == 2 && out.Status == 1) {
        s.Amount = out.Amount;
        s.WaitUsed = out.WaitUsed;
    } else if (status == 2 && out.Status == 2) {
        s.Status = 3;
        s.WaitUsed = 0;
        s.Amount = out.Amount;
    } else if (status == 3 && out.Status == 3) {
        s.WaitUsed = out.WaitUsed;
        s.ContractYears = out.ContractYears;
        s.Salary = out.Salary;
        s.Status = 4;
    } else if (status == 4 && out.Status == 3) {
        s.WaitUsed = out.WaitUsed;
    } else if (status == 4 && out.Status == 5) {
        if (league != cur && league != "rtymy") {
            ImproveLineup(g.LeagueTeams[0]);
            if (league.empty()) ShowGameMessage("Chyba", "2", {"OK"});
            JournalCachedTeam(g.LeagueTeams[0].Key.str());
            UpdateCachedTeam(g.LeagueTeams[0]);
        }
        RemoveDealEntry(g.LeagueTeams[i].SaleList, j);
    }
    g.LeagueTeams[bidder].Purchases[0] = TTransferNegotiation{};
    g.LeagueTeams[0] = g.BlankTeam;
}

}  // namespace tlv
