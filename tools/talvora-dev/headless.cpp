#include "headless.h"

#include <cstdio>

#include "business/businessday.h"
#include "dayengine/national.h"
#include "platform/core/paths.h"
#include "shell/nationalhooks.h"
#include "shell/seasonhooks.h"
#include "shell/title.h"
#include "world/gamestate.h"
#include "world/lookup.h"

namespace dev {

HeadlessGame::HeadlessGame(const std::string& root, bool seeded, uint32_t seed) {
    if (!root.empty()) tlv::SetProgramFolder(root);
    if (seeded) fixed_ = std::make_unique<tlv::FixedSeedScope>(seed);
    tlv::LoadTitleData();
    tlv::InstallSeasonTransition();
    tlv::InstallBusinessServices();
    tlv::InstallNationalServices();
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
