#pragma once
// The logic of the business dialogs, without a display: the contract dialog
// ("Tsmlouvaf", "Kontrakt"), the exchange proposal ("Tvymenf", "Vyměnit
// hráče") and the loan terms ("Thostf", "Hostování"). The screens in
// business/screens only draw these texts and call these functions.
#include <functional>
#include <string>
#include <vector>

namespace tlv {

// --- Contract dialog (reads and writes Contract()) ---
constexpr int kMaxContractSalary = 350000;
// True when the whole text converts to a 32-bit integer (leading blanks, a
// sign, decimal digits, or hexadecimal after "$" or "0x"); false for "".
bool IsIntegerText(const std::string& text, int* value = nullptr);
// The salary a typed text offers: its number kept within 0..350,000; no
// number (also an empty text) is 0.
int ContractSalaryFromText(const std::string& text);
// The scroll bar's page step for a demand: 1000 / 100 / 10 / 1.
int ContractPageStep(int demand);
// "Jméno Příjmení (P/FS/TS)".
std::string ContractPlayerLine();
// "Roků: N (do konce sezóny + N-1)" in mode "koupe", else "Roků: N".
std::string ContractYearsLine();
// "Plat: D € / měsíc".
std::string ContractSalaryLine();
// The years the spin edit starts at (the demand within 1..6).
int ContractStartYears();
// Confirm: accepted (results written, true) while the salary is at most 1.3
// times the demand; otherwise the board's refusal is shown and false.
bool ConfirmContract(int salary, int years);
// Cancel: 0 years, 0 salary.
void CancelContract();

// --- Exchange proposal (the user's club offers a player for WorkTeam's) ---
struct ExchangeRow {
    int slot = 0;                     // the user's player's slot
    std::vector<std::string> cells;  // the 13 columns
};
std::vector<std::string> ExchangeHeaders();
// The user's players of the wanted player's position (WorkTeam's slot
// `wantedSlot`) with a value of 50 or more and not borrowed, in slot order, at
// most 25.
std::vector<ExchangeRow> ExchangeCandidates(int wantedSlot);
// The refusals for offering the user's player of slot `ownSlot` (each shown).
std::vector<std::string> ExchangeRefusals(int ownSlot);
// The proposal for the user's player of `ownSlot` (0: no row chosen, nothing
// happens): refusals, the amount (askAmount returns -1 for cancel), the
// question, then the new entry. True when the proposal was written.
bool ProposeExchange(int ownSlot, int wantedSlot, const std::function<long long()>& askAmount);

// --- Loan terms ---
// Confirm: refused with the message unless both lists have a choice.
bool ConfirmLoanTerms(int shareIndex, int lengthIndex);
// The offers' grid size for n offers: {left, width, height}.
struct GridBox {
    int left, width, height;
};
GridBox LoanOffersGridBox(int offers);

}  // namespace tlv
