#pragma once
// The season programme: the schedule template "rozpis" (one line per day,
// one-letter day codes) laid out as the season's days. This is the one
// expansion of the template: the main menu's next-match panel, the programme
// screen and the day engine all take their day codes from it, so the "*"
// lines (optional league days) are decided the same way everywhere.
#include <string>
#include <vector>

namespace tlv {

struct ProgrammeLeague {
    std::string Name;     // league name (column 0 of league days)
    std::string CupName;  // national cup name
    int TeamCount = 0;
    int Meetings = 0;
};

struct ProgrammeRow {
    std::string Competition;  // column 0
    std::string Round;        // column 1
    // The template line (1-based) that made this day; 0 for the heading.
    // The season calendar follows the template with it, day by day.
    int TemplateLine = 0;
};

struct SeasonProgramme {
    // Character d (1-based: index d - 1) is the code of season day d; the
    // last character is "k", the end of the season.
    std::string DayCodes;
    // Row 0 is the heading; row d is season day d.
    std::vector<ProgrammeRow> Rows;
    // Rows of the programme grid: (TeamCount - 1) x Meetings + 73 + extra days.
    int GridRows = 0;
};

// Lays out the template's lines. `nationalCupFirstRound` is false when the
// national cup has no first round (its first "n" line then adds no day).
// A template of more than 127 lines raises RangeError, as its line count is
// a signed byte.
SeasonProgramme BuildSeasonProgramme(const std::vector<std::string>& templateLines, const ProgrammeLeague& league,
                                     bool nationalCupFirstRound, int extraSeasonDays);

// The round text of a European day: `counter` is the running number of
// Europa League ("u") or Champions League ("c") days.
std::string EuropeanRoundText(char competition, int counter);

// The round text of the n-th national-cup day after the first ("2. kolo" ...).
std::string NationalCupRoundText(int laterDays);

// The season's programme: day codes ("k" last) and the rows of the
// programme screen; rebuilt at every showing of the main menu.
SeasonProgramme& CurrentProgramme();
inline const std::string& SeasonDayCodes() { return CurrentProgramme().DayCodes; }

}  // namespace tlv
