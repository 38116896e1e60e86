// talvora-dev namesakes (DIR | --load SAVE [--program DIR]) [--nations] [--shared]: how many players
// of a generated world, or of a saved career's every league, share their full
// name with another player, in all and within their nation.
#include <algorithm>
#include <cstdio>
#include <filesystem>

#include "command.h"
#include "platform/core/errors.h"
#include "platform/core/paths.h"
#include "world/gamestate.h"
#include "world/names_format.h"
#include "world/savegame.h"
#include "world/teamcache.h"
#include "worldgen/lib/names_rules.h"
#include "worldgen/lib/world_checked.h"

namespace dev {
namespace {

void Print(const worldgen::NamesakeCount& n) {
    std::printf("players %d, sharing a full name %d (%.1f per 1000, %d names), within their nation %d (%.1f per 1000)\n",
                n.players, n.sharing, n.perThousand(), n.names, n.sharingInNation,
                n.players == 0 ? 0.0 : 1000.0 * n.sharingInNation / n.players);
}

// The nations with the most players, with their counts.
void PrintLargestNations(const worldgen::NamesakeCount& n, std::size_t count) {
    std::vector<std::pair<int, std::string>> order;
    for (const auto& [code, players] : n.byNation) order.push_back({-players, code});
    std::sort(order.begin(), order.end());
    for (std::size_t i = 0; i < order.size() && i < count; ++i) std::printf("  %s %d\n", order[i].second.c_str(), -order[i].first);
}

// Each name shared within a nation with its players: club, age, position, skills.
void PrintShared(const worldgen::NamesakeCount& n, const std::vector<const tlv::Ttym*>& clubs) {
    for (const std::string& shared : n.inNation) {
        std::printf("  %s:", shared.c_str());
        for (const tlv::Ttym* c : clubs)
            for (int s = 1; s <= c->playerCount(); ++s) {
                const tlv::Thrac& p = c->Players[s];
                if (p.Nationality.str() + " " + tlv::PlayerFullName(p.Name.str()) == shared)
                    std::printf(" [%s %s age %d %s %d/%d]", c->Key.c_str(), p.Name.c_str(), int(p.Age), p.Position.c_str(),
                                int(p.FS), int(p.TS));
            }
        std::printf("\n");
    }
}

// Every club of every league of the loaded game: the played league's from
// its slots, the others from the team cache.
std::vector<tlv::Ttym> ClubsOfTheGame() {
    auto& g = tlv::Game();
    std::vector<tlv::Ttym> clubs;
    tlv::Ttym scratch;
    for (int l = 1; l <= int(g.LeagueCount) && l < g.Leagues.length(); ++l) {
        const tlv::Tliga& league = g.Leagues[l];
        const bool current = league.Key == g.CurrentLeague.Key;
        for (int t = 1; t <= int(league.TeamCount) && t < league.Teams.length(); ++t)
            clubs.push_back(current ? g.LeagueTeams[t] : tlv::PeekTeam(league.Teams[t].Key.str(), scratch));
    }
    return clubs;
}

int Namesakes(const Args& args) {
    const Args pos = Positional(args, {"--load", "--program"});
    const std::string save = OptionValue(args, "--load");
    if (pos.size() != (save.empty() ? 1u : 0u)) {
        std::fprintf(stderr, "usage: talvora-dev namesakes (DIR | --load SAVE [--program DIR]) [--nations] [--shared]\n");
        return 2;
    }
    try {
        std::vector<tlv::Ttym> clubs;
        if (save.empty()) {
            const auto w = worldgen::ReadCheckedWorld(worldgen::CheckContext(std::filesystem::absolute(pos[0]).string()));
            for (const auto& l : w.leagues) clubs.insert(clubs.end(), l.clubs.begin(), l.clubs.end());
        } else {
            const std::string program = OptionValue(args, "--program");
            if (!program.empty()) tlv::SetProgramFolder(program);
            tlv::ReadSaveFile(save, false);
            clubs = ClubsOfTheGame();
        }
        std::vector<const tlv::Ttym*> all;
        for (const auto& c : clubs) all.push_back(&c);
        const worldgen::NamesakeCount n = worldgen::CountNamesakes(all);
        Print(n);
        if (HasFlag(args, "--nations")) PrintLargestNations(n, 40);
        if (HasFlag(args, "--shared")) PrintShared(n, all);
        return 0;
    } catch (const tlv::GameError& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
}

Command reg("namesakes",
            "(DIR | --load SAVE [--program DIR]) [--nations] [--shared]: players of a world, or of every league of a saved career, who share "
            "their full name with another player, in all and within their nation; --nations: the largest nations; --shared: the names shared within a nation",
            &Namesakes);

}  // namespace
}  // namespace dev
