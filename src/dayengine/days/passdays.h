#pragma once
// Handlers of the competition days other than the league round.
namespace tlv {
void PlayQualifierDay();
void PlaySuperCupDay();
void PlayOwnCupDay();
}  // namespace tlv
