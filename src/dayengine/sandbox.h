#pragma once
// A sandbox for one match outside a running career: synthetic clubs and the
// little game state a fixture needs, for the developer command, the tests
// and the benchmarks.
#include <cstdint>
#include <string>

#include "match/engine/matchview.h"
#include "world/records.h"

namespace tlv {

// A club of the sandbox: `shape` is the line-up ("4-4-2", "5-4-1", ...:
// defenders, midfielders, forwards behind one goalkeeper), `strength` the
// players' average skill (1..50); a shape of fewer than ten fills up with
// midfielders. Five substitutes (goalkeeper, defender,
// two midfielders, forward) and six reserves. The same arguments give the
// same club; the game's random generator is not touched.
Ttym SyntheticClub(const std::string& key, const std::string& name, const std::string& shape, int strength,
                   uint32_t seed);

struct SandboxFixture {
    std::string dayCode = "l";  // the competition day
    // Rules forced after the fixture set its own ("-" keeps the day's).
    std::string tieRule = "-";
    std::string extraTimeRule = "-";
    int homeAdvantage = -1;  // -1 keeps the day's
    bool watch = false;      // play it as a watched match through the view
    std::string leagueKey = "CZE1";  // both clubs' league in the match record
    MatchView* view = nullptr;
};

// Fresh game state for sandbox matches (a one-league world, round 10).
void ResetSandbox();
// Plays home against away on the two clubs themselves (PlayOnClubs):
// completes the squads and plays the fixture (a failed one leaves them part
// played). CurrentMatch holds the result afterwards.
void PlaySandboxMatch(Ttym& home, Ttym& away, const SandboxFixture& fixture);

// What the live window does with a watched match, without the window:
// set-up, every minute to the end, the line-up order put back, the
// statistics. Commentary goes to the installed view, and with `animations`
// the pitch too.
void PlayWatchedMatchHeadless(bool animations = false);

}  // namespace tlv
