#pragma once
// The world's league list and the leagues' information files, as the title
// screen loads them at start-up:
//  - "update\data\ligy.tlv": a data file of four lines per league (name, key,
//    country code, credit line); LeagueCount = N div 4, the last league being
//    the other teams ("jine");
//  - "update\ligy\" + key + "info.tlv": header, Integer, two lines, TeamCount,
//    a line, Promoted, Relegated, UpperLeague, LowerLeague, CountryName,
//    CupName, Text1, Text2, BudgetRatioNum, BudgetRatioDen, EconomyLevel,
//    Meetings (Integers stored in byte fields must fit -128..127);
//  - the league's club list from its team file.
#include <string>
#include <vector>

#include "world/records.h"

namespace tlv {

// One league of the league list: name, key, country code, credit line.
struct LeagueListEntry {
    std::string Name, Key, CountryCode, Credit;
};
std::vector<LeagueListEntry> ReadLeagueList();

// Fills the fields of the information file into the league (key set).
void ReadLeagueInfo(Tliga& league);
// The same from a given file (a logical or a real path).
void ReadLeagueInfoFile(const std::string& path, Tliga& league);
// The league list from a given file.
std::vector<LeagueListEntry> ReadLeagueListFile(const std::string& path);
// Every club record of a team file (key, names, stadium, capacity, country,
// level, players), `count` clubs.
std::vector<Ttym> ReadTeamFileClubs(const std::string& path, int count);

// Loads LeagueCount, Leagues (name, key, country code, information, clubs),
// sizes FinalTables and the next-season lists to LeagueCount + 1, and fills
// TeamNamesByKey and TeamKitsByName. Raises the file layer's errors.
void LoadBaseLeagues();

}  // namespace tlv
