#pragma once
// STAND-IN until the world store's rule and lookup helpers land: the few of
// them the match engine and the fixture play call, in a namespace of their
// own so that they can never clash with the real ones. Remove this file
// when world/rules.h and world/lookup.h provide them.
#include <string>

#include "world/gamestate.h"

namespace tlv {
namespace standin {
double AgeFactor(int age);
int PlayerPrice(int fs, int ts, int level, int flag);
int LeagueOfTeamKey(const std::string& key);
std::string PlayerFirstName(const std::string& stored);
std::string PlayerSurname(const std::string& stored);
std::string PlayerFullName(const std::string& stored);
bool IsNationalTeamSelected();
int FindPlayerSlot(const Ttym& team, const std::string& name);
}  // namespace standin
using standin::AgeFactor;
using standin::FindPlayerSlot;
using standin::IsNationalTeamSelected;
using standin::LeagueOfTeamKey;
using standin::PlayerFirstName;
using standin::PlayerFullName;
using standin::PlayerPrice;
using standin::PlayerSurname;
}  // namespace tlv
