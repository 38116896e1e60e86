// talvora-dev newgame: builds the world of a new game without a display and
// prints what a player would check: the user's club and slot, the board's
// targets, the league's clubs with their strengths, the first round, the
// national cup draw, the European draws, the qualifying group of the user's
// country and every message the build gave.
#include <cstdio>
#include <string>

#include "command.h"
#include "headless.h"
#include "setup_report.h"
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
    dev::PrintSeasonSetUp(&answerer);
    if (!save.empty()) {
        WriteSaveFile(save);
        Line("saved: " + save);
    }
    return 0;
}

dev::Command reg("newgame", "--league KEY --club N [--scenario N] [--seed S] [--root DIR] [--save FILE]: builds a new game headless",
                 &NewGame);

}  // namespace
