#pragma once
// STAND-IN (day): world and shell helpers that have not landed on main yet,
// in a namespace of their own so they can never clash with the real ones.
// engine/world_access.h brings each into tlv until its owner's lands; then
// that line goes and the real header is included instead.
#include <cstdint>
#include <string>

#include "world/gamestate.h"

namespace tlv::dayshim {

int PlayerPrice(int fs, int ts, int level, int flag);
int PlayerWage(int fs, int ts, int level, int flag);
std::string PlayerFirstName(const std::string& stored);
std::string PlayerSurname(const std::string& stored);
std::string PlayerFullName(const std::string& stored);
std::string PlayerInitial(const std::string& stored);
bool QueueMessage(const std::string& text);
bool IsNationalTeamSelected();
int RandomStartForm(int slot, int fallback);
int LeagueMoneyScale(int amount);
int LevelSkillFloor(int level);
int FindPlayerSlot(const Ttym& club, const std::string& name);
void GetTeam(const std::string& key, Ttym& out);
void UpdateCachedTeam(const Ttym& club);
std::string FormatThousands(const std::string& number);
std::string FormatMoney64(long long amount);
std::string PositionLetter(const std::string& position);
std::string TrendGlyph(int trend);
uint32_t TrendColor(int trend);

}  // namespace tlv::dayshim
