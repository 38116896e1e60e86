#pragma once
// Tzappf, the live commentary window: a small borderless window over the
// presentation screen's pitch. Its timer plays one match minute per tick;
// POKRAČOVAT starts or continues, ZASTAVIT stops, D and H open the team
// screen of the home or away team. The match is shown on the drawn pitch
// (animations ticked) or as written commentary; at the whistle the window
// completes the statistics and closes by itself.
#include <QCheckBox>
#include <QLabel>
#include <QTextEdit>
#include <QTimer>
#include <memory>

#include "match/present/liveview.h"
#include "match/present/pitch.h"
#include "platform/widgets/screen.h"
#include "world/records.h"
#include "ui/swapimage.h"

namespace tlv {

class Tdetailyf;

// Delays of the live window (commentary pauses, animation waits) in percent
// of their length; tests and tools run with 0.
int& LiveWindowDelayPercent();

class Tzappf : public ScreenForm, private LiveMatchSink {
    Q_OBJECT
public:
    explicit Tzappf(Tdetailyf* screen, QWidget* parent = nullptr);
    ~Tzappf() override;

    // The window of the running match (tests and tools drive it).
    static Tzappf* current();

    void Button1Click();
    void Button2Click();
    // D (1), H (2) or the hidden mbc (its tag).
    void HbClick(int tag);
    void Timer1Timer();
    void popisClick();
    void FillMatchLineups();

    QTimer& timer() { return timer_; }
    TSLabel* button(int n) const { return n == 1 ? button1_ : button2_; }
    TSLabel* db() const { return db_; }
    TSLabel* hb() const { return hb_; }
    QWidget* popisp() const { return popisp_; }
    QLabel* label1() const { return label1_; }
    QCheckBox* popis() const { return popis_; }
    QLabel* motiv() const { return motiv_; }
    int mbcTag() const { return mbcTag_; }
    bool stopRequested() const { return stopRequested_; }
    bool lineupRequested() const { return lineupRequested_; }
    bool timerBusy() const { return timerBusy_; }
    LiveMatchView& view() { return *view_; }
    // The renderer of the pitch (none when its pictures could not be read).
    match::THriste* pitch() const { return pitch_.get(); }

protected:
    void formShow() override;
    void formClose() override;
    // The widget's own event handler stays reachable beside the view's event().
    using ScreenForm::event;

private:
    // What the engine shows through the view.
    void pause(int ms) override;
    void minute(int minute) override;
    void score(const std::string& text, const std::string& home, const std::string& away) override;
    void event(int side, int minute, const std::string& text, const std::string& icon) override;
    void processMessages() override;
    bool windowOpen() override { return true; }
    void setTimerEnabled(bool on) override;
    void breakButtons(int kind) override;
    void lineupPrompt(int side) override;
    void report(const std::string& what) override;
    void showPitch(const QImage& view) override;
    void animWait(int ms) override;
    void restoreBackdrop() override;

    void setButton(TSLabel* b, bool enabled);
    bool isUsersTeam(const Ttym& team) const;
    void finishWithError(std::exception_ptr error);

    Tdetailyf* screen_;
    QLabel* motiv_;
    TSLabel *button1_, *button2_, *db_, *hb_;
    QWidget* popisp_;
    QLabel* label1_;
    QCheckBox* popis_;
    QTimer timer_;
    QImage backdrop_;  // CommentaryBackdrop
    std::unique_ptr<LiveMatchView> view_;
    std::unique_ptr<match::THriste> pitch_;
    int mbcTag_ = 0;
    bool stopRequested_ = false;
    bool lineupRequested_ = false;
    int lineupRequestTag_ = 0;
    bool timerBusy_ = false;
    bool reported_ = false;
};

// Creates the live window over the presentation screen, runs the match in
// it and frees it; an error of the match is left in the screen's liveError.
void RunLiveWindow(Tdetailyf* screen);

}  // namespace tlv
