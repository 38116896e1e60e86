/*
 * Walks the stored match records of one cup competition, gathers the goals into a list of scorers
 * and turns that list into a table with its visible rows and width. The competition code picks
 * which stages and matches are read, and each match goes through the same counting step, which
 * either raises an existing entry or adds a new one. The list is local to one call, so nothing is
 * carried over between calls.
 */
#include "competitions/scorers.h"

#include <algorithm>

#include "platform/core/text.h"
#include "world/gamestate.h"
#include "world/names_format.h"

namespace tlv {

namespace {

struct Scorer {
    std::string name, team;
    int goals = 0;
};

constexpr int kShootOutMinute = 121;

// The size test comes first because compare throws when its start lies past the end, and size() -
// 4 wraps round to a huge number for a shorter string. "Team (P)" gives "Team"; an unmarked name
// comes back unchanged.
std::string WithoutMark(const std::string& team) {
    if (team.size() >= 4 && team.compare(team.size() - 4, 4, " (P)") == 0) return team.substr(0, team.size() - 4);
    return team;
}

// A shown name whose second character is not "." has a full first name:
// the same player, even after a change of club.
bool FullFirstName(const std::string& name) { return Utf8Length(name) < 2 || Utf8Left(name, 2).back() != '.'; }

void Count(std::vector<Scorer>& list, const TMatchRecord& m, bool acrossClubs) {
    for (int side = 1; side <= 2; ++side) {
        const TMatchTeam& t = m.Teams[side];
        // A shoot-out winner's goals count one more than the table holds:
        // only the stored scorers are read.
        const int goals = std::min<int>(t.Goals, 10);
        for (int k = 1; k <= goals; ++k) {
            if (t.GoalMinutes[k] == kShootOutMinute) continue;
            const std::string name = PlayerFullName(t.Scorers[k].str());
            const std::string team = t.TeamName.str();
            auto it = std::find_if(list.begin(), list.end(), [&](const Scorer& s) {
                if (s.name != name) return false;
                // Entries hold the team without its mark, so "Team (P)" still finds the entry
                // "Team". With acrossClubs a full first name joins goals for two clubs under the
                // club found first, while an initial such as "J." keeps one entry per club.
                return s.team == team || s.team + " (P)" == team || (acrossClubs && FullFirstName(name));
            });
            if (it != list.end()) ++it->goals;
            else list.push_back({name, WithoutMark(team), 1});
        }
    }
}

}  // namespace

ScorerList CompetitionScorers(const std::string& code) {
    const auto& g = Game();
    std::vector<Scorer> list;
    const bool across = code != "rt";
    if (code == "rt") {
        // The current stage is left out: TournamentStage 4 reads stages 1 to 3, and 32 teams in a
        // stage make 16 matches.
        for (int s = 1; s <= std::min<int>(g.TournamentStage - 1, 7); ++s)
            for (int i = 1; i <= std::min<int>(g.TournamentTeams[s] / 2, 16); ++i) Count(list, g.TournamentMatches[s][i], across);
    } else if (code == "lm") {
        for (int s = 9; s <= std::min<int>(g.ChampionsLeagueStage - 1, 21); ++s)
            for (int i = 1; i <= std::min(g.ChampionsLeagueTeams[s] / 2, 64); ++i)
                Count(list, g.ChampionsLeagueMatches[s][i], across);
    } else if (code == "np") {
        for (int s = 0; s <= std::min<int>(g.NationalCupRound - 1, 6); ++s)
            for (int i = 1; i <= std::min(g.NationalCupTeams[s] / 2, 64); ++i) Count(list, g.NationalCupMatches[s][i], across);
    } else if (code == "pu") {
        for (int s = 9; s <= std::min<int>(g.EuropaLeagueStage - 1, 23); ++s)
            for (int i = 1; i <= std::min(g.EuropaLeagueTeams[s] / 2, 64); ++i)
                Count(list, g.EuropaLeagueMatches[s][i], across);
    }
    // More goals first; equal counts keep the order they were found in.
    std::stable_sort(list.begin(), list.end(), [](const Scorer& a, const Scorer& b) { return a.goals > b.goals; });

    ScorerList out;
    out.view.header = {"M", "Jméno hráče", "Z týmu", "G"};
    for (std::size_t r = 0; r < list.size(); ++r) {
        TableRow row;
        row.cells = {std::to_string(r + 1) + ".", list[r].name, list[r].team, std::to_string(list[r].goals)};
        out.view.rows.push_back(row);
    }
    // The header takes a grid row too: 20 scorers make 21 rows and fit, 21 make 22 and need the
    // scrolling width.
    const int gridRows = int(list.size()) + 1;
    out.visibleRows = std::min(gridRows, kScorerVisibleRows);
    out.width = gridRows > kScorerVisibleRows ? kScorerGridScrollWidth : kScorerGridWidth;
    return out;
}

}  // namespace tlv
