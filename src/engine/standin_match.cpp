// STAND-IN (day): fixture play and squad completion until the match engine
// lands; a plain random result with scorers, marks, appearances and the odd
// card, so that the day engine's bookkeeping can be exercised.
#include "engine/world_access.h"
#include "platform/core/random.h"

namespace tlv::dayshim {

// The first reserve in slots 17..30 with the same position text and no absence takes the place.
// When none fits, the unavailable player keeps his slot.
void CompleteMatchSquads() {
    auto& g = Game();
    for (int s = 1; s <= 2; ++s) {
        Ttym& t = g.MatchBuffer[s];
        if (t.Key == g.LeagueTeams[g.UserTeamSlot].Key && !g.SimulationMode) continue;
        for (int k = 1; k <= 16; ++k) {
            if (t.Players[k].MatchesUnavailable <= 0) continue;
            for (int j = 17; j <= 30; ++j) {
                Thrac& r = t.Players[j];
                if (!r.Name.empty() && r.Position == t.Players[k].Position && r.MatchesUnavailable == 0) {
                    std::swap(t.Players[k], t.Players[j]);
                    break;
                }
            }
        }
    }
}

void PlayFixture() {
    auto& g = Game();
    TMatchRecord& m = g.CurrentMatch;
    for (int s = 1; s <= 2; ++s) {
        Ttym& t = g.MatchBuffer[s];
        // Both names are filled together, and only when side 1 has none, so names already in the
        // fixture are kept.
        if (m.Teams[1].TeamName.empty()) {
            m.Teams[1].TeamName = g.MatchBuffer[1].Name;
            m.Teams[2].TeamName = g.MatchBuffer[2].Name;
        }
        m.Teams[s].CountryCode = t.CountryCode;
        int goals = Random(4);
        m.Teams[s].Goals = goals;
        for (int k = 1; k <= 16; ++k) {
            Thrac& p = t.Players[k];
            if (p.Name.empty()) continue;
            if (k <= 11) {
                p.PlayedInMatch = 1;
                // Gives a condition of 55 to 94 after the match.
                p.Condition = 55.0 + Random(40);
                m.Sides[s].Players[k].Name = p.Name;
                m.Sides[s].Players[k].Position = p.Position;
                int mark = 3 + Random(6);
                m.Sides[s].Players[k].Mark = mark;
                if (g.DayCode == "l" || g.DayCode == "m") p.MarkSum += mark;
                // The two cards are drawn independently, so one player can receive both.
                if (Random(40) == 0) { p.LeagueYellowCards += 1; p.SeasonYellowCards += 1; }
                if (Random(400) == 0) { p.LeagueRedCard = 1; p.SeasonRedCards += 1; }
            }
        }
        for (int n = 1; n <= goals; ++n) {
            // Scorers come from slots 2..11; slot 1 is left out because it is the goalkeeper's.
            int k = 2 + Random(10);
            Thrac& p = t.Players[k];
            m.Teams[s].Scorers[n] = p.Name;
            m.Teams[s].GoalMinutes[n] = 1 + Random(90);
            if (g.DayCode == "l" || g.DayCode == "m") p.SeasonGoals += 1;
        }
    }
    // For the player in slot 1 SeasonGoals counts goals conceded: losing 1:3 adds 3. This needs a
    // loop of its own, since the opponent's goals are known only after both sides have been drawn.
    for (int s = 1; s <= 2; ++s)
        if (g.DayCode == "l" || g.DayCode == "m") g.MatchBuffer[s].Players[1].SeasonGoals += m.Teams[3 - s].Goals;
    if (m.StadiumName.empty()) {
        m.StadiumName = g.MatchBuffer[1].StadiumName;
        m.Capacity = g.MatchBuffer[1].Capacity;
        m.Attendance = g.MatchBuffer[1].Capacity / 2;
    }
}

}  // namespace tlv::dayshim
