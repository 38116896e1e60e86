#include "headless.h"

#include <cstdio>

#include "business/businessday.h"
#include "dayengine/national.h"
#include "platform/core/paths.h"
#include "shell/nationalhooks.h"
#include "shell/seasonhooks.h"
#include "shell/title.h"
#include "world/gamestate.h"
#include "world/allclubs.h"
#include "world/lookup.h"
#include "world/newgame.h"
#include "world/scenario.h"
#include "dayengine/daystep.h"

namespace dev {

HeadlessGame::HeadlessGame(const std::string& root, bool seeded, uint32_t seed) {
    if (!root.empty()) tlv::SetProgramFolder(root);
    if (seeded) fixed_ = std::make_unique<tlv::FixedSeedScope>(seed);
    tlv::LoadTitleData();
    tlv::InstallSeasonTransition();
    tlv::InstallBusinessServices();
    tlv::InstallNationalServices();
}

bool StartNewGame(const char* command, const NewGameStart& start, tlv::ScriptedAnswerer& answerer) {
    auto& g = tlv::Game();
    std::string leagueChoice = start.league, scenarioClub;
    int clubNumber = start.club;
    if (start.scenario > 0) {
        // A scenario that names its league and club plays them, as the chooser
        // locks them; "-1" leaves the choice free.
        const std::vector<std::string> files = tlv::ListScenarioFiles();
        if (start.scenario > int(files.size())) {
            std::fprintf(stderr, "talvora-dev %s: there are scenarios 1..%d\n", command, int(files.size()));
            return false;
        }
        const tlv::ScenarioFile file = tlv::ReadScenarioFile(files[std::size_t(start.scenario - 1)]);
        if (!file.leagueKey.empty() && file.leagueKey != "-1") leagueChoice = file.leagueKey;
        if (file.clubKey != "-1") scenarioClub = file.clubKey;
    }
    const int league = PlayableLeague(command, leagueChoice);
    if (league == 0) return false;
    if (!scenarioClub.empty())
        for (int e = 1; e <= g.Leagues[league].TeamCount; ++e)
            if (g.Leagues[league].Teams[e].Key.str() == scenarioClub) clubNumber = e;
    if (!ValidClub(command, league, clubNumber)) return false;
    tlv::NewGameChoice choice;
    choice.league = league;
    choice.clubIndex = clubNumber - 1;
    choice.scenario = start.scenario;
    g.ScenarioNumber = start.scenario;
    if (tlv::BuildNewGame(choice) != tlv::NewGameResult::Built) {
        for (const auto& m : answerer.messages()) std::printf("message: %s: %s\n", m.title.c_str(), m.text.c_str());
        std::fprintf(stderr, "talvora-dev %s: the new game did not build\n", command);
        return false;
    }
    return true;
}

int PlayDays(int days, const AfterDay& afterDay) {
    auto& g = tlv::Game();
    for (int d = 1; d <= days; ++d) {
        if (g.TomorrowCode == "k") return d - 1;
        tlv::ClearNewsLines();
        const int seasonDay = g.SeasonDay, roundBefore = g.LeagueRound;
        tlv::RebuildAllClubs();
        tlv::AdvanceDay();
        if (afterDay) afterDay(d, seasonDay, roundBefore);
    }
    return days;
}

bool MakeNationalCoach(const char* command) {
    auto& g = tlv::Game();
    if (!g.CurrentLeague.UpperLeague.empty()) {
        std::fprintf(stderr, "talvora-dev %s: --national needs a top division\n", command);
        return false;
    }
    const std::string code = g.CurrentLeague.CountryCode.str();
    tlv::NominateNationalSquad(code, g.NationalTeam);
    g.NationalTeam.PlayStyle = "n";
    g.NationalTeam.Attacking = 50;
    g.UserTeamSlot = 25;
    g.LeagueTeams[25].Key = code;
    return true;
}

int PlayableLeague(const char* command, const std::string& key) {
    const int league = tlv::LeagueIndexByKey(key);
    if (league <= 0 || league >= tlv::Game().LeagueCount) {
        std::fprintf(stderr, "talvora-dev %s: no playable league '%s'\n", command, key.c_str());
        return 0;
    }
    return league;
}

bool ValidClub(const char* command, int league, int clubNumber) {
    const int count = tlv::Game().Leagues[league].TeamCount;
    if (clubNumber >= 1 && clubNumber <= count) return true;
    std::fprintf(stderr, "talvora-dev %s: the league has clubs 1..%d\n", command, count);
    return false;
}

}  // namespace dev
