// The purchase negotiation: the selling club decides on the fee, the player
// decides and gets a contract, the player answers and the deal completes.
#include <cmath>

#include "business/dealtalk.h"
#include "business/negotiations.h"
#include "business/pricing.h"
#include "business/state.h"
#include "dayengine/dayframe.h"
#include "platform/core/asker.h"
#include "platform/core/random.h"
#include "world/deals.h"
#include "world/gamestate.h"
#include "world/lookup.h"
#include "world/names_format.h"
#include "world/rules.h"

namespace tlv {

namespace {

const char* kBuy = "Koupit hráče";
const char* kSell = "Prodat hráče";
const char* kTransfer = "Přestup";
const char* kOffer = "Nabídka na hráče";

std::string Money(int64_t v) { return FormatMoney64(v); }
std::string Name(const std::string& stored) { return PlayerFullName(stored); }

// One entry of Purchases, addressed by index: i is the buyer's slot (0 for a bidder kept in the
// scratch slot), j the entry (0 for a bid handed over by the sale negotiation). Since buyer() and
// e() look the record up at each call, they still find the right place after an entry was removed.
struct Deal {
    int i, j;
    bool userBuys, userSells;
    Ttym& buyer() const { return Game().LeagueTeams[i]; }
    TTransferNegotiation& e() const { return Game().LeagueTeams[i].Purchases[j]; }
    bool involved() const { return userBuys || userSells; }
};

Deal MakeDeal(int i, int j) {
    auto& g = Game();
    // Without a user club the key is empty, and an entry with an empty Club would match it; both
    // flags therefore require a key.
    const std::string user = UserClubKey();
    const auto& e = g.LeagueTeams[i].Purchases[j];
    return Deal{i, j, i == g.UserTeamSlot && !user.empty(), !user.empty() && e.Club.str() == user};
}

void RemoveEntry(const Deal& d) { RemoveDealEntry(d.buyer().Purchases, d.j); }

// A deal that cannot go on (the other club or the player is gone) ends; a
// user who takes part is told.
void Abandon(const Deal& d) {
    if (d.involved()) DealMessage(kTransfer, "Přestup je zrušen.");
    RemoveEntry(d);
}

// WorkTeam := the seller, re-priced at its league when it plays elsewhere.
bool LoadSeller(const TTransferNegotiation& e) {
    // Fills WorkTeam with a copy, so changes made to it do not reach the seller's own record.
    // StepTwo and StepThree set it back to BlankTeam once they are done with it.
    auto& g = Game();
    if (e.League.str() == g.CurrentLeague.Key.str()) {
        const int s = LeagueTeamIndex(e.Club.str());
        if (s < 1) return false;
        g.WorkTeam = g.LeagueTeams[s];
        return true;
    }
    if (!TryGetTeam(e.Club.str(), g.WorkTeam)) return false;
    const int L = LeagueLevel(e.League.str(), g.WorkTeam.Level);
    // Each named player costs one draw for 2..4 contract years; empty slots draw nothing. Every
    // load draws again, so the contract years seen in step two need not be those of step three.
    for (int s = 1; s <= 30; ++s) {
        Thrac& p = g.WorkTeam.Players[s];
        if (p.Name.empty()) continue;
        p.Value = PlayerPrice(p.FS, p.TS, L) + p.LevelShiftCount * p.LevelShiftStep;
        p.ContractYears = Random(3) + 2;
        p.Wage = PlayerWage(p.FS, p.TS, L, 1);
    }
    return true;
}

// Steps 2.2 .. 2.4: the computer buyer raises, the seller accepts or refuses.
void SellerDecides(const Deal& d, const Ttym& seller, int k, double value, double f, bool keepStar) {
    auto& b = Business();
    TTransferNegotiation& e = d.e();
    // A computer buyer goes straight to the asking price when its money is more than that. With
    // value 1,000,000, factor 1.575, a bid of 900,000 and 2,000,000 in hand, the bid becomes
    // 1,575,000 and is accepted below; with 1,500,000 in hand it stays and the deal is removed.
    const int a = RoundToInt(f * value);
    if (!d.userBuys && a > e.Amount && double(d.buyer().Money) > value * f) e.Amount = a;
    const std::string summary = PlayerSummary(seller.Players[k]);
    if (a <= e.Amount) {
        // The next call of AdvancePurchaseNegotiation then goes on with StepTwo.
        e.Status = 2;
        if (d.userBuys) {
            DealMessage(kBuy, Fmt("Tým %s přijal Vaši nabídku %s€ za hráče jménem %s.",
                                  {seller.Name.str(), FormatThousands(std::to_string(e.Amount)), summary}));
            DealMessage(kBuy, Fmt("%s se rozhodne, zda chce přestoupit do Vašeho týmu.", {Name(e.Player.str())}));
        }
        return;
    }
    if (!d.userBuys) {
        RemoveEntry(d);
        return;
    }
    // The minimum lies above the asking price, so a user who agrees to it passes the comparison at
    // the next call as long as the price has not risen. The Status stays 1, and the seller decides
    // anew.
    const int m = MinimumAbove(a, int(value));
    const std::string text = Fmt("Tým %s odmítl Vaši nabídku %s€ za hráče jménem %s.",
                                 {seller.Name.str(), FormatThousands(std::to_string(e.Amount)), summary}) +
                             ReasonSentence(b.AskingReason, seller.ShortName.str(), m);
    if (DealQuestion(kBuy, text, {"Nabídnout", "Zrušit"}) == "Nabídnout") {
        e.Amount = m;
        // StepOne has taken the mark off the league name before pricing; it is put back so that
        // the next attempt is priced with the mark as well.
        if (keepStar) e.League = e.League.str() + "*";
        return;
    }
    DealMessage(kBuy, Fmt("%s zůstává v týmu %s.", {Name(e.Player.str()), seller.Name.str()}));
    RemoveEntry(d);
}

// Step 1U: the user's club is the seller.
void UserSellerDecides(const Deal& d) {
    auto& g = Game();
    auto& b = Business();
    TTransferNegotiation& e = d.e();
    const Ttym& S = g.LeagueTeams[g.UserTeamSlot];
    const int k = FindPlayerSlot(S, e.Player.str());
    if (k < 1) return Abandon(d);
    const Thrac& p = S.Players[k];
    const double f = AskingPriceFactor(S, k);
    // A purchase of its own (j from 1) may be raised to the asking price. A bid handed over in
    // entry 0 is raised only when the sale entry carried the star; otherwise the sum already bid
    // stands. A buyer that cannot pay the asking price keeps its lower bid, and the user may still
    // accept it.
    if (d.j >= 1 || b.SaleBidHandOver) {
        const int asked = RoundToInt(double(p.Value) * f);
        if (asked > e.Amount && double(d.buyer().Money) > double(p.Value) * f) e.Amount = asked;
        e.Amount = RoundTo3Digits(e.Amount);
    }
    // Stays "Ne" in simulation mode, so the user's player is never sold there without being asked
    // about.
    std::string answer = "Ne";
    if (!g.SimulationMode)
        answer = ShowGameMessage(kOffer,
                                 Fmt("Tým %s nabízí %s€ za hráče jménem %s. Chcete hráče prodat?",
                                     {d.buyer().Name.str(), FormatThousands(std::to_string(e.Amount)), PlayerSummary(p)}),
                                 WaitButtons(e.WaitUsed));
    // "Počkat" keeps the entry at Status 1, so the same question returns at the next call; the
    // flag is then passed to WaitButtons.
    e.WaitUsed = answer == "Počkat" ? 1 : 0;
    if (answer == "Ano") {
        e.Status = 2;
        DealMessage(kOffer, Fmt("%s se rozhodne, zda chce přestoupit do týmu %s.", {Name(e.Player.str()), d.buyer().Name.str()}));
    } else if (answer != "Počkat") {
        DealMessage(kOffer, Fmt("%s zůstává ve Vašem týmu.", {Name(e.Player.str())}));
        RemoveEntry(d);
    }
}

void StepOne(const Deal& d) {
    auto& g = Game();
    auto& b = Business();
    TTransferNegotiation& e = d.e();
    // Has to come first: the user's club belongs to the current league too and would otherwise be
    // decided for as a computer seller.
    if (d.userSells) return UserSellerDecides(d);
    if (e.League.str() == g.CurrentLeague.Key.str()) {
        const int si = LeagueTeamIndex(e.Club.str());
        if (si < 1) return Abandon(d);
        const Ttym& S = g.LeagueTeams[si];
        const int k = SlotOf(S, e.Player.str());
        if (k < 1) return Abandon(d);
        // Factor 0 makes the asking price 0, so a bid handed over in entry 0 is accepted as it
        // stands. AskingPriceFactor is called even so, which keeps its possible draw and sets the
        // reason letter.
        const double f = AskingPriceFactor(S, k) * (d.j == 0 ? 0 : 1);
        SellerDecides(d, S, k, S.Players[k].Value, f, false);
        return;
    }
    // A club of another league, valued in the scratch slot.
    Ttym& S = g.LeagueTeams[0];
    // Slot 0 may also hold the bidder of a sale, but the sale negotiation enters the current
    // league in its hand-over entry, so such a deal is settled in the branch above and the bidder
    // is not overwritten here.
    if (!TryGetTeam(e.Club.str(), S)) {
        S = g.BlankTeam;
        return Abandon(d);
    }
    const int k = SlotOf(S, e.Player.str());
    if (k < 1) {
        S = g.BlankTeam;
        return Abandon(d);
    }
    std::string league = e.League.str();
    const bool star = league.find('*') != std::string::npos;
    b.PurchaseLoopStop = star;
    // The mark is expected as the last character, where SellerDecides appends it. It is removed
    // from the entry too, since later steps look the league up by its plain key.
    if (star) {
        league.pop_back();
        e.League = league;
    }
    Thrac& p = S.Players[k];
    const int L = LeagueLevel(league, S.Level);
    // The stored value is replaced by the price at the seller's league level, because
    // AskingPriceFactor reads p.Value for its upper limit.
    const int v = PlayerPrice(p.FS, p.TS, L) + p.LevelShiftCount * p.LevelShiftStep;
    p.Value = v;
    double f = AskingPriceFactor(S, k) * ((d.j == 0 || star) ? 0 : 1);
    const int own = g.CurrentLeague.EconomyLevel;
    // A seller with a higher level number than the buyer's league takes no less than 0.65 of the
    // player's price at the buyer's level. With v 4,000,000, factor 1.05 and a price of 10,000,000
    // at the buyer's level, 6,500,000 exceeds 4,200,000 and f becomes 1.625. This holds even where
    // the factor was set to 0.
    if (own < L && v > 0) {
        const double floor = 0.65 * PlayerPrice(p.FS, p.TS, own);
        if (RoundToInt(floor) > RoundToInt(double(v) * f)) f = floor / double(v);
    }
    // The copy outlives the scratch slot, which is blanked before the decision; SellerDecides
    // still reads the name and player k from it.
    const Ttym seller = S;
    S = g.BlankTeam;
    SellerDecides(d, seller, k, v, f, b.PurchaseLoopStop);
}

// The demand of the player of slot k of WorkTeam, drawn as the game draws it.
void DrawDemand(const Thrac& p, int capDraw) {
    auto& c = Contract();
    c.ContractPlayerName = p.Name.str();
    c.ContractDemandYears = Random(3) + 2;
    c.ContractDemandSalary = int(std::trunc(double(p.Wage) * 1.1));
    if (c.ContractDemandSalary > 350000) c.ContractDemandSalary = 350000 - Random(capDraw);
    c.ContractPlayerPosition = p.Position.str();
    c.ContractInfoA = p.FS;
    c.ContractInfoB = p.TS;
}

void StepTwo(const Deal& d) {
    auto& g = Game();
    TTransferNegotiation& e = d.e();
    if (!LoadSeller(e)) return Abandon(d);
    const Ttym& W = g.WorkTeam;
    const int k = SlotOf(W, e.Player.str());
    if (k < 1) {
        g.WorkTeam = g.BlankTeam;
        return Abandon(d);
    }
    const Thrac& p = W.Players[k];
    const int own = g.CurrentLeague.EconomyLevel;
    int l = own;
    // The catch-all league "jine" and keys that are not found give no level of their own, so the
    // club's Level is used.
    if (e.League.str() != g.CurrentLeague.Key.str()) {
        const int idx = LeagueIndexByKey(e.League.str());
        l = (idx >= 1 && idx <= g.LeagueCount && g.Leagues[idx].Key.str() != "jine") ? int(g.Leagues[idx].EconomyLevel)
                                                                                     : int(W.Level);
    }
    // The player goes to a club at most four points weaker than himself, and at most one economy
    // level away. FS 55 and TS 56 count as 55, enough for a buyer of strength 51. A bidder of the
    // foreign list has an eleven of 50s from the sale negotiation, so players up to 54 agree.
    const bool consent = (int(p.FS) + int(p.TS)) / 2 <= ClubStrength(d.buyer()) + 4 && std::abs(own - l) <= 1;
    auto& c = Contract();
    if (consent && d.userBuys) {
        DealMessage(kTransfer, Fmt("%s z týmu %s souhlasí s přestupem do Vašeho klubu.", {PlayerSummary(p), W.Name.str()}));
        DealMessage(kTransfer, "Teď musíte s hráčem dojednat smlouvu.");
        // Cleared before and after use, as the record is shared with the contract screen and old
        // years would pass for a new offer.
        c.clear();
        DrawDemand(p, 5000);
        c.ContractPlayerName = e.Player.str();
        c.ContractMode = "koupe";
        OpenScreen("Tsmlouvaf");
        // Years still at 0 after the screen mean that no contract was offered.
        if (c.ContractYears == 0) {
            DealMessage(kTransfer, Fmt("%s zůstává v týmu %s.", {Name(e.Player.str()), W.Name.str()}));
            RemoveEntry(d);
        } else {
            DealMessage(kTransfer, "Nabídka smlouvy byla podána.");
            // Goes to 3 even when the offer is turned down. The entry then receives no contract
            // years, which StepThree reads as the refusal, so the user learns the answer only at
            // the next step.
            e.Status = 3;
            if (ContractOfferAccepted(c)) {
                e.ContractYears = c.ContractYears;
                e.Salary = c.ContractSalary;
            }
        }
        c.clear();
    } else if (consent) {
        if (d.userSells) {
            DealMessage(kTransfer, Fmt("%s souhlasí s přestupem do klubu %s.", {PlayerSummary(p), d.buyer().Name.str()}));
            DealMessage(kTransfer, Fmt("%s teď nabídne hráči smlouvu.", {d.buyer().Name.str()}));
        }
        c.clear();
        DrawDemand(p, 5001);
        // The offer is the demanded years plus 0 or 1 and the salary within 3 % of the demand. The
        // years always pass the test below; the salary fails only at the lowest draw: a demand of
        // 100,000 then gets at most 97,000, which is not above 0.97. When the user sells, that
        // salary is accepted too.
        c.ContractYears = c.ContractDemandYears + Random(2);
        c.ContractSalary = int(std::trunc(double(c.ContractDemandSalary) * (1 + (Random(7) - 3) / 100.0)));
        e.Status = 3;
        if (std::abs(c.ContractYears - c.ContractDemandYears) < 2 &&
            (c.ContractSalary > 0.97 * c.ContractDemandSalary || d.userSells)) {
            e.ContractYears = c.ContractYears;
            e.Salary = c.ContractSalary;
        }
        c.clear();
    } else {
        if (d.userBuys) {
            DealMessage(kBuy, Fmt("%s z týmu %s nemá zájem hrát ve Vašem klubu.", {Name(e.Player.str()), W.Name.str()}));
            DealMessage(kBuy, Fmt("%s zůstává v týmu %s.", {Name(e.Player.str()), W.Name.str()}));
        } else if (d.userSells) {
            DealMessage(kSell, Fmt("%s nemá zájem hrát v klubu %s.", {Name(e.Player.str()), d.buyer().Name.str()}));
            DealMessage(kSell, Fmt("%s zůstává v týmu %s.", {Name(e.Player.str()), W.Name.str()}));
        }
        RemoveEntry(d);
    }
    g.WorkTeam = g.BlankTeam;
}

void StepThree(const Deal& d) {
    auto& g = Game();
    TTransferNegotiation& e = d.e();
    if (!LoadSeller(e)) return Abandon(d);
    const std::string sellerName = g.WorkTeam.Name.str();
    const int k = SlotOf(g.WorkTeam, e.Player.str());
    if (k < 1) {
        g.WorkTeam = g.BlankTeam;
        return Abandon(d);
    }
    // No years were stored by StepTwo, so the player has refused the contract.
    if (e.ContractYears <= 0) {
        if (d.involved()) {
            DealMessage(kTransfer, Fmt("%s z týmu %s nesouhlasí s nabídnutou smlouvou.", {Name(e.Player.str()), sellerName}));
            DealMessage(kTransfer, Fmt("%s zůstává v týmu %s.", {Name(e.Player.str()), sellerName}));
        }
        RemoveEntry(d);
        g.WorkTeam = g.BlankTeam;
        return;
    }
    // Deals between computer clubs keep this answer and complete without a question.
    std::string answer = "Ano";
    const Ttym& user = g.LeagueTeams[g.UserTeamSlot];
    const std::string summary = PlayerSummary(g.WorkTeam.Players[k]);
    const std::string fee = FormatThousands(std::to_string(e.Amount));
    if (d.userBuys) {
        DealMessage(kBuy, Fmt("%s z týmu %s souhlasí s nabídnutou smlouvou.", {summary, sellerName}));
        answer = DealQuestion(kBuy, Fmt("Chcete uskutečnit přestup? (Konto: %s€), zaplatíte: %s€))", {Money(user.Money), fee}),
                              WaitButtons(e.WaitUsed));
    } else if (d.userSells) {
        DealMessage(kSell, Fmt("%s souhlasí s nabídnutou smlouvou.", {summary}));
        answer = DealQuestion(kSell, Fmt("Chcete opravdu hráče prodat? (Konto: %s€, obdržíte: %s€)", {Money(user.Money), fee}),
                              WaitButtons(e.WaitUsed));
    }
    if (d.involved()) e.WaitUsed = answer == "Počkat" ? 1 : 0;
    // Waiting leaves the entry at Status 3 to be asked again; a refusal removes it.
    if (d.involved() && answer != "Ano") {
        if (answer != "Počkat") {
            DealMessage(kTransfer, Fmt("%s zůstává v týmu %s.", {Name(e.Player.str()), sellerName}));
            RemoveEntry(d);
        }
        g.WorkTeam = g.BlankTeam;
        return;
    }
    // Needs the seller still in WorkTeam and the entry still in place, so both are cleared only
    // afterwards. The entry goes whether or not the transfer succeeded.
    const bool done = CompleteTransfer(d.i, k, e);
    if (!done && d.involved()) DealMessage(kTransfer, Fmt("%s zůstává v týmu %s.", {Name(e.Player.str()), sellerName}));
    RemoveEntry(d);
    // Written after the removal, which would otherwise take it away. The sale negotiation tells a
    // completed sale (5) from a failed one (0) by this value.
    if (d.j == 0 && done) d.e().Status = 5;
    g.WorkTeam = g.BlankTeam;
}

}  // namespace

// Takes at most one step for each call, chosen by the Status before the step, so a deal needs at
// least three calls. Other values, such as 0 for an ended deal, are left alone.
void AdvancePurchaseNegotiation(int i, int j) {
    const Deal d = MakeDeal(i, j);
    switch (int(d.e().Status)) {
    case 1: StepOne(d); break;
    case 2: StepTwo(d); break;
    case 3: StepThree(d); break;
    default: break;
    }
}

}  // namespace tlv
