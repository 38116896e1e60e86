#pragma once
// The final tables screen (Ttabulkyf) at a season's end: one country's
// leagues (up to three levels side by side) in their final order, each row
// with its zone colour and icon, and the list of countries with a top
// division that the list and the arrows switch between.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "competitions/tables.h"

namespace tlv {

struct FinalTableGrid {
    bool visible = false;
    int league = 0;      // index in Leagues
    std::string header;  // the league's name (header of column 1)
    // Cells: position + ".", club name, icon picture name ("" none); the
    // row's background is the zone colour.
    std::vector<TableRow> rows;
};

struct FinalTablesView {
    std::string heading;  // country name + " - Konečné tabulky"
    std::string logo;     // "i_s_" + code + ".png" (LogosPath)
    std::vector<std::string> countries;  // the list, one entry per top division
    int countryIndex = 0;                // 0-based, the shown country's entry
    std::array<FinalTableGrid, 3> grids; // levels 1, 2, 3
};

// The country's shown name: the name stored under its code.
std::string FinalTablesCountryName(const std::string& code);
// The view of the country `country` (its shown name); empty: the country of
// the league being played.
FinalTablesView BuildFinalTables(const std::string& country = {});
// The arrows: the entry before or after, wrapping round the list.
int PreviousCountryIndex(int index, int count);
int NextCountryIndex(int index, int count);

// Rules of a row: league `league`, position `p`, club `name`; `top` is the
// index of the country's top division, whose next-season entries count.
uint32_t FinalTableRowColour(int league, int p, const std::string& name, int top);
std::string FinalTableRowIcon(int league, int p, const std::string& name, int top);
bool InNextChampionsLeague(int league, const std::string& name);
bool InNextEuropaLeague(int league, const std::string& name);

}  // namespace tlv
