#pragma once
// The competitions' books of the simulated season and their checks.
#include <array>
#include <map>
#include <string>

namespace dev {

// Checks every competition's records (ties decided, " (P)" by the rule, no
// club twice in a stage, group tables equal to their rounds and in order,
// and, when the season is over, every stage counter at its end); prints the
// books when `print` is set. Returns the faults found (each printed).
int CompetitionBooks(bool print, bool seasonOver);

// The calendar counters a day starts from: which stage of which competition
// it plays.
struct DayCounters {
    int seasonDay = 0, leagueRound = 0, cupRound = 0, champions = 0, europa = 0, superCup = 0, ownCup = 0,
        friendly = 0, qualifier = 0;
    void take();
};

// Money booked once: around each cup and European day, the change of every
// league club's European income, finance counters 1, 4 and 6 and account
// must equal what the day's records earn by the prize tables plus the
// tickets of its home ties. `before` is called before the day, `after`
// after it (returns the faults found, each printed).
class CupDayMoney {
public:
    void before();
    int after();
    // What each league club was booked on the days of each competition.
    void print() const;

private:
    struct Books {
        long long income = 0, cup = 0, tickets = 0, prizes = 0, money = 0;
    };
    std::map<std::string, Books> clubs_;
    std::map<std::string, std::map<std::string, Books>> booked_;  // day code -> club -> sums
    std::map<std::string, std::array<int, 3>> prices_;  // cup, Champions League, Europa League
    DayCounters at_;
};

}  // namespace dev
