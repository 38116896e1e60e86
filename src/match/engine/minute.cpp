// The minute step: kick-offs, condition, special fouls and attacks of the
// minute, the breaks, extra time, the golden goal and the penalty shoot-out;
// and the silent match that runs the step to the end.
#include <algorithm>
#include <cstdlib>
#ifdef __SSE2__
#include <emmintrin.h>
#endif

#include "match/matchstats.h"
#include "match/engine/engine.h"
#include "match/engine/matchview.h"
#include "platform/core/random.h"
#include "world/gamestate.h"
#include "world/lookup.h"
#include "world/names_format.h"
#include "world/rules.h"

namespace tlv {
namespace {

using match::Team;
using match::Inc;

void Separator() {
    SetCommentColour(4);
    WriteCommentLine(kCommentSeparator);
}

void NeutralLine(const std::string& text) {
    SetCommentColour(3);
    WriteCommentLine(text);
}

// A break or the end: the fixed line, a pause and the result line.
void PeriodEnd(const char* text) {
    Separator();
    NeutralLine(text);
    CommentPause(1);
    if (MatchState().LiveCommentary) NeutralLine(match::ResultLine());
}

// Whether any of the n entries from `entries` is `minute`: one pass without
// a branch per entry, four entries at a time.
template <int n>
bool AnyAt(const int* entries, int minute) {
    static_assert(n % 4 == 0);
#ifdef __SSE2__
    const __m128i m = _mm_set1_epi32(minute);
    __m128i hit = _mm_setzero_si128();
    for (int k = 0; k < n; k += 4)
        hit = _mm_or_si128(hit, _mm_cmpeq_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(entries + k)), m));
    return _mm_movemask_epi8(hit) != 0;
#else
    int hit = 0;
    for (int k = 0; k < n; ++k) hit |= entries[k] == minute;
    return hit != 0;
#endif
}

// The buttons of the live window at a break, whether or not it writes
// commentary or animates the minute.
void BreakButtons(int kind) {
    MatchView& view = CurrentMatchView();
    if (view.liveWindowOpen()) view.breakButtons(kind);
}

void Recover(double amount) {
    for (int s = 1; s <= 2; ++s)
        for (int i = 1; i <= 11; ++i) {
            Thrac& p = Team(s).Players[i];
            p.Condition = std::min(100.0, p.Condition + amount);
        }
}

bool Tied() {
    auto& M = MatchState();
    const TMatchRecord& rec = match::Record();
    const int h = rec.Teams[1].Goals, a = rec.Teams[2].Goals;
    if (M.TieRule == "r" && h == a) return true;
    return !M.TieRule.empty() && M.TieRule == std::to_string(h) + ":" + std::to_string(a);
}

void ShowGoal(int side) {
    auto& M = MatchState();
    if (M.QuickSimRunning) return;
    const TMatchRecord& rec = match::Record();
    CurrentMatchView().showScore(rec.Teams[1].Goals, rec.Teams[2].Goals);
    const int g = rec.Teams[side].Goals;
    if (g >= 1 && g <= 10)
        CurrentMatchView().addEvent(side, rec.Teams[side].GoalMinutes[g], rec.Teams[side].Scorers[g].str(), "mic.png");
}

void SaveKickOffOrder() {
    auto& M = MatchState();
    for (int s = 1; s <= 2; ++s)
        for (int i = 1; i <= 30; ++i) M.KickOffOrder[s][i] = Team(s).Players[i].Name.str();
    M.KickOffOrderSaved = true;
}

// Extra-time attacks: a third of the normal count, 93..120, at least two
// minutes apart.
void DrawExtraTimeAttacks() {
    auto& M = MatchState();
    for (int s = 1; s <= 2; ++s)
        for (int k = 1; k <= 35; ++k) M.AttackMinutes[s][k] = 0;
    auto near = [&](int side, int k, int m) {
        for (int t = 1; t <= 2; ++t)
            for (int j = 1; j <= 35; ++j) {
                if (t == side && j == k) continue;
                if (std::abs(M.AttackMinutes[t][j] - m) <= 1) return true;
            }
        return false;
    };
    for (int s = 1; s <= 2; ++s) {
        const int n = std::min(M.AttackCount[s] / 3, 35);
        for (int k = 1; k <= n; ++k) {
            int m = 0;
            bool fits = false;
            for (int draw = 0; draw < 1000 && !fits; ++draw) {
                m = Random(28) + 93;
                fits = !near(s, k, m);
            }
            if (!fits) {
                m = 0;
                for (int c = 93; c <= 120 && m == 0; ++c)
                    if (!near(s, k, c)) m = c;
            }
            M.AttackMinutes[s][k] = m;
        }
    }
}

void ShootoutKick(int side) {
    auto& M = MatchState();
    if (M.AnimationsOn) CurrentMatchView().drawPitch(side);
    if (TakePenalty(side, true)) M.ShootoutGoals[side] += 1;
    SetCommentColour(3);
    if (M.LiveCommentary)
        WriteCommentLine("NA PENALTY: " + Team(1).Name.str() + " vs. " + Team(2).Name.str() + "  " +
                         std::to_string(M.ShootoutGoals[1]) + ":" + std::to_string(M.ShootoutGoals[2]));
    CommentPause(2);
}

void PlayShootout() {
    auto& M = MatchState();
    TMatchRecord& rec = match::Record();
    M.ShootoutPlayed = true;
    Separator();
    NeutralLine("PENALTOVÝ ROZSTŘEL");
    CommentPause(2);

    RArray<int, 0, 2> count{};
    for (int s = 1; s <= 2; ++s) {
        for (int k = 0; k <= 10; ++k) M.ShootoutTakers[s][k] = 0;
        int n = 0;
        for (int i = 2; i <= 11; ++i)
            if (match::Available(Team(s).Players[i])) M.ShootoutTakers[s][++n] = i;
        // Best first; equal players keep their slot order.
        for (int a = 2; a <= n; ++a) {
            int slot = M.ShootoutTakers[s][a];
            const Thrac& p = Team(s).Players[slot];
            int b = a - 1;
            while (b >= 1) {
                const Thrac& q = Team(s).Players[M.ShootoutTakers[s][b]];
                if (p.FS + p.TS > q.FS + q.TS) {
                    M.ShootoutTakers[s][b + 1] = M.ShootoutTakers[s][b];
                    --b;
                } else {
                    break;
                }
            }
            M.ShootoutTakers[s][b + 1] = slot;
        }
        // A side with nobody left on the pitch but the goalkeeper sends him.
        if (n == 0) M.ShootoutTakers[s][n = 1] = 1;
        count[s] = n;
    }

    M.KickOffSide = Random(2) + 1;
    M.SecondKickOffSide = 3 - M.KickOffSide;
    const int first = M.KickOffSide, second = M.SecondKickOffSide;
    const int saved1 = Team(1).SetPieceTakers[3], saved2 = Team(2).SetPieceTakers[3];
    auto takerAt = [&](int s, int k) {
        const int n = count[s];
        return M.ShootoutTakers[s][n < k ? (k - 1) % n + 1 : k];
    };

    auto& G = M.ShootoutGoals;
    bool decided = false;
    int k = 0;
    for (int r = 1; r <= 5 && !decided; ++r) {
        k = r;
        Team(first).SetPieceTakers[3] = takerAt(first, k);
        Team(second).SetPieceTakers[3] = takerAt(second, k);
        ShootoutKick(first);
        if (G[second] + (6 - r) < G[first] || G[first] + (5 - r) < G[second]) {
            decided = true;
            break;
        }
        ShootoutKick(second);
        if (G[first] + (5 - r) < G[second] || G[second] + (5 - r) < G[first]) decided = true;
    }
    // Sudden death, each side going on down its own list.
    int k1 = k, k2 = k;
    auto advance = [&](int s, int& idx) {
        ++idx;
        if (idx > 10 || M.ShootoutTakers[s][idx] == 0) idx = 1;
    };
    for (int round = 0; !decided && G[1] == G[2] && round < 10000; ++round) {
        advance(first, k1);
        advance(second, k2);
        Team(first).SetPieceTakers[3] = M.ShootoutTakers[first][k1];
        ShootoutKick(first);
        Team(second).SetPieceTakers[3] = M.ShootoutTakers[second][k2];
        ShootoutKick(second);
    }

    Separator();
    NeutralLine("KONEC ZÁPASU");
    CommentPause(1);
    if (M.LiveCommentary)
        NeutralLine(match::ResultLine() + ", na penalty " + std::to_string(G[1]) + ":" + std::to_string(G[2]));
    BreakButtons(1);

    const int winner = G[1] > G[2] ? 1 : 2;
    const int scorer = Team(winner).SetPieceTakers[3];
    TMatchTeam& team = rec.Teams[winner];
    team.Goals += 1;
    // The record keeps ten scorers; an eleventh goal stands without one.
    if (team.Goals <= 10) {
        team.Scorers[team.Goals] = Team(winner).Players[scorer].Name.str();
        team.GoalMinutes[team.Goals] = 121;
    }
    Team(1).SetPieceTakers[3] = saved1;
    Team(2).SetPieceTakers[3] = saved2;

    if (!M.QuickSimRunning) {
        CurrentMatchView().showScore(rec.Teams[1].Goals, rec.Teams[2].Goals);
        CurrentMatchView().addEvent(winner, 121, Team(winner).Players[scorer].Name.str(), "mic.png");
    }
}

}  // namespace

void PlayMatchMinute() {
    auto& M = MatchState();
    MatchView& view = CurrentMatchView();
    const bool window = view.liveWindowOpen();
    if (window) view.setTimerEnabled(false);
    bool resume = true;

    if (M.MatchMinute == 121) {
        PlayShootout();
        M.MatchOver = true;
        M.MatchMinute = 122;
        return;
    }
    if (M.MatchMinute > 120) return;
    M.MatchMinute += 1;
    const int minute = M.MatchMinute;
    if (minute == 1 && !M.KickOffOrderSaved) SaveKickOffOrder();

    if (minute == 1) {
        M.KickOffSide = Random(2) + 1;
        M.SecondKickOffSide = 3 - M.KickOffSide;
    }
    const char* kickOffKey = minute == 1 ? "roz1pol" : minute == 46 ? "roz2pol" : minute == 91 ? "roz1pr" : minute == 106 ? "roz2pr" : nullptr;
    if (kickOffKey) {
        Separator();
        SetCommentColour(3);
        const int side = (minute == 1 || minute == 91) ? M.KickOffSide : M.SecondKickOffSide;
        WriteComment(kickOffKey, Team(side).Name.str());
        CommentPause(2);
    }

    if (!M.QuickSimRunning) view.showMinute(minute);
    view.processMessages();
    if (window) view.setTimerEnabled(false);

    PlayMinuteCondition();

    // Most minutes have neither a special foul nor an attack of a side: a
    // pass over the side's table says so before its entries are walked. The
    // special fouls' pass includes the unused entry 0 (never a minute), the
    // attacks' the entries 31 and 32, which are drawn but never played.
    for (int s = 1; s <= 2; ++s) {
        if (!AnyAt<4>(&M.SpecialFoulMinutes[s][0], minute)) continue;
        for (int k = 1; k <= 3; ++k)
            if (M.SpecialFoulMinutes[s][k] == minute) PlaySpecialFoul(s);
    }

    for (int s = 1; s <= 2; ++s) {
        if (!AnyAt<32>(&M.AttackMinutes[s][1], minute)) continue;
        for (int k = 1; k <= 30; ++k) {
            if (M.AttackMinutes[s][k] != minute) continue;
            Separator();
            SetCommentColour(s);
            if (M.LiveCommentary) WriteCommentLine(std::to_string(minute) + ". minuta");
            CommentPause(3);
            WriteComment("utok", Team(s).Name.str());
            CommentPause(2);

            M.PitchGrid = M.LineupGrid;
            PlayAttack(s);
            ReplaceUnavailablePlayers();
            M.PitchGrid = M.LineupGrid;

            if (M.GoalScored) ShowGoal(s);
            if (minute >= 91 && M.GoalScored && M.ExtraTimeRule == "z") {
                PeriodEnd("KONEC ZÁPASU");
                if (!M.QuickSimRunning) view.breakButtons(2);
                if (window) view.setTimerEnabled(false);
                M.MatchOver = true;
                return;
            }
            M.GoalScored = false;
        }
    }

    if (minute == 120) {
        resume = false;
        BreakButtons(0);
        if (Tied()) {
            PeriodEnd("KONEC 2. PRODLOUŽENÍ");
            M.MatchMinute = 121;
        } else {
            PeriodEnd("KONEC ZÁPASU");
            BreakButtons(1);
            M.MatchOver = true;
        }
    } else if (minute == 105) {
        resume = false;
        BreakButtons(0);
        PeriodEnd("KONEC 1. PRODLOUŽENÍ");
        Recover(5.0);
    } else if (minute == 45) {
        PeriodEnd("KONEC 1. POLOČASU");
        Recover(10.0);
    } else if (minute == 90) {
        if (Tied()) {
            Recover(5.0);
            DrawExtraTimeAttacks();
            PeriodEnd("KONEC NORMÁLNI HRACÍ DOBY");
            resume = false;
            BreakButtons(0);
        } else {
            PeriodEnd("KONEC ZÁPASU");
            BreakButtons(1);
            resume = false;
            M.MatchOver = true;
        }
    }

    if (M.AnimationsOn && view.isLineupShown()) {
        view.clearLineupShown();
        view.animDelay(1000);
        view.restoreBackdrop();
    }
    if (resume && window) view.setTimerEnabled(true);
}

void UndoMatchSubstitutions() {
    auto& M = MatchState();
    for (int s = 1; s <= 2; ++s) {
        Ttym& team = Team(s);
        if (M.KickOffOrderSaved) {
            // Every slot gets back the player who stood there at kick-off;
            // the trades go on a slot order and the players move once.
            match::SlotOrder order;
            for (int i = 1; i <= 30; ++i) {
                const std::string& name = M.KickOffOrder[s][i];
                if (team.Players[order[i]].Name.str() == name) continue;
                for (int j = i + 1; j <= 30; ++j)
                    if (team.Players[order[j]].Name.str() == name) {
                        order.swap(i, j);
                        break;
                    }
            }
            order.apply(team);
        }
        for (int k = 1; k <= 5; ++k) M.Substitutions[s][k] = M.Substitutions[0][0];
    }
}

void StartMatch() {
    auto& M = MatchState();
    Game().SeasonStats[0] += 1;
    M.AnimationsOn = false;
    InitMatch();
}

void KickOffMatch() {
    for (int s = 1; s <= 2; ++s)
        for (int i = 1; i <= 11; ++i) Team(s).Players[i].PlayedInMatch = 1;
}

void FinishMatch() {
    UndoMatchSubstitutions();
    GenerateMatchStats();
    // The statistics screen reads the sides and the teams blocks together.
    Game().LastMatch.assignFrom(match::Record());
}

void SimulateMatchSilently() { PlayMatchThrough(false, false); }

void PlayMatchThrough(bool commentary, bool animations) {
    auto& M = MatchState();
    StartMatch();
    M.LiveCommentary = commentary;
    M.AnimationsOn = animations;
    M.MatchPauses = false;
    KickOffMatch();
    // Every match ends: 90 minutes, 30 of extra time and the shoot-out at
    // most; the bound only guards against a broken state.
    for (int step = 0; !M.MatchOver && step < 200; ++step) PlayMatchMinute();
    FinishMatch();
}

}  // namespace tlv
