#pragma once
// The club business of one calendar day and the hooks it gives the day engine.
namespace tlv {

// On league days every club of the league runs its finance pass and then its
// transfer pass; on every day each open purchase, sale and exchange entry is
// advanced (again in the same loop while a step changes the entry, at most
// kMaxStepsPerEntry calls per index). Behind the busy screen; "BYZ_1".."BYZ_4".
void RunTransferBusiness();
constexpr int kMaxStepsPerEntry = 11;
// The plans of every club of the league in one phase ("t" the finance pass
// and listings, "o" the transfer pass), on league days only.
void RunClubPlans(const char* phase);

// Sets Services().RunTransferBusiness and the three negotiation advances.
void InstallBusinessServices();

}  // namespace tlv
