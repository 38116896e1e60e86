#pragma once
// The figures a fixture needs before kick-off: a player's starting condition
// when none is set, the crowd of a national cup and of a league match, and
// one number of a score written as text.
#include <string>

namespace tlv {

// The condition left by a simulated full match (substitutes: 100.0).
double SimulateMatchFitness(int age, int slot);
int CupAttendance(int stage, int moneyClass, int homeRating, int awayRating, int capacity);
int LeagueAttendance(int round, int moneyClass, int homeRating, int awayRating, int homePosition, int awayPosition,
                     int capacity);
// The number before the colon (side 1) or after it (any other side).
int ScorePart(int side, const std::string& score);

// Round to the nearest integer, halves to the even neighbour.
int RoundHalfEven(double x);

}  // namespace tlv
