// Shared helpers of the engine: the clubs of the match, the day's card
// counters, goals, takers and the small display points.
#include <string>
#include <utility>

#include "match/engine/engine.h"
#include "match/engine/matchview.h"
#include "platform/core/random.h"
#include "world/gamestate.h"
#include "world/lookup.h"
#include "world/names_format.h"
#include "world/rules.h"

namespace tlv {

namespace {
// Holds the shared state behind the engine and the small operations the rest of it calls during a
// match. The accessors hand out references to one match state, one current view and the game's
// match record, so a change made through them is seen everywhere. The booking and goal functions
// write to the record and to the player's own counters, choosing the competition by the day code.
// The display points at the end test their switch before calling the view, so a silent match
// passes through the same game logic.
MatchView g_silentView;
MatchView* g_view = nullptr;
int g_timerInterval = 250;
}  // namespace

TMatchState& detail::MakeMatchState() {
    // Allocated once and kept; ResetMatchState assigns into the same object, so references taken
    // earlier stay valid but see the fresh values.
    if (!g_matchState) g_matchState = new TMatchState();
    return *g_matchState;
}
void ResetMatchState() { MatchState() = TMatchState(); }
int& MatchTimerInterval() { return g_timerInterval; }

MatchView& CurrentMatchView() { return g_view ? *g_view : g_silentView; }
// Only the pointer is kept, so the caller must keep the view alive until it is replaced.
// PlayMatchMinute holds the view's reference for a whole minute, so it must not be destroyed
// within one.
void SetMatchView(MatchView* view) { g_view = view; }

void detail::WriteCommentNow(std::string_view key, std::string_view name1, std::string_view name2) {
    CurrentMatchView().writeComment(std::string(key), std::string(name1), std::string(name2));
}
void detail::WriteCommentLineNow(std::string_view text) { CurrentMatchView().writeLine(std::string(text)); }

// Points sides 1 and 2 at the given clubs until the object is destroyed, when the earlier binding
// returns. Nested uses unwind correctly in scope order; both clubs must outlive the object.
PlayOnClubs::PlayOnClubs(Ttym& home, Ttym& away) : previous_(detail::g_boundClubs) {
    detail::g_boundClubs[1] = &home;
    detail::g_boundClubs[2] = &away;
}
PlayOnClubs::~PlayOnClubs() { detail::g_boundClubs = previous_; }

Ttym& detail::BufferClub(int side) { return Game().MatchBuffer[side]; }

namespace match {

TMatchRecord& Record() { return Game().CurrentMatch; }
const std::string& Day() { return Game().DayCode.str(); }

// Compares keys, not addresses, so a copy of the user's club held elsewhere also counts.
bool IsUserTeam(const Ttym& team) {
    auto& G = Game();
    return team.Key == G.LeagueTeams[G.UserTeamSlot].Key;
}

bool IsUserSetPieceTeam(const Ttym& team) {
    if (IsUserTeam(team)) return true;
    return IsNationalTeamSelected() && team.Key == Game().CurrentLeague.CountryCode;
}


// Neither `a` nor `b` may be 0, the scratch slot. A reference to a slot held across the call shows
// the other player afterwards.
void SwapSlots(Ttym& team, int a, int b) {
    if (a == b) return;
    // The two records trade places through the scratch slot, moved rather
    // than copied; the scratch slot ends blank.
    team.Players[0] = std::move(team.Players[a]);
    team.Players[a] = std::move(team.Players[b]);
    team.Players[b] = std::move(team.Players[0]);
    team.Players[0] = Game().BlankTeam.Players[0];
}

// order_[i] is the slot whose player moves to slot i, and the order must be a permutation for the
// cycles to close. With order_[2]=5, order_[5]=7 and order_[7]=2, player 2 goes to the spare, 5
// moves to 2, 7 moves to 5, and the spare ends in 7. Applying the same order again would move the
// players again.
void SlotOrder::apply(Ttym& team) const {
    if (!traded_) return;
    // Each cycle of the order moves round through the scratch slot.
    RArray<bool, 0, kSquadSlots> placed{};
    Thrac& spare = team.Players[0];
    for (int i = 1; i <= kSquadSlots; ++i) {
        if (placed[i] || order_[i] == i) continue;
        spare = std::move(team.Players[i]);
        int k = i;
        for (; order_[k] != i; k = order_[k]) {
            team.Players[k] = std::move(team.Players[order_[k]]);
            placed[k] = true;
        }
        team.Players[k] = std::move(spare);
        placed[k] = true;
    }
    spare = Game().BlankTeam.Players[0];
}

namespace {
bool CanTake(const Thrac& p) { return !p.Name.empty() && p.Injury == 0 && p.SentOffInMatch == 0; }

// Searches slots 2 to 11 and returns 0 when nobody fits. A `letter` of 0 accepts anyone without
// position 'B'.
int BestAvailable(const Ttym& team, char letter) {
    int best = 0;
    double bestScore = 0;
    for (int i = 2; i <= 11; ++i) {
        const Thrac& p = team.Players[i];
        if (!CanTake(p)) continue;
        if (letter ? !HasPosition(p, letter) : HasPosition(p, 'B')) continue;
        // FS counts a tenth of TS: 60 with FS 80 scores 68 and beats 65 with FS 20, which scores
        // 67. On equal scores the lower slot stays.
        double score = p.TS + p.FS / 10.0;
        if (best == 0 || score > bestScore) best = i, bestScore = score;
    }
    return best;
}
}  // namespace

// The side's chosen taker comes first if able to play, then the best player of the position for
// `kind` (1 O, 2 Z, 3 U), then the best of any outfield position, and slot 1 last, so a slot is
// returned in every case. `kind` must be 0 to 3, the bounds of kLetters.
int SetPieceTaker(int side, int kind) {
    const Ttym& team = Team(side);
    int k = team.SetPieceTakers[kind];
    if (k >= 1 && k <= 11 && CanTake(team.Players[k])) return k;
    static constexpr char kLetters[4] = {0, 'O', 'Z', 'U'};
    int best = BestAvailable(team, kLetters[kind]);
    if (best == 0) best = BestAvailable(team, 0);
    return best == 0 ? 1 : best;
}

// Raises only the counters of the day's competition; other day codes change nothing. BookedInMatch
// is left to CardRule, which still needs its old value after this call.
void BookYellow(Thrac& p) {
    const std::string& d = Day();
    if (d == "l" || d == "m") {
        p.LeagueYellowCards += 1;
        p.SeasonYellowCards += 1;
    } else if (d == "n") {
        p.CupYellowCards += 1;
    } else if (d == "c" || d == "u") {
        p.EuroYellowCards += 1;
    }
}

// CardRule calls this for a straight red and for a second yellow, the latter on top of BookYellow.
void BookSendingOff(Thrac& p) {
    const std::string& d = Day();
    if (d == "l" || d == "m") {
        p.LeagueRedCard += 1;
        p.SeasonRedCards += 1;
    } else if (d == "n") {
        p.CupRedCard += 1;
    } else if (d == "c" || d == "u") {
        p.EuroRedCard += 1;
    }
}

std::string ResultLine() {
    const TMatchRecord& rec = Record();
    return Team(1).Name.str() + " vs. " + Team(2).Name.str() + "   " + std::to_string(int(rec.Teams[1].Goals)) + ":" +
           std::to_string(int(rec.Teams[2].Goals));
}

void RecordGoal(int side, int slot) {
    auto& M = MatchState();
    TMatchRecord& rec = Record();
    // Scorers and minutes are stored from 1 to 10, so a further goal is dropped whole and
    // GoalScored stays as it was.
    if (rec.Teams[side].Goals >= 10) return;
    Thrac& scorer = Team(side).Players[slot];
    rec.Teams[side].Goals += 1;
    const int g = rec.Teams[side].Goals;
    const std::string& d = Day();
    if (d == "l" || d == "m") {
        scorer.SeasonGoals += 1;
        Team(3 - side).Players[1].SeasonGoals += 1;  // goals conceded
    }
    rec.Teams[side].Scorers[g] = scorer.Name.str();
    rec.Teams[side].GoalMinutes[g] = M.MatchMinute;
    // PlayMatchMinute reads this after the attack to show the goal and to end the match on a
    // golden goal, then clears it.
    M.GoalScored = true;
    if (M.LiveCommentary) {
        SetCommentColour(3);
        // The score line, cut as the window's line buffer cuts it.
        std::string line = Utf8Left(Team(1).Name.str() + " vs. ", 45);
        // Each limit covers the whole line so far, so a short first name leaves the second more
        // room. The score is added after the last cut and is never shortened.
        line = Utf8Left(line + Team(2).Name.str(), 85);
        line = Utf8Left(line + "   ", 88);
        line += std::to_string(int(rec.Teams[1].Goals)) + ":" + std::to_string(int(rec.Teams[2].Goals));
        WriteCommentLine(line);
    }
}

void LineupPrompt(int side) {
    auto& M = MatchState();
    if (!M.QuickSimRunning && IsUserTeam(Team(side))) CurrentMatchView().lineupPrompt(side);
}

// Call it once SentOffInMatch or Injury is already set, as SendOff and InjuryRule do, so that both
// steps work from the new availability.
void Regrid() {
    BuildFormationGrid();
    ChooseSetPieceTakers();
}

void EventLine(int side, int slot, const std::string& icon) {
    auto& M = MatchState();
    if (!M.QuickSimRunning)
        CurrentMatchView().addEvent(side, M.MatchMinute, Team(side).Players[slot].Name.str(), icon);
}

// A slot of 0 gives a banner with the club's name and no player.
void Banner(const std::string& key, int side, int slot, int overlay) {
    auto& M = MatchState();
    if (!M.AnimationsOn) return;
    std::string surname = slot > 0 ? PlayerSurname(Team(side).Players[slot].Name.str()) : std::string();
    CurrentMatchView().showEventBanner(key, surname, Team(side).ShortName.str(), overlay);
}

}  // namespace match
}  // namespace tlv
