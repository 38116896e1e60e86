#pragma once
// National-team qualifying of a new game: the World Cup ("ks") or European
// Championship ("ke") qualifying groups of all national teams, the first
// match day of every group and the ten qualifiers of the user's country.

namespace tlv {

void SetUpNationalQualifying();

// Redraws of a group row or a partner group before the fallback takes the
// first group that fits.
inline constexpr int kQualifyingDrawAttempts = 10000;

}  // namespace tlv
