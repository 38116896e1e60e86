// talvora-dev newgame: builds the world of a new game without a display and
// prints what a player would check: the user's club and slot, the board's
// targets, the league's clubs with their strengths, the first round, the
// national cup draw, the European draws, the qualifying group of the user's
// country and every message the build gave.
#include <cstdio>
#include <string>

#include "command.h"
#include "headless.h"
#include "platform/core/asker.h"
#include "platform/core/paths.h"
#include "platform/core/random.h"
#include "platform/core/text.h"
#include "shell/title.h"
#include "world/gamestate.h"
#include "world/lookup.h"
#include "world/newgame.h"
#include "world/savegame.h"

namespace {

using namespace tlv;

void Line(const std::string& s) { std::printf("%s\n", s.c_str()); }

std::string Pad(const std::string& s, int width) {
    std::string out = s;
    for (int n = Utf8Length(s); n < width; ++n) out += ' ';
    return out;
}

void PrintTies(const char* title, const RArray<TMatchRecord, 0, 64>& stage, int ties) {
    if (ties <= 0) return;
    Line(title);
    for (int i = 1; i <= ties; ++i) {
        const TMatchRecord& m = stage[i];
        if (m.Teams[1].TeamName.empty() && m.Teams[2].TeamName.empty()) continue;
        Line("  " + Pad(m.Teams[1].TeamName.str(), 40) + " - " + m.Teams[2].TeamName.str());
    }
}

int NewGame(const dev::Args& args) {
    const std::string leagueKey = dev::OptionValue(args, "--league");
    const std::string club = dev::OptionValue(args, "--club");
    const std::string scenario = dev::OptionValue(args, "--scenario", "0");
    const std::string seed = dev::OptionValue(args, "--seed");
    const std::string root = dev::OptionValue(args, "--root");
    const std::string save = dev::OptionValue(args, "--save");
    int clubNumber = 0, scenarioNumber = 0, seedValue = 0;
    if (leagueKey.empty() || !TryStrToInt(club, clubNumber) || !TryStrToInt(scenario, scenarioNumber) ||
        (!seed.empty() && !TryStrToInt(seed, seedValue))) {
        std::fprintf(stderr, "usage: talvora-dev newgame --league KEY --club N [--scenario N] [--seed S] [--root DIR] [--save FILE]\n");
        return 2;
    }
    dev::HeadlessGame session(root, !seed.empty(), uint32_t(seedValue));
    auto& answerer = session.answerer;
    auto& S = Game();
    const int league = dev::PlayableLeague("newgame", leagueKey);
    if (league == 0 || !dev::ValidClub("newgame", league, clubNumber)) return 1;
    S.ScenarioNumber = scenarioNumber;
    NewGameChoice choice;
    choice.league = league;
    choice.clubIndex = clubNumber - 1;
    choice.scenario = scenarioNumber;
    const NewGameResult result = BuildNewGame(choice);
    if (result != NewGameResult::Built) {
        for (const auto& m : answerer.messages()) Line("message: " + m.title + ": " + m.text);
        std::fprintf(stderr, "talvora-dev newgame: the build did not complete\n");
        return 1;
    }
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
    for (int m = 1; m <= L.TeamCount / 2; ++m) {
        const TFixture& f = S.LeagueSchedule[1][m];
        Line("  " + Pad(S.LeagueTeams[f.Home].Name.str(), 40) + " - " + S.LeagueTeams[f.Away].Name.str());
    }
    const int cupRound = S.NationalCupRound;
    PrintTies(("national cup, stage " + std::to_string(cupRound) + ":").c_str(), S.NationalCupMatches[cupRound],
              S.NationalCupTeams[cupRound] / 2);
    Line("super cup: " + S.SuperCupMatch.Teams[1].TeamName.str() + " - " + S.SuperCupMatch.Teams[2].TeamName.str() +
         " at " + S.SuperCupMatch.StadiumName.str() + " (" + std::to_string(S.SuperCupMatch.Capacity) + ")");
    Line("finals: " + S.ChampionsLeagueFinalStadium.str() + ", " + S.EuropaLeagueFinalStadium.str());
    PrintTies("Champions League, first qualifying round:", S.ChampionsLeagueMatches[1], S.ChampionsLeagueTeams[1] / 2);
    PrintTies("Europa League, first qualifying round:", S.EuropaLeagueMatches[1], S.EuropaLeagueTeams[1] / 2);
    const TCareerSeason& season = S.Career.Seasons[1];
    Line("entry: cup " + season.NationalCupReached.str() + ", Champions League " + season.ChampionsLeagueReached.str() +
         ", Europa League " + season.EuropaLeagueReached.str());
    const int g = S.TournamentHostFlag[0];
    if (g > 0) {
        Line("qualifying group " + std::to_string(g) + ":");
        for (int r = 1; r <= 6; ++r)
            if (!S.EuroQualifierGroups[g][r].CountryCode.empty())
                Line("  " + S.EuroQualifierGroups[g][r].CountryCode.str() + " " + S.EuroQualifierGroups[g][r].TeamName.str());
    }
    Line("qualifiers:");
    for (int d = 1; d <= 10; ++d) {
        const auto& q = S.QualifierGroups[d];
        if (q.Teams[1].CountryCode.empty() && q.Teams[2].CountryCode.empty()) continue;
        Line("  " + std::to_string(d) + ". " + q.Teams[1].CountryCode.str() + " - " + q.Teams[2].CountryCode.str() +
             (q.HostClubSlot > 0 ? " at " + S.LeagueTeams[q.HostClubSlot].StadiumName.str() : std::string()));
    }
    Line("news:");
    for (int i = 1; i <= 10; ++i)
        if (!S.NewsLines[i].empty()) Line("  " + S.NewsLines[i].str());
    for (const auto& m : answerer.messages()) Line("message: " + m.title + ": " + m.text);
    if (!save.empty()) {
        WriteSaveFile(save);
        Line("saved: " + save);
    }
    return 0;
}

dev::Command reg("newgame", "--league KEY --club N [--scenario N] [--seed S] [--root DIR] [--save FILE]: builds a new game headless",
                 &NewGame);

}  // namespace
