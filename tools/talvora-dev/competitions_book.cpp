// talvora-dev simulate --competitions: the book of every competition of the
// season (national cup, super cup, own cup, both European cups with their
// group tables, the friendlies) and the checks the books must pass.
#include "competitions_book.h"

#include <cstdio>
#include <map>
#include <set>
#include <string>

#include "dayengine/days/eurocup.h"
#include "world/gamestate.h"

namespace dev {

namespace {

using namespace tlv;

bool printing = false;

// Prints a line of the book only when the book is asked for.
template <class... A>
void Out(const char* format, A... args) {
    if (printing) std::printf(format, args...);
}

std::string Score(const TMatchRecord& m) { return std::to_string(int(m.Teams[1].Goals)) + ":" + std::to_string(int(m.Teams[2].Goals)); }

std::string Plain(const std::string& name) {
    const std::string mark = " (P)";
    return name.size() >= mark.size() && name.compare(name.size() - mark.size(), mark.size(), mark) == 0
               ? name.substr(0, name.size() - mark.size())
               : name;
}

bool Marked(const std::string& name) { return Plain(name) != name; }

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

int faults = 0;
void Fault(const std::string& what) {
    std::printf("check: %s\n", what.c_str());
    ++faults;
}

void NationalCupBook() {
    auto& g = Game();
    Out("national cup (%s):\n", g.CurrentLeague.CupName.c_str());
    for (int s = 0; s <= 6; ++s) {
        const int T = g.NationalCupTeams[s] / 2;
        if (T == 0) continue;
        Out("  stage %d:\n", s);
        for (int i = 1; i <= T && i <= 64; ++i) {
            const TMatchRecord& m = g.NationalCupMatches[s][i];
            if (m.Teams[1].TeamName.empty() || m.Teams[2].TeamName.empty()) break;
            PrintTie(m);
            if (s >= g.NationalCupRound) continue;
            if (m.Teams[1].Goals == m.Teams[2].Goals) Fault("national cup stage " + std::to_string(s) + " tie " + std::to_string(i) + " undecided");
            const int w = m.Teams[1].Goals > m.Teams[2].Goals ? 1 : 2;
            if (s < 6 && (!Marked(m.Teams[w].TeamName.str()) || Marked(m.Teams[3 - w].TeamName.str())))
                Fault("national cup stage " + std::to_string(s) + " tie " + std::to_string(i) + ": (P) disagrees with the score");
        }
    }
    Out("  holder: %s\n", g.NationalCupHolder.Name.c_str());
}

void EuroBook(Cup cl) {
    auto& g = Game();
    const int final = EuroFinalStage(cl);
    Out("%s:\n", cl ? "Champions League" : "Europa League");
    for (int s = 1; s <= final; ++s) {
        const int T = EuroTiesToPlay(cl, s);
        if (T == 0) continue;
        Out("  stage %d:\n", s);
        std::multiset<std::string> sides;
        for (int i = 1; i <= T; ++i) {
            const TMatchRecord& m = EuroMatch(cl, s, i);
            PrintTie(m);
            sides.insert(Plain(m.Teams[1].TeamName.str()));
            sides.insert(Plain(m.Teams[2].TeamName.str()));
        }
        for (const auto& name : sides)
            if (sides.count(name) > 1) Fault(std::string(cl ? "CL" : "EL") + " stage " + std::to_string(s) + ": " + name + " plays twice");
        const bool secondLeg = s % 2 == 0 && (s <= 8 || s >= 16) && s < final;
        if (!secondLeg || s >= EuroStage(cl)) continue;
        for (int i = 1; i <= T; ++i) {
            const int w = TieWinner(cl, s, i);
            const TMatchRecord& first = EuroMatch(cl, s - 1, i);
            const TMatchRecord& second = EuroMatch(cl, s, i);
            const int a = first.Teams[1].Goals + second.Teams[2].Goals, b = first.Teams[2].Goals + second.Teams[1].Goals;
            const char* how = a != b ? "goals" : ShootOut(second) ? "shoot-out" : "away goals";
            Out("    tie %d: %s through on %s (%d:%d)\n", i, first.Teams[w].TeamName.c_str(), how, a, b);
            const int wSecond = w == 1 ? 2 : 1;
            if (!Marked(second.Teams[wSecond].TeamName.str()) || Marked(second.Teams[3 - wSecond].TeamName.str()))
                Fault(std::string(cl ? "CL" : "EL") + " stage " + std::to_string(s) + " tie " + std::to_string(i) + ": (P) disagrees with the rule");
        }
    }
    // Group tables in stored order, equal to the records of stages 9..14.
    for (int grp = 1; grp <= EuroGroups(cl); ++grp) {
        if (EuroGroupRow(cl, grp, 1).TeamName.empty()) continue;
        Out("  group %d:\n", grp);
        for (int r = 1; r <= 4; ++r) {
            const TGroupRow& row = EuroGroupRow(cl, grp, r);
            int points = 0, gf = 0, ga = 0;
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
    if (m.Teams[1].TeamName.empty()) return;
    Out("%s:\n", what);
    PrintTie(m);
}

void FriendlyBook() {
    auto& g = Game();
    Out("friendlies:\n");
    for (int n = 1; n <= 10 && n < g.FriendlyNumber; ++n) {
        Out("  day %d:\n", n);
        for (int c = 1; c <= g.CurrentLeague.TeamCount; ++c) {
            const TFriendlyMatch& f = g.LeagueTeams[c].Friendlies[n];
            if (f.OpponentKey.empty()) continue;
            Out("    %s: %s - %s %d:%d\n", g.LeagueTeams[c].ShortName.c_str(), f.Teams[1].TeamName.c_str(),
                        f.Teams[2].TeamName.c_str(), int(f.Teams[1].Goals), int(f.Teams[2].Goals));
        }
    }
}

}  // namespace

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
    if (seasonOver) {
        auto expect = [](const char* what, int value, int wanted) {
            if (value != wanted) Fault(std::string(what) + " ends at " + std::to_string(value) + ", not " + std::to_string(wanted));
        };
        expect("NationalCupRound", g.NationalCupRound, 7);
        expect("ChampionsLeagueStage", g.ChampionsLeagueStage, 22);
        expect("EuropaLeagueStage", g.EuropaLeagueStage, 24);
        expect("SuperCupStage", g.SuperCupStage, 2);
        if (g.CurrentLeague.UpperLeague.empty()) expect("OwnCupStage", g.OwnCupStage, 2);
        expect("FriendlyNumber", g.FriendlyNumber, 11);
    }
    return faults;
}

}  // namespace dev
