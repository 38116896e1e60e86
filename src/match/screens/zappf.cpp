/*
 * Plays a match minute by minute in a small window and passes what the engine reports on to the
 * presentation screen behind it. RunLiveWindow creates the window; formShow sets up the match, the
 * view and the pitch; Button1Click kicks off and starts the timer, whose ticks call
 * PlayMatchMinute. The engine answers through the LiveMatchSink methods at the end, some of which
 * let waiting clicks through in the middle of a minute. Such clicks are kept as request flags and
 * served by the next tick in place of a minute. When the match is over the tick calls Button1Click
 * once more, which completes the match and closes the window; an error closes it through
 * finishWithError instead.
 */
#include "match/screens/zappf.h"

#include <QCoreApplication>
#include <QPainter>
#include <QScrollBar>
#include <QTextCursor>
#include <QThread>

#include "match/engine/engine.h"
#include "match/present/commentary.h"
#include "match/present/details.h"
#include "match/screens/detaily.h"
#include "platform/core/asker.h"
#include "platform/core/errors.h"
#include "platform/core/random.h"
#include "shell/screens/protocol.h"
#include "shell/window.h"
#include "squad/teamscreen.h"
#include "world/gamestate.h"
#include "world/lookup.h"
#include "world/names_format.h"
#include "world/pictures.h"

namespace tlv {
namespace {

// Set when the window is shown and cleared by its destructor.
Tzappf* g_current = nullptr;
int g_delayPercent = 100;

const QColor kSilver(0xC0, 0xC0, 0xC0);

TSLabel* PanelButton(QWidget* parent, int x, int y, int w, int h, const QString& caption, int px) {
    auto* b = new TSLabel(parent);
    b->setGeometry(x, y, w, h);
    b->setText(caption);
    b->setAlignment(Qt::AlignCenter);
    QFont f("Arial");
    f.setPixelSize(px);
    f.setBold(true);
    b->setFont(f);
    b->setAutoFillBackground(true);
    b->setCursor(Qt::PointingHandCursor);
    return b;
}

// Sets the black background too, which the buttons fill themselves with, and gives the disabled
// state the same colour, so that the caller alone decides how a disabled button looks.
void SetFontColour(QWidget* w, const QColor& c) {
    QPalette p = w->palette();
    p.setColor(QPalette::Window, Qt::black);
    p.setColor(QPalette::WindowText, c);
    p.setColor(QPalette::Disabled, QPalette::WindowText, c);
    w->setPalette(p);
}

// A Windows colour (blue-green-red) as a QColor.
QColor FromBgr(uint32_t bgr) { return QColor(int(bgr & 0xFF), int((bgr >> 8) & 0xFF), int((bgr >> 16) & 0xFF)); }

// The product is taken in 64 bits so that it cannot overflow. 500 ms at 50 percent gives 250; at 0
// percent every wait becomes 0.
int Scaled(int ms) { return int(int64_t(ms) * g_delayPercent / 100); }

// Clears a flag however the scope ends.
struct FlagScope {
    bool& flag;
    explicit FlagScope(bool& f) : flag(f) { flag = true; }
    ~FlagScope() { flag = false; }
};

}  // namespace

int& LiveWindowDelayPercent() { return g_delayPercent; }

// The picture and the written commentary share the same place; the commentary ends at 222, just
// above the buttons at 224. The strip with the animation choice lies over both at 184, so the
// stacking order matters whenever one of them is shown.
Tzappf::Tzappf(Tdetailyf* screen, QWidget* parent) : ScreenForm(parent), screen_(screen) {
    setFixedSize(284, 260);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::black);
    setPalette(pal);
    motiv_ = new QLabel(this);
    motiv_->setGeometry(0, 0, 284, 260);
    memo1_ = new QTextEdit(this);
    memo1_->setGeometry(0, 0, 284, 222);
    memo1_->setReadOnly(true);
    memo1_->setFrameStyle(QFrame::NoFrame);
    memo1_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    {
        QFont f("Arial");
        f.setPixelSize(11);
        memo1_->setFont(f);
        QPalette p = memo1_->palette();
        p.setColor(QPalette::Base, Qt::black);
        // Black on black: a line becomes readable through the colour commentLine gives it.
        p.setColor(QPalette::Text, Qt::black);
        memo1_->setPalette(p);
    }
    memo1_->hide();
    button1_ = PanelButton(this, 43, 224, 97, 21, QStringLiteral("POKRAČOVAT"), 13);
    button2_ = PanelButton(this, 141, 224, 100, 21, QStringLiteral("ZASTAVIT"), 13);
    db_ = PanelButton(this, 15, 224, 25, 21, QStringLiteral("D"), 16);
    hb_ = PanelButton(this, 245, 224, 25, 21, QStringLiteral("H"), 16);
    for (TSLabel* b : {button1_, button2_, db_, hb_}) SetFontColour(b, Qt::white);
    popisp_ = new QWidget(this);
    popisp_->setGeometry(1, 184, 280, 20);
    popisp_->setAutoFillBackground(true);
    {
        QPalette p = popisp_->palette();
        p.setColor(QPalette::Window, Qt::white);
        popisp_->setPalette(p);
    }
    // Kept under its own type as well, because label1_ is a plain QLabel pointer and the clicked
    // signal connected below belongs to TSLabel.
    auto* strip = new TSLabel(popisp_);
    label1_ = strip;
    label1_->setGeometry(34, 1, 199, 18);
    label1_->setAlignment(Qt::AlignCenter);
    {
        QFont f("Arial");
        f.setPixelSize(15);
        f.setBold(true);
        label1_->setFont(f);
        QPalette p = label1_->palette();
        p.setColor(QPalette::WindowText, Qt::black);
        label1_->setPalette(p);
    }
    label1_->setCursor(Qt::PointingHandCursor);
    popis_ = new QCheckBox(popisp_);
    popis_->setGeometry(230, 3, 13, 13);
    popis_->setChecked(true);
    popis_->setFocusPolicy(Qt::NoFocus);
    connect(button1_, &TSLabel::clicked, this, &Tzappf::Button1Click);
    connect(button2_, &TSLabel::clicked, this, &Tzappf::Button2Click);
    connect(db_, &TSLabel::clicked, this, [this] { HbClick(1); });
    connect(hb_, &TSLabel::clicked, this, [this] { HbClick(2); });
    connect(strip, &TSLabel::clicked, this, &Tzappf::popisClick);
    connect(&timer_, &QTimer::timeout, this, &Tzappf::Timer1Timer);
    // FormCreate: the main window refuses to close while this is open.
    MatchWindowOpen = true;
}

// The view is taken from the engine before view_ is freed with the other members, so that no
// pointer to a freed view stays behind.
Tzappf::~Tzappf() {
    SetMatchView(nullptr);
    if (g_current == this) g_current = nullptr;
    MatchWindowOpen = false;
}

Tzappf* Tzappf::current() { return g_current; }

// An enabled button turns white here, so any other colour, such as the red of the user's side, has
// to be set afterwards.
void Tzappf::setButton(TSLabel* b, bool enabled) {
    b->setEnabled(enabled);
    SetFontColour(b, enabled ? QColor(Qt::white) : kSilver);
}

bool Tzappf::isUsersTeam(const Ttym& team) const { return match::IsUserSetPieceTeam(team); }

void Tzappf::showPitchOrMemo() {
    // The written commentary stands in for the pitch while the animations
    // are off.
    memo1_->setVisible(!MatchState().AnimationsOn);
    // The strip has to be raised last; the commentary would cover it otherwise.
    memo1_->raise();
    popisp_->raise();
}

// Prepares everything up to the kick-off but starts no timer; the match waits for Button1Click.
// The order counts: the match is set up before the pitch takes its clubs, and the view is
// registered before it is given the pitch. pitch_ may stay empty, so later uses have to check it.
void Tzappf::formShow() {
    auto& G = Game();
    auto& M = MatchState();
    g_current = this;
    EnsureArchivePaths();
    // Start: the match counted, set up as every match is.
    StartMatch();
    view_ = std::make_unique<LiveMatchView>(static_cast<LiveMatchSink&>(*this));
    SetMatchView(view_.get());
    // The pitch renderer with both teams and the presentation screen's frame;
    // pictures it cannot read are reported and the match goes on undrawn.
    try {
        pitch_ = std::make_unique<match::THriste>(MatchClub(1), MatchClub(2), static_cast<LiveMatchSink&>(*this),
                                                  screen_->pozadi()->pixmap().toImage(), ViewRandom());
    } catch (const GameError& e) {
        pitch_.reset();
        report(std::string("Obrázky hřiště nelze načíst: ") + e.what());
    }
    view_->setPitch(pitch_.get());

    db_->setText("D");
    hb_->setText("H");
    label1_->setText(QStringLiteral("ZOBRAZIT ANIMACE"));
    lineupRequested_ = stopRequested_ = false;
    // The stored choice is shown here; Button1Click writes it back when the match is started or
    // continued.
    popis_->setChecked(G.GameOptions.SettingMatchAnimations);
    popisp_->show();
    if (tag() == 0) prepare();
    // The screens' generator gets a seed of its own; the game's is not touched.
    ViewRandom().randomize();
    button1_->setText(QStringLiteral("POKRAČOVAT"));
    button2_->setText(QStringLiteral("ZASTAVIT"));

    // The backdrop: the presentation screen's middle picture under its frame.
    backdrop_ = QImage(284, 260, QImage::Format_RGB32);
    backdrop_.fill(Qt::black);
    {
        // The window stands at 178, 220 on the presentation screen, so the frame is drawn shifted
        // by the same amounts: its pixel 178, 220 lands on 0, 0 and the picture joins its
        // surroundings without a step. The block ends the painter before the image is used.
        QPainter p(&backdrop_);
        p.drawPixmap(0, 0, screen_->motiv()->pixmap());
        p.drawPixmap(-178, -220, screen_->pozadi()->pixmap());
    }
    if (pitch_) pitch_->SetView(backdrop_);
    else motiv_->setPixmap(QPixmap::fromImage(backdrop_));
    motiv_->show();
    setButton(db_, true);
    setButton(hb_, true);
    memo1_->clear();
    memo1_->hide();

    // 1 or 2 for the side the user plays, 0 for neither; if both clubs are the user's, the home
    // side counts. mbcTag_ keeps it for lineupPrompt and for the posted call below.
    int user = 0;
    if (isUsersTeam(MatchClub(1))) user = 1;
    else if (isUsersTeam(MatchClub(2))) user = 2;
    SetFontColour(db_, user == 1 ? QColor(Qt::red) : QColor(Qt::white));
    SetFontColour(hb_, user == 2 ? QColor(Qt::red) : QColor(Qt::white));
    mbcTag_ = user;

    screen_->lmin()->setText("0");
    screen_->lmin()->show();
    ShowPictureRef(screen_->cas(), PictureRef{PitchPicsPath, DerbyMatch() ? "d_cas.png" : "cas.png"});
    screen_->cas()->show();
    screen_->lmin()->raise();
    setButton(button1_, true);
    setButton(button2_, false);
    setMayClose(false);
    move(178, 220);
    (void)M;
    // The team screen of the user's club opens before the match starts
    // (posted, so that the window is shown first); a match of two other
    // clubs shows its line-ups at once.
    if (user != 0) QMetaObject::invokeMethod(this, [this] { HbClick(mbcTag_); }, Qt::QueuedConnection);
    else FillMatchLineups();
}

// Serves three cases: the end of the match, the kick-off at minute 0 and going on after a stop.
// The timer tick calls it too, when the match is over.
void Tzappf::Button1Click() {
    auto& G = Game();
    auto& M = MatchState();
    if (M.MatchOver) {
        // The whistle: the line-up order back, the statistics completed.
        FinishMatch();
        screen_->statsb()->move(197, screen_->statsb()->y());
        screen_->statsb()->show();
        screen_->pokrb()->move(320, screen_->pokrb()->y());
        screen_->cas()->hide();
        screen_->lmin()->hide();
        // The engine loses the view before the window closes, because formClose frees the pitch
        // behind it.
        SetMatchView(nullptr);
        finish();
        return;
    }
    // The strip is visible before the kick-off and after a stop, so the choice between pitch and
    // written commentary can be changed at those points.
    if (popisp_->isVisible()) {
        G.GameOptions.SettingMatchAnimations = popis_->isChecked();
        popisp_->hide();
    }
    // Has to be set before showPitchOrMemo, which reads it.
    M.AnimationsOn = G.GameOptions.SettingMatchAnimations;
    M.MatchPauses = false;
    showPitchOrMemo();
    // The lists still hold the line-ups from FillMatchLineups; they are emptied for the events of
    // the match.
    if (M.MatchMinute == 0) {
        screen_->clearLines();
        screen_->hraci(1)->update();
    }
    setButton(button1_, false);
    setButton(button2_, true);
    if (M.MatchMinute == 0) {
        screen_->vysll()->setText("0 : 0");
        screen_->ShowScoreImages("0", "0");
        KickOffMatch();
    }
    // The interval is read anew at each start and kept from going below zero, which QTimer does
    // not accept.
    timer_.start(std::max(0, MatchTimerInterval()));
}

// With the timer running the match stops at once. With it off, as when the engine has switched it
// off during a minute, the wish is noted and the next tick calls this method again. The later
// click wins, so a waiting line-up request is dropped.
void Tzappf::Button2Click() {
    if (timer_.isActive()) {
        timer_.stop();
        setButton(button1_, true);
        setButton(button2_, false);
        popisp_->show();
        popisp_->raise();
    } else {
        stopRequested_ = true;
        lineupRequested_ = false;
    }
}

void Tzappf::Timer1Timer() {
    // The engine's pauses process events, so another tick can arrive before this one has ended; it
    // must not start a second minute inside the first.
    if (timerBusy_) return;
    FlagScope busy(timerBusy_);
    auto& M = MatchState();
    try {
        if (stopRequested_) {
            // Cleared before the request is served, so that a new one made meanwhile is not wiped
            // out.
            stopRequested_ = lineupRequested_ = false;
            Button2Click();
        } else if (lineupRequested_) {
            stopRequested_ = lineupRequested_ = false;
            HbClick(lineupRequestTag_);
        } else {
            PlayMatchMinute();
        }
        if (M.MatchOver) {
            timer_.stop();
            Button1Click();
        }
    } catch (...) {
        // An exception must not pass through Qt's event loop, so it is caught here and carried on
        // as a pointer.
        finishWithError(std::current_exception());
    }
}

// Unlike the end in Button1Click this does not call FinishMatch, so a broken match is not
// completed.
void Tzappf::finishWithError(std::exception_ptr error) {
    // An error of the engine ends the window and goes on to the fixture's
    // caller, which puts the day back.
    timer_.stop();
    screen_->liveError = error;
    SetMatchView(nullptr);
    finish();
}

// Opens the team screen of side 1 or 2 and then puts back the game state it borrowed: the continue
// button, the screen mode, the work team and the timer. Any other tag opens nothing. It can be
// called before the kick-off, during a stop or from a tick.
void Tzappf::HbClick(int tag) {
    auto& G = Game();
    auto& M = MatchState();
    // Timer off and POKRAČOVAT disabled after the kick-off means that a minute is still being
    // played; during a stop that button is enabled and the screen opens directly.
    if (!timer_.isActive() && M.MatchMinute != 0 && !button1_->isEnabled()) {
        // A click during a minute: served by the next tick.
        lineupRequested_ = true;
        lineupRequestTag_ = tag;
        stopRequested_ = false;
    } else if (tag == 1 || tag == 2) {
        const int side = tag;
        const bool wasRunning = timer_.isActive();
        timer_.stop();
        const bool national = IsNationalTeamSelected();
        const bool saved = SquadScreens().ContinueButton;
        SquadScreens().ContinueButton = true;
        if (isUsersTeam(MatchClub(side))) {
            G.TeamScreenMode = "zapas";
            G.TeamScreenLeague = national ? std::string("rep") : G.CurrentLeague.Key.str();
            G.WorkTeam = MatchClub(side);
            // 3 - side is the other side: 1 gives 2 and 2 gives 1.
            G.OpponentTeam = MatchClub(3 - side);
            M.LineupEditSide = side;
            // Tells the new substitutions from those already handled: with 1 before and 3
            // afterwards, the loop below takes numbers 2 and 3. It stops at 5 in any case.
            const int before = M.SubstitutionsMade[side];
            OpenScreen("Tsestf");
            G.OpponentTeam = G.BlankTeam;
            const bool wasEnabled = button1_->isEnabled();
            for (int k = before + 1; k <= M.SubstitutionsMade[side] && k <= 5; ++k) {
                // The match cannot be continued while the banners are shown; the button comes back
                // below if it was enabled before.
                setButton(button1_, false);
                popisp_->hide();
                const TSubstitution& sub = M.Substitutions[side][k];
                if (M.AnimationsOn) {
                    view_->showEventBanner("off", PlayerSurname(sub.OffName.str()), G.WorkTeam.ShortName.str(), 1);
                    view_->showEventBanner("on", PlayerSurname(sub.OnName.str()), G.WorkTeam.ShortName.str(), 1);
                }
                // After minute 90 the minutes are left as they are. The slots are looked up by
                // name in the team as the screen left it, and a slot of 0 or less is passed over.
                if (M.MatchMinute <= 90) {
                    const int off = FindPlayerSlot(G.WorkTeam, sub.OffName.str());
                    const int on = FindPlayerSlot(G.WorkTeam, sub.OnName.str());
                    if (off > 0) {
                        Thrac& p = G.WorkTeam.Players[off];
                        // A player without minutes has played from the start, so going off at 60
                        // gives 60. One who came on at 60 was credited with 90 - 60 = 30; going
                        // off at 75 takes away the 15 he does not play and leaves 15.
                        p.MinutesText = p.MinutesText.empty() ? std::to_string(M.MatchMinute)
                                                              : std::to_string(StrToInt(p.MinutesText.str()) - (90 - M.MatchMinute));
                    }
                    if (on > 0) G.WorkTeam.Players[on].MinutesText = std::to_string(90 - M.MatchMinute);
                }
            }
            if (before < M.SubstitutionsMade[side] && wasEnabled) {
                popisp_->show();
                setButton(button1_, true);
            }
            M.LineupEditSide = 0;
            // The changed team goes back into the match before WorkTeam is blanked and before the
            // pitch is given both clubs again.
            MatchClub(side) = G.WorkTeam;
            G.TeamScreenMode = "";
            G.TeamScreenLeague = "";
            // The national team's line-up chosen before the match holds for
            // its later matches.
            if (national && MatchClub(side).Key == G.CurrentLeague.CountryCode && M.MatchMinute == 0)
                G.NationalTeam = G.WorkTeam;
            G.WorkTeam = G.BlankTeam;
            match::Regrid();
            if (pitch_) pitch_->SetTeams(MatchClub(1), MatchClub(2));
        } else {
            // The other club is opened without writing WorkTeam back, so the match keeps its team
            // as it was and the pitch needs no update.
            G.TeamScreenMode = "zapasjiny";
            const std::string day = G.DayCode.str();
            // On day "o" the two sides differ: side 1 gives "rep", side 2 gives "jine".
            G.TeamScreenLeague = (day == "r" || day == "m" || (day == "o" && side == 1)) ? "rep" : "jine";
            G.WorkTeam = MatchClub(side);
            M.LineupEditSide = side;
            OpenScreen("Tsestf");
            M.LineupEditSide = 0;
            G.TeamScreenMode = "";
            G.TeamScreenLeague = "";
            G.WorkTeam = G.BlankTeam;
        }
        SquadScreens().ContinueButton = saved;
        // Restarted only if it was running, so a look at a team during a stop does not set the
        // match going.
        if (wasRunning) timer_.start(std::max(0, MatchTimerInterval()));
        screen_->update();
        update();
    }
    // Before the kick-off the lists show the line-ups, so they are filled again with what the team
    // screen may have changed.
    if (!timer_.isActive() && M.MatchMinute == 0) FillMatchLineups();
}

// Writes players 1 to 11 of both sides into the event lists, with the player's number in the place
// of the minute and the icon "k" at the captain. The line-up mode has to be on while the lines are
// added and off again before the first event.
void Tzappf::FillMatchLineups() {
    EventListLineupMode() = true;
    screen_->clearLines();
    for (int side = 1; side <= 2; ++side) {
        const Ttym& team = MatchClub(side);
        std::string captain;
        if (isUsersTeam(team)) {
            captain = team.Captain.str();
        } else {
            // The captain is chosen on a copy, so that showing the line-up does not change the
            // team in the match.
            Ttym copy = team;
            ChooseOtherClubCaptain(copy);
            captain = copy.Captain.str();
        }
        for (int k = 1; k <= 11; ++k) {
            const Thrac& p = team.Players[k];
            const std::string icon = !captain.empty() && p.Name.str() == captain ? "k" : "";
            if (side == 1) screen_->hraci1Add(k, PlayerSurname(p.Name.str()), icon);
            else screen_->hraci2Add(k, PlayerSurname(p.Name.str()), icon);
        }
        screen_->hraci(side)->update();
    }
    EventListLineupMode() = false;
}

// Lets the whole caption work as the small check box does; the choice takes effect at the next
// Button1Click.
void Tzappf::popisClick() { popis_->setChecked(!popis_->isChecked()); }

// The timer stops first so that no tick meets a half-closed window, and the view lets go of the
// pitch before the pitch is freed.
void Tzappf::formClose() {
    timer_.stop();
    if (view_) view_->setPitch(nullptr);
    pitch_.reset();
    motiv_->setPixmap(QPixmap());
    backdrop_ = QImage();
    MatchWindowOpen = false;
}

// ---- what the engine shows ----

void Tzappf::commentLine(const std::string& text, uint32_t colour) {
    QTextCursor c(memo1_->document());
    c.movePosition(QTextCursor::End);
    QTextCharFormat f;
    f.setForeground(FromBgr(colour));
    // A new block is opened only when there is text already, so the commentary does not begin with
    // an empty line.
    if (!memo1_->document()->isEmpty()) c.insertBlock();
    c.insertText(QString::fromStdString(text), f);
    // Moves the view to the newest line; the scroll bar is hidden, so the text has to follow by
    // itself.
    memo1_->setTextCursor(c);
    memo1_->ensureCursorVisible();
}

// Events are processed between the steps of the wait, which is how clicks reach the window during
// a minute; timerBusy_ keeps a tick arriving here from playing another one.
void Tzappf::pause(int ms) {
    WaitPumping(Scaled(ms), [](int step) { QThread::msleep(unsigned(step)); },
                [] { QCoreApplication::processEvents(); });
}

void Tzappf::minute(int minute) { screen_->lmin()->setText(QString::number(minute)); }

void Tzappf::score(const std::string& text, const std::string& home, const std::string& away) {
    screen_->vysll()->setText(QString::fromStdString(text));
    screen_->ShowScoreImages(home, away);
}

void Tzappf::event(int side, int minute, const std::string& text, const std::string& icon) {
    if (side == 1) screen_->hraci1Add(minute, text, icon);
    else screen_->hraci2Add(minute, text, icon);
    screen_->hraci(side)->update();
}

void Tzappf::processMessages() { QCoreApplication::processEvents(); }

void Tzappf::showPitch(const QImage& view) {
    motiv_->setPixmap(QPixmap::fromImage(view));
    // Paints at once, since an update would wait for the event loop, which short animation waits
    // do not run.
    motiv_->repaint();
}

// The length before scaling decides whether events are processed: 600 ms at 0 percent does not
// sleep but still serves clicks, while 40 ms sleeps without serving any.
void Tzappf::animWait(int ms) {
    if (const int scaled = Scaled(ms); scaled > 0) QThread::msleep(unsigned(scaled));
    // Long waits let the window serve clicks (the tick defers them).
    if (ms >= 500) QCoreApplication::processEvents();
}

void Tzappf::restoreBackdrop() {
    if (pitch_) pitch_->SetView(backdrop_);
    else motiv_->setPixmap(QPixmap::fromImage(backdrop_));
}

// Button2Click and HbClick read the state of this timer to tell whether to act at once or leave a
// request.
void Tzappf::setTimerEnabled(bool on) {
    if (on) timer_.start(std::max(0, MatchTimerInterval()));
    else timer_.stop();
}

// Kind 0 is a stop that the user ends, with the animation choice offered again; kind 1 locks both
// buttons, which makes HbClick defer its clicks while the timer is off; any other kind sets new
// captions and enables the second button only with live commentary.
void Tzappf::breakButtons(int kind) {
    if (kind == 0) {
        setButton(button1_, true);
        setButton(button2_, false);
        popisp_->show();
        popisp_->raise();
    } else if (kind == 1) {
        setButton(button1_, false);
        setButton(button2_, false);
    } else {
        button1_->setText(QStringLiteral("Pokračovat"));
        setButton(button1_, true);
        button2_->setText(QStringLiteral("Uložit výpis"));
        setButton(button2_, MatchState().LiveCommentary);
    }
}

// The user's own side goes before the one asked for: with the user away, a prompt for side 1 opens
// side 2.
void Tzappf::lineupPrompt(int side) { HbClick(mbcTag_ != 0 ? mbcTag_ : side); }

void Tzappf::report(const std::string& what) {
    if (reported_) return;
    // Set before the message opens, so a further report arriving meanwhile is dropped as well; one
    // window shows one message at most.
    reported_ = true;
    ShowGameMessage("Chyba", what, {"OK"});
}

// The window is deleted as soon as runIn returns, so nothing may keep a pointer to it beyond this
// call. Without a content panel it runs inside the presentation screen itself.
void RunLiveWindow(Tdetailyf* screen) {
    auto* w = new Tzappf(screen);
    w->timer().setInterval(std::max(0, MatchTimerInterval()));
    w->runIn(PopupHost::contentPanel() ? PopupHost::contentPanel() : screen);
    delete w;
}

}  // namespace tlv
