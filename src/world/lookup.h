#pragma once
// Lookups over the world tables (clubs, leagues, team lists, players), the
// news lines of the main screen and a few shared utilities. Lookups never
// fail: nothing found gives 0, false or an empty text. "Last match wins"
// searches run over the whole range and keep the last index that matched.
#include <string>
#include <string_view>

#include "world/names_format.h"
#include "world/records.h"

namespace tlv {

// The caption every window of the program carries.
inline constexpr const char* kProductName = "Talvora";

// Slot 1..30 whose stored name or shown full name equals `name` (first match), 0 when none.
int FindPlayerSlot(const Ttym& club, std::string_view name);
// LeagueTeams slots 0..24 by Ttym.Key / by Name or ShortName (last match wins).
int LeagueTeamIndex(std::string_view key);
int LeagueTeamIndexAnyName(std::string_view name);
// Slot 1..TeamCount of CurrentLeague at that table position (last match wins).
int TeamSlotAtPosition(int position);
// Slot 1..TeamCount (of league `leagueIndex`) whose Name equals that entry's Name.
int TeamSlotOfEntry(int leagueIndex, int entryIndex);
// League 1..LeagueCount by key, compared lower-cased (last match wins).
int LeagueIndexByKey(std::string_view key);
// League index whose team list holds the key (last match wins).
int LeagueOfTeamKey(std::string_view teamKey);
// In the first league of that key: the entry key of the full name / the entry name of the key.
std::string TeamKeyInLeague(std::string_view leagueKey, std::string_view fullName);
std::string TeamNameInLeague(std::string_view leagueKey, std::string_view teamKey);
// In the first league of that key: the entry whose Name, else whose Key, equals (last match).
int TeamEntryInLeague(std::string_view leagueKey, std::string_view nameOrKey);
// A copy of the league whose list holds the key; false (league untouched) when none.
bool FindLeagueOfTeam(std::string_view teamKey, Tliga& out);
// Full name compared upper-cased over every league; false when none.
bool FindTeamByName(std::string_view fullName, std::string& leagueKey, std::string& teamKey);
// The country's leagues code+"1", "2", "3", then "jine": the first that holds the name.
std::string FindTeamKeyInCountry(std::string_view fullName, std::string_view countryCode);
// Leagues whose Name equals the region (and "jine" for "Zbytek světa" / "Evropské týmy").
bool FindTeamInRegion(std::string_view region, std::string_view teamName, std::string& leagueKey, std::string& teamKey);
// A league 1..LeagueCount-1 of that country exists.
bool IsLeagueCountry(std::string_view countryCode);
// The user manages the national team (slot 25).
bool IsNationalTeamSelected();
// The highest occupied slot 1..30, 0 when none.
int PlayerCount(const Ttym& club);

// Shown forms of a player.
std::string PlayerSummary(const Thrac& p);

// Puts a line into the first free news line 1..10: true when queued (or
// dropped in a simulation), false when all ten are taken.
bool QueueMessage(std::string_view text);
// Empties the ten news lines.
void ClearNewsLines();
// Moves or inserts the key at the front of RecentTeams (at most 25 entries).
void AddRecentName(std::string_view key);

// Deletes the contents of the folder and the folder itself, when it exists,
// following no link (ClearFolder). Raises IoError when it cannot be removed,
// or when the name holds a link or another user's folder (left untouched).
void DeleteTempFolder(const std::string& tempFolder);
// True when the system knows a font of that family.
bool IsFontInstalled(const std::string& family);

}  // namespace tlv
