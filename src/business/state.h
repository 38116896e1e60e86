#pragma once
// The club business's working state (not saved): the phase of the daily step,
// the flags the negotiation steps pass each other, the reason the asking
// price left, the running plan's strategy, and the contract dialog's protocol.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace tlv {

// What a computer club's round plan decided, for tools: its classes, its
// counters, whether it took its listings back, and the strategy after the
// strikes.
struct RoundPlanReport {
    int club = 0;
    std::string phase;
    int squadClass = 0, moneyClass = 0;
    int purchases = 0, sales = 0, listed = 0, exchanges = 0;
    bool withdrawn = false;
    std::string strategy;
};

struct BusinessState {
    // "t" while the finance pass runs, "o" while the transfer pass runs,
    // empty while negotiations are advanced.
    std::string BusinessPhase;
    // Set by the purchase step on a "*" entry: advanced once that day.
    bool PurchaseLoopStop = false;
    // True while the sale step hands an unsolicited bid to the purchase step.
    bool SaleBidHandOver = false;
    // Left by AskingPriceFactor: 'v' young player, 'h' key player, ' ' none.
    char AskingReason = ' ';
    // The club's transfer strategy letters while its plan runs.
    std::string StrategyString;
    // The system's beep after a completed hand-over (the screens install it).
    std::function<void()> Beep;
    // A pause of that many milliseconds after an inconsistency box that keeps
    // the screens live (the screens install it; none without a display).
    std::function<void(int)> Pause;
    // Writes the user's money into the main menu's money line after a screen
    // changed it (the main menu installs it; none without one).
    std::function<void(int64_t)> WriteMenuMoney;
    // Per club slot, the money the plans moved besides deals (sponsors, wages,
    // the stadium fund), summed for the books' check.
    std::array<int64_t, 26> OtherMoney{};
    // Told after each round plan's own actions, before the outside bids of
    // the closing club (tools only; none in play).
    std::function<void(const RoundPlanReport&)> PlanReport;
    // WorkTeam's slot of the player the exchange proposal ("Tvymenf") is for.
    int ExchangeWantedSlot = 0;
};
BusinessState& Business();

// One completed deal, for tools and tests (kept in memory, never saved):
// kind "p" a purchase, "v" an exchange, "z" a world transfer; the payer
// hands `fee` to the payee (an exchange: the owner's cash less the
// partner's). A club outside the league is named by its key or name.
struct TransferLogRow {
    int day = 0;
    std::string kind;
    std::string player, otherPlayer;
    std::string payer, payee;
    bool payerInLeague = false, payeeInLeague = false;
    int64_t fee = 0;
};
std::vector<TransferLogRow>& TransferLog();

// The contract dialog's protocol ("Tsmlouvaf"): the caller fills the inputs,
// zeroes the results, opens the screen and applies its own acceptance rule.
// No registered dialog leaves the results 0, which reads as withdrawn.
struct ContractProtocol {
    std::string ContractMode;            // "koupe" signing, "prodl" extension
    std::string ContractPlayerName;      // stored name
    std::string ContractPlayerPosition;  // Thrac.Position
    int ContractInfoA = 0, ContractInfoB = 0;  // FS, TS
    int ContractDemandYears = 0;
    int ContractDemandSalary = 0;
    int ContractYears = 0;   // result: 1..6, 0 = withdrawn
    int ContractSalary = 0;  // result: 0..350,000
    void clear() { *this = ContractProtocol{}; }
};
ContractProtocol& Contract();

// The loan dialogs' protocol: the terms "Thostf" and the offers "Thostnabf".
// The caller fills the inputs and presets the results to "cancelled", so a
// dialog nobody registered (a run without a display) cancels.
struct LoanDialogProtocol {
    // Thostf in: the player's present wage ("25000€") and CBdelka's items
    // (lengths in matches as decimal texts).
    std::string platNyni;
    std::vector<std::string> CBdelka;
    // Thostf out: CBplat's index (k = a share of 10 x k %) and CBdelka's
    // index; -1 = no choice (cancelled).
    int CBplat = -1;
    int CBdelkaIndex = -1;
    // Thostnabf in: the offers' rows 1..n (club name, "S%", "L záp.").
    std::vector<std::array<std::string, 3>> nabidka;
    // Thostnabf out: the grid's Tag (0 confirmed, 1 cancelled) and its
    // selected row 1..n.
    int Tag = 1;
    int Row = 0;
    void clear() { *this = LoanDialogProtocol{}; }
};
LoanDialogProtocol& LoanDialogs();

// Opens "Tsmlouvaf" when a dialog is registered and returns true. Without one
// (a run without a display) the results are the player's demand, so a talk
// that must end in a contract always ends.
bool ShowContractDialog();

// The offer the player accepts: years within one of his demand and a salary
// above 97 % of it.
bool ContractOfferAccepted(const ContractProtocol& c);

}  // namespace tlv
