#pragma once
// The group tables screens: Tlmtabsf (the Champions League's eight groups,
// the World Cup's eight or the European Championship's four) and Tputabsf
// (the Europa League's twelve). The groups are shown as the day engine keeps
// them, already in table order; the first two rows of each are highlighted.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace tlv {

// The highlight of the places that go through and the user's yellow name.
inline constexpr uint32_t kGroupHighlight = 0xC27900;
inline constexpr uint32_t kGroupUserName = 0x00FFFF;

struct GroupGrid {
    bool visible = false;
    std::string letter;                         // header cell 0 ("A".."H"); Tputabsf has no header
    int group = 0;                              // the group shown (1-based), 0 none
    std::array<std::array<std::string, 5>, 4> rows{};  // rank, team, country, points, score
    std::array<bool, 4> yellow{};               // the user's club or country
};

struct GroupTablesView {
    std::string title;
    std::vector<GroupGrid> grids;  // sk1.. in order: 8 (Tlmtabsf) or 12 (Tputabsf)
};

inline const std::vector<std::string> kGroupHeader = {"Tým", "Stát", "B", "Skóre"};

// Tlmtabsf: the tournament when `competitionCode` is "rt", else the
// Champions League (GroupTablesMode "I").
GroupTablesView ChampionsGroupTables(const std::string& competitionCode, const std::string& groupTablesMode);
// Tputabsf.
GroupTablesView EuropaGroupTables();

}  // namespace tlv
