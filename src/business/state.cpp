/*
 * Holds the one shared instance each of the business state, the deal log and the two dialog
 * protocols, built on first call and handed out by reference.
 */
#include "business/state.h"

#include <cstdlib>

#include "platform/core/asker.h"

namespace tlv {

BusinessState& Business() {
    static BusinessState s;
    return s;
}

std::vector<TransferLogRow>& TransferLog() {
    static std::vector<TransferLogRow> log;
    return log;
}

ContractProtocol& Contract() {
    static ContractProtocol c;
    return c;
}

LoanDialogProtocol& LoanDialogs() {
    static LoanDialogProtocol d;
    return d;
}

bool ShowContractDialog() {
    ContractProtocol& c = Contract();
    if (!ScreenRegistered("Tsmlouvaf")) {
        c.ContractYears = c.ContractDemandYears;
        c.ContractSalary = c.ContractDemandSalary;
        return false;
    }
    OpenScreen("Tsmlouvaf");
    return true;
}

bool ContractOfferAccepted(const ContractProtocol& c) {
    // A demand of 3 years at 100,000 accepts 2 to 4 years and any salary above 97,000.
    return std::abs(c.ContractYears - c.ContractDemandYears) < 2 &&
           double(c.ContractSalary) > 0.97 * double(c.ContractDemandSalary);
}

}  // namespace tlv
