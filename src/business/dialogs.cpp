/*
 * Makes the decisions behind the contract, exchange and loan dialogs. The contract functions share
 * the Contract() record: the text lines read the demand from it, and confirming or cancelling
 * leaves the result there. The exchange functions compare the user's club with the one in
 * WorkTeam, which must be loaded first. A proposal passes the refusals, the amount and a last
 * question before anything is written to the club.
 */
#include "business/dialogs.h"

#include <cctype>
#include <climits>

#include "business/dealtalk.h"
#include "business/state.h"
#include "dayengine/dayframe.h"
#include "platform/core/asker.h"
#include "world/deals.h"
#include "world/gamestate.h"
#include "world/names_format.h"

namespace tlv {

// The value is written only on success, so a caller's default survives a failed text. The sign
// comes before the base prefix: "-$10" gives -16. A blank after the number makes the whole text
// fail.
bool IsIntegerText(const std::string& text, int* value) {
    std::size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    int base = 10;
    if (i < text.size() && text[i] == '$') {
        base = 16;
        ++i;
    } else if (i + 1 < text.size() && text[i] == '0' && (text[i + 1] == 'x' || text[i + 1] == 'X')) {
        base = 16;
        i += 2;
    }
    // Blanks alone, a lone sign, "$" or "0x" with no digits after it end here.
    if (i >= text.size()) return false;
    long long v = 0;
    for (; i < text.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        int d;
        if (std::isdigit(c)) d = c - '0';
        else if (base == 16 && std::isxdigit(c)) d = std::tolower(c) - 'a' + 10;
        else return false;
        v = v * base + d;
        // Checked after each digit, so a long text cannot overflow v. The limit is one above
        // INT_MAX to let -2147483648 through; the same number without the minus is refused by the
        // range test below.
        if (v > (long long)INT_MAX + 1) return false;
    }
    if (negative) v = -v;
    if (v > INT_MAX || v < INT_MIN) return false;
    if (value) *value = int(v);
    return true;
}

int ContractSalaryFromText(const std::string& text) {
    int v = 0;
    if (!IsIntegerText(text, &v)) return 0;
    // "-5" gives 0 and "400000" gives 350000. A number too big for an int, such as "9999999999",
    // counts as no number and gives 0, not the maximum.
    return v < 0 ? 0 : v > kMaxContractSalary ? kMaxContractSalary : v;
}

// The limits themselves belong to the smaller step: a demand of 100 gives 1, and 101 gives 10.
int ContractPageStep(int d) { return d > 100000 ? 1000 : d > 10000 ? 100 : d > 100 ? 10 : 1; }

std::string ContractPlayerLine() {
    const auto& c = Contract();
    return PlayerFirstName(c.ContractPlayerName) + PlayerSurname(c.ContractPlayerName) + " (" +
           PositionLetter(c.ContractPlayerPosition) + "/" + std::to_string(c.ContractInfoA) + "/" +
           std::to_string(c.ContractInfoB) + ")";
}

std::string ContractYearsLine() {
    const auto& c = Contract();
    const int n = c.ContractDemandYears;
    // In this mode the running season counts as the first year, so a demand of 3 reads "Roků: 3
    // (do konce sezóny + 2)".
    if (c.ContractMode == "koupe")
        return "Roků: " + std::to_string(n) + " (" + "do konce sezóny" + " + " + std::to_string(n - 1) + ")";
    return "Roků: " + std::to_string(n);
}

std::string ContractSalaryLine() {
    return "Plat: " + std::to_string(Contract().ContractDemandSalary) + " " + "€" + " / " + "měsíc";
}

int ContractStartYears() {
    const int n = Contract().ContractDemandYears;
    return n < 1 ? 1 : n > 6 ? 6 : n;
}

bool ConfirmContract(int salary, int years) {
    auto& c = Contract();
    // With a demand of 1000, a salary of 1300 is accepted and 1301 refused. A refusal leaves the
    // contract's result fields unchanged, so the user can try again with a lower salary.
    if (double(salary) <= double(c.ContractDemandSalary) * 1.3) {
        c.ContractSalary = salary;
        c.ContractYears = years;
        return true;
    }
    ShowGameMessage("Kontrakt",
                    "Plat hráče je moc vysoký, vedení klubu jej odmítlo akceptovat. Musíte navrhovaný plat snížit.",
                    {"OK"});
    return false;
}

void CancelContract() {
    Contract().ContractYears = 0;
    Contract().ContractSalary = 0;
}

std::vector<std::string> ExchangeHeaders() {
    return {"Jméno hráče", "P", "Stát", "V", "Cena", "Fs", "Ts", "Z", "G", "Distanc", "Ž", "Č", "Kontrakt"};
}

std::vector<ExchangeRow> ExchangeCandidates(int wantedSlot) {
    auto& g = Game();
    std::vector<ExchangeRow> rows;
    // wantedSlot is used as an index into WorkTeam's players on the next line.
    if (wantedSlot < 1 || wantedSlot > 30) return rows;
    const std::string pos = g.WorkTeam.Players[wantedSlot].Position.str();
    const Ttym& user = g.LeagueTeams[g.UserTeamSlot];
    for (int s = 1; s <= 30 && rows.size() < 25; ++s) {
        const Thrac& p = user.Players[s];
        if (p.Name.empty() || p.Position.str() != pos || p.Value < 50 || p.LoanMatchesLeft != 0) continue;
        ExchangeRow r;
        // Skipped players make the row number differ from the slot, so the slot is kept for
        // ProposeExchange.
        r.slot = s;
        // The cells must stay in the order of ExchangeHeaders.
        r.cells = {PlayerFirstName(p.Name.str()) + PlayerSurname(p.Name.str()),
                   PositionLetter(p.Position.str()),
                   p.Nationality.str(),
                   std::to_string(int(p.Age)),
                   FormatThousands(std::to_string(p.Value)) + "€",
                   std::to_string(int(p.FS)),
                   std::to_string(int(p.TS)),
                   std::to_string(int(p.SeasonMatches)),
                   std::to_string(p.SeasonGoals),
                   std::to_string(int(p.MatchesUnavailable)),
                   std::to_string(int(p.SeasonYellowCards)),
                   std::to_string(int(p.SeasonRedCards)),
                   std::to_string(p.ContractYears) + "r" + "/" + std::to_string(p.Wage) + "€" + "/" + "m"};
        rows.push_back(std::move(r));
    }
    return rows;
}

// ownSlot must already be a filled slot, as ProposeExchange makes sure. A text is added for each
// match, so the same sentence can appear more than once.
std::vector<std::string> ExchangeRefusals(int ownSlot) {
    auto& g = Game();
    std::vector<std::string> out;
    const Ttym& user = g.LeagueTeams[g.UserTeamSlot];
    const std::string n = user.Players[ownSlot].Name.str();
    const std::string key = user.Key.str();
    // A "*" in the listing's league key selects the text about a running negotiation; without it
    // the player is only on the market.
    for (int k = 1; k <= 10; ++k)
        if (user.SaleList[k].Player.str() == n)
            out.push_back(user.SaleList[k].League.str().find('*') != std::string::npos
                              ? "O prodeji tohoto hráče již jednáte s některým týmem."
                              : "Tento hráč je na trhu, nemůžete ho tedy vyměnit.");
    // Talks opened by another club are stored with that club, so every club's purchases are
    // searched for the user's club key and this player.
    for (int c = 1; c <= g.CurrentLeague.TeamCount; ++c)
        for (int k = 1; k <= 10; ++k) {
            const auto& e = g.LeagueTeams[c].Purchases[k];
            if (e.Club.str() == key && e.Player.str() == n)
                out.push_back("O prodeji tohoto hráče již jednáte s některým týmem.");
        }
    for (int c = 1; c <= g.CurrentLeague.TeamCount; ++c)
        for (int k = 1; k <= 5; ++k) {
            const auto& e = g.LeagueTeams[c].Exchanges[k];
            if (e.OwnPlayer.str() == n || e.TheirPlayer.str() == n)
                out.push_back("Tento hráč je již součástí výměnné transakce s některým týmem.");
        }
    return out;
}

// wantedSlot is not checked here, so the caller must pass a valid slot of WorkTeam. Each early
// return comes before the entry is touched, so a cancelled proposal leaves no trace.
bool ProposeExchange(int ownSlot, int wantedSlot, const std::function<long long()>& askAmount) {
    auto& g = Game();
    const char* title = "Vyměnit hráče";
    // No row chosen (an empty list): there is nobody to offer.
    if (ownSlot < 1 || ownSlot > 30 || g.LeagueTeams[g.UserTeamSlot].Players[ownSlot].Name.empty()) return false;
    const auto refusals = ExchangeRefusals(ownSlot);
    for (const auto& text : refusals) ShowGameMessage(title, text, {"OK"});
    if (!refusals.empty()) return false;
    ShowGameMessage(title, "Teď zadáte, kolik chcete týmu doplatit.", {"OK"});
    const long long cash = askAmount();
    if (cash < 0) return false;
    if (ShowGameMessage(title, "Chcete podat návrh na výměnu?", {"Ano", "Ne"}) != "Ano") return false;
    Ttym& user = g.LeagueTeams[g.UserTeamSlot];
    // 0 means that no entry is free; the proposal then ends without a message.
    const int k = FirstFreeDeal(user.Exchanges);
    if (k == 0) return false;
    TExchangeNegotiation& e = user.Exchanges[k];
    e.OwnPlayer = user.Players[ownSlot].Name.str();
    e.TheirPlayer = g.WorkTeam.Players[wantedSlot].Name.str();
    e.Club = g.WorkTeam.Key.str();
    e.League = g.TeamScreenLeague.str();
    // The amount is asked for as a long long but stored as an int, so anything larger is held at
    // INT_MAX.
    e.OwnerCash = int(cash > INT_MAX ? INT_MAX : cash);
    e.PartnerCash = 0;
    // From 1 upwards RunTransferBusiness advances the entry, so the next run of the day's business
    // takes it up.
    e.Status = 1;
    ShowGameMessage(title, "Nabídka na výměnu byla podána.", {"OK"});
    return true;
}

bool ConfirmLoanTerms(int shareIndex, int lengthIndex) {
    // A negative index means that nothing is chosen in that list.
    if (shareIndex < 0 || lengthIndex < 0) {
        ShowGameMessage("Hostování", "Musíte vybrat procento platu i délku hostování.", {"OK"});
        return false;
    }
    return true;
}

// Two offers give a height of 15 * 3 + 1 = 46 and five give 91. Beyond five the height stays at 91
// and the box becomes wider instead.
GridBox LoanOffersGridBox(int offers) {
    if (offers > 5) return {0, 222, 91};
    return {8, 206, 15 * (offers + 1) + 1};
}

}  // namespace tlv
