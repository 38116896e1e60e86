#pragma once
// What the engine shows while it plays: commentary lines, pauses, the pitch
// animations, the presentation screen's score, minute and event lists and
// the live window's controls. A silent match uses the default view, which
// does nothing; the match screens install their own for a watched match.
// The engine calls a view point only under the switch the rules give it
// (LiveCommentary, MatchPauses, AnimationsOn, QuickSimRunning), so what a
// view does never changes the game state or the random draws.
#include <string>
#include <string_view>

#include "match/engine/matchstate.h"

namespace tlv {

class MatchView {
public:
    virtual ~MatchView() = default;

    // Commentary (only while LiveCommentary is set): a line from the
    // commentary file's block `key` with up to two names, a line of the
    // engine's own text, the colour of the next line (1 home, 2 away,
    // 3 neutral, 4 separator), and a pause (1 = 700, 2 = 1000, 3 = 800 ms).
    virtual void writeComment(const std::string& /*key*/, const std::string& /*name1*/, const std::string& /*name2*/) {}
    virtual void writeLine(const std::string& /*text*/) {}
    virtual void setCommentColour(int /*kind*/) {}
    virtual void commentPause(int /*kind*/) {}

    // Presentation screen (only while QuickSimRunning is clear).
    virtual void showMinute(int /*minute*/) {}
    virtual void showScore(int /*homeGoals*/, int /*awayGoals*/) {}
    virtual void addEvent(int /*side*/, int /*minute*/, const std::string& /*storedName*/, const std::string& /*icon*/) {}
    virtual void processMessages() {}

    // Live window: its timer, the buttons at the breaks, and the line-up
    // prompt when the user's club loses a player (its team button).
    virtual bool liveWindowOpen() { return false; }
    virtual void setTimerEnabled(bool /*on*/) {}
    // kind: 0 a break the user continues from, 1 the end of the match
    // (both buttons off), 2 a golden goal (continue and save enabled).
    virtual void breakButtons(int /*kind*/) {}
    virtual void lineupPrompt(int /*side*/) {}

    // Pitch (only while AnimationsOn is set).
    virtual void drawPitch(int /*side*/) {}
    virtual void showEventBanner(const std::string& /*key*/, const std::string& /*surname*/, const std::string& /*shortName*/,
                                 int /*overlay*/) {}
    virtual bool isLineupShown() { return true; }
    virtual void clearLineupShown() {}
    virtual void showLineup(int /*side*/, int /*ballColumn*/, int /*ballRow*/) {}
    virtual void animDelay(int /*ms*/) {}
    // After the end-of-minute wait: the live window's backdrop back into the view.
    virtual void restoreBackdrop() {}
    virtual void animateBallFlight(int /*side*/, int /*c0*/, int /*r0*/, int /*c1*/, int /*r1*/) {}
    virtual void animatePass(int /*side*/, int /*c0*/, int /*r0*/, int /*c1*/, int /*r1*/, bool /*freeKick*/) {}
    // `targetColumn` is the lane (2..6), `outcome` the depth (0, -1, -2);
    // returns -1, or for depth -2 the corner (0 upper, 1 lower) the ball
    // went out at, which the engine passes on to animateCorner.
    virtual int animateShot(int /*side*/, int /*column*/, int /*row*/, int /*targetColumn*/, int /*outcome*/, bool /*freeKick*/) { return 0; }
    virtual void animatePlayerMove(int /*side*/, int /*c0*/, int /*r0*/, int /*c1*/, int /*r1*/, int /*mode*/, int /*slot*/) {}
    virtual void animateTackle(int /*side*/, int /*challenger*/, int /*column*/, int /*row*/, int /*outcome*/) {}
    // `ballSlot` is the corner of animateShot, `outcome` the corner's kind
    // (0..4) and `pair` its index into the two lists.
    virtual void animateCorner(int /*side*/, int /*ballSlot*/, const int* /*defenders*/, const int* /*attackers*/, int /*pair*/,
                               int /*outcome*/, int /*taker*/) {}
    virtual void animatePenalty(int /*side*/, int /*taker*/, int /*outcome*/, int /*homeShootout*/, int /*awayShootout*/,
                                bool /*shootout*/) {}
};

// The view of the running match (the silent view unless a screen set one).
MatchView& CurrentMatchView();
// Installs a view for the coming match; nullptr restores the silent view.
void SetMatchView(MatchView* view);

// The commentary points of the engine. Each does nothing unless its switch
// is set: lines and colours need LiveCommentary, pauses MatchPauses. The
// switch is looked at first, so a silent match builds no text for them.
namespace detail {
void WriteCommentNow(std::string_view key, std::string_view name1, std::string_view name2);
void WriteCommentLineNow(std::string_view text);
}  // namespace detail
inline void WriteComment(std::string_view key, std::string_view name1 = {}, std::string_view name2 = {}) {
    if (MatchState().LiveCommentary) detail::WriteCommentNow(key, name1, name2);
}
inline void WriteCommentLine(std::string_view text) {
    if (MatchState().LiveCommentary) detail::WriteCommentLineNow(text);
}
inline void SetCommentColour(int kind) {
    if (MatchState().LiveCommentary) CurrentMatchView().setCommentColour(kind);
}
inline void CommentPause(int kind) {
    if (MatchState().MatchPauses) CurrentMatchView().commentPause(kind);
}

// The separator line of the commentary.
inline constexpr const char* kCommentSeparator = "----------------------------------";

}  // namespace tlv
