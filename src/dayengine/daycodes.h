#pragma once
// Today's and tomorrow's day codes from the season's schedule template: the
// working file "rozpis", one line a calendar day, only its first character
// counting. "*" lines are optional league days and the first "n" line is
// dropped when the national cup has no preliminary round.
#include <string>
#include <vector>

namespace tlv {

struct DayScanRules {
    int teamCount = 0;       // clubs of the league
    int meetings = 0;        // meetings of each pair
    bool cupPreliminary = false;  // NationalCupTeams[0] > 0
};

// The code of season day `day` (1 = the first counted line), scanning the
// template lines as the day step does. Past the end of the template the code
// of the last line read stays (an empty template gives "").
std::string ScanDayCode(const std::vector<std::string>& lines, int day, const DayScanRules& rules);

// The optional-day allowance R = (clubs - 1) x (meetings div 2) - 13.
int OptionalLeagueDays(int teamCount, int meetings);

// Reads the rules from the running game and the template from the file cache.
std::string DayCodeAt(int day);

// The number of days of the season: (clubs - 1) x meetings + 72 + ExtraSeasonDays.
int SeasonLength();

}  // namespace tlv
