#pragma once
// The stored name of a new youth player (also of the substitutes the squad
// completion generates): a random name of the current league's nation,
// marked with "*" as generated.
#include <string>

namespace tlv {
std::string MakeYouthPlayerName();
}
