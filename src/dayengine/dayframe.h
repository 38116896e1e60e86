#pragma once
#include <functional>
// The steps every competition day repeats: the user's line-up check, the
// clubs built from list files, cards into bans, overnight recovery, the
// user's post-match messages and the tiredness check.
#include <string>

#include "dayengine/journal.h"
#include "dayengine/world_access.h"
#include "world/squadfill.h"

namespace tlv {

// A text for the user about his players: the news lines first, the message
// box (title, "OK") only when they refuse it.
void TellUser(const std::string& text, const std::string& title);

// Swaps two player slots of a club through its scratch slot 0, which is then
// blanked from the blank player.
void SwapPlayers(Ttym& club, int a, int b);

// The blank player (slot 0 of BlankTeam).
const Thrac& BlankPlayer();

struct LineupCheck {
    std::string title;            // box title
    std::string unavailableText;  // "%s ..." for an injured or banned player
    bool showTeamScreen = true;   // the handler shows the team screen
    bool youthCheck = false;      // slots 1..30 with Value 49 block the day
};

// F3: repeats the team screen and the checks until slots 1..16 hold no
// unavailable player (and no ended youth trial where checked). Without a user
// to fix the squad (no team screen, or a run without a display) the computer
// line-up is applied to the user's club instead, and the loop is bounded.
void CheckUserLineup(const LineupCheck& check);

// The computer's fix of the user's squad when nobody can fix it: unavailable
// players of 1..16 make way for available reserves, youth players whose trial
// has ended leave the squad.
void ApplyComputerLineupToUser();
// The same fix of any squad: unavailable players of 1..16 make way for
// available reserves (of their position first).
void MakeWayForAvailable(Ttym& club);

// Opens the team screen on the user's club ("vastym") and takes back WorkTeam.
void ShowUserTeamScreen();
// Opens the team screen on WorkTeam as the caller set it up, its back button
// reading "Pokračovat": the day goes on from it.
void OpenLineupToContinue();

enum class Competition { League, Cup, Euro };

// F7: the competition's cards of slots 1..30 of the club become bans.
void CardsToBans(Ttym& club, Competition c, int yellowThreshold);

// The recovery factor of a handler ("l", "n", "c", "u", "s", "o", "p", "r")
// for tomorrow's code.
double RecoveryFactor(const std::string& handler, const std::string& tomorrow);

// F9 steps 1..3 for every club of the league (leagueDay: simulation lifts to 100).
void OvernightRecovery(double factor, bool leagueDay);
// F9 steps 4..5: caps by injury and the floor of 20.
void ConditionCaps(Thrac& p);

// F10 for today's day code.
void PostMatchMessages(const std::string& dayCode);
// F11.
void TirednessCheck();
// Every club's injuries heal by one (not the owner's record of a lent
// player) and the conditions are capped.
void HealInjuries();
// A stadium building step of every club with a building fund: 500 seats for
// the club, for the clubs sharing its ground, and for the national stadium.
void BuildStadiums();

// Removes the player of slot s from a club: the last occupied reserve slot
// moves into s and is cleared (the last outfield one when s is in the field).
void RemoveFromSquad(Ttym& club, int s);

// Before the day writes a cached club: remembers it as it was, so that a
// failed day can put it back.
void JournalCachedTeam(const std::string& key);

// Before the day first writes a table or record the day's undo does not keep
// yet: remembers it as it was (the first call of the day for that object
// only), so that a failed day puts it back. Outside a day it does nothing.
// The object must outlive the day (a game-state table, a global). The copy
// lives on from day to day and is brought up to date element by element, so
// naming a large table that changes little costs little.
template <class T>
void JournalValue(T& object) {
    journal::Keep(&object, typeid(T), &journal::MakeKept<T>);
}
// The same for a writer that brings its own way back: `keep` is called once,
// at the first naming of the day, and returns what puts the object back.
void JournalObject(const void* address, std::function<std::function<void()>()> keep);

// Format with %s placeholders filled in order.
std::string Fmt(const std::string& pattern, std::initializer_list<std::string> args);

}  // namespace tlv
