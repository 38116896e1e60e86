#pragma once
// The rules every transfer decision consults: whether a player may enter a
// new deal, whether a stored name stands in a deal, and the multiplier a
// selling club puts on a player's value.
#include <string>

#include "world/records.h"

namespace tlv {

// (sum of FS + TS over slots 1..11) div 22, empty slots counting 0.
int ClubStrength(const Ttym& club);
// False while the player of slot s of LeagueTeams[c] is in any deal, on the
// foreign market, lent out, on trial (value 1..50) or here on loan.
bool IsPlayerAvailable(int c, int s);
// The same for the player of slot s of `club` (a club looked at where it lies).
bool IsPlayerAvailable(const Ttym& club, int s);
// True when the stored name stands in no deal of the league's clubs and in no
// foreign offer.
bool IsPlayerNameFree(const std::string& name);
// The selling club's factor on the value of its player in slot s; sets
// Business().AskingReason. A price above 55,000,000 is redrawn into
// 52,500,000..57,500,000 (one draw).
double AskingPriceFactor(const Ttym& club, int s);
// 10 to the power (digits of value - 2), at least 1; the minimum a refused
// buyer is shown is one such step above the asking price.
int PriceStep(int value);
int MinimumAbove(int askingPrice, int value);
// " Hráč je mladý ..." / " Hráč je v týmu oporou ..." / " Tým si hráče ..."
// followed by the minimum, "€" and ".".
std::string ReasonSentence(char reason, const std::string& shortName, int minimum);

}  // namespace tlv
