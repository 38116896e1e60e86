// talvora-dev nominate: the squad the national nomination builds for one
// country on a new game of the generated world: each place with the
// player's name, position, FS/TS, club and price level, the news line that
// tells the user about his nominated players, and TournamentNominated. Then
// checks the squad: 25 places filled, each of the position the squad
// template gives it (place 1 a goalkeeper), nobody twice (by name and club), every player of
// the country.
#include <cstdio>
#include <set>
#include <string>
#include <vector>

#include "command.h"
#include "dayengine/national.h"
#include "headless.h"
#include "platform/core/text.h"
#include "world/gamestate.h"
#include "world/lookup.h"
#include "world/names.h"
#include "world/names_format.h"
#include "world/newgame.h"

namespace {

using namespace tlv;

int Nominate(const dev::Args& args) {
    const std::string leagueKey = dev::OptionValue(args, "--league");
    const std::string club = dev::OptionValue(args, "--club", "1");
    const std::string country = dev::OptionValue(args, "--country");
    const std::string seed = dev::OptionValue(args, "--seed");
    const std::string root = dev::OptionValue(args, "--root");
    int clubNumber = 0, seedValue = 0;
    if (leagueKey.empty() || country.empty() || !TryStrToInt(club, clubNumber) ||
        (!seed.empty() && !TryStrToInt(seed, seedValue))) {
        std::fprintf(stderr, "usage: talvora-dev nominate --league KEY [--club N] --country CODE [--seed S] [--root DIR]\n");
        return 2;
    }
    dev::HeadlessGame session(root, !seed.empty(), uint32_t(seedValue));
    auto& g = Game();
    const int league = dev::PlayableLeague("nominate", leagueKey);
    if (league == 0 || !dev::ValidClub("nominate", league, clubNumber)) return 1;
    if (BuildNewGame({league, clubNumber - 1, 0}) != NewGameResult::Built) {
        std::fprintf(stderr, "talvora-dev nominate: the new game was not built\n");
        return 1;
    }
    if (!Nationalities().count(country)) {
        std::fprintf(stderr, "talvora-dev nominate: Zeme %s neni v narodnich tymech\n", country.c_str());
        return 1;
    }
    // As on a league day: the user is told about his players.
    g.DayCode = "l";
    ClearNewsLines();
    Ttym squad;
    try {
        NominateNationalSquad(country, squad);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "talvora-dev nominate: %s\n", e.what());
        return 1;
    }
    std::printf("%s (%s), user %s\n", squad.Name.c_str(), squad.CountryCode.c_str(), g.UserTeam().Name.c_str());
    const std::vector<int> positions = ReadNationalSquadTemplate();
    const char* letters = " BOZU";
    std::vector<std::string> faults;
    auto fault = [&](const std::string& what) { faults.push_back(what); };
    std::set<std::string> names;
    for (int k = 1; k <= 25; ++k) {
        const Thrac& p = squad.Players[k];
        std::printf("  %2d. %s %s %d/%d %s %d\n", k, PlayerFullName(p.Name.str()).c_str(), p.Position.c_str(), int(p.FS),
                    int(p.TS), p.HomeClub.empty() ? "(generated)" : p.HomeClub.c_str(), int(p.PriceLevel));
        const std::string place = "place " + std::to_string(k);
        if (p.Name.empty()) {
            fault(place + " is empty");
            continue;
        }
        const int code = positions[std::size_t(k - 1)];
        if (code < 1 || code > 4 || p.Position.str() != std::string(1, letters[code])) fault(place + " is not of its position");
        // Two players of one name at two clubs are two players.
        if (!names.insert(p.Name.str() + "|" + p.HomeClub.str()).second) fault(p.Name.str() + " is nominated twice");
        if (p.Nationality.str() != country) fault(p.Name.str() + " is not of " + country);
    }
    if (squad.Players[1].Position.str() != "B") fault("place 1 is not a goalkeeper");
    for (int k = 1; k <= kNewsLines; ++k)
        if (!g.NewsLines[k].empty()) std::printf("news: %s\n", g.NewsLines[k].c_str());
    std::printf("TournamentNominated: %s\n", g.TournamentNominated ? "yes" : "no");
    for (const auto& f : faults) std::printf("check: %s\n", f.c_str());
    std::printf("check: %s\n", faults.empty() ? "ok" : "FAILED");
    return faults.empty() ? 0 : 1;
}

const dev::Command reg("nominate",
                       "--league KEY [--club N] --country CODE [--seed S] [--root DIR]: the national squad of a country "
                       "nominated on a new game (place, name, position, FS/TS, club, price level), the news line and "
                       "TournamentNominated, and its checks",
                       &Nominate);

}  // namespace
