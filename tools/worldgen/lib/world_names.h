#pragma once
// Invented place names, club names and stadium names for the generated world,
// by the naming flavour of a country. Everything is drawn from the step's own
// random engine, so the same seed gives the same world.
#include <set>
#include <string>

#include "worldgen/lib/worldgen.h"

namespace worldgen {

// An invented town name in the flavour of the country (unique within `taken`,
// which it extends).
std::string InventTown(Context& ctx, const std::string& country, std::set<std::string>& taken);
// A club's full name from its town (at most 36 characters).
std::string ClubNameFor(Context& ctx, const std::string& country, const std::string& town);
// A stadium name for a club of the town (at most 40 characters).
std::string StadiumNameFor(Context& ctx, const std::string& country, const std::string& town);
// A player name "First ,Surname" in the flavour of a nation.
std::string InventPlayerName(Context& ctx, const std::string& nation);
// Whether the last letter of `a` and the first of `b` are both vowels, which
// reads badly at the joint of two name parts.
bool VowelsMeet(const std::string& a, const std::string& b);
// Lower-case ASCII letters of a text (diacritics dropped), for keys.
std::string AsciiKey(const std::string& utf8);

}  // namespace worldgen
