/*
 * Builds the view of one country's final tables from the game state, which it only reads.
 * BuildFinalTables goes through the leagues first to list the countries and pick the shown one,
 * then to find that country's top division, then to fill one grid per level. Each row's colour and
 * icon come from its position against the league's promoted and relegated counts, and from its
 * name in the next-season European lists. Those lists are read under the top division's index for
 * the lower levels too.
 */
#include "competitions/finaltables.h"

#include "platform/core/text.h"
#include "world/gamestate.h"

namespace tlv {

namespace {

// The level is the key's fourth character read as a digit, so "abc2" gives 2; a shorter key gives
// 0, which gets no grid.
int LevelOf(const Tliga& l) {
    const std::string key = l.Key.str();
    return key.size() >= 4 ? key[3] - '0' : 0;
}

bool InList(const DynArray<RArray<std::string, 0, 24>>& lists, int league, const std::string& name) {
    if (league < 0 || league >= lists.length()) return false;
    for (int e = 1; e <= 10; ++e)
        if (lists[league][e] == name) return true;
    return false;
}

// A league without a final order gives empty names, so its grid still has TeamCount rows.
std::string FinalName(int league, int p) {
    const auto& g = Game();
    if (league < 0 || league >= g.FinalTables.length()) return {};
    return g.FinalTables[league][p];
}

FinalTableGrid FillLeague(int i, int top) {
    const Tliga& l = Game().Leagues[i];
    FinalTableGrid grid;
    grid.visible = true;
    grid.league = i;
    grid.header = l.Name.str();
    for (int p = 1; p <= l.TeamCount; ++p) {
        const std::string name = FinalName(i, p);
        TableRow row;
        row.cells = {std::to_string(p) + ".", name, FinalTableRowIcon(i, p, name, top)};
        row.background = FinalTableRowColour(i, p, name, top);
        grid.rows.push_back(row);
    }
    return grid;
}

}  // namespace

bool InNextChampionsLeague(int league, const std::string& name) {
    return InList(Game().NextChampionsLeagueClubs, league, name);
}
bool InNextEuropaLeague(int league, const std::string& name) { return InList(Game().NextEuropaLeagueClubs, league, name); }

uint32_t FinalTableRowColour(int league, int p, const std::string& name, int top) {
    const Tliga& l = Game().Leagues[league];
    // With 16 teams and 2 relegated, positions 15 and 16 pass 14. This test comes first, so a
    // relegated club in the Europa League list keeps the relegation colour although its icon is
    // the European one.
    if (p > l.TeamCount - l.Relegated) return kZoneRelegation;
    if (p <= l.Promoted) return kZonePromotion;
    if (InNextEuropaLeague(top, name)) return kZoneEuropaLeague;
    if (InNextChampionsLeague(top, name)) return kZoneChampionsLeague;
    return kScreenColour;
}

std::string FinalTableRowIcon(int league, int p, const std::string& name, int top) {
    const Tliga& l = Game().Leagues[league];
    // The Europa League comes first: a relegated cup winner shows its icon.
    if (InNextEuropaLeague(top, name)) return "europa_league.png";
    if (p > l.TeamCount - l.Relegated) return "relegation.png";
    if (p <= l.Promoted) return "promotion.png";
    if (InNextChampionsLeague(top, name)) return "champions_league.png";
    return {};
}

std::string FinalTablesCountryName(const std::string& code) {
    const auto& names = Game().TeamNamesByKey;
    // The names are keyed in lower case; an unknown code gives an empty name.
    const std::string key = AnsiLower(code);
    return names.contains(key) ? names.get(key) : std::string();
}

FinalTablesView BuildFinalTables(const std::string& country) {
    const auto& g = Game();
    FinalTablesView v;
    std::string code;
    for (int i = 1; i <= g.LeagueCount - 1; ++i) {
        const Tliga& l = g.Leagues[i];
        if (LevelOf(l) != 1) continue;
        const std::string name = FinalTablesCountryName(l.CountryCode.str());
        v.countries.push_back(name);
        // The first match fixes the country, since code is no longer empty afterwards, but the
        // loop goes on to complete the list.
        if (code.empty() && (country.empty() ? l.CountryCode.str() == g.CurrentLeague.CountryCode.str() : name == country)) {
            code = l.CountryCode.str();
            v.countryIndex = int(v.countries.size()) - 1;
            v.heading = name + " - Konečné tabulky";
            v.logo = "i_s_" + code + ".png";
        }
    }
    // Without a match the list of countries is still returned, with no heading and all grids
    // hidden.
    if (code.empty()) return v;
    int top = 0;
    for (int i = 1; i <= g.LeagueCount - 1; ++i)
        if (g.Leagues[i].CountryCode.str() == code && LevelOf(g.Leagues[i]) == 1) top = i;
    for (int i = 1; i <= g.LeagueCount - 1; ++i) {
        const Tliga& l = g.Leagues[i];
        const int level = LevelOf(l);
        // Level 1 goes to grid 0 and level 3 to grid 2; other levels have no place in the array.
        if (l.CountryCode.str() == code && level >= 1 && level <= 3) v.grids[std::size_t(level - 1)] = FillLeague(i, top);
    }
    return v;
}

// Of 5 entries, 0 steps back to 4 and 4 steps on to 0; an empty list gives 0.
int PreviousCountryIndex(int index, int count) { return count == 0 ? 0 : index <= 0 ? count - 1 : index - 1; }
int NextCountryIndex(int index, int count) { return count == 0 ? 0 : index >= count - 1 ? 0 : index + 1; }

}  // namespace tlv
