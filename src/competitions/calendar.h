#pragma once
// The opponent column of the season calendar: for every day row of the
// season programme the side the user meets that day, looked up in whichever
// competition the day belongs to. The rows are the main menu's rows: the
// calendar follows the one layout of the template (competitions/programme.h),
// so row n is season day n whatever the rules of optional days.
#include <string>
#include <vector>

#include "platform/core/rarray.h"
#include "world/records.h"

namespace tlv {

// The match records of one cup stage (matches 1..64).
using CupStageRecords = TStageMatches;

struct CalendarOpponents {
    // Element n is the opponent of row n (element 0, the heading, stays
    // empty); a row whose opponent is not known yet is empty.
    std::vector<std::string> Names;
    // The first error met by a lookup (a qualifier opponent the nationality
    // cache does not know); its row stays empty and the walk goes on, so
    // one bad entry does not cost the user the rest of the calendar.
    std::string Error;
};

// Walks the working file "rozpis" day by day. The crash location names the
// template line being walked. An absent template gives no rows.
CalendarOpponents BuildCalendarOpponents();

// The lookups, each empty when nothing applies. Counters outside their
// competition's table (more template days than the season's records hold)
// give an empty text rather than an error.
std::string FriendlyOpponentName(int friendly);
std::string SuperCupOpponentName();
std::string OwnCupOpponentName();
std::string LeagueRoundOpponentName(int round);
// The last match of the stage in which the user's club (by its full name,
// optionally marked " (P)") plays; the mark is cut from the result.
std::string CupStageOpponentName(const CupStageRecords& stage);
// Only for the national coach: the other nation of qualifier `qualifier`.
// An opponent code the nationality cache lacks raises the cache's
// GameError ("Zeme " + code + " neni v narodnich tymech").
std::string QualifierOpponentName(int qualifier);

}  // namespace tlv
