// The national cup day ("n"): one stage of single ties decided on the day,
// participation money, the holder after the final, else the winners into the
// pot, the draw of the next stage (the lower division at home) and the
// user's next opponent.
#include "dayengine/days/cupdays.h"

#include "dayengine/days/cupframe.h"
#include "platform/core/random.h"
#include "platform/core/text.h"

namespace tlv {

namespace {

// Last stage index, counted from 0. It is also the last valid index of the two text tables below,
// which the draw reads with the stage being drawn: after stage 2 it takes entry 3.
constexpr int kFinal = 6;
constexpr int kPaidTies = 16;

// The word of the draw message and the career text of each stage.
const char* kDrawWord[7] = {"v 1. kole", "ve 2. kole", "ve 3. kole", "v osmifinále", "ve čtvrtfinále", "v semifinále", "ve finále"};
const char* kCareerText[7] = {"1. kolo", "2. kolo", "3. kolo", "Osmifinále", "Čtvrtfinále", "Semifinále", "Finále"};

// Compares without regard to case; the key that matches is the current country code followed by
// "rtymy".
bool IsTeamList(const std::string& key) {
    return AnsiLower(key) == AnsiLower(Game().CurrentLeague.CountryCode.str() + "rtymy");
}

// A side from outside the current league (a league side plays where it stands).
void CupClubInto(const TMatchTeam& side, Ttym& club) {
    if (IsTeamList(side.LeagueKey.str()))
        club = GeneratedClub(side.LeagueKey.str(), side.TeamName.str(), Game().CurrentLeague.CountryCode.str(), LevelLine::Use);
    else CachedClubInto(side.LeagueKey.str(), side.TeamName.str(), club);
}

// Only economy level 1 looks at UpperLeague: 300000 when it is empty, 100000 otherwise. Levels
// outside 1 to 3 give 0.
int Participation() {
    const Tliga& L = Game().CurrentLeague;
    switch (int(L.EconomyLevel)) {
    case 1: return L.UpperLeague.empty() ? 300000 : 100000;
    case 2: return 30000;
    case 3: return 10000;
    default: return 0;
    }
}

int FinalPrize() { return int(Game().CurrentLeague.EconomyLevel) == 1 ? 500000 : 50000; }

// Side 1 needs strictly more goals, so equal goals return side 2.
int Winner(const TMatchRecord& m) { return m.Teams[1].Goals > m.Teams[2].Goals ? 1 : 2; }

// Ties 1..N of the stage up to the first with an empty side.
int TiesToPlay(int stage) {
    // Half the stage's team count bounds the ties. With 32 teams and a side missing in tie 5 the
    // result is 4, and later ties are left out even if filled.
    auto& g = Game();
    const int N = g.NationalCupTeams[stage] / 2;
    for (int i = 1; i <= N; ++i) {
        const TMatchRecord& m = g.NationalCupMatches[stage][i];
        if (m.Teams[1].TeamName.empty() || m.Teams[2].TeamName.empty()) return i - 1;
    }
    return N;
}

// Winners join the clubs already waiting in pot 1, the pot is shuffled, then its first half is
// paired with its second.
void DrawNextStage(int stage, int N) {
    auto& g = Game();
    auto& pot = g.NationalCupDraw;
    const int next = stage + 1;
    const int M = g.NationalCupTeams[next], H = M / 2;
    int n = 1;
    while (n <= 128 && !pot[1][n].Name.empty()) ++n;
    for (int i = 1; i <= N; ++i) {
        TMatchRecord& m = g.NationalCupMatches[stage][i];
        TMatchTeam& w = m.Teams[Winner(m)];
        TCupEntrant& e = pot[1][n];
        e.Name = w.TeamName.str();
        e.Key = w.LeagueKey.str();
        e.Level = int(w.Level);
        ++n;
        MarkWinner(w);
    }
    // Each place is swapped with a random one among the first M, with slot 0 as the spare, emptied
    // again after each swap. The guard keeps Random from being called with 0.
    if (M > 0)
        for (int j = 1; j <= M; ++j) {
            const int r = 1 + Random(M);
            pot[1][0] = pot[1][j];
            pot[1][j] = pot[1][r];
            pot[1][r] = pot[1][0];
            pot[1][0] = TCupEntrant{};
        }
    const std::string user = g.UserTeam().Name.str();
    for (int j = 1; j <= H; ++j) {
        const TCupEntrant& a = pot[1][j];
        const TCupEntrant& b = pot[1][H + j];
        // The larger Level number hosts: levels 1 and 3 meet at the ground of the 3. On equal
        // levels the entrant from the first half hosts. With M = 16, entry 3 is paired with entry
        // 11.
        const bool bHome = a.Level < b.Level;
        const TCupEntrant& home = bHome ? b : a;
        const TCupEntrant& away = bHome ? a : b;
        TMatchRecord& m = g.NationalCupMatches[next][j];
        for (int s = 1; s <= 2; ++s) {
            const TCupEntrant& e = s == 1 ? home : away;
            m.Teams[s].TeamName = e.Name.str();
            m.Teams[s].LeagueKey = e.Key.str();
            m.Teams[s].Level = int(e.Level);
        }
        for (int s = 1; s <= 2; ++s) {
            if (m.Teams[s].TeamName.str() != user || user.empty()) continue;
            // The final gets no home or away sentence.
            const std::string venue = next == kFinal ? "" : s == 1 ? " Zápas odehrajete doma." : " Zápas odehrajete venku.";
            const std::string text = Fmt("Soupeřem Vašeho týmu %s národního poháru bude %s.%s",
                                         {kDrawWord[next], m.Teams[3 - s].TeamName.str(), venue});
            TellUser(text, "Los soutěže");
        }
    }
    // Must run before the pots move up, while pot 1 still holds this draw. Each stage reached
    // overwrites the last text.
    for (int j = 1; j <= M && j <= 128; ++j)
        if (!user.empty() && pot[1][j].Name.str() == user) g.CurrentCareerSeason().NationalCupResult() = kCareerText[next];
    // The pots move up one place, so the clubs of pot 2 wait in pot 1 when the next stage's
    // winners are added. Ascending order matters: each row is read before it is overwritten.
    for (int k = 1; k <= 128; ++k) {
        pot[1][k] = pot[2][k];
        pot[2][k] = pot[3][k];
        pot[3][k] = pot[0][k];
    }
}

}  // namespace

// The steps depend on their order: the ties must be played before payment, the holder or the draw,
// since the last two read the goals from the match records. NationalCupRound moves on only at the
// end.
void PlayNationalCupDay() {
    auto& g = Game();
    SetCrashLocation("POKR_N");
    const int stage = g.NationalCupRound;
    // After the final the day passes without a match.
    if (stage < 0 || stage > kFinal) {
        g.SeasonDay += 1;
        return;
    }
    JournalValue(g.NationalCupMatches);
    JournalValue(g.NationalCupDraw);
    JournalValue(g.NationalCupHolder);
    // Counted once before play; checks, ties, payment and draw all use this number.
    const int N = TiesToPlay(stage);
    const LineupCheck check{g.CurrentLeague.CupName.str(),
                            "%s nemůže do utkání nastoupit kvůli zranění nebo trestu za karty v národním poháru.", true, false};

    ShowCupScreen("np", stage, true);
    for (int i = 1; i <= N; ++i) CheckUserSides(g.NationalCupMatches[stage][i], check);

    for (int i = 1; i <= N; ++i) {
        Day().CupTieIndex = i;
        PlayCupTie(g.NationalCupMatches[stage][i], [](TMatchTeam& side, Ttym& club) { CupClubInto(side, club); },
                   CupBans{Competition::Cup, 2});
    }
    if (N >= 1) ClearMatch();

    // Both sides of the first 16 ties are paid, win or lose, if they belong to the current league.
    // In a stage of 32 ties, 17 to 32 bring nothing.
    for (int i = 1; i <= std::min(N, kPaidTies); ++i)
        for (int s = 1; s <= 2; ++s) {
            const TMatchTeam& side = g.NationalCupMatches[stage][i].Teams[s];
            if (OfCurrentLeague(side)) PayClub(g.LeagueTeams[LeagueSlotOf(side.TeamName.str())], 1, Participation());
        }

    // A final without a complete tie leaves the old holder in place and draws nothing.
    if (stage == kFinal && N >= 1) {
        const TMatchRecord& final = g.NationalCupMatches[kFinal][1];
        const TMatchTeam& holder = final.Teams[Winner(final)];
        g.NationalCupHolder.Name = holder.TeamName.str();
        g.NationalCupHolder.Level = int(holder.Level);
        if (holder.TeamName.str() == g.UserTeam().Name.str()) g.CurrentCareerSeason().NationalCupResult() = "Vítěz";
        // Comes on top of the participation money: a level 1 winner with no upper league gets
        // 300000 + 500000 = 800000.
        if (OfCurrentLeague(holder)) PayClub(g.LeagueTeams[LeagueSlotOf(holder.TeamName.str())], 1, FinalPrize());
    } else if (stage < kFinal) {
        DrawNextStage(stage, N);
    }

    // Each cup day with a stage takes one off every running ban in the league, also for clubs that
    // did not play; zero stays zero.
    for (int c = 1; c <= g.CurrentLeague.TeamCount; ++c)
        for (int j = 1; j <= 30; ++j) {
            SByte& ban = g.LeagueTeams[c].Players[j].CupBan;
            if (ban > 0) ban -= 1;
        }

    g.NationalCupRound = stage + 1;
    // Takes the local stage, as NationalCupRound already points to the next one.
    ShowCupScreen("np", stage, false);
    g.SeasonDay += 1;
    CloseCupDay("n", true);
}

}  // namespace tlv
