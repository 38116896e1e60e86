#pragma once
// The view of a watched match: what the engine's view points become. The
// commentary lines are chosen from the commentary file with the screens'
// generator and coloured, the score, minute and event lines go to the
// presentation screen, the pitch to the renderer (THriste, drawing on the
// formation grid the engine plays on). What shows them is a LiveMatchSink:
// the live window, or a printer in the developer command.
#include <cstdint>
#include <string>

#include "match/engine/matchview.h"
#include "match/present/pitch.h"

namespace tlv {

class LiveMatchSink : public match::PitchScreen {
public:
    virtual ~LiveMatchSink() = default;
    // A commentary line in its colour (Windows value).
    virtual void commentLine(const std::string& /*text*/, uint32_t /*colour*/) {}
    // A commentary pause of so many milliseconds (WaitPumping).
    virtual void pause(int /*ms*/) {}
    virtual void minute(int /*minute*/) {}
    // The score text "h : a" and the two digit texts.
    virtual void score(const std::string& /*text*/, const std::string& /*home*/, const std::string& /*away*/) {}
    // An event line of side 1 or 2: the minute, the short name, the icon.
    virtual void event(int /*side*/, int /*minute*/, const std::string& /*text*/, const std::string& /*icon*/) {}
    virtual void processMessages() {}
    virtual bool windowOpen() { return false; }
    virtual void setTimerEnabled(bool /*on*/) {}
    virtual void breakButtons(int /*kind*/) {}
    virtual void lineupPrompt(int /*side*/) {}
    // A file the view could not read: reported once, the match goes on.
    virtual void report(const std::string& /*what*/) {}
    // After the end-of-minute wait: the window's backdrop back into the view.
    virtual void restoreBackdrop() {}
};

class LiveMatchView : public MatchView {
public:
    explicit LiveMatchView(LiveMatchSink& sink);

    // The commentary file (the game's, unless a test names another).
    std::string commentaryFile;

    void writeComment(const std::string& key, const std::string& name1, const std::string& name2) override;
    void writeLine(const std::string& text) override;
    void setCommentColour(int kind) override;
    void commentPause(int kind) override;
    void showMinute(int minute) override { sink_.minute(minute); }
    void showScore(int homeGoals, int awayGoals) override;
    void addEvent(int side, int minute, const std::string& storedName, const std::string& icon) override;
    void processMessages() override { sink_.processMessages(); }
    bool liveWindowOpen() override { return sink_.windowOpen(); }
    void setTimerEnabled(bool on) override { sink_.setTimerEnabled(on); }
    void breakButtons(int kind) override { sink_.breakButtons(kind); }
    void lineupPrompt(int side) override { sink_.lineupPrompt(side); }

    // The pitch: drawn by the renderer while one is set; a picture it cannot
    // read is reported once and the match goes on undrawn.
    void setPitch(match::THriste* pitch) { pitch_ = pitch; }
    match::THriste* pitch() const { return pitch_; }
    void drawPitch(int side) override;
    void showEventBanner(const std::string& key, const std::string& surname, const std::string& shortName,
                         int overlay) override;
    bool isLineupShown() override;
    void clearLineupShown() override;
    void showLineup(int side, int ballColumn, int ballRow) override;
    void animDelay(int ms) override;
    void restoreBackdrop() override;
    void animateBallFlight(int side, int c0, int r0, int c1, int r1) override;
    void animatePass(int side, int c0, int r0, int c1, int r1, bool freeKick) override;
    int animateShot(int side, int column, int row, int targetColumn, int outcome, bool freeKick) override;
    void animatePlayerMove(int side, int c0, int r0, int c1, int r1, int mode, int slot) override;
    void animateTackle(int side, int challenger, int column, int row, int outcome) override;
    void animateCorner(int side, int ballSlot, const int* defenders, const int* attackers, int pair, int outcome,
                       int taker) override;
    void animatePenalty(int side, int taker, int outcome, int homeShootout, int awayShootout, bool shootout) override;

    uint32_t colour() const { return colour_; }
    // The kind (1 home, 2 away, 3 neutral, 4 separator) of the colour in use.
    int colourKind() const { return colourKind_; }

protected:
    LiveMatchSink& sink_;

private:
    uint32_t colour_ = 0;  // black, the memo's font colour
    int colourKind_ = 0;
    bool commentaryBroken_ = false;
    match::THriste* pitch_ = nullptr;
    // Runs a drawing of the renderer; a picture error drops the renderer.
    template <typename F>
    void Draw(F&& f);
};

}  // namespace tlv
