/*
 * Replaces the business hooks in the table of Services() with wrappers that compare the books
 * before and after each outermost call and count new sale entries. The constructor saves the table
 * and the length of the transfer log, the wrappers gather faults and counts while the game runs,
 * and print sums up the log rows added since. The destructor puts the saved table back. The
 * wrappers point at this object, so it has to outlive every call made through them.
 */
#include "business_watch.h"

#include <cstdio>
#include <functional>
#include <set>

#include "business/ledger.h"
#include "business/state.h"
#include "dayengine/dayservices.h"
#include "world/gamestate.h"
#include "world/names_format.h"

namespace dev {

using namespace tlv;

struct BusinessWatch::Impl {
    DayServices saved;
    // Above zero while a wrapped hook runs. A hook called from inside another then runs
    // unmeasured, so one step is checked once, under the outer hook's name.
    int depth = 0;
    std::size_t firstRow = 0;
    long long listings = 0, bids = 0;
    std::set<std::string> seen;  // "club|player|status" of the open sale entries

    // Compares the open sale entries with those of the previous call. An entry that stays is not
    // counted again, but one that went and came back is, because the set is replaced and not
    // extended. A listing "a|Jan|1" that becomes "a|Jan|bxyz" adds one bid.
    void countNew() {
        auto& g = Game();
        std::set<std::string> now;
        for (int c = 1; c <= g.CurrentLeague.TeamCount; ++c)
            for (int k = 1; k <= 10; ++k) {
                const auto& e = g.LeagueTeams[c].SaleList[k];
                // The first free slot ends the list; entries behind a gap would not be counted.
                if (e.Status == 0) break;
                const std::string id = g.LeagueTeams[c].Key.str() + "|" + e.Player.str() + "|" +
                                       (e.Status == 1 ? std::string("1") : "b" + e.Club.str());
                now.insert(id);
                if (!seen.count(id)) (e.Status == 1 ? listings : bids) += 1;
            }
        seen = std::move(now);
    }
};

BusinessWatch::BusinessWatch() : impl_(new Impl) {
    impl_->saved = Services();
    impl_->firstRow = TransferLog().size();
    auto& sv = Services();
    auto checked = [this](const char* what, std::function<void()> run) {
        if (impl_->depth > 0) return run();
        ++impl_->depth;
        const LedgerSnapshot before = TakeLedgerSnapshot();
        try {
            run();
        } catch (...) {
            // Without this, a hook that throws would leave the depth raised and each later step
            // would pass as nested and unchecked.
            --impl_->depth;
            throw;
        }
        --impl_->depth;
        for (const auto& f : LedgerFaults(before))
            faults_.push_back("day " + std::to_string(int(Game().SeasonDay)) + " " + what + ": " + f);
        impl_->countNew();
    };
    if (impl_->saved.RunTransferBusiness) {
        // The wrapper calls this copy; going through Services() would reach the wrapper itself and
        // recurse.
        auto run = impl_->saved.RunTransferBusiness;
        sv.RunTransferBusiness = [checked, run] { checked("business", run); };
    }
    using Advance = std::function<void(int, int)>;
    auto wrap = [checked](Advance a, const char* what) -> Advance {
        // A hook that is not installed stays empty.
        if (!a) return a;
        return [checked, a, what](int i, int j) { checked(what, [&] { a(i, j); }); };
    };
    sv.AdvancePurchaseNegotiation = wrap(impl_->saved.AdvancePurchaseNegotiation, "purchase");
    sv.AdvanceSaleNegotiation = wrap(impl_->saved.AdvanceSaleNegotiation, "sale");
    sv.AdvanceExchangeNegotiation = wrap(impl_->saved.AdvanceExchangeNegotiation, "exchange");
}

BusinessWatch::~BusinessWatch() {
    Services() = impl_->saved;
    delete impl_;
}

void BusinessWatch::print(bool log) const {
    auto& g = Game();
    const auto& rows = TransferLog();
    const std::string user = g.UserTeamSlot >= 1 ? g.LeagueTeams[g.UserTeamSlot].Key.str() : "";
    long long computer = 0, abroad = 0, exchanges = 0, world = 0, in = 0, out = 0;
    for (std::size_t r = impl_->firstRow; r < rows.size(); ++r) {
        const TransferLogRow& row = rows[r];
        // The order of the tests decides the class: kinds "z" and "v" come before the question of
        // who is in the league. A deal inside the league adds 1 only when neither side is the
        // user's club.
        if (row.kind == "z") ++world;
        else if (row.kind == "v") ++exchanges;
        else if (row.payerInLeague && row.payeeInLeague) computer += row.payer != user && row.payee != user;
        else ++abroad;
        // Only fees that cross the league's border count: a fee of 100 paid by an outside club
        // adds 100 to the incoming sum, one between two league clubs adds nothing to either.
        if (row.kind != "z" && row.payeeInLeague && !row.payerInLeague) in += row.fee;
        if (row.kind != "z" && row.payerInLeague && !row.payeeInLeague) out += row.fee;
    }
    std::printf("business: listings %lld bids %lld transfers %lld abroad %lld exchanges %lld world %lld\n",
                impl_->listings, impl_->bids, computer, abroad, exchanges, world);
    std::printf("business money: into the league %lld, out of it %lld\n", in, out);
    if (log)
        for (std::size_t r = impl_->firstRow; r < rows.size(); ++r) {
            const TransferLogRow& row = rows[r];
            const std::string kind = row.kind == "p" && !(row.payerInLeague && row.payeeInLeague) ? "abroad" : row.kind;
            std::printf("transfer: day %d %s %s%s%s from %s to %s fee %lld\n", row.day, kind.c_str(),
                        PlayerFullName(row.player).c_str(), row.otherPlayer.empty() ? "" : " / ",
                        row.otherPlayer.empty() ? "" : PlayerFullName(row.otherPlayer).c_str(), row.payee.c_str(),
                        row.payer.c_str(), (long long)row.fee);
        }
    bool empty = true;
    for (int k = 1; k <= 25; ++k) empty = empty && g.ForeignMarket[k].PlayerName.empty();
    std::printf("world market: %s\n", empty ? "empty" : "offers");
    if (faults_.empty()) std::printf("ledger: ok\n");
    for (const auto& f : faults_) std::printf("ledger: %s\n", f.c_str());
}

}  // namespace dev
