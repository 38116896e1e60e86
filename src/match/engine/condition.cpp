// Players tire minute by minute; computer-run clubs bring on fresher or
// better substitutes from minute 70 and replace the injured.
#include <array>

#include "match/engine/engine.h"
#include "match/engine/matchview.h"
#include "match/engine/skills.h"
#include "platform/core/random.h"
#include "world/lookup.h"
#include "world/names_format.h"
#include "world/rules.h"

namespace tlv {
namespace {

using match::Team;
using match::Inc;

// The computer makes at most this many substitutions a match.
constexpr int kComputerSubstitutions = 3;

void AnnounceSubstitution(int side, int offSlot, int onSlot) {
    auto& M = MatchState();
    Ttym& team = Team(side);
    // After the swap the incoming player stands in offSlot's old place.
    const Thrac& off = team.Players[onSlot];
    const Thrac& on = team.Players[offSlot];
    if (M.AnimationsOn) {
        CurrentMatchView().showEventBanner("off", PlayerSurname(off.Name.str()), team.ShortName.str(), 0);
        CurrentMatchView().showEventBanner("on", PlayerSurname(on.Name.str()), team.ShortName.str(), 0);
    }
    if (M.LiveCommentary) {
        SetCommentColour(4);
        WriteCommentLine(kCommentSeparator);
        SetCommentColour(3);
        WriteCommentLine("STŘÍDÁNÍ");
        SetCommentColour(side);
        CommentPause(1);
        WriteComment("strida", team.Name.str());
        CommentPause(1);
        WriteComment("stridaoff", PlayerFullName(off.Name.str()));
        CommentPause(1);
        WriteComment("stridaon", PlayerFullName(on.Name.str()));
        CommentPause(1);
    }
}

// Swaps the player of line-up slot `out` with the bench player of slot
// `in` and books the substitution.
void Substitute(int side, int out, int in) {
    auto& M = MatchState();
    Ttym& team = Team(side);
    match::SwapSlots(team, out, in);
    team.Players[out].PlayedInMatch = 1;
    M.SubstitutionsMade[side] += 1;
    TSubstitution& rec = M.Substitutions[side][M.SubstitutionsMade[side]];
    rec.OffName = team.Players[in].Name.str();
    rec.OnName = team.Players[out].Name.str();
}

void TacticalSubstitution(int side) {
    auto& M = MatchState();
    Ttym& team = Team(side);
    static constexpr char kLetters[3] = {'O', 'Z', 'U'};
    int weakest[3] = {0, 0, 0};
    double weakestSkill[3] = {0, 0, 0};
    for (int l = 0; l < 3; ++l)
        for (int i = 2; i <= 11; ++i) {
            const Thrac& p = team.Players[i];
            if (!match::Available(p) || !match::HasPosition(p, kLetters[l])) continue;
            const double skill = TotalSkill(p);
            if (weakest[l] == 0 || skill < weakestSkill[l]) weakest[l] = i, weakestSkill[l] = skill;
        }
    double bestGain = -100.0;
    int bestOut = 0, bestIn = 0;
    for (int j = 12; j <= 16; ++j) {
        const Thrac& b = team.Players[j];
        if (b.PlayedInMatch > 0 || b.SentOffInMatch != 0 || b.Injury > 0 || b.Name.empty()) continue;
        for (int l = 0; l < 3; ++l) {
            if (!match::HasPosition(b, kLetters[l]) || weakest[l] == 0) continue;
            const double gain = TotalSkill(b) - weakestSkill[l];
            if (gain > bestGain) bestGain = gain, bestOut = weakest[l], bestIn = j;
        }
    }
    if (bestOut == 0 || bestGain < 0.0) return;

    const int minute = M.MatchMinute;
    if (minute <= 90) {
        Thrac& off = team.Players[bestOut];
        if (off.MinutesText.empty()) off.MinutesText = std::to_string(minute);
        else off.MinutesText = std::to_string(StrToInt(off.MinutesText.str()) - (90 - minute));
        team.Players[bestIn].MinutesText = std::to_string(90 - minute);
    }
    Substitute(side, bestOut, bestIn);
    AnnounceSubstitution(side, bestOut, bestIn);
    match::Regrid();
}

// The minute's chance part of the loss, (30 - draw) / 100 for the draws
// 0..60, worked out once: the same values the division gives.
constexpr std::array<double, 61> kDrawnLoss = [] {
    std::array<double, 61> a{};
    for (int r = 0; r <= 60; ++r) a[r] = (30 - r) / 100.0;
    return a;
}();

// The age part of the loss for every value a signed byte holds, indexed by
// the byte's bits: the values AgeFactor gives.
const std::array<double, 256> kAgeLoss = [] {
    std::array<double, 256> a{};
    for (int age = -128; age <= 127; ++age) a[static_cast<uint8_t>(age)] = AgeFactor(age);
    return a;
}();

}  // namespace

void PlayMinuteCondition() {
    auto& M = MatchState();
    for (int s = 1; s <= 2; ++s) {
        Ttym& team = Team(s);
        // Each player on the pitch loses his part (the goalkeeper 0.3, the
        // others by age) and a drawn part, in slot order.
        auto tire = [](Thrac& p, double part) {
            if (!match::Available(p)) return;
            const double loss = part + kDrawnLoss[Random(61)];
            p.Condition = p.Condition - loss;
        };
        tire(team.Players[1], 0.3);
        for (int i = 2; i <= 11; ++i) {
            Thrac& p = team.Players[i];
            tire(p, kAgeLoss[static_cast<uint8_t>(int(p.Age))]);
        }
        // The key comparison last: most minutes are before the 70th.
        if (M.MatchMinute >= 70 && M.SubstitutionsMade[s] < kComputerSubstitutions && !match::IsUserTeam(team) &&
            Random(3 * M.SubstitutionsMade[s] + 3) == 0)
            TacticalSubstitution(s);
    }
}

void ReplaceUnavailablePlayers() {
    auto& M = MatchState();
    for (int s = 1; s <= 2; ++s) {
        Ttym& team = Team(s);
        int k = 0;
        for (int i = 1; i <= 12 && k == 0; ++i)
            if (team.Players[i].Injury > 0) k = i;
        if (k == 0 || k > 11 || M.SubstitutionsMade[s] >= kComputerSubstitutions) continue;
        // The user replaces his own players.
        if (match::IsUserTeam(team)) continue;
        int j = 0;
        for (int b = 12; b <= 16 && j == 0; ++b)
            if (!team.Players[b].Name.empty() && match::SamePosition(team.Players[b], team.Players[k]) &&
                team.Players[b].PlayedInMatch == 0)
                j = b;
        if (j == 0) continue;
        Substitute(s, k, j);
        AnnounceSubstitution(s, k, j);
        match::Regrid();
    }
}

}  // namespace tlv
