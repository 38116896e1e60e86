#pragma once
// The game's shared rule formulas: skill floors of the league levels, player
// prices and wages, the rounding of amounts, the money scale of top leagues,
// condition loss by age, the capacity of a foreign club's ground, the season's
// planned skill changes, starting form, form trend glyphs and colours, a new
// club's money and ticket prices, and the count of a club's own players.
//
// League level: 1 = top, 2 and 3 = lower classes; other values price as the
// lowest. Int truncates toward zero; Round rounds halves to even.
#include <string>
#include <utility>

#include "world/records.h"

namespace tlv {

// 30 for level 1, 25 for 2, 15 for 3, 10 otherwise.
int LevelSkillFloor(int level);
// Market value in EUR. The flag has no effect (a price never has a random part).
// Never negative: a level-1 player too weak even for the level-2 formula is
// priced at least as a level-3 player.
int PlayerPrice(int fs, int ts, int level, int flag = 0);
// Monthly wage in EUR; flag 1 adds the random part.
int PlayerWage(int fs, int ts, int level, int flag);
// All but the three leading decimal digits set to zero (1,234,567 -> 1,230,000).
int RoundTo3Digits(int amount);
// Int(amount x 8.3) in a league of economy level 1 (CurrentLeague), else unchanged.
int LeagueMoneyScale(int amount);
// Round(x) as a 32-bit integer; RangeError when it does not fit.
int RoundToInt(double x);
// Condition points lost per match minute at that age.
inline double AgeFactor(int age) {
    static constexpr double table[] = {0.60, 0.50, 0.45, 0.40, 0.38, 0.35, 0.33, 0.32, 0.31, 0.30,
                                       0.31, 0.32, 0.33, 0.35, 0.37, 0.39, 0.41};  // ages 16..32
    if (age <= 15) return 0.70;
    if (age <= 32) return table[age - 16];
    return 0.43 + 0.03 * (age - 33);
}
// Stadium capacity for a club of that average skill: Round(s^5 / 10,000), at least 400.
int TeamValueFromSkill(int averageSkill);
// Gains (FS, TS) of the season, together at most 3.
std::pair<int, int> SkillGainCount(const Thrac& p);
// Declines (FS, TS) of the season, together at most 3.
std::pair<int, int> SkillLossCount(const Thrac& p);
// Fills SkillGains[1..3] and SkillLosses[1..3] with matchdays 1..days.
void PlanSkillChanges(Thrac& p, int days);
// Slots 1..11: 4..16; slots 12..30: 3..15; any other slot: the default.
int RandomStartForm(int slot, int defaultForm);
// The Wingdings character of a trend -2..2 (as the code point U+00xx of the
// symbol font's code), empty for any other value.
std::string TrendGlyph(int trend);
// Windows colour value (red in the low byte) of a trend.
int TrendColor(int trend);
// A player of slot `slot` priced for a league of that economy level: price
// level, value, a contract of 2..4 years, a wage and a starting form (the
// draws in that order).
void SetUpPlayerForLeague(Thrac& p, int slot, int level);
// A copy of the club with Money and the four ticket prices of a new game set
// for strength s = (sum of FS + TS over slots 1..11) div 22.
Ttym InitTeamEconomy(const Ttym& club, const Tliga& league, int s);
// The price part of it: the four ticket prices of a club of strength s in that
// league (levels 1..3 set the first three; the Europa League price is always
// half the Champions League price). Every new season sets them anew.
void SetTicketPrices(Ttym& club, const Tliga& league, int s);
// Own senior players in slots 1..30: a name, Value >= 51, not borrowed.
int CountOwnPlayers(const Ttym& club);
bool TeamShortOfPlayers(const Ttym& club);

// Another club's captain: the best FS + TS + Age div 2 of slots 1..11.
void ChooseOtherClubCaptain(Ttym& team);

}  // namespace tlv
