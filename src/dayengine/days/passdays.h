#pragma once
// Handlers of the competition days other than the league round and the cups.
namespace tlv {
void PlayQualifierDay();
}  // namespace tlv
