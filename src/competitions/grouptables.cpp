/*
 * Turns the group rows of the game state into grids of text for the two group screens. Both views
 * go through FillGroup, which collects a group's four rows, and Fill, which formats them; the rank
 * is just the row's place, so nothing is sorted here.
 */
#include "competitions/grouptables.h"

#include "world/gamestate.h"
#include "world/qualifying.h"

namespace tlv {

namespace {

GroupGrid Fill(const TGroupRow* rows[4], const std::string& letter, int group) {
    const auto& g = Game();
    const std::string club = g.UserTeam().Name.str(), country = g.CurrentLeague.CountryName.str();
    GroupGrid grid;
    grid.visible = true;
    grid.letter = letter;
    grid.group = group;
    for (int r = 0; r < 4; ++r) {
        const TGroupRow& row = *rows[r];
        const std::string name = row.TeamName.str();
        grid.rows[std::size_t(r)] = {std::to_string(r + 1) + ".", name, row.CountryCode.str(), std::to_string(int(row.Points)),
                                     std::to_string(int(row.GoalsFor)) + ":" + std::to_string(int(row.GoalsAgainst))};
        // The user's club matches in club competitions and his country's name in tournaments. The
        // empty test keeps a row without a name from matching an empty club or country name.
        grid.yellow[std::size_t(r)] = !name.empty() && (name == club || name == country);
    }
    return grid;
}

// A template, so that differently typed group arrays can share it; groups and rows both count from
// 1.
template <typename Groups>
GroupGrid FillGroup(const Groups& groups, int group, const std::string& letter) {
    const TGroupRow* rows[4] = {&groups[group][1], &groups[group][2], &groups[group][3], &groups[group][4]};
    return Fill(rows, letter, group);
}

std::string Letter(int group) { return std::string(1, char('A' + group - 1)); }

}  // namespace

GroupTablesView ChampionsGroupTables(const std::string& code, const std::string& mode) {
    const auto& g = Game();
    GroupTablesView v;
    // Grids start hidden, so those not filled below stay hidden.
    v.grids.resize(8);
    const bool worldCup = g.TournamentCode.str() == "ms";
    if (code != "rt") v.title = "Liga mistrů - Skupiny";
    else v.title = TournamentHostCode(worldCup) + ": " + (worldCup ? "Mistrovství světa" : "Mistrovství Evropy") + " - Skupiny";
    if (code == "rt" && g.TournamentCode.str() == "me") {
        // Four tables two by two in the middle: A and B above, C and D below.
        const int places[4] = {2, 6, 3, 7};
        // Places are 1-based: C (k = 2) has place 3 and so goes to index 2.
        for (int k = 0; k < 4; ++k) v.grids[std::size_t(places[k] - 1)] = FillGroup(g.TournamentGroupsB, k + 1, Letter(k + 1));
    } else if (mode == "I" || (code == "rt" && worldCup)) {
        for (int k = 1; k <= 8; ++k)
            v.grids[std::size_t(k - 1)] =
                code != "rt" ? FillGroup(g.ChampionsLeagueGroups, k, Letter(k)) : FillGroup(g.TournamentGroupsA, k, Letter(k));
    }
    return v;
}

GroupTablesView EuropaGroupTables() {
    const auto& g = Game();
    GroupTablesView v;
    v.title = "Evropská liga - Skupiny";
    // Groups 1 to 12 are added in order, so group k is at index k - 1.
    for (int k = 1; k <= 12; ++k) v.grids.push_back(FillGroup(g.EuropaLeagueGroups, k, ""));
    return v;
}

}  // namespace tlv
