/*
 * Builds the table of one club's league season, with the first and the return meeting against an
 * opponent in one row, and opens the details of a round. The club is taken from WorkTeam, which
 * must be set first; its slot found here is kept in the view for OpenClubRoundDetails.
 */
#include "competitions/clubmatches.h"

#include "platform/core/asker.h"
#include "world/gamestate.h"
#include "world/lookup.h"

namespace tlv {

namespace {

std::string Result(int slot, int round, const std::string& key) {
    const auto& g = Game();
    // LeagueRound is the next round to play: at 5, rounds 1 to 4 have results.
    if (round >= g.LeagueRound) return "-:-";
    const TMatchRecord& m = g.LeagueResults[slot][round];
    const int home = m.Teams[1].Goals, away = m.Teams[2].Goals;
    // The club's own goals come first, so a 1:2 home defeat of its opponent's guest reads 2:1 for
    // that guest.
    if (m.Teams[1].TeamName.str() == key) return std::to_string(home) + ":" + std::to_string(away);
    if (m.Teams[2].TeamName.str() == key) return std::to_string(away) + ":" + std::to_string(home);
    return {};
}

}  // namespace

ClubMatchesView BuildClubMatches() {
    const auto& g = Game();
    ClubMatchesView v;
    const std::string key = g.WorkTeam.Key.str();
    const int s = LeagueTeamIndex(key);
    const int clubs = g.CurrentLeague.TeamCount;
    // With 16 clubs and 2 meetings h is 15: row 3 pairs rounds 3 and 18, and in round 18 row 3 is
    // selected.
    const int h = (clubs - 1) * (g.CurrentLeague.Meetings / 2);
    v.halfRounds = h;
    v.clubSlot = s >= 1 && s <= clubs ? s : 0;
    v.table.header = {g.WorkTeam.ShortName.str() + " - Soupeři", "K", "Kde", "V", "K", "Kde", "V"};
    const int r0 = g.LeagueRound;
    if (r0 >= (clubs - 1) * g.CurrentLeague.Meetings + 1) v.table.selectedRow = h;
    else if (r0 > h) v.table.selectedRow = r0 - h;
    else v.table.selectedRow = r0;
    if (v.clubSlot == 0) return v;
    for (int r = 1; r <= h; ++r) {
        const TClubRound& first = g.ClubVenues[s][r];
        const TClubRound& second = g.ClubVenues[s][h + r];
        TableRow row;
        const int opponent = first.Opponent;
        row.cells = {opponent >= 0 && opponent <= 24 ? g.LeagueTeams[opponent].ShortName.str() : std::string(),
                     std::to_string(r) + ".", first.Venue.str(), Result(s, r, key),
                     std::to_string(h + r) + ".", second.Venue.str(), Result(s, h + r, key)};
        v.table.rows.push_back(row);
    }
    return v;
}

bool FirstMeetingPlayed(const ClubMatchesView&, int row) { return row < Game().LeagueRound; }
bool ReturnMeetingPlayed(const ClubMatchesView& v, int row) { return v.halfRounds + row < Game().LeagueRound; }

void OpenClubRoundDetails(const ClubMatchesView& v, int round) {
    auto& g = Game();
    if (v.clubSlot == 0) return;
    g.ShownRound = round;
    g.ShownClub = v.clubSlot;
    g.LastMatch.assignFrom(g.LeagueResults[v.clubSlot][round]);
    // The destructor clears both fields even if opening the screen throws.
    struct Reset {
        ~Reset() {
            Game().ShownRound = 0;
            Game().ShownClub = 0;
        }
    } reset;
    OpenScreen("Tdetailyf");
}

}  // namespace tlv
