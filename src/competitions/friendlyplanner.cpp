/*
 * Reads the nations offered as opponents and turns ten chosen items into codes in the game state.
 * An item number is a position in the planner's two parallel lists, so AcceptFriendlyPlan needs
 * the same planner whose names filled the lists on screen.
 */
#include "competitions/friendlyplanner.h"

#include "platform/core/asker.h"
#include "platform/core/text.h"
#include "world/datafile.h"
#include "world/gamestate.h"

namespace tlv {

FriendlyPlanner LoadFriendlyPlanner() {
    const DataFile f = DataFile::Read("update\\data\\narodni.tlv");
    // A record takes six lines; the division drops an incomplete last one, so 13 lines give 2
    // records.
    const std::size_t records = f.Lines.size() / 6;
    const std::string own = Game().CurrentLeague.CountryCode.str();
    FriendlyPlanner p;
    p.NationStrengths.reserve(records + 1);
    p.NationStrengths.push_back({});
    p.names.push_back({});
    // Every record is offered, the last one included.
    for (std::size_t r = 0; r < records; ++r) {
        const std::string code = Utf8Left(f.Lines[r * 6], 4);
        if (code == own) continue;
        p.NationStrengths.push_back(code);
        p.names.push_back(f.Lines[r * 6 + 1]);
    }
    return p;
}

bool AcceptFriendlyPlan(const FriendlyPlanner& planner, const std::array<int, 10>& chosen) {
    auto& g = Game();
    for (int k = 0; k < 10; ++k) {
        const int item = chosen[std::size_t(k)];
        if (item <= 0 || item >= int(planner.NationStrengths.size())) {
            ShowGameMessage(kPlannerTitle, "Musíte vybrat všech 10 soupeřů.", {"OK"});
            return false;
        }
        // Comparing with the earlier lists is enough, as each later list makes the same check on
        // its turn.
        for (int j = 0; j < k; ++j)
            if (chosen[std::size_t(j)] == item) {
                ShowGameMessage(kPlannerTitle, "Není možné hrát s jedním soupeřem více než jednou.", {"OK"});
                return false;
            }
        g.NationalFriendlyOpponents[k + 1] = planner.NationStrengths[std::size_t(item)];
    }
    return true;
}

}  // namespace tlv
