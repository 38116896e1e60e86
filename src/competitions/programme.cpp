/*
 * Expands the schedule template into the season's days, going through the lines once. Running
 * counters per kind of day supply the round texts, and the league and friendly counters also
 * decide whether an optional "*" line becomes a league day. Lines with an unknown code add no day.
 */
#include "competitions/programme.h"

#include "platform/core/errors.h"

namespace tlv {

std::string EuropeanRoundText(char competition, int counter) {
    const bool champions = competition == 'c';
    switch (counter) {
        // Odd counters are first legs and even ones the return legs: 5 gives (5 + 1) / 2 = 3 and 6
        // gives 6 / 2 = 3, the same round.
        case 1: case 3: case 5: return std::to_string((counter + 1) / 2) + ". předkolo";
        case 2: case 4: case 6: return "Odvety " + std::to_string(counter / 2) + ". předkola";
        case 7: return "4. předkolo";
        case 8: return "Odvety 4. předkola";
        case 9: case 10: case 11: case 12: case 13: case 14:
            // Counters 9 to 14 become group rounds 1 to 6.
            return "Skupiny - " + std::to_string(counter - 8) + ". kolo";
        default: break;
    }
    static const char* const europa[] = {"Šestnáctifinále", "Odvety šestnáctifinále", "Osmifinále", "Odvety osmifinále",
                                         "Čtvrtfinále",     "Odvety čtvrtfinále",     "Semifinále", "Odvety semifinále",
                                         "Finále"};
    static const char* const champs[] = {"Osmifinále", "Odvety osmifinále", "Čtvrtfinále", "Odvety čtvrtfinále",
                                         "Semifinále", "Odvety semifinále", "Finále"};
    // The knockout texts start at 15 for both competitions, but the Europa League has one more
    // two-legged round. Its final is therefore counter 23 and the Champions League's 21; anything
    // later gives an empty text.
    if (counter >= 15) {
        int k = counter - 15;
        if (champions) return k < 7 ? champs[k] : std::string();
        return k < 9 ? europa[k] : std::string();
    }
    return {};
}

std::string NationalCupRoundText(int laterDays) {
    static const char* const texts[] = {"2. kolo", "3. kolo", "Osmifinále", "Čtvrtfinále", "Semifinále", "Finále"};
    return laterDays >= 1 && laterDays <= 6 ? texts[laterDays - 1] : std::string();
}

SeasonProgramme BuildSeasonProgramme(const std::vector<std::string>& lines, const ProgrammeLeague& league,
                                     bool nationalCupFirstRound, int extraSeasonDays) {
    if (lines.size() > 127) throw RangeError("the schedule template has " + std::to_string(lines.size()) + " lines");
    SeasonProgramme p;
    // Worked out from the league's size, not from the days laid out below: 16 teams with 2
    // meetings and no extra days give 30 + 73 = 103.
    p.GridRows = (league.TeamCount - 1) * league.Meetings + 73 + extraSeasonDays;
    p.Rows.push_back({"Druh utkání", "Kolo"});
    int L = 0, P = 0, R = 0, N = 0, U = 0, C = 0;
    bool firstCupSeen = false;
    int lineNumber = 0;
    // Adds the code and the row together, which keeps row d and character d - 1 on the same day.
    auto day = [&](char code, std::string competition, std::string round) {
        p.DayCodes += code;
        p.Rows.push_back({std::move(competition), std::move(round), lineNumber});
    };
    auto leagueDay = [&] {
        ++L;
        day('l', league.Name, std::to_string(L) + ". kolo");
    };
    // The "*" lines below compare the rounds played with this total. For 16 teams and 2 meetings
    // it is 30, so such a line adds a league day after the fifth friendly while L is below 15, and
    // after the tenth while L is below 17.
    const int rounds = (league.TeamCount - 1) * league.Meetings;
    for (const std::string& line : lines) {
        // Counted for lines that add no day too, so that TemplateLine stays the true line number.
        ++lineNumber;
        if (line == "p") {
            ++P;
            day('p', "Přátelské utkání", std::to_string(P) + ". zápas");
        } else if (line == "s") {
            day('s', "Evropský superpohár", "Finále");
        } else if (line == "o") {
            day('o', "Pohár TLV", "Finále");
        } else if (line == "l") {
            leagueDay();
        } else if (line == "n") {
            if (!firstCupSeen) {
                // Set even when no day is added, so the second "n" line is "2. kolo" in either
                // case.
                firstCupSeen = true;
                if (nationalCupFirstRound) day('n', league.CupName, "1. kolo");
            } else {
                ++N;
                day('n', league.CupName, NationalCupRoundText(N));
            }
        } else if (line == "r") {
            ++R;
            day('r', "Reprezentační utkání", std::to_string(R) + ". zápas");
        } else if (line == "u") {
            ++U;
            day('u', "Evropská liga", EuropeanRoundText('u', U));
        } else if (line == "c") {
            ++C;
            day('c', "Liga mistrů", EuropeanRoundText('c', C));
        } else if (line == "*") {
            // An optional league day: played while the first half of the
            // league is not complete after the fifth friendly, or while more
            // than 13 rounds remain after the tenth.
            if ((P == 5 && (league.TeamCount - 1) * (league.Meetings / 2) > L) || (P == 10 && rounds > L + 13))
                leagueDay();
        }
    }
    // The end mark has no row of its own; with the heading row, both lists come out equally long.
    p.DayCodes += 'k';
    return p;
}

// One shared object for the whole program. It starts empty, without even the "k", until a built
// programme is assigned to it.
SeasonProgramme& CurrentProgramme() {
    static SeasonProgramme p;
    return p;
}

}  // namespace tlv
