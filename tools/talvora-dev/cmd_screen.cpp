// talvora-dev screen NAME: builds a new game without a display, plays D days
// as `play` does (every question answered with its first button) and prints
// what screen NAME would show then, through the printer the screen table
// (screenview.h) holds for it. With --seed the output repeats exactly.
#include <cstdio>
#include <string>

#include "command.h"
#include "headless.h"
#include "screenview.h"
#include "platform/core/text.h"
#include "world/gamestate.h"

namespace {

using namespace tlv;

int Screen(const dev::Args& args) {
    // NAME comes first, so a screen's own options need no listing here.
    const std::string name = args.empty() || args[0].rfind("--", 0) == 0 ? std::string() : args[0];
    const std::string leagueKey = dev::OptionValue(args, "--league");
    const std::string club = dev::OptionValue(args, "--club", "1");
    const std::string days = dev::OptionValue(args, "--days", "0");
    const std::string seed = dev::OptionValue(args, "--seed");
    const std::string root = dev::OptionValue(args, "--root");
    const std::string scenario = dev::OptionValue(args, "--scenario", "0");
    int clubNumber = 0, dayCount = 0, seedValue = 0, scenarioNumber = 0;
    const dev::ScreenPrinter printer = name.empty() ? nullptr : dev::FindScreenPrinter(name);
    if (name.empty() || (scenario == "0" && leagueKey.empty()) || !TryStrToInt(club, clubNumber) ||
        !TryStrToInt(days, dayCount) || dayCount < 0 || !TryStrToInt(scenario, scenarioNumber) || scenarioNumber < 0 ||
        (!seed.empty() && !TryStrToInt(seed, seedValue))) {
        std::fprintf(stderr,
                     "usage: talvora-dev screen NAME (--league KEY [--club N] | --scenario N) [--days D] [--seed S] "
                     "[--root DIR] [--national] [options of the screen]\nscreens:\n%s",
                     dev::ScreenUsages().c_str());
        return 2;
    }
    if (!printer) {
        std::fprintf(stderr, "talvora-dev screen: no screen '%s'; screens:\n%s", name.c_str(),
                     dev::ScreenUsages().c_str());
        return 2;
    }
    dev::HeadlessGame session(root, !seed.empty(), uint32_t(seedValue));
    if (!dev::StartNewGame("screen", {leagueKey, clubNumber, scenarioNumber}, session.answerer)) return 1;
    if (dev::HasFlag(args, "--national") && !dev::MakeNationalCoach("screen")) return 1;
    session.answerer.clear();
    const int played = dev::PlayDays(dayCount);
    const auto& g = Game();
    std::printf("after %d days: season day %d, tomorrow %s\n", played, int(g.SeasonDay), g.TomorrowCode.c_str());
    session.answerer.clear();
    return printer({args, session.answerer});
}

dev::Command reg("screen",
                 "NAME --league KEY [--club N] [--days D] [--seed S] [--root DIR] [--scenario N] [--national] "
                 "[options]: a new game played headless for D days, then what screen NAME shows, as text "
                 "(talvora-dev screen lists the screens)",
                 &Screen);

}  // namespace
