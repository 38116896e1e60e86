/*
 * Holds the single demand-and-offer record that callers share with the contract screen, and
 * measures an offer against the demand.
 */
#include "world/contractdialog.h"

#include <cstdlib>

#include "platform/core/asker.h"

namespace tlv {

TContractDialog& ContractDialog() {
    static TContractDialog d;
    return d;
}

bool ShowContractDialog() {
    TContractDialog& d = ContractDialog();
    if (!ScreenRegistered("Tsmlouvaf")) {
        d.Years = d.DemandYears;
        d.Salary = d.DemandSalary;
        return false;
    }
    OpenScreen("Tsmlouvaf");
    return true;
}

bool ContractOfferAccepted(const TContractDialog& d) {
    // Demand 3 years at 1000: 4 years at 980 passes, 5 years or 960 fails.
    return std::abs(d.Years - d.DemandYears) < 2 && double(d.Salary) > 0.97 * double(d.DemandSalary);
}

}  // namespace tlv
