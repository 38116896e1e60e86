/*
 * Turns the schedule template into day codes by counting its lines and passing over those that
 * don't apply to this league or cup, so a day's number depends on the league's size and meetings.
 */
#include "dayengine/daycodes.h"

#include "dayengine/world_access.h"

namespace tlv {

// 16 clubs meeting twice give 15 x 1 - 13 = 2; a negative result admits no "*" line.
int OptionalLeagueDays(int teamCount, int meetings) { return (teamCount - 1) * (meetings / 2) - 13; }

std::string ScanDayCode(const std::vector<std::string>& lines, int day, const DayScanRules& rules) {
    const int R = OptionalLeagueDays(rules.teamCount, rules.meetings);
    std::string code;
    int d = 0, stars = 0;
    bool droppedN = false;
    // The template holds at most 127 lines (its count is a signed byte).
    const int count = int(std::min<std::size_t>(lines.size(), 127));
    for (int i = 0; i < count; ++i) {
        const std::string& line = lines[std::size_t(i)];
        code = line.empty() ? std::string() : line.substr(0, 1);
        if (code == "n" && !rules.cupPreliminary && !droppedN) {
            droppedN = true;
            continue;
        }
        if (code == "*") {
            ++stars;
            // The first ten "*" lines and the later ones are measured separately: with R = 2,
            // numbers 1, 2, 11 and 12 count.
            bool counts = stars <= 10 ? R >= stars : R >= stars - 10;
            if (!counts) continue;
            code = "l";
        }
        ++d;
        if (d == day) break;
    }
    return code;
}

std::string DayCodeAt(int day) {
    auto& g = Game();
    DayScanRules rules{g.CurrentLeague.TeamCount, g.CurrentLeague.Meetings, g.NationalCupTeams[0] > 0};
    TSoubor template_("rozpis");
    return ScanDayCode(*template_.Lines, day, rules);
}

// 16 clubs meeting twice give 30 + 72 = 102 days before the extra ones.
int SeasonLength() {
    auto& g = Game();
    return (g.CurrentLeague.TeamCount - 1) * g.CurrentLeague.Meetings + 72 + g.ExtraSeasonDays;
}

}  // namespace tlv
