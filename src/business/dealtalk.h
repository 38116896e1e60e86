#pragma once
// What the negotiation steps share: the user's questions and messages, the
// price level of a club's league, loading a club from outside the league.
#include <string>
#include <vector>

#include "world/records.h"

namespace tlv {

// A message with "OK" (the text cut to 255 characters); nothing while a
// simulation mode is set.
void DealMessage(const std::string& title, const std::string& text);
// A question; in a simulation mode the last button is the answer, unasked.
std::string DealQuestion(const std::string& title, const std::string& text, const std::vector<std::string>& buttons);
// "Ano", "Počkat", "Ne" while the entry has not waited, else "Ano", "Ne".
std::vector<std::string> WaitButtons(int waitUsed);

// The economy level of the league `key` when it is a league below the league
// of other teams, else `fallback` (the club's own level).
int LeagueLevel(const std::string& key, int fallback);
// GetTeam without the key-not-found error: false when the key is neither in
// the league nor in the team cache.
bool TryGetTeam(const std::string& key, Ttym& out);
// The same club as TryGetTeam gives, looked at where it lies (PeekTeam):
// null when the key is unknown. Valid until the cache or the league changes.
const Ttym* TryPeekTeam(const std::string& key, Ttym& scratch);
// First slot 1..30 of the club with that stored name, 0 when he is gone.
int SlotOf(const Ttym& club, const std::string& name);
// Whether the club holds a player of that stored name in a slot other than
// `except`: a deal that brought him a second one would leave two records no
// lookup by name could tell apart.
bool HoldsNamesake(const Ttym& club, const std::string& name, int except = 0);
// Why a deal fails for a namesake, told from the user's side: "Ve Vašem týmu
// už hraje hráč jménem ..." of the user's club, "V týmu X už hraje ..." of
// another.
std::string NamesakeSentence(const Ttym& club, bool usersClub, const std::string& name);
// The user's club key ("" when the user coaches no club of the league).
std::string UserClubKey();
// The number of rounds of a season of the current league.
int SeasonRounds();

}  // namespace tlv
