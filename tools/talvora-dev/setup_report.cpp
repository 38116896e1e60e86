/*
 * Prints a season's starting state as plain text, read from the global game state.
 * PrintSeasonSetUp goes from the league and its clubs through the first fixtures and cup ties to
 * the national teams and the news. Records with no names are left out, so sections may be shorter
 * than their tables. The game must already be set up, since the slots and round numbers stored in
 * it are used directly as indexes.
 */
#include "setup_report.h"

#include <cstdio>
#include <string>

#include "platform/core/text.h"
#include "world/gamestate.h"
#include "world/lookup.h"
#include "world/newgame.h"

namespace dev {
namespace {

using namespace tlv;

void Line(const std::string& s) { std::printf("%s\n", s.c_str()); }

// Counts characters with Utf8Length, not bytes, so accented names still line up. Text longer than
// `width` is kept whole.
std::string Pad(const std::string& s, int width) {
    std::string out = s;
    for (int n = Utf8Length(s); n < width; ++n) out += ' ';
    return out;
}

// Ties are numbered from 1, and a count of zero or less prints not even the title. A tie is
// skipped only when both names are empty; one with a single known team is still shown.
void PrintTies(const char* title, const TStageMatches& stage, int ties) {
    if (ties <= 0) return;
    Line(title);
    for (int i = 1; i <= ties; ++i) {
        const TMatchRecord& m = stage[i];
        if (m.Teams[1].TeamName.empty() && m.Teams[2].TeamName.empty()) continue;
        Line("  " + Pad(m.Teams[1].TeamName.str(), 40) + " - " + m.Teams[2].TeamName.str());
    }
}

}  // namespace

void PrintSeasonSetUp(const tlv::ScriptedAnswerer* answerer) {
    auto& S = Game();
    const Tliga& L = S.CurrentLeague;
    const Ttym& user = S.LeagueTeams[S.UserTeamSlot];
    Line("league: " + L.Key.str() + " " + L.Name.str() + " (" + std::to_string(int(L.TeamCount)) + " clubs, " +
         std::to_string(L.rounds()) + " rounds)");
    Line("club: " + user.Name.str() + " [" + user.Key.str() + "] slot " + std::to_string(int(S.UserTeamSlot)) +
         ", expected " + std::to_string(int(user.ExpectedPosition)));
    Line("board: " + BoardTargetText(user, L));
    Line("season: " + std::to_string(S.Career.SeasonYear) + ", tournament " + S.TournamentCode.str());
    Line("clubs:");
    for (int i = 1; i <= L.TeamCount; ++i) {
        const Ttym& t = S.LeagueTeams[i];
        Line("  " + Pad(std::to_string(i), 3) + Pad(t.Name.str(), 40) + " strength " +
             std::to_string(StrengthOfEleven(t)) + ", expected " + std::to_string(int(t.ExpectedPosition)) +
             ", money " + std::to_string(t.Money) + ", pitch " + std::to_string(int(t.PitchLevel)) + ", equipment " +
             std::to_string(int(t.EquipmentLevel)));
    }
    Line("round 1:");
    // Each club plays once in a round, so 16 clubs give 8 matches. `Home` and `Away` are slots in
    // LeagueTeams.
    for (int m = 1; m <= L.TeamCount / 2; ++m) {
        const TFixture& f = S.LeagueSchedule[1][m];
        Line("  " + Pad(S.LeagueTeams[f.Home].Name.str(), 40) + " - " + S.LeagueTeams[f.Away].Name.str());
    }
    const int cupRound = S.NationalCupRound;
    // The stage holds a number of teams and a tie takes two: 32 teams print up to 16 ties. The
    // temporary title string lives until the call ends, so passing its c_str() is valid.
    PrintTies(("national cup, stage " + std::to_string(cupRound) + ":").c_str(), S.NationalCupMatches[cupRound],
              S.NationalCupTeams[cupRound] / 2);
    Line("super cup: " + S.SuperCupMatch.Teams[1].TeamName.str() + " - " + S.SuperCupMatch.Teams[2].TeamName.str() +
         " at " + S.SuperCupMatch.StadiumName.str() + " (" + std::to_string(S.SuperCupMatch.Capacity) + ")");
    Line("finals: " + S.ChampionsLeagueFinalStadium.str() + ", " + S.EuropaLeagueFinalStadium.str());
    PrintTies("Champions League, first qualifying round:", S.ChampionsLeagueMatches[1], S.ChampionsLeagueTeams[1] / 2);
    PrintTies("Europa League, first qualifying round:", S.EuropaLeagueMatches[1], S.EuropaLeagueTeams[1] / 2);
    const TCareerSeason& season = S.Career.Seasons[S.Career.Season];
    Line("entry: cup " + season.NationalCupReached.str() + ", Champions League " + season.ChampionsLeagueReached.str() +
         ", Europa League " + season.EuropaLeagueReached.str());
    // Element 0 is used here as the number of the qualifying group; zero or less leaves the
    // section out.
    const int g = S.TournamentHostFlag[0];
    if (g > 0) {
        Line("qualifying group " + std::to_string(g) + ":");
        for (int r = 1; r <= 6; ++r)
            if (!S.EuroQualifierGroups[g][r].CountryCode.empty())
                Line("  " + S.EuroQualifierGroups[g][r].CountryCode.str() + " " + S.EuroQualifierGroups[g][r].TeamName.str());
    }
    // "ms" reads eight groups from TournamentGroupsA and "me" four from TournamentGroupsB. Any
    // other code prints no finals groups and no association's goal, and its matchdays are headed
    // as qualifiers.
    const bool worldCupFinals = S.TournamentCode.str() == "ms";
    if (worldCupFinals || S.TournamentCode.str() == "me") {
        for (int fg = 1; fg <= (worldCupFinals ? 8 : 4); ++fg) {
            std::string teams;
            for (int r = 1; r <= 4; ++r) {
                const TGroupRow& row = worldCupFinals ? S.TournamentGroupsA[fg][r] : S.TournamentGroupsB[fg][r];
                teams += (r > 1 ? ", " : "") + row.CountryCode.str();
            }
            Line("finals group " + std::to_string(fg) + ": " + teams);
        }
        if (S.NationalBoardGoal > 0) Line("association's goal: stage " + std::to_string(int(S.NationalBoardGoal)));
    }
    Line(worldCupFinals || S.TournamentCode.str() == "me" ? "friendlies:" : "qualifiers:");
    for (int d = 1; d <= 10; ++d) {
        // A matchday without either country is skipped, but the others keep their own numbers. The
        // stadium is added only when a league club's slot is given as host.
        const auto& q = S.QualifierGroups[d];
        if (q.Teams[1].CountryCode.empty() && q.Teams[2].CountryCode.empty()) continue;
        Line("  " + std::to_string(d) + ". " + q.Teams[1].CountryCode.str() + " - " + q.Teams[2].CountryCode.str() +
             (q.HostClubSlot > 0 ? " at " + S.LeagueTeams[q.HostClubSlot].StadiumName.str() : std::string()));
    }
    Line("news:");
    for (int i = 1; i <= 10; ++i)
        if (!S.NewsLines[i].empty()) Line("  " + S.NewsLines[i].str());
    // The messages are only read, not cleared, so the caller still has them afterwards.
    if (answerer)
        for (const auto& m : answerer->messages()) Line("message: " + m.title + ": " + m.text);
}

}  // namespace dev
