// The last stage of the season change: the computer clubs field their best
// available players, and every player of the league played gets the new
// season's value, history entry, starting form and skill plan.
#include "season/seasonend.h"
#include "world/busy.h"
#include "world/gamestate.h"
#include "world/rules.h"
#include "world/squadfill.h"

namespace tlv {

void ArrangeAiSquads() {
    auto& g = Game();
    SetBusyProgress(98);
    const int T = g.CurrentLeague.TeamCount;
    for (int c = 1; c <= T; ++c)
        if (c != g.UserTeamSlot) ImproveLineup(g.LeagueTeams[c]);
    const int season = g.Career.Season;
    const int rounds = g.CurrentLeague.rounds();
    for (int c = 1; c <= T; ++c) {
        Ttym& t = g.LeagueTeams[c];
        for (int k = 1; k <= kSquadSlots; ++k) {
            Thrac& p = t.Players[k];
            if (p.Name.empty()) continue;
            if (p.Value > 50) p.Value = PlayerPrice(p.FS, p.TS, p.PriceLevel, 1) + int(p.LevelShiftCount) * p.LevelShiftStep;
            OpenSeasonRow(p, season, t.ShortName.str());
            p.Form = RandomStartForm(k, p.Form);
            PlanSkillChanges(p, rounds);
        }
    }
}

}  // namespace tlv
