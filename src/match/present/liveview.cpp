/*
 * Passes what the engine reports during a watched match on to two receivers: text, score, events
 * and pauses go to the sink, pitch drawings to the renderer. Line colour is state that
 * setCommentColour leaves behind for the lines written after it. Every drawing but the plain delay
 * and the line-up flag runs through Draw, which ends drawing for good after a picture error until
 * setPitch is called again. Commentary has a similar switch of its own, so losing one does not
 * silence the other.
 */
#include "match/present/liveview.h"

#include "match/engine/engine.h"
#include "match/present/commentary.h"
#include "match/present/details.h"
#include "world/names_format.h"
#include "platform/core/errors.h"

namespace tlv {

LiveMatchView::LiveMatchView(LiveMatchSink& sink) : commentaryFile(kCommentaryFile), sink_(sink) {}

// Once the file has failed, later calls return before reading, so the report is not repeated for
// each comment. A key for which ChooseCommentLine returns no line writes nothing.
void LiveMatchView::writeComment(const std::string& key, const std::string& name1, const std::string& name2) {
    if (commentaryBroken_) return;
    std::optional<std::string> line;
    try {
        line = ChooseCommentLine(commentaryFile, key, name1, name2, ViewRandom());
    } catch (const GameError& e) {
        // An unreadable commentary file is reported once; the match goes on
        // without commentary lines.
        commentaryBroken_ = true;
        sink_.report(std::string("Komentář nelze načíst: ") + e.what());
        return;
    }
    if (line) sink_.commentLine(*line, colour_);
}

void LiveMatchView::writeLine(const std::string& text) { sink_.commentLine(text, colour_); }

// The colour stays in force for all following lines. A kind for which CommentColour gives no value
// leaves both the colour and its kind as they were, so the two always match.
void LiveMatchView::setCommentColour(int kind) {
    const bool homeUser = match::IsUserTeam(match::Team(1)), awayUser = match::IsUserTeam(match::Team(2));
    if (auto c = CommentColour(kind, homeUser, awayUser)) {
        colour_ = *c;
        colourKind_ = kind;
    }
}

void LiveMatchView::commentPause(int kind) {
    if (const int ms = CommentPauseMilliseconds(kind)) sink_.pause(ms);
}

void LiveMatchView::showScore(int homeGoals, int awayGoals) {
    const std::string h = std::to_string(homeGoals), a = std::to_string(awayGoals);
    sink_.score(h + " : " + a, h, a);
}

// The name is shortened here, so a sink receives it ready to show.
void LiveMatchView::addEvent(int side, int minute, const std::string& storedName, const std::string& icon) {
    sink_.event(side, minute, ShortPlayerName(storedName), icon);
}

// ---- the pitch ----

template <typename F>
void LiveMatchView::Draw(F&& f) {
    // No renderer is a normal state: the drawing is skipped and the match continues. The pointer
    // is not owned, so dropping it frees nothing.
    if (!pitch_) return;
    try {
        f(*pitch_);
    } catch (const GameError& e) {
        // A picture that cannot be read: reported once, the match goes on
        // without the pitch.
        pitch_ = nullptr;
        sink_.report(std::string("Obrázek hřiště nelze načíst: ") + e.what());
    }
}

void LiveMatchView::drawPitch(int side) {
    // The renderer's copies follow the engine's own changes of the line-ups
    // (players replaced for injuries and sendings-off), so that the names on
    // the pitch are those of the players in the slots.
    Draw([&](match::THriste& p) {
        p.SetTeams(match::Team(1), match::Team(2));
        p.DrawPitch(side);
    });
}

void LiveMatchView::showEventBanner(const std::string& key, const std::string& surname, const std::string& shortName,
                                    int overlay) {
    Draw([&](match::THriste& p) { p.ShowEventBanner(key, surname, shortName, overlay != 0); });
}

// Without a renderer the answer is true, also after Draw has dropped it in the middle of a match.
bool LiveMatchView::isLineupShown() { return pitch_ ? pitch_->IsLineupShown() : true; }

void LiveMatchView::clearLineupShown() {
    if (pitch_) pitch_->ClearLineupShown();
}

void LiveMatchView::showLineup(int side, int ballColumn, int ballRow) {
    Draw([&](match::THriste& p) { p.ShowLineup(MatchState().PitchGrid, ballColumn, ballRow, side, 1); });
}

// The wait goes to the sink when there is no renderer, so the pace of the match does not depend on
// the pitch.
void LiveMatchView::animDelay(int ms) {
    if (pitch_) pitch_->AnimDelay(ms);
    else sink_.animWait(ms);
}

void LiveMatchView::restoreBackdrop() { sink_.restoreBackdrop(); }

void LiveMatchView::animateBallFlight(int side, int c0, int r0, int c1, int r1) {
    Draw([&](match::THriste& p) { p.AnimateBallFlight(MatchState().PitchGrid, side, c0, r0, c1, r1); });
}

void LiveMatchView::animatePass(int side, int c0, int r0, int c1, int r1, bool freeKick) {
    Draw([&](match::THriste& p) { p.AnimatePass(MatchState().PitchGrid, side, c0, r0, c1, r1, freeKick); });
}

int LiveMatchView::animateShot(int side, int column, int row, int targetColumn, int outcome, bool freeKick) {
    // This 0 is what the engine gets when nothing is drawn; a drawn shot that does not pass the
    // goal gives -1.
    int result = 0;
    Draw([&](match::THriste& p) {
        result = p.AnimateShot(MatchState().PitchGrid, side, column, row, targetColumn, outcome, freeKick);
    });
    return result;
}

void LiveMatchView::animatePlayerMove(int side, int c0, int r0, int c1, int r1, int mode, int slot) {
    Draw([&](match::THriste& p) { p.AnimatePlayerMove(MatchState().PitchGrid, side, c0, r0, c1, r1, mode, slot); });
}

void LiveMatchView::animateTackle(int side, int challenger, int column, int row, int outcome) {
    Draw([&](match::THriste& p) { p.AnimateTackle(MatchState().PitchGrid, side, challenger, column, row, outcome != 0); });
}

void LiveMatchView::animateCorner(int side, int ballSlot, const int* defenders, const int* attackers, int pair,
                                  int outcome, int taker) {
    // The renderer takes the lists and the taker in another order than the view. Both lists are
    // plain int pointers, so a swap here would compile unnoticed.
    Draw([&](match::THriste& p) { p.AnimateCorner(side, ballSlot, taker, outcome, pair, attackers, defenders); });
}

void LiveMatchView::animatePenalty(int side, int taker, int outcome, int homeShootout, int awayShootout, bool shootout) {
    Draw([&](match::THriste& p) { p.AnimatePenalty(side, taker, outcome, homeShootout, awayShootout, shootout); });
}

}  // namespace tlv
