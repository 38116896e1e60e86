#pragma once
// The common start of the commands that run a game without a display.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "command.h"
#include "platform/core/asker.h"
#include "platform/core/random.h"

namespace dev {

// Sets the program folder (when `root` is given), answers every question
// with its first button, fixes the seed (when `seeded`) and loads the title
// screen's base data, in that order.
class HeadlessGame {
public:
    HeadlessGame(const std::string& root, bool seeded, uint32_t seed);
    tlv::ScriptedAnswerer answerer;

private:
    std::unique_ptr<tlv::FixedSeedScope> fixed_;
};

// The index of the playable league `key`, or 0 after saying why not.
int PlayableLeague(const char* command, const std::string& key);
// Makes the user the national coach of the league's country (a top division
// only): the national team nominated into NationalTeam, the user's slot 25,
// play style "n", attacking 50. False after saying why not.
bool MakeNationalCoach(const char* command);
// talvora-dev simulate without --seasons: one season day by day
// (--days D | --season [--national]), in cmd_day.cpp.
int SimulateDays(const Args& args);
// The one day loop of `talvora-dev simulate` (a season, days, a career):
// plays up to `limit` days as the main menu's Continue does, a World Cup or
// European Championship finals day at the season's end while one is pending,
// and stops at the season transition or at the career's end. `before` runs
// before each day, `after` after it with the day's number and its time.
enum class DaysStop { Limit, SeasonEnd, CareerEnd };
struct DayHooks {
    std::function<void()> before;
    std::function<void(int day, double ms)> after;
};
DaysStop PlayDays(int limit, const DayHooks& hooks = {});
// True when `clubNumber` is a club (1..count) of the league; says the range otherwise.
bool ValidClub(const char* command, int league, int clubNumber);

}  // namespace dev
