/*
 * Runs a day's club business in two stages: two planning passes over the league's clubs, then one
 * walk over each club's sale, purchase and exchange entries. The steps address an entry by club
 * and list index, so the loops read the slot again after each call. A key built from the entry's
 * names tells them whether the slot still holds the same deal. InstallBusinessServices hands the
 * same functions to the day engine.
 */
#include "business/businessday.h"

#include <string>

#include "business/finances.h"
#include "business/negotiations.h"
#include "business/state.h"
#include "dayengine/dayframe.h"
#include "dayengine/dayservices.h"
#include "platform/core/crash.h"
#include "world/busy.h"
#include "world/gamestate.h"

namespace tlv {

namespace {

// The \x1f between the fields keeps them apart: without it "ab" + "c" and "a" + "bc" would give
// the same key.
std::string TransferKey(const TTransferNegotiation& e, bool leagueFirstFour) {
    const std::string league = e.League.str();
    return e.Player.str() + "\x1f" + e.Club.str() + "\x1f" + (leagueFirstFour ? league.substr(0, 4) : league);
}

std::string ExchangeKey(const TExchangeNegotiation& e) {
    return e.OwnPlayer.str() + "\x1f" + e.TheirPlayer.str() + "\x1f" + e.Club.str() + "\x1f" + e.League.str();
}

}  // namespace

void RunClubPlans(const char* phase) {
    auto& g = Game();
    Business().BusinessPhase = phase;
    const int T = g.CurrentLeague.TeamCount;
    // Slot 0 is blanked for every club in both phases, even on days when no planning follows.
    for (int i = 1; i <= T; ++i) g.LeagueTeams[i].Players[0] = g.BlankTeam.Players[0];
    if (g.DayCode == "l") {
        bool slotsBlank = false;
        for (int i = 1; i <= T; ++i) PlanClubBusiness(i, slotsBlank);
    }
}

void RunTransferBusiness() {
    auto& g = Game();
    auto& b = Business();
    // What the business writes beyond the league's clubs joins the day's undo.
    JournalValue(g.ForeignMarket);
    JournalValue(g.DomesticMarket);
    JournalValue(g.DomesticMarketCount);
    JournalValue(g.Career.TransferNews);
    BusyScope busy;
    b.SaleBidHandOver = false;
    SetCrashLocation("BYZ_1");
    RunClubPlans("t");
    SetCrashLocation("BYZ_2");
    RunClubPlans("o");
    SetCrashLocation("BYZ_3");
    // The negotiation steps below run with an empty phase, so they cannot be taken for part of
    // either planning pass.
    b.BusinessPhase.clear();

    const int T = g.CurrentLeague.TeamCount;
    for (int i = 1; i <= T; ++i) {
        for (int j = 1; j <= 10; ++j) {
            std::string remembered;
            for (int n = 0; n < kMaxStepsPerEntry; ++n) {
                const auto& e = g.LeagueTeams[i].SaleList[j];
                // Even a nameless entry has a key with separators in it, so it never equals the
                // empty starting value: an entry with a high enough status is advanced at least
                // once.
                if (e.Status < 2 || TransferKey(e, false) == remembered) break;
                remembered = TransferKey(e, false);
                AdvanceSaleNegotiation(i, j);
            }
            remembered.clear();
            // Cleared for each index, so a stop ends the steps of this one entry and not those of
            // the next.
            b.PurchaseLoopStop = false;
            for (int n = 0; n < kMaxStepsPerEntry; ++n) {
                const auto& e = g.LeagueTeams[i].Purchases[j];
                if (b.PurchaseLoopStop || e.Status < 1 || TransferKey(e, false) == remembered) break;
                // The test above uses the whole league key but this keeps four characters of it.
                // While the league key is longer than four the two never match, and only the
                // status, PurchaseLoopStop or the step limit ends the loop.
                remembered = TransferKey(e, true);
                AdvancePurchaseNegotiation(i, j);
            }
            if (j <= 5) {
                remembered.clear();
                for (int n = 0; n < kMaxStepsPerEntry; ++n) {
                    const auto& e = g.LeagueTeams[i].Exchanges[j];
                    if (e.Status < 1 || ExchangeKey(e) == remembered) break;
                    remembered = ExchangeKey(e);
                    AdvanceExchangeNegotiation(i, j);
                }
            }
        }
        if ((g.LeagueTeams[i].Purchases[0].Status == 5 || g.LeagueTeams[i].Purchases[10].Status == 5) && b.Beep) b.Beep();
    }
    SetCrashLocation("BYZ_4");
    g.GameReady = true;
}

void InstallBusinessServices() {
    auto& sv = Services();
    sv.RunTransferBusiness = [] { RunTransferBusiness(); };
    sv.AdvancePurchaseNegotiation = [](int i, int j) { AdvancePurchaseNegotiation(i, j); };
    sv.AdvanceSaleNegotiation = [](int i, int j) { AdvanceSaleNegotiation(i, j); };
    sv.AdvanceExchangeNegotiation = [](int i, int j) { AdvanceExchangeNegotiation(i, j); };
}

}  // namespace tlv
