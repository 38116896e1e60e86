// talvora-dev tournament: a World Cup or a European Championship played
// headless. A new game plays that tournament's qualification season (the
// qualifying groups drawn again when the world's code is the other one), the
// finals are drawn as the new season draws them, the last day's preparation
// runs, then every tournament day. Prints each stage's results, the group
// tables, the holder, the next host and whether the board goal was met, then
// checks the books: three group matches a nation, tables equal to the
// records and ordered, no knockout pair of one group where the rules forbid
// it, a winner in every knockout match, the final stage reached, a next host
// the rules allow.
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "command.h"
#include "dayengine/callups.h"
#include "dayengine/daystep.h"
#include "dayengine/days/tournamentday.h"
#include "dayengine/tournament.h"
#include "headless.h"
#include "platform/core/text.h"
#include "season/newseason.h"
#include "world/gamestate.h"
#include "world/national.h"
#include "world/newgame.h"
#include "world/qualifying.h"
#include "world/lookup.h"

namespace {

using namespace tlv;

std::string Side(const TMatchTeam& t) { return t.TeamName.str() + " (" + t.CountryCode.str() + ")"; }

void PrintStage(const TournamentKind& t, int stage) {
    auto& g = Game();
    std::printf("stage %d:\n", stage);
    for (int i = 1; i <= g.TournamentTeams[stage] / 2; ++i) {
        const TMatchRecord& rec = g.TournamentMatches[stage][i];
        std::printf("  %s %d:%d %s, %s %d/%d\n", Side(rec.Teams[1]).c_str(), int(rec.Teams[1].Goals),
                    int(rec.Teams[2].Goals), Side(rec.Teams[2]).c_str(), rec.StadiumName.c_str(), rec.Attendance,
                    rec.Capacity);
    }
    (void)t;
}

void PrintGroups(const TournamentKind& t) {
    for (int grp = 1; grp <= t.groups; ++grp) {
        std::printf("group %d:\n", grp);
        for (int r = 1; r <= 4; ++r) {
            const TGroupRow& row = TournamentGroupRow(t, grp, r);
            std::printf("  %d. %s %s %d:%d %d\n", r, row.CountryCode.c_str(), row.TeamName.c_str(), int(row.GoalsFor),
                        int(row.GoalsAgainst), int(row.Points));
        }
    }
}

std::string StripMark(const std::string& name) {
    const std::string mark = " (P)";
    if (name.size() >= mark.size() && name.compare(name.size() - mark.size(), mark.size(), mark) == 0)
        return name.substr(0, name.size() - mark.size());
    return name;
}

int CheckBooks(const TournamentKind& t, const std::string& nextHost, const std::string& holderBefore,
               const std::string& euroHolderBefore) {
    auto& g = Game();
    int faults = 0;
    auto fault = [&](const std::string& what) {
        std::printf("check: %s\n", what.c_str());
        ++faults;
    };
    struct Row {
        int played = 0, points = 0, gf = 0, ga = 0;
    };
    std::map<std::string, Row> rows;
    for (int stage = 1; stage <= 3; ++stage)
        for (int i = 1; i <= g.TournamentTeams[stage] / 2; ++i) {
            const TMatchRecord& rec = g.TournamentMatches[stage][i];
            for (int s = 1; s <= 2; ++s) {
                Row& r = rows[rec.Teams[s].CountryCode.str()];
                const int f = rec.Teams[s].Goals, a = rec.Teams[3 - s].Goals;
                r.played += 1;
                r.gf += f;
                r.ga += a;
                r.points += f > a ? 3 : f == a ? 1 : 0;
            }
        }
    for (int grp = 1; grp <= t.groups; ++grp)
        for (int r = 1; r <= 4; ++r) {
            const TGroupRow& row = TournamentGroupRow(t, grp, r);
            const Row& b = rows[row.CountryCode.str()];
            if (b.played != 3) fault(row.CountryCode.str() + " played " + std::to_string(b.played) + " group matches");
            if (b.points != row.Points || b.gf != row.GoalsFor || b.ga != row.GoalsAgainst)
                fault(row.CountryCode.str() + ": the table differs from the records");
            if (r > 1) {
                const TGroupRow& up = TournamentGroupRow(t, grp, r - 1);
                const int du = up.GoalsFor - up.GoalsAgainst, dr = row.GoalsFor - row.GoalsAgainst;
                if (up.Points < row.Points || (up.Points == row.Points && (du < dr || (du == dr && up.GoalsFor < row.GoalsFor))))
                    fault("group " + std::to_string(grp) + " is not ordered at row " + std::to_string(r));
            }
        }
    for (int stage = 4; stage <= t.finalStage; ++stage)
        for (int i = 1; i <= g.TournamentTeams[stage] / 2; ++i) {
            const TMatchRecord& rec = g.TournamentMatches[stage][i];
            if (rec.Teams[1].Goals == rec.Teams[2].Goals) fault("stage " + std::to_string(stage) + " match " + std::to_string(i) + " has no winner");
            if (stage < t.finalStage) {
                const int a = TournamentGroupOf(t, rec.Teams[1].CountryCode.str());
                if (a != 0 && a == TournamentGroupOf(t, rec.Teams[2].CountryCode.str()))
                    fault("stage " + std::to_string(stage) + " match " + std::to_string(i) + " pairs one group");
                const int w = rec.Teams[1].Goals > rec.Teams[2].Goals ? 1 : 2;
                if (rec.Teams[w].TeamName.str() == StripMark(rec.Teams[w].TeamName.str()))
                    fault("stage " + std::to_string(stage) + " match " + std::to_string(i) + ": the winner is not marked");
            }
        }
    if (g.TournamentStage != t.finalStage + 1) fault("the tournament stopped at stage " + std::to_string(int(g.TournamentStage)));
    const THolder& holder = TournamentHolder(t);
    if (holder.CountryCode.empty()) fault("no holder");
    if (TournamentEditionNumber(t) < 10) {
        if (nextHost.empty()) fault("no next host");
        if (nextHost == g.WorldCupHolder.CountryCode.str() && !(nextHost == "ENG" || nextHost == "FRA" || nextHost == "ESP" || nextHost == "GER"))
            fault("the next host " + nextHost + " holds the World Cup");
        if (t.code == "me" && nextHost == g.EuroHolder.CountryCode.str() &&
            !(nextHost == "ENG" || nextHost == "FRA" || nextHost == "ESP" || nextHost == "GER"))
            fault("the next host " + nextHost + " holds the European Championship");
    }
    (void)holderBefore;
    (void)euroHolderBefore;
    std::printf("check: %s\n", faults ? "FAILED" : "ok");
    return faults;
}

int Tournament(const dev::Args& args) {
    const std::string leagueKey = dev::OptionValue(args, "--league");
    const std::string club = dev::OptionValue(args, "--club", "1");
    const std::string code = dev::OptionValue(args, "--code");
    const std::string seed = dev::OptionValue(args, "--seed");
    const std::string root = dev::OptionValue(args, "--root");
    const bool national = dev::HasFlag(args, "--national");
    const bool log = dev::HasFlag(args, "--log");
    int clubNumber = 0, seedValue = 0;
    if (leagueKey.empty() || (code != "ms" && code != "me") || !TryStrToInt(club, clubNumber) ||
        (!seed.empty() && !TryStrToInt(seed, seedValue))) {
        std::fprintf(stderr,
                     "usage: talvora-dev tournament --league KEY [--club N | --national] --code ms|me --seed S [--log] "
                     "[--root DIR]\n");
        return 2;
    }
    dev::HeadlessGame session(root, !seed.empty(), uint32_t(seedValue));
    auto& g = Game();
    const int league = dev::PlayableLeague("tournament", leagueKey);
    if (league == 0 || !dev::ValidClub("tournament", league, clubNumber)) return 1;
    if (BuildNewGame({league, clubNumber - 1, 0}) != NewGameResult::Built) {
        std::fprintf(stderr, "talvora-dev tournament: the new game was not built\n");
        return 1;
    }
    if (national && !dev::MakeNationalCoach("tournament")) return 1;
    // The qualification of the tournament asked for.
    const std::string qualification = code == "ms" ? "ks" : "ke";
    if (g.TournamentCode.str() != qualification) {
        g.TournamentCode = qualification;
        SetUpNationalQualifying();
    }
    g.SimulationMode = true;
    for (int day = 0; day < 200 && g.TomorrowCode.str() != "k"; ++day) {
        ClearNewsLines();
        AdvanceDay();
        if (log) std::printf("day %d %s\n", int(g.SeasonDay) - 1, g.DayCode.c_str());
    }
    DrawTournamentFinals(code == "ms");
    const TournamentKind& t = *RunningTournament();
    g.TomorrowCode = "k";
    TournamentPreparation();
    std::printf("%s, host %s, %d nations with a league\n", t.title.c_str(),
                TournamentEdition(t, TournamentEditionNumber(t)).HostCode.c_str(), int(g.NationalDayCounter));
    const std::string worldHolder = g.WorldCupHolder.CountryCode.str(), euroHolder = g.EuroHolder.CountryCode.str();
    for (int day = 0; day < 10 && g.TournamentStage <= t.finalStage; ++day) {
        ClearNewsLines();
        const int stage = g.TournamentStage;
        g.DayCode = "m";
        PlayTournamentDay();
        PrintStage(t, stage);
        if (stage == 3) PrintGroups(t);
    }
    const THolder& holder = TournamentHolder(t);
    const std::string nextHost = TournamentEdition(t, TournamentEditionNumber(t) + 1).HostCode.str();
    std::printf("holder: %s (%s)\n", holder.Name.c_str(), holder.CountryCode.c_str());
    std::printf("next host: %s\n", nextHost.c_str());
    std::printf("NationalBoardGoalMet: %s\n", g.NationalBoardGoalMet ? "yes" : "no");
    return CheckBooks(t, nextHost, worldHolder, euroHolder) ? 1 : 0;
}

const dev::Command reg("tournament",
                       "--league KEY [--club N | --national] --code ms|me --seed S [--log] [--root DIR]: plays a World "
                       "Cup or European Championship qualification and finals headless and checks the books",
                       &Tournament);

}  // namespace
