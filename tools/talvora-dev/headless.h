#pragma once
// The common start of the commands that run a game without a display.
#include <cstddef>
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

// What a new game is built from: a league key and a club number (1-based),
// or a scenario (1-based in the scenario files' order; 0 none), whose own
// league and club take the place of the given ones when it names them.
struct NewGameStart {
    std::string league;
    int club = 0;
    int scenario = 0;
};
// Builds the new game as the chooser would. False after saying why (the
// messages the build showed are printed first).
bool StartNewGame(const char* command, const NewGameStart& start, tlv::ScriptedAnswerer& answerer);
// Advances the calendar through the day engine for up to `days` days as the
// main menu's Continue does (the clubs of the world rebuilt before each day),
// stopping before the season transition ("k" tomorrow), which a headless run
// does not do. `afterDay(d, seasonDay, leagueRoundBefore)` runs after day d.
// Returns the days played.
using AfterDay = std::function<void(int day, int seasonDay, int leagueRoundBefore)>;
int PlayDays(int days, const AfterDay& afterDay = {});

// The index of the playable league `key`, or 0 after saying why not.
int PlayableLeague(const char* command, const std::string& key);
// Makes the user the national coach of the league's country (a top division
// only): the national team nominated into NationalTeam, the user's slot 25,
// play style "n", attacking 50. False after saying why not.
bool MakeNationalCoach(const char* command);
// The game a simulation plays: --load FILE, or a new game of --league KEY
// [--club N] or of the scenario --scenario N (its league and club, else the
// options'); then --national or --switch I (the developer panel's team
// switch); the main menu prepared as when it is shown. False after saying why.
bool StartSimulatedGame(const char* command, const Args& args);
// Prints the messages recorded from `from` on ("message: title: text") and
// returns the count printed up to.
std::size_t PrintMessages(const tlv::ScriptedAnswerer& answerer, std::size_t from);
// A running scenario's goals (each one's Met) and its state.
void PrintScenarioState();
// talvora-dev simulate without --seasons: one season day by day
// (--days D | --season [--national]), in cmd_day.cpp, on the started game.
int SimulateDays(const Args& args, HeadlessGame& session);
// True when `clubNumber` is a club (1..count) of the league; says the range otherwise.
bool ValidClub(const char* command, int league, int clubNumber);

}  // namespace dev
