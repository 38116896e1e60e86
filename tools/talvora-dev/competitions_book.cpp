// talvora-dev simulate --competitions: the book of every competition of the
// season (national cup, super cup, own cup, both European cups with their
// group tables, the friendlies) and the checks the books must pass.
#include "competitions_book.h"

#include <cstdarg>
#include <cstdio>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "dayengine/days/eurocup.h"
#include "world/gamestate.h"
#include "world/lookup.h"

namespace dev {

namespace {

using namespace tlv;

// Set by CompetitionBooks and read by Out. Faults bypass it, so a run without the book still
// reports them.
bool printing = false;

// Prints a line of the book only when the book is asked for; the compiler
// checks the arguments against the format as it does for printf.
__attribute__((format(printf, 1, 2))) void Out(const char* format, ...) {
    if (!printing) return;
    va_list args;
    va_start(args, format);
    std::vprintf(format, args);
    va_end(args);
}

std::string Score(const TMatchRecord& m) { return std::to_string(int(m.Teams[1].Goals)) + ":" + std::to_string(int(m.Teams[2].Goals)); }

// Takes one " (P)" off the end of a name and returns other names unchanged: "Alpha (P)" becomes
// "Alpha". Names must pass through here before clubs of different stages are compared, since the
// mark is part of the stored text.
std::string Plain(const std::string& name) {
    const std::string mark = " (P)";
    return name.size() >= mark.size() && name.compare(name.size() - mark.size(), mark.size(), mark) == 0
               ? name.substr(0, name.size() - mark.size())
               : name;
}

bool Marked(const std::string& name) { return Plain(name) != name; }

// A goal minute of 121 in either side's ten slots is the sign of a shoot-out; the goals themselves
// don't tell it.
bool ShootOut(const TMatchRecord& m) {
    for (int s = 1; s <= 2; ++s)
        for (int k = 1; k <= 10; ++k)
            if (m.Teams[s].GoalMinutes[k] == 121) return true;
    return false;
}

void PrintTie(const TMatchRecord& m) {
    Out("    %s - %s %s%s\n", m.Teams[1].TeamName.c_str(), m.Teams[2].TeamName.c_str(), Score(m).c_str(),
                ShootOut(m) ? " (shoot-out)" : "");
}

// Running count of failed checks. CompetitionBooks sets it to zero at the start and returns it at
// the end.
int faults = 0;
void Fault(const std::string& what) {
    std::printf("check: %s\n", what.c_str());
    ++faults;
}

// The clubs of a stage's records (names without " (P)").
template <class Record>
std::multiset<std::string> SidesOf(Record record, int ties) {
    // A multiset keeps a club drawn twice as two entries, which is what CheckDrawnStage looks for.
    // The callback is asked for ties 1 to `ties`, so the caller must pass only the number of ties
    // that hold clubs.
    std::multiset<std::string> sides;
    for (int i = 1; i <= ties; ++i)
        for (int k = 1; k <= 2; ++k) sides.insert(Plain(record(i).Teams[k].TeamName.str()));
    return sides;
}

// Every club drawn plays once in its stage, and every winner of the stage
// before stands in it.
void CheckDrawnStage(const std::string& what, const std::multiset<std::string>& sides,
                     const std::vector<std::string>& winners) {
    // upper_bound jumps to the next different name, so a club standing three times in the stage is
    // reported once and not per entry.
    for (auto it = sides.begin(); it != sides.end(); it = sides.upper_bound(*it))
        if (sides.count(*it) > 1) Fault(what + ": " + *it + " plays twice");
    // The test runs one way only: clubs that were not winners before may join the stage, but no
    // winner may be left out.
    for (const auto& w : winners)
        if (!sides.count(w)) Fault(what + ": " + w + ", a winner of the stage before, is not drawn");
}

void NationalCupBook() {
    auto& g = Game();
    Out("national cup (%s):\n", g.CurrentLeague.CupName.c_str());
    std::vector<std::string> winners;
    // Stages run from 0 to 6. One without teams is skipped before the winners are cleared, so the
    // winners of the last stage that had ties are carried over to the next one that has some.
    for (int s = 0; s <= 6; ++s) {
        const int T = g.NationalCupTeams[s] / 2;
        if (T == 0) continue;
        Out("  stage %d:\n", s);
        int drawn = 0;
        // Counts the leading ties with both sides named. The bound of 64 is tested before the
        // record is read, so the index never passes 64.
        while (drawn < T && drawn < 64 && !g.NationalCupMatches[s][drawn + 1].Teams[1].TeamName.empty() &&
               !g.NationalCupMatches[s][drawn + 1].Teams[2].TeamName.empty())
            ++drawn;
        const std::string what = "national cup stage " + std::to_string(s);
        // Stages up to the current round must be fully drawn. Later ones are printed as far as
        // they are filled but not checked.
        if (s <= g.NationalCupRound && s <= 6) {
            if (drawn < T) Fault(what + ": tie " + std::to_string(drawn + 1) + " has an empty side");
            CheckDrawnStage(what, SidesOf([&](int i) { return g.NationalCupMatches[s][i]; }, drawn), winners);
        }
        // Only stages before the current round hand on winners. With NationalCupRound at 3, stage
        // 2 fills the list and stage 3 is checked against it; stage 3 itself is still to be played
        // and leaves it empty.
        winners.clear();
        for (int i = 1; i <= drawn; ++i) {
            const TMatchRecord& m = g.NationalCupMatches[s][i];
            PrintTie(m);
            if (s < g.NationalCupRound) winners.push_back(Plain(m.Teams[m.Teams[1].Goals > m.Teams[2].Goals ? 1 : 2].TeamName.str()));
            if (s >= g.NationalCupRound) continue;
            if (m.Teams[1].Goals == m.Teams[2].Goals) Fault("national cup stage " + std::to_string(s) + " tie " + std::to_string(i) + " undecided");
            const int w = m.Teams[1].Goals > m.Teams[2].Goals ? 1 : 2;
            // The side with more goals must carry the " (P)" and the other must not: after 2:1
            // only Teams[1] is marked. Stage 6 is exempt, being the last one, with no further
            // stage to pass to.
            if (s < 6 && (!Marked(m.Teams[w].TeamName.str()) || Marked(m.Teams[3 - w].TeamName.str())))
                Fault("national cup stage " + std::to_string(s) + " tie " + std::to_string(i) + ": (P) disagrees with the score");
        }
    }
    Out("  holder: %s\n", g.NationalCupHolder.Name.c_str());
}

void EuroBook(Cup cl) {
    // Cup serves as a truth value throughout: true is the Champions League, false the Europa
    // League.
    const int final = EuroFinalStage(cl);
    const std::string cup = cl ? "CL" : "EL";
    Out("%s:\n", cl ? "Champions League" : "Europa League");
    // The clubs the stage after a decided round must hold.
    std::vector<std::string> winners;
    for (int s = 1; s <= final; ++s) {
        const int T = EuroTiesToPlay(cl, s);
        const std::string what = cup + " stage " + std::to_string(s);
        // Once the groups are over, the clubs expected in stage 15 come from the tables, not from
        // ties. The Europa League also expects the Champions League's thirds, but only when that
        // cup has passed stage 14 too, as its tables may still change before.
        if (s == 15 && EuroStage(cl) > 14) {
            // The round after the groups: their first two (and the Champions
            // League's thirds in the Europa League).
            winners.clear();
            for (int grp = 1; grp <= EuroGroups(cl); ++grp)
                for (int r = 1; r <= 2; ++r) winners.push_back(EuroGroupRow(cl, grp, r).TeamName.str());
            if (!cl && EuroStage(kChampions) > 14)
                for (int grp = 1; grp <= EuroGroups(kChampions); ++grp) winners.push_back(EuroGroupRow(kChampions, grp, 3).TeamName.str());
        }
        // The winners of stage 8 are checked against the group rows here and then dropped. The
        // list stays empty through stages 9 to 14, so those rounds are only tested for a club
        // playing twice.
        if (s == 9) {
            // The group draw: the winners of the last qualifying round in the groups.
            std::multiset<std::string> rows;
            for (int grp = 1; grp <= EuroGroups(cl); ++grp)
                for (int r = 1; r <= 4; ++r) rows.insert(EuroGroupRow(cl, grp, r).TeamName.str());
            if (EuroStage(cl) > 8) CheckDrawnStage(cup + " groups", rows, winners);
            winners.clear();
        }
        // A drawn stage: every tie has both sides, no club plays twice.
        const bool drawn = s <= EuroStage(cl) || (s == EuroStage(cl) + 1 && s % 2 == 0 && (s <= 8 || s >= 16));
        if (drawn && T < EuroStageTeams(cl, s) / 2) Fault(what + ": tie " + std::to_string(T + 1) + " has an empty side");
        // Odd stages open a new round and must hold the winners of the one before. Even stages are
        // tested for duplicates only.
        if (drawn) CheckDrawnStage(what, SidesOf([&](int i) { return EuroMatch(cl, s, i); }, T),
                                   s % 2 == 1 ? winners : std::vector<std::string>{});
        if (T == 0) continue;
        Out("  stage %d:\n", s);
        for (int i = 1; i <= T; ++i) PrintTie(EuroMatch(cl, s, i));
        // Only a second leg already played decides a round. The even group stages 10, 12 and 14
        // are left out by the range, and the final has no round after it.
        const bool secondLeg = s % 2 == 0 && (s <= 8 || s >= 16) && s < final;
        if (!secondLeg || s >= EuroStage(cl)) continue;
        winners.clear();
        for (int i = 1; i <= T; ++i) {
            const int w = TieWinner(cl, s, i);
            const TMatchRecord& first = EuroMatch(cl, s - 1, i);
            const TMatchRecord& second = EuroMatch(cl, s, i);
            // The clubs swap sides for the second leg, so a adds up the goals of the first leg's
            // Teams[1] and b those of its Teams[2]. A first leg of 2:1 and a second leg of 1:0
            // give 2:2; without a goal in minute 121 the tie is then put down to away goals.
            const int a = first.Teams[1].Goals + second.Teams[2].Goals, b = first.Teams[2].Goals + second.Teams[1].Goals;
            const char* how = a != b ? "goals" : ShootOut(second) ? "shoot-out" : "away goals";
            Out("    tie %d: %s through on %s (%d:%d)\n", i, first.Teams[w].TeamName.c_str(), how, a, b);
            winners.push_back(Plain(first.Teams[w].TeamName.str()));
            // w counts sides as in the first leg. In the second leg the same club has the other
            // index, and it is there that the mark is checked.
            const int wSecond = w == 1 ? 2 : 1;
            if (!Marked(second.Teams[wSecond].TeamName.str()) || Marked(second.Teams[3 - wSecond].TeamName.str()))
                Fault(what + " tie " + std::to_string(i) + ": (P) disagrees with the rule");
        }
    }
    // Group tables in stored order, equal to the records of stages 9..14.
    for (int grp = 1; grp <= EuroGroups(cl); ++grp) {
        // A group whose first row has no name holds no clubs yet and has nothing to compare.
        if (EuroGroupRow(cl, grp, 1).TeamName.empty()) continue;
        Out("  group %d:\n", grp);
        for (int r = 1; r <= 4; ++r) {
            const TGroupRow& row = EuroGroupRow(cl, grp, r);
            int points = 0, gf = 0, ga = 0;
            // The row is built anew from the rounds already played, those below the stage counter.
            // In the middle of the groups it must therefore match the table after the last
            // finished round, not the final one.
            for (int s = 9; s <= 14 && s < EuroStage(cl); ++s)
                for (int i = 1; i <= EuroTiesToPlay(cl, s); ++i)
                    for (int k = 1; k <= 2; ++k) {
                        const TMatchRecord& m = EuroMatch(cl, s, i);
                        if (m.Teams[k].TeamName.str() != row.TeamName.str()) continue;
                        const int own = m.Teams[k].Goals, other = m.Teams[3 - k].Goals;
                        points += own > other ? 3 : own == other ? 1 : 0;
                        gf += own;
                        ga += other;
                    }
            Out("    %d. %s %d %d:%d\n", r, row.TeamName.c_str(), int(row.Points), int(row.GoalsFor), int(row.GoalsAgainst));
            if (points != row.Points || gf != row.GoalsFor || ga != row.GoalsAgainst)
                Fault(std::string(cl ? "CL" : "EL") + " group " + std::to_string(grp) + ": " + row.TeamName.str() + " differs from the records");
            // Each row is compared with the one above: points first, then goal difference, then
            // goals scored. Two clubs on 7 points with differences of +3 above +4 are out of
            // order; clubs equal in all three may stand either way.
            if (r > 1) {
                const TGroupRow& up = EuroGroupRow(cl, grp, r - 1);
                const int du = up.GoalsFor - up.GoalsAgainst, dr = row.GoalsFor - row.GoalsAgainst;
                if (row.Points > up.Points || (row.Points == up.Points && (dr > du || (dr == du && row.GoalsFor > up.GoalsFor))))
                    Fault(std::string(cl ? "CL" : "EL") + " group " + std::to_string(grp) + " out of order");
            }
        }
        if (cl && EuroStage(cl) > 14)
            Out("    passed to the Europa League: %s\n", EuroGroupRow(cl, grp, 3).TeamName.c_str());
    }
    Out("  holder: %s (%s)\n", EuroHolder(cl).Name.c_str(), EuroHolder(cl).CountryCode.c_str());
}

void SingleMatchBook(const char* what, const TMatchRecord& m) {
    // A match whose first side has no name has not been set, so not even its heading is printed.
    if (m.Teams[1].TeamName.empty()) return;
    Out("%s:\n", what);
    PrintTie(m);
}

void FriendlyBook() {
    auto& g = Game();
    Out("friendlies:\n");
    // FriendlyNumber is the next day to play, so only days below it have results, and there are at
    // most ten.
    for (int n = 1; n <= 10 && n < g.FriendlyNumber; ++n) {
        Out("  day %d:\n", n);
        for (int c = 1; c <= g.CurrentLeague.TeamCount; ++c) {
            const TFriendlyMatch& f = g.LeagueTeams[c].Friendlies[n];
            if (f.OpponentKey.empty()) continue;
            Out("    %s: %s - %s %d:%d\n", g.LeagueTeams[c].ShortName.c_str(), f.Teams[1].TeamName.c_str(),
                        f.Teams[2].TeamName.c_str(), int(f.Teams[1].Goals), int(f.Teams[2].Goals));
            // A friendly inside the league stands the same in both clubs' entries.
            if (f.OpponentLeague.str() != g.CurrentLeague.Key.str()) continue;
            // The opponent's own entry can only be read when its index is a valid slot, so the
            // range is tested before LeagueTeams is used.
            const int d = LeagueTeamIndex(f.OpponentKey.str());
            if (d < 1 || d > g.CurrentLeague.TeamCount) continue;
            const TFriendlyMatch& m = g.LeagueTeams[d].Friendlies[n];
            // Sides, teams and attendance must all agree. When both entries name each other the
            // pair is visited from each club, so one difference is reported twice.
            if (!(m.Teams == f.Teams) || !(m.Sides == f.Sides) || m.Attendance != f.Attendance)
                Fault("friendly " + std::to_string(n) + ": " + g.LeagueTeams[c].Key.str() + " and " + f.OpponentKey.str() +
                      " hold different results");
        }
    }
}

}  // namespace

// Both file-wide variables are set before the first book, so repeated calls each return their own
// count. The order of the books is only the order of the output; no book depends on another.
int CompetitionBooks(bool print, bool seasonOver) {
    auto& g = Game();
    printing = print;
    faults = 0;
    NationalCupBook();
    SingleMatchBook("super cup", g.SuperCupMatch);
    SingleMatchBook("own cup", g.OwnCupMatch);
    EuroBook(kChampions);
    EuroBook(kEuropa);
    FriendlyBook();
    const TCareerSeason& s = g.CurrentCareerSeason();
    Out("user: national cup %s, Champions League %s, Europa League %s, European target %d\n",
                s.NationalCupReached.c_str(), s.ChampionsLeagueReached.c_str(), s.EuropaLeagueReached.c_str(),
                int(g.Career.EuropeanLevel));
    Out("user's news:\n");
    for (int k = 1; k <= kNewsLines; ++k)
        if (!g.NewsLines[k].empty()) Out("  %s\n", g.NewsLines[k].c_str());
    // The end values hold only after the last day; in a running season they would be reported as
    // faults.
    if (seasonOver) {
        auto expect = [](const char* what, int value, int wanted) {
            if (value != wanted) Fault(std::string(what) + " ends at " + std::to_string(value) + ", not " + std::to_string(wanted));
        };
        // The counters stop one past the last thing played: 7 after cup stages 0 to 6, and 11
        // below after ten friendly days.
        expect("NationalCupRound", g.NationalCupRound, 7);
        expect("ChampionsLeagueStage", g.ChampionsLeagueStage, 22);
        expect("EuropaLeagueStage", g.EuropaLeagueStage, 24);
        expect("SuperCupStage", g.SuperCupStage, 2);
        // The own cup is expected to have been played only when no league stands above the current
        // one.
        if (g.CurrentLeague.UpperLeague.empty()) expect("OwnCupStage", g.OwnCupStage, 2);
        expect("FriendlyNumber", g.FriendlyNumber, 11);
    }
    return faults;
}

}  // namespace dev

namespace dev {

namespace {

using namespace tlv;

// The prize tables, restated here so that the day's bookings are checked
// against them and not against themselves.
long long ChampionsIncome(int stage) {
    // Income per club for taking part in a stage. In the knockout rounds it is booked with the
    // first leg and in the groups with stage 9; stages not listed earn 0.
    switch (stage) {
    case 1: case 3: case 5: return 109720;
    case 7: return 1772400;
    case 9: return 7258400;
    case 15: return 2954000;
    case 17: return 3291600;
    case 19: return 4135600;
    default: return 0;
    }
}
// Prize money for the account, kept apart from the European income. Unlike that table it also pays
// on later group rounds and on some second legs, and after() divides it by the economy level.
long long ChampionsMoney(int stage) {
    switch (stage) {
    case 9: case 10: case 11: case 12: case 13: case 14: return 500000;
    case 15: return 1000000;
    case 17: case 18: case 20: return 3000000;
    case 19: case 21: return 10000000;
    default: return 0;
    }
}
// Only income is listed: after() books no account prize for a Europa League stage.
long long EuropaIncome(int stage) {
    switch (stage) {
    case 1: case 3: case 5: case 7: return 84400;
    case 9: return 1097200;
    case 15: return 168800;
    case 17: return 295400;
    case 19: return 379800;
    case 21: return 844000;
    default: return 0;
    }
}

// Gives the slot from 1 to TeamCount, or 0 when no club has the name. The mark is taken off first,
// because the records of a finished day may name a winner with " (P)".
int LeagueSlotByName(const std::string& name) {
    auto& g = Game();
    for (int c = 1; c <= g.CurrentLeague.TeamCount; ++c)
        if (g.LeagueTeams[c].Name.str() == Plain(name)) return c;
    return 0;
}

bool OfLeague(const TMatchTeam& side) { return side.LeagueKey.str() == Game().CurrentLeague.Key.str(); }

}  // namespace

// Copies the counters before the day is played. Afterwards they may already point to the next
// stage, and after() needs the one whose matches earned the money.
void DayCounters::take() {
    auto& g = Game();
    seasonDay = g.SeasonDay;
    leagueRound = g.LeagueRound;
    cupRound = g.NationalCupRound;
    champions = g.ChampionsLeagueStage;
    europa = g.EuropaLeagueStage;
    superCup = g.SuperCupStage;
    ownCup = g.OwnCupStage;
    friendly = g.FriendlyNumber;
    qualifier = g.QualifierGroup;
}

// Must run right before the day that after() judges, since the changes are measured against these
// figures.
void CupDayMoney::before() {
    auto& g = Game();
    // The last day's figures go, while booked_ stays and keeps adding up over the season.
    clubs_.clear();
    prices_.clear();
    for (int c = 1; c <= g.CurrentLeague.TeamCount; ++c) {
        const Ttym& t = g.LeagueTeams[c];
        // The values follow the member order of Books: income, cup, tickets, prizes, money.
        // Finance counters 1, 4 and 6 thus stand for cup, tickets and prizes in all of this class.
        clubs_[t.Key.str()] = {t.EuropeanIncome, t.Finance[1], t.Finance[4], t.Finance[6], t.Money};
        // The order of the prices is the index the tickets lambda is given: 0 national cup, 1
        // Champions League, 2 Europa League. They are taken before the day so that a later change
        // can't alter the expected sum.
        prices_[t.Key.str()] = {int(t.TicketPriceCup), int(t.TicketPriceChampionsLeague), int(t.TicketPriceEuropaLeague)};
    }
    at_.take();
}

int CupDayMoney::after() {
    auto& g = Game();
    const std::string day = g.DayCode.str();
    // Days with other codes are neither checked nor added to the season's sums.
    if (day != "n" && day != "c" && day != "u" && day != "s" && day != "o") return 0;
    const Tliga& L = g.CurrentLeague;
    const int level = L.EconomyLevel;
    // Expected changes. A slot nobody pays into reads as all zeros, so a club that earned nothing
    // must show no change at all.
    std::map<int, Books> want;  // by LeagueTeams slot
    // Adds what one side should have earned and ignores clubs of other leagues. Income stays out
    // of the account: a call with income 2532000 and prizes 5000000 raises the expected account by
    // 5000000 only.
    auto pay = [&](const TMatchTeam& side, long long income, long long cup, long long prizes) {
        if (!OfLeague(side)) return;
        Books& b = want[LeagueSlotByName(side.TeamName.str())];
        b.income += income;
        b.cup += cup;
        b.prizes += prizes;
        b.money += cup + prizes;
    };
    // Tickets of the home side of the league, except at a final's fixed venue.
    auto tickets = [&](const TMatchRecord& m, int priceIndex) {
        if (!OfLeague(m.Teams[1])) return;
        const int c = LeagueSlotByName(m.Teams[1].TeamName.str());
        const int price = prices_[g.LeagueTeams[c].Key.str()][std::size_t(priceIndex)];
        if (price <= 0) return;
        // The price is divided by 100 and the fraction cut off: 333 visitors at a price of 150
        // make 499.5 and count as 499. The rounding must match the booking exactly, as the
        // comparison below allows no difference.
        const long long income = (long long)(double(m.Attendance) * price / 100.0);
        want[c].tickets += income;
        want[c].money += income;
    };
    if (day == "n" && at_.cupRound >= 0 && at_.cupRound <= 6) {
        // The sum depends on the economy level, and at level 1 also on whether a league stands
        // above: 300000 without one, 100000 with one. Levels outside 1 to 3 get nothing.
        const int participation =
            level == 1 ? (L.UpperLeague.empty() ? 300000 : 100000) : level == 2 ? 30000 : level == 3 ? 10000 : 0;
        for (int i = 1; i <= g.NationalCupTeams[at_.cupRound] / 2 && i <= 64; ++i) {
            const TMatchRecord& m = g.NationalCupMatches[at_.cupRound][i];
            if (m.Teams[1].TeamName.empty() || m.Teams[2].TeamName.empty()) break;
            // Only the first 16 ties of a stage carry the participation money. With 32 ties, the
            // clubs of ties 17 to 32 have only their home tickets.
            if (i <= 16) {
                pay(m.Teams[1], 0, participation, 0);
                pay(m.Teams[2], 0, participation, 0);
            }
            // The final brings no ticket money; its winner gets a fixed sum instead.
            if (at_.cupRound < 6) tickets(m, 0);
            if (at_.cupRound == 6 && i == 1)
                pay(m.Teams[m.Teams[1].Goals > m.Teams[2].Goals ? 1 : 2], 0, level == 1 ? 500000 : 50000, 0);
        }
    }
    if (day == "c" || day == "u") {
        const Cup cl = day == "c";
        const int stage = cl ? at_.champions : at_.europa;
        if (stage >= 1 && stage <= EuroFinalStage(cl)) {
            const long long income = cl ? ChampionsIncome(stage) : EuropaIncome(stage);
            // max keeps a level of 0 from dividing by zero. The division is in whole numbers:
            // 500000 at level 3 gives 166666.
            const long long money = cl ? ChampionsMoney(stage) / std::max(1, level) : 0;
            // The stage's fixed payments go over the whole range of records, 17 or 40, while
            // tickets and results below follow only the ties to be played. The two loops must stay
            // separate.
            for (int i = 1; i <= (cl ? 17 : 40); ++i) {
                const TMatchRecord& m = EuroMatch(cl, stage, i);
                for (int s = 1; s <= 2; ++s) pay(m.Teams[s], income, 0, money);
            }
            for (int i = 1; i <= EuroTiesToPlay(cl, stage); ++i) {
                const TMatchRecord& m = EuroMatch(cl, stage, i);
                if (stage != EuroFinalStage(cl)) tickets(m, cl ? 1 : 2);
                // Group matches also earn by result, on top of the stage's sum. A 1:1 in the
                // Champions League adds 422000 to the income of each side; a defeat adds nothing.
                if (stage >= 9 && stage <= 14)
                    for (int s = 1; s <= 2; ++s) {
                        const int own = m.Teams[s].Goals, other = m.Teams[3 - s].Goals;
                        const long long win = cl ? 844000 : 168800, draw = cl ? 422000 : 84400;
                        pay(m.Teams[s], own > other ? win : own == other ? draw : 0, 0, 0);
                    }
                // Both finalists are paid, the winner more, and all of it counts as European
                // income and not as account money.
                if (stage == EuroFinalStage(cl))
                    for (int s = 1; s <= 2; ++s) {
                        const bool won = m.Teams[s].Goals > m.Teams[3 - s].Goals;
                        pay(m.Teams[s], cl ? (won ? 8862000 : 5486000) : (won ? 4220000 : 2110000), 0, 0);
                    }
            }
        }
    }
    // The counter at the start of the day must be 1, the stage in which the match is played. Only
    // one side is booked: the loser is looked at when the winner belongs to another league.
    if (day == "s" && at_.superCup == 1) {
        const TMatchRecord& m = g.SuperCupMatch;
        const int w = m.Teams[1].Goals > m.Teams[2].Goals ? 1 : 2;
        if (OfLeague(m.Teams[w])) pay(m.Teams[w], 2532000, 0, 5000000);
        else if (OfLeague(m.Teams[3 - w])) pay(m.Teams[3 - w], 1856800, 0, 3000000);
    }
    // The money goes to Teams[2] alone, whether it wins or not. At level 2 a win is worth 800000
    // and anything else 400000.
    if (day == "o" && at_.ownCup == 1) {
        const TMatchRecord& m = g.OwnCupMatch;
        const bool won = m.Teams[2].Goals > m.Teams[1].Goals;
        pay(m.Teams[2], 0, level == 1 ? (won ? 8000000 : 4000000) : (won ? 800000 : 400000), 0);
    }
    int found = 0;
    for (int c = 1; c <= g.CurrentLeague.TeamCount; ++c) {
        const Ttym& t = g.LeagueTeams[c];
        // Clubs are matched by key, as their figures were stored; one without figures from before
        // the day has nothing to be measured against.
        auto it = clubs_.find(t.Key.str());
        if (it == clubs_.end()) continue;
        const Books& b0 = it->second;
        const Books& w = want[c];
        // The real change of the day, in the same member order as before() stored the figures.
        const Books got{t.EuropeanIncome - b0.income, t.Finance[1] - b0.cup, t.Finance[4] - b0.tickets,
                        t.Finance[6] - b0.prizes, t.Money - b0.money};
        const struct {
            const char* what;
            long long got, want;
        } rows[] = {{"European income", got.income, w.income}, {"finance 1", got.cup, w.cup},
                    {"finance 4", got.tickets, w.tickets},     {"finance 6", got.prizes, w.prizes},
                    {"money", got.money, w.money}};
        // The season's sums take the real changes, not the expected ones, so print() shows what
        // was booked even on days with faults.
        Books& sum = booked_[day][t.Key.str()];
        sum.income += got.income;
        sum.cup += got.cup;
        sum.tickets += got.tickets;
        sum.prizes += got.prizes;
        sum.money += got.money;
        // Each of the five figures is judged alone, so one wrong booking can give two faults, for
        // instance under finance 1 and under money.
        for (const auto& r : rows)
            if (r.got != r.want) {
                std::printf("check: day %d %s: %s %s changed by %lld, earned %lld\n", at_.seasonDay, day.c_str(),
                            t.Key.c_str(), r.what, r.got, r.want);
                ++found;
            }
    }
    return found;
}

void CupDayMoney::print() const {
    // The fixed list sets the order of the printout, which the map's sorting by day code would not
    // give. Competitions without a day booked are left out, as are clubs whose sums are all zero.
    const std::pair<const char*, const char*> competitions[] = {
        {"n", "national cup"}, {"c", "Champions League"}, {"u", "Europa League"}, {"s", "super cup"}, {"o", "own cup"}};
    std::printf("money of the cups (European income, finance 1, tickets, finance 6, account):\n");
    for (const auto& [code, name] : competitions) {
        auto it = booked_.find(code);
        if (it == booked_.end()) continue;
        std::printf("  %s:\n", name);
        for (const auto& [key, b] : it->second)
            if (b.income || b.cup || b.tickets || b.prizes || b.money)
                std::printf("    %s %lld %lld %lld %lld %lld\n", key.c_str(), b.income, b.cup, b.tickets, b.prizes, b.money);
    }
}

}  // namespace dev
