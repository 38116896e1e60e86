#include "match/present/liveview.h"

#include "match/engine/engine.h"
#include "match/present/commentary.h"
#include "match/present/details.h"
#include "world/names_format.h"
#include "platform/core/errors.h"

namespace tlv {

LiveMatchView::LiveMatchView(LiveMatchSink& sink) : commentaryFile(kCommentaryFile), sink_(sink) {}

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

void LiveMatchView::setCommentColour(int kind) {
    const bool homeUser = match::IsUserTeam(match::Team(1)), awayUser = match::IsUserTeam(match::Team(2));
    if (auto c = CommentColour(kind, homeUser, awayUser)) colour_ = *c;
}

void LiveMatchView::commentPause(int kind) {
    if (const int ms = CommentPauseMilliseconds(kind)) sink_.pause(ms);
}

void LiveMatchView::showScore(int homeGoals, int awayGoals) {
    const std::string h = std::to_string(homeGoals), a = std::to_string(awayGoals);
    sink_.score(h + " : " + a, h, a);
}

void LiveMatchView::addEvent(int side, int minute, const std::string& storedName, const std::string& icon) {
    sink_.event(side, minute, ShortPlayerName(storedName), icon);
}

}  // namespace tlv
