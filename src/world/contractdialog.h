#pragma once
// The contract dialog's protocol: the caller fills the inputs, opens the
// dialog ("Tsmlouvaf") and reads the offer the user made; each caller applies
// its own rule of acceptance. Without a dialog (a run without a display) the
// offer is the player's demand, so a loop that waits for an acceptable offer
// always ends.
#include <string>

namespace tlv {

struct TContractDialog {
    std::string Mode;  // "koupe" a signing, "prodl" an extension or a first contract
    std::string PlayerName;
    std::string PlayerPosition;
    int InfoA = 0;  // FS
    int InfoB = 0;  // TS
    int DemandYears = 0;
    int DemandSalary = 0;
    // Results: years 0 = the offer was withdrawn.
    int Years = 0;
    int Salary = 0;
};
TContractDialog& ContractDialog();

// Opens the dialog when one is registered; otherwise the offer is the demand.
// True when a real dialog was shown.
bool ShowContractDialog();

// The accepted offer of the season's contract talks: years within one of the
// demand and a salary above 97 % of it.
bool ContractOfferAccepted(const TContractDialog& d);

}  // namespace tlv
