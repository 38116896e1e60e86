/*
 * Works out whom the user meets on each day of the season programme. BuildCalendarOpponents reads
 * the template lines, lets BuildSeasonProgramme lay out the days, then walks the lines and raises
 * one counter per competition; the day's code picks the counter and the lookup it goes to. The
 * lookups only read the game state. The club lookups are empty while a national team is selected
 * and the qualifier lookup is empty otherwise, so the walk itself needs no check of the user's
 * role.
 */
#include "competitions/calendar.h"

#include <algorithm>

#include "platform/core/errors.h"
#include "platform/core/crash.h"
#include "competitions/programme.h"
#include "world/datafile.h"
#include "world/gamestate.h"
#include "world/lookup.h"
#include "world/national.h"

namespace tlv {

namespace {

// The stages the day codes count up to: national cup 0..7, Europa League
// 1..23, Champions League 1..21.
constexpr int kLastNationalCupStage = 7;
constexpr int kLastEuropaLeagueStage = 23;
constexpr int kLastChampionsLeagueStage = 21;

// The other side of a single match record in which the user's club plays.
std::string SingleMatchOpponent(const TMatchRecord& m) {
    if (IsNationalTeamSelected()) return {};
    const Ttym& club = Game().UserTeam();
    if (m.Teams[1].TeamName == club.Name) return m.Teams[2].TeamName.str();
    if (m.Teams[2].TeamName == club.Name) return m.Teams[1].TeamName.str();
    return {};
}

}  // namespace

std::string FriendlyOpponentName(int friendly) {
    if (IsNationalTeamSelected()) return {};
    if (friendly < 1 || friendly > 10) return {};
    const TFriendlyMatch& f = Game().UserTeam().Friendlies[friendly];
    // The key decides whether a friendly is arranged; a name without a key is not shown.
    return f.OpponentKey.empty() ? std::string() : f.OpponentName.str();
}

std::string SuperCupOpponentName() { return SingleMatchOpponent(Game().SuperCupMatch); }

std::string OwnCupOpponentName() { return SingleMatchOpponent(Game().OwnCupMatch); }

std::string LeagueRoundOpponentName(int round) {
    if (IsNationalTeamSelected()) return {};
    if (round < 0 || round > 46) return {};
    const GameState& g = Game();
    std::string name;
    // Half the clubs is the number of matches in a round, so 16 clubs give 8; the cap of 12 bounds
    // the walk for larger counts.
    const int matches = std::min(int(g.CurrentLeague.TeamCount) / 2, 12);
    for (int i = 1; i <= matches; ++i) {
        const TFixture& f = g.LeagueSchedule[round][i];
        // The other side's slot is checked against 0..25 before it indexes LeagueTeams, so an
        // unfilled fixture leaves the name empty.
        if (f.Home == g.UserTeamSlot && f.Away >= 0 && f.Away <= 25) name = g.LeagueTeams[f.Away].Name.str();
        if (f.Away == g.UserTeamSlot && f.Home >= 0 && f.Home <= 25) name = g.LeagueTeams[f.Home].Name.str();
    }
    return name;
}

std::string CupStageOpponentName(const CupStageRecords& stage) {
    if (IsNationalTeamSelected()) return {};
    const std::string me = Game().UserTeam().Name.str();
    // Either side may carry the mark, the user's club included, so both spellings are compared.
    // The cut at the end drops four characters: "Alfa (P)" becomes "Alfa".
    const std::string marked = me + " (P)";
    std::string name;
    for (int i = 1; i <= 64; ++i) {
        const std::string& home = stage[i].Teams[1].TeamName.str();
        const std::string& away = stage[i].Teams[2].TeamName.str();
        if (home == me || home == marked) name = away;
        if (away == me || away == marked) name = home;
    }
    // The side that went through a two-legged tie carries " (P)".
    if (name.find("(P)") != std::string::npos) name.resize(name.size() >= 4 ? name.size() - 4 : 0);
    return name;
}

std::string QualifierOpponentName(int qualifier) {
    if (!IsNationalTeamSelected()) return {};
    if (qualifier < 1 || qualifier > 10) return {};
    const GameState& g = Game();
    const TQualifierMatch& m = g.QualifierGroups[qualifier];
    // Qualifiers are matched by country code, not by name; the other side's code is then turned
    // into a name, which is the step that can throw.
    const std::string& country = g.CurrentLeague.CountryCode.str();
    std::string name;
    if (m.Teams[1].CountryCode.str() == country) name = NationalityNameOrFail(m.Teams[2].CountryCode.str());
    if (m.Teams[2].CountryCode.str() == country) name = NationalityNameOrFail(m.Teams[1].CountryCode.str());
    return name;
}

CalendarOpponents BuildCalendarOpponents() {
    SetCrashLocation("1");
    const GameState& g = Game();
    CalendarOpponents result;
    // Element 0 is the heading, so the first day pushed below lands at index 1.
    result.Names.resize(1);
    if (!FileCache::Instance().Contains("rozpis")) return result;
    TSoubor file("rozpis");
    std::vector<std::string> lines;
    while (!file.Eof()) lines.push_back(file.ReadLine());

    // The days are the programme's: the same layout the main menu shows, so
    // which "*" lines are league days and whether the national cup's first
    // line is a day is decided in one place.
    const ProgrammeLeague league{g.CurrentLeague.Name.str(), g.CurrentLeague.CupName.str(),
                                 int(g.CurrentLeague.TeamCount), int(g.CurrentLeague.Meetings)};
    const bool cupFirstRound = g.NationalCupTeams[0] != 0;
    const SeasonProgramme programme = BuildSeasonProgramme(lines, league, cupFirstRound, 0);

    // Each counter is raised before its lookup, so the first friendly is number 1. Only the
    // national cup can start at 0.
    int friendly = 0, round = 0, cupStage = 0, qualifier = 0, europa = 0, champions = 0;
    bool cupDaySeen = false;
    std::size_t day = 1;  // the next programme row
    for (std::size_t i = 0; i < lines.size(); ++i) {
        SetCrashLocation(std::to_string(i + 1) + lines[i]);
        // Lines that are no day in the programme are skipped without touching a counter.
        // TemplateLine counts from 1 and i from 0, hence i + 1; likewise row 1 has its code in
        // DayCodes[0].
        if (day >= programme.Rows.size() || programme.Rows[day].TemplateLine != int(i + 1)) continue;
        std::string name;
        switch (programme.DayCodes[day - 1]) {
            case 'p': name = FriendlyOpponentName(++friendly); break;
            case 's': name = SuperCupOpponentName(); break;
            case 'o': name = OwnCupOpponentName(); break;
            case 'l': name = LeagueRoundOpponentName(++round); break;
            case 'n':
                // The first cup day is the preliminary stage 0 when the cup
                // has one; without it the first day is already stage 1.
                if (cupDaySeen || !cupFirstRound) cupStage = std::min(cupStage + 1, kLastNationalCupStage);
                // Set after the stage was chosen; set earlier, a cup with a preliminary round
                // would start at stage 1 and never show stage 0.
                cupDaySeen = true;
                name = CupStageOpponentName(g.NationalCupMatches[cupStage]);
                break;
            case 'r':
                // The counter is already raised when the lookup throws, so later qualifiers keep
                // their numbers, and the empty name is still pushed as this day's row.
                try {
                    name = QualifierOpponentName(++qualifier);
                } catch (const GameError& e) {
                    if (result.Error.empty()) result.Error = e.what();
                }
                break;
            case 'u':
                // A 24th Europa League day reads stage 23 again instead of indexing past the last
                // stage.
                europa = std::min(europa + 1, kLastEuropaLeagueStage);
                name = CupStageOpponentName(g.EuropaLeagueMatches[europa]);
                break;
            case 'c':
                champions = std::min(champions + 1, kLastChampionsLeagueStage);
                name = CupStageOpponentName(g.ChampionsLeagueMatches[champions]);
                break;
            default: break;
        }
        // Every day pushes one name, even an empty one, and moves on by one; this keeps the index
        // in Names equal to the programme row.
        result.Names.push_back(std::move(name));
        ++day;
    }
    return result;
}

}  // namespace tlv
