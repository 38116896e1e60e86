/*
 * Draws the main screen from a shared view and turns mouse events on it into game commands. The
 * constructor builds the controls once, their order and raise() calls fixing which one gets the
 * mouse; Redraw copies MainMenu() and the picture menu's state into them. Mouse events on the
 * controls come through one event filter, which finds the control and runs its command in
 * runGuarded, and that redraws afterwards. Other code reaches the screen through functions put
 * into MainMenuServices(). The load and save dialogs and the registration of the form complete it.
 */
#include "shell/screens/mainmenu_screen.h"

#include <QApplication>
#include <QFileDialog>
#include <QMouseEvent>
#include <QPainter>
#include <QComboBox>
#include <QSignalBlocker>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QTimer>
#include <QToolButton>
#include <algorithm>
#include <memory>

#include "dayengine/fixture.h"
#include "platform/core/asker.h"
#include "platform/core/errors.h"
#include "platform/core/folders.h"
#include "shell/devtools.h"
#include "shell/mainmenu.h"
#include "ui/animgif.h"
#include "ui/scrolllabel.h"
#include "shell/screens/startup.h"
#include "ui/swapimage.h"
#include "shell/screens/titlescreen.h"
#include "world/gamestate.h"
#include "world/pictures.h"
#include "world/savegame.h"

namespace tlv {

namespace {

// An empty name or a picture that cannot be loaded gives a null image, so setPicture clears its
// label instead of failing. Only std::exception is caught; anything else passes through.
QImage Picture(const std::string& archive, const std::string& entry, int size = 0) {
    QImage img;
    if (archive.empty() || entry.empty()) return img;
    try {
        LoadPictureFromArchive(img, archive, entry, size);
    } catch (const std::exception&) {
        img = QImage();  // a missing picture shows nothing
    }
    return img;
}

// Passed to the menu's Build as its way to measure pictures. One that is missing measures 0 by 0.
PictureSize MenuPictureSize(const std::string& entry) {
    QImage img = Picture(MenuPicsPath, entry);
    return {img.width(), img.height()};
}

// The archive of the button pictures without its entry separator.
std::string ButtonsArchive() {
    // ButtonsPath is made to be joined directly with a file name, as in ButtonsPath +
    // "b_next.gif". Picture takes archive and entry apart, so the trailing '*' has to go.
    std::string a = ButtonsPath;
    if (!a.empty() && a.back() == '*') a.pop_back();
    return a;
}

QFont Font(const char* family, int px, bool bold = false, bool italic = false) {
    QFont f(family);
    f.setPixelSize(px);
    f.setBold(bold);
    f.setItalic(italic);
    return f;
}

}  // namespace

// Controls made later lie above earlier ones, so the order here decides which of two overlapping
// controls gets the mouse. The raise() calls correct it where creation order is not enough.
Thlmenuf::Thlmenuf(QWidget* parent) : ScreenForm(parent) {
    setObjectName("hlmenuf");
    // The hidden watch option, checked from the start: the user's matches
    // are shown live.
    WatchUserMatch() = true;
    setFixedSize(640, 480);
    setMouseTracking(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::black);
    setPalette(pal);
    setAutoFillBackground(true);

    pozadi_ = new QLabel(this);
    pozadi_->setObjectName("pozadi");
    pozadi_->setGeometry(0, 0, 640, 480);
    pozadi_->setMouseTracking(true);
    pozadi_->installEventFilter(this);

    const QColor white(255, 255, 255), grey(200, 200, 210);
    // Labels made here are found again by name in labels_. A text given at once stays fixed; the
    // others get theirs from Redraw.
    makeLabel("tyml", 14, 9, 441, 29, Font("Impact", 24, false, true), QColor(147, 154, 200));
    makeLabel("Label12", 17, 118, 70, 15, Font("Arial Narrow", 12, true), grey);
    makeLabel("pristikolol", 89, 118, 200, 15, Font("Arial Narrow", 12), white);
    makeLabel("Label1", 17, 151, 45, 15, Font("Arial Narrow", 12, true), grey);
    auto* souper = makeLabel("souperl", 89, 150, 200, 15, Font("Arial Narrow", 12, true), white);
    QFont underlined = souper->font();
    underlined.setUnderline(true);
    souper->setFont(underlined);
    souper->setCursor(Qt::PointingHandCursor);
    makeLabel("souptabl", 89, 164, 200, 15, Font("Arial Narrow", 11), grey);
    makeLabel("Lsezona", 17, 194, 260, 15, Font("Arial Narrow", 12, true), white);
    makeLabel("Label5", 91, 212, 99, 12, Font("Arial Narrow", 11, true), grey)->setText("ÚPLNOST SEZÓNY:");
    makeLabel("Label4", 91, 226, 99, 12, Font("Arial Narrow", 11, true), grey)->setText("MOŽNÝCH BODŮ:");
    // The two gauges, 100 x 12, with their percentage written across them.
    auto gauge = [this](const char* name, int y) {
        auto* g = new QProgressBar(this);
        g->setObjectName(name);
        g->setGeometry(190, y, 100, 12);
        g->setRange(0, 100);
        g->setValue(0);
        g->setTextVisible(true);
        g->setAlignment(Qt::AlignCenter);
        g->setFormat(QStringLiteral("%p%"));
        g->setFont(Font("Arial", 9));
        g->setStyleSheet("QProgressBar { background: white; border: 1px solid black; color: black; }"
                         "QProgressBar::chunk { background: rgb(153, 159, 208); }");
        g->setMouseTracking(true);
        g->installEventFilter(this);
        return g;
    };
    uplnost_ = gauge("Guplnost", 212);
    uspesnost_ = gauge("Guspesnost", 226);
    makeLabel("tabll", 91, 242, 48, 12, Font("Arial Narrow", 11, true), grey)->setCursor(Qt::PointingHandCursor);
    makeLabel("mistol", 140, 242, 150, 12, Font("Arial Narrow", 11), white);
    makeLabel("stadl", 91, 254, 48, 12, Font("Arial Narrow", 11, true), grey)->setText("STADION:");
    labels_["stadl"]->setCursor(Qt::PointingHandCursor);
    makeLabel("stadionl", 140, 254, 150, 12, Font("Arial Narrow", 11), white);
    makeLabel("penizl", 91, 266, 48, 12, Font("Arial Narrow", 11, true), grey)->setText("PENÍZE:");
    makeLabel("penizel", 140, 266, 150, 12, Font("Arial Narrow", 11), white);
    makeLabel("Label3", 17, 297, 70, 15, Font("Arial Narrow", 12, true), grey);
    makeLabel("domluvitL", 244, 115, 47, 25, Font("Arial Narrow", 11, true), QColor(255, 220, 80))->setText("DOMLUVIT");
    labels_["domluvitL"]->setCursor(Qt::PointingHandCursor);
    makeLabel("Lnews", 155, 461, 329, 15, Font("Arial Narrow", 12), white)->setAlignment(Qt::AlignCenter);

    znak_ = new QLabel(this);
    znak_->setGeometry(298, 112, 223, 249);
    znak_->setAlignment(Qt::AlignCenter);
    znak_->installEventFilter(this);
    dres_ = new QLabel(this);
    dres_->setObjectName("dresSoupere");
    dres_->setGeometry(62, 150, 25, 25);

    // The three columns start at 89, 107 and 205; the five rows are 15 pixels apart, from 296 to
    // 356.
    const int widths[] = {18, 98, 28};
    for (int r = 0; r < 5; ++r) {
        int x = 89;
        for (int c = 0; c < 3; ++c) {
            auto* l = new QLabel(this);
            l->setGeometry(x, 296 + 15 * r, widths[c], 15);
            l->setFont(Font("Arial Narrow", 11));
            l->setCursor(Qt::PointingHandCursor);
            l->installEventFilter(this);
            tab_[std::size_t(r)][std::size_t(c)] = l;
            x += widths[c];
        }
    }
    for (int i = 1; i <= 16; ++i) {
        // Rows 1 to 11 run from y = 115 to 265; rows 12 to 16 start after a gap at 284 and end at
        // 344. Index 0 of both arrays stays unused.
        const int y = i <= 11 ? 115 + 15 * (i - 1) : 284 + 15 * (i - 12);
        lp_[std::size_t(i)] = new QLabel(this);
        lp_[std::size_t(i)]->setGeometry(532, y, 14, 15);
        lp_[std::size_t(i)]->setFont(Font("Arial Narrow", 11, true));
        lh_[std::size_t(i)] = new QLabel(this);
        lh_[std::size_t(i)]->setGeometry(546, y, 92, 15);
        lh_[std::size_t(i)]->setFont(Font("Arial Narrow", 11));
        for (QLabel* l : {lp_[std::size_t(i)], lh_[std::size_t(i)]}) {
            l->setCursor(Qt::PointingHandCursor);
            l->installEventFilter(this);
        }
    }
    // Click areas over the next round (the season programme) and over the
    // line-up (my team).
    auto area = [this](const char* name, const QRect& r) {
        auto* a = new QLabel(this);
        a->setObjectName(name);
        a->setGeometry(r);
        a->setCursor(Qt::PointingHandCursor);
        a->setMouseTracking(true);
        a->installEventFilter(this);
        return a;
    };
    programmeArea_ = area("Image3", QRect(8, 114, 280, 24));
    // "DOMLUVIT" lies inside the programme's click area and answers its own click.
    labels_["domluvitL"]->raise();
    // Made after the line-up labels, so it lies over them; a click on either runs command 21.
    lineupArea_ = area("Image1", QRect(520, 112, 120, 249));
    buts_ = new QLabel(this);
    buts_->setGeometry(148, 418, 347, 19);
    buts_->setMouseTracking(true);
    buts_->installEventFilter(this);

    next_ = new TAnimGif(this);
    next_->setGeometry(454, 396, 178, 67);
    next_->UseGameSettings();
    // A second target over the upper right part of the Continue picture. Redraw enables or
    // disables it, and the event filter asks it whether a click on either of the two counts.
    pokrrb_ = new QWidget(this);
    pokrrb_->setGeometry(530, 396, 102, 32);
    pokrrb_->setCursor(Qt::PointingHandCursor);
    pokrrb_->setMouseTracking(true);
    pokrrb_->installEventFilter(this);
    // The whole drawn Continue button answers a click, not only its click
    // area: a player clicks where he sees the button.
    next_->installEventFilter(this);
    // The Continue picture reaches over the strip's right end: the strip lies
    // above it, so its last button stays whole and answers its own clicks.
    buts_->raise();

    scb_ = new TSwapImage(this);
    scb_->setGeometry(89, 384, 135, 18);
    scb_->installEventFilter(this);

    ticker_ = new TNKScrollLabel(this);
    ticker_->setGeometry(155, 460, 329, 17);
    ticker_->SetSpeed(10);
    ticker_->Jump = 1;
    ticker_->SetBackGround(QColor(88, 88, 135));
    ticker_->SetFillStyle(TBGFillStyle::bfFull);
    ticker_->Font = Font("Arial Narrow", 13);
    // The news line is white on the strip's grey-purple.
    QPalette tickerPalette = ticker_->palette();
    tickerPalette.setColor(QPalette::WindowText, Qt::white);
    ticker_->setPalette(tickerPalette);
    // When the news has run out, the label takes the ticker's place and offers it again; a click
    // on it restarts the ticker. repeatOffered_ lets later redraws keep the offer.
    ticker_->OnScrollEnd = [this] {
        ticker_->SetActive(false);
        repeatOffered_ = true;
        labels_["Lnews"]->setText("OPAKOVAT NOVINKY");
        labels_["Lnews"]->show();
    };
    ticker_->installEventFilter(this);
    labels_["Lnews"]->raise();
    labels_["Lnews"]->installEventFilter(this);

    buildMenu();
    buildDeveloperPanel();
    // These functions hold this, so the destructor has to clear them before the form is gone.
    MainMenuServices().redraw = [this] { Redraw(); };
    // Forgetting the last start lets the next Redraw with news start the ticker even if its count
    // is the one shown before.
    MainMenuServices().stopTicker = [this] {
        ticker_->SetActive(false);
        shownTickerStarts_ = -1;
    };
    // Only the quit command closes the main screen (its may-close flag is
    // clear otherwise, so any other close is refused); it ends the program.
    // The event loop ends without closing the other windows: a quit that
    // closed them would ask the main window's own question after the menu's.
    MainMenuServices().quitProgram = [this] {
        setMayClose(true);
        close();
        QCoreApplication::exit(0);
    };
}

Thlmenuf::~Thlmenuf() {
    MainMenuServices().redraw = nullptr;
    MainMenuServices().stopTicker = nullptr;
    MainMenuServices().quitProgram = nullptr;
}

// Names have to be unique, since a second label of the same name would replace the first in
// labels_. Each label reports mouse moves without a pressed button, so that the event filter can
// close the menu when the mouse passes over it.
QLabel* Thlmenuf::makeLabel(const char* name, int x, int y, int w, int h, const QFont& font, const QColor& colour) {
    auto* l = new QLabel(this);
    l->setObjectName(name);
    l->setGeometry(x, y, w, h);
    l->setFont(font);
    QPalette pal = l->palette();
    pal.setColor(QPalette::WindowText, colour);
    l->setPalette(pal);
    l->setMouseTracking(true);
    l->installEventFilter(this);
    labels_[name] = l;
    return l;
}

// Null for a tag outside 0 to 64, so a caller need not check the range first.
QLabel* Thlmenuf::menuItem(int tag) const { return tag >= 0 && tag <= 64 ? items_[std::size_t(tag)] : nullptr; }

// Searches with find because operator[] would add an empty entry for an unknown name.
QLabel* Thlmenuf::label(const std::string& name) const {
    auto it = labels_.find(name);
    return it == labels_.end() ? nullptr : it->second;
}

// Creates the controls hidden; only showDeveloperPanel shows them. Each command goes through
// runGuarded, so a silent abort ends quietly and the screen is drawn again after it.
void Thlmenuf::buildDeveloperPanel() {
    auto button = [this](const char* name, const char* caption, const QRect& r) {
        auto* b = new QPushButton(QString::fromUtf8(caption), this);
        b->setObjectName(name);
        b->setGeometry(r);
        b->setFont(Font("Arial", 11));
        b->hide();
        return b;
    };
    auto spin = [this](const char* name, const QRect& r, int low, int high) {
        auto* s = new QSpinBox(this);
        s->setObjectName(name);
        s->setGeometry(r);
        s->setRange(low, high);
        s->setValue(1);
        s->hide();
        return s;
    };
    dev_.SpinButton1Up = new QToolButton(this);
    dev_.SpinButton1Up->setObjectName("SpinButton1Up");
    dev_.SpinButton1Up->setArrowType(Qt::UpArrow);
    dev_.SpinButton1Up->setGeometry(300, 328, 22, 12);
    dev_.SpinButton1Down = new QToolButton(this);
    dev_.SpinButton1Down->setObjectName("SpinButton1Down");
    dev_.SpinButton1Down->setArrowType(Qt::DownArrow);
    dev_.SpinButton1Down->setGeometry(300, 340, 22, 12);
    dev_.ulozitb = button("ulozitb", "Uložit", QRect(300, 300, 50, 22));
    dev_.spb = button("spb", "Simulovat prechod", QRect(353, 300, 102, 22));
    dev_.spb->setEnabled(false);
    dev_.Gauge1 = new QProgressBar(this);
    dev_.Gauge1->setObjectName("Gauge1");
    dev_.Gauge1->setGeometry(458, 303, 65, 17);
    dev_.Gauge1->setRange(0, 100);
    dev_.Gauge1->setFont(Font("Arial", 9));
    dev_.SimSezonCount = spin("SimSezonCount", QRect(336, 328, 49, 22), 1, 40);
    dev_.SimSezonu = button("SimSezonu", "Simulovat Sezony", QRect(384, 328, 105, 25));
    dev_.tymySwitch = new QComboBox(this);
    dev_.tymySwitch->setObjectName("tymySwitch");
    dev_.tymySwitch->setGeometry(336, 352, 153, 21);
    dev_.simKola = spin("simKola", QRect(472, 372, 48, 22), -100000, 100000);
    dev_.SimKolo = button("SimKolo", "Simulovat Kola", QRect(520, 372, 107, 25));
    for (QWidget* w : std::initializer_list<QWidget*>{dev_.SpinButton1Up, dev_.SpinButton1Down, dev_.Gauge1, dev_.tymySwitch})
        w->hide();
    dev_.Timer1 = new QTimer(this);
    dev_.Timer1->setInterval(1000);
    connect(dev_.Timer1, &QTimer::timeout, this, [this] { Timer1Timer(); });
    connect(dev_.SpinButton1Up, &QToolButton::clicked, this, [this] { runGuarded([] { StepSeasonDay(+1); }); });
    connect(dev_.SpinButton1Down, &QToolButton::clicked, this, [this] { runGuarded([] { StepSeasonDay(-1); }); });
    connect(dev_.ulozitb, &QPushButton::clicked, this, [this] { runGuarded([] { DeveloperSave(); }); });
    connect(dev_.spb, &QPushButton::clicked, this, [this] { runGuarded([] { SimulatedSeasonTransition(); }); });
    connect(dev_.SimSezonu, &QPushButton::clicked, this, [this] {
        // The count is passed twice: as it stands at the click, and as a function that reads the
        // box again, through which a later change can be seen.
        runGuarded([this] { SimulateSeasons(dev_.SimSezonCount->value(), {}, [this] { return dev_.SimSezonCount->value(); }); });
    });
    connect(dev_.SimKolo, &QPushButton::clicked, this, [this] { runGuarded([this] { SimulateDays(dev_.simKola->value()); }); });
    // The index is -1 when the list is emptied or nothing is chosen; that is not a switch of team.
    // Redraw fills the list with its signals blocked, so only a choice made in the box gets here.
    connect(dev_.tymySwitch, &QComboBox::currentIndexChanged, this, [this](int item) {
        if (item >= 0) runGuarded([item] { SwitchManagedTeam(item); });
    });
}

void Thlmenuf::infotDblClick() {
    if (ShowDeveloperPanel()) showDeveloperPanel();
}

// The controls are raised above the picture menu's labels, which each Redraw brings to the front.
void Thlmenuf::showDeveloperPanel() {
    for (QWidget* w : std::initializer_list<QWidget*>{dev_.SpinButton1Up, dev_.SpinButton1Down, dev_.ulozitb, dev_.Gauge1,
                                                      dev_.spb, dev_.SimSezonCount, dev_.SimSezonu, dev_.simKola,
                                                      dev_.tymySwitch, dev_.SimKolo}) {
        w->show();
        w->raise();
    }
    // The gauge is read at once, not only after the first second. A second call leaves the running
    // timer alone.
    if (!dev_.Timer1->isActive()) {
        dev_.Timer1->start();
        Timer1Timer();
    }
}

// A negative result from FreeMemoryPercent shows as an empty gauge.
void Thlmenuf::Timer1Timer() { dev_.Gauge1->setValue(std::max(0, FreeMemoryPercent())); }

void Thlmenuf::LsezonaClick() { runGuarded([] { SeasonLabelClick(); }); }

// The tags come from the menu definition and index items_, so they have to lie within 1 to 64, the
// range the event filter searches. The labels get neither place nor picture here; Redraw sets
// both.
void Thlmenuf::buildMenu() {
    PictureMenu& menu = MainPictureMenu();
    menu.Build(LoadMenuDefinition(), &MenuPictureSize);
    for (int tag : menu.ExistingTags()) {
        auto* l = new QLabel(this);
        l->setObjectName(QString("n9991_%1").arg(tag));
        l->setMouseTracking(true);
        l->setCursor(Qt::PointingHandCursor);
        l->installEventFilter(this);
        items_[std::size_t(tag)] = l;
    }
}

// A picture that does not load clears the label, so the previous crest or kit does not stay on it.
void Thlmenuf::setPicture(QLabel* l, const std::string& archive, const std::string& entry, int size) {
    QImage img = Picture(archive, entry, size);
    l->setPixmap(img.isNull() ? QPixmap() : QPixmap::fromImage(img));
}

// Reads the view and writes it to the controls, without working out game values itself. It runs
// after each command and on mouse moves over the background, so some costly parts, the background,
// the menu pictures and the ticker start, are skipped when nothing changed.
void Thlmenuf::Redraw() {
    const MainMenuView& v = MainMenu();
    showBackground();
    auto set = [this](const char* name, const std::string& text) { labels_[name]->setText(QString::fromStdString(text)); };
    set("tyml", v.TeamName);
    set("Label12", v.NextRoundHeading);
    set("pristikolol", v.NextRound);
    set("Label1", v.OpponentHeading);
    set("souperl", v.Opponent);
    set("souptabl", v.OpponentDetails);
    set("Lsezona", v.SeasonLabel);
    // A range of 0 to 0 would make Qt show a busy bar, so the maximum is at least 1. The value is
    // clamped to the same range: a progress of 12 out of 10 shows as 10.
    uplnost_->setRange(0, std::max(1, v.CompletenessMax));
    uplnost_->setValue(std::clamp(v.CompletenessProgress, 0, std::max(1, v.CompletenessMax)));
    uspesnost_->setValue(std::clamp(v.SuccessGauge, 0, 100));
    set("tabll", v.TableLabel);
    set("mistol", v.PlaceText);
    set("stadionl", v.StadiumText);
    set("penizel", v.MoneyText);
    set("Label3", v.TableVisible ? v.TableHeading : std::string());
    for (const char* n : {"tabll", "mistol", "stadl", "stadionl", "penizl", "penizel"}) labels_[n]->setVisible(v.ClubLabelsVisible);
    labels_["domluvitL"]->setVisible(v.FriendlyLinkVisible);
    // After the news has scrolled out, "OPAKOVAT NOVINKY" stays offered until
    // the ticker runs again (a click, or a refresh that starts it), whatever
    // screen was opened meanwhile.
    const bool offerRepeat = repeatOffered_ && !v.NoNewsVisible && v.TickerActive && v.TickerStarts == shownTickerStarts_;
    // Once dropped, the offer returns only when the ticker next scrolls to its end.
    if (!offerRepeat) repeatOffered_ = false;
    labels_["Lnews"]->setText(offerRepeat ? QStringLiteral("OPAKOVAT NOVINKY") : QString::fromStdString(v.NoNewsText));
    labels_["Lnews"]->setVisible(v.NoNewsVisible || offerRepeat);
    setPicture(znak_, v.CrestArchive, v.CrestEntry);
    setPicture(dres_, v.OpponentKitArchive, v.OpponentKitEntry, 25);  // the whole kit, at the label's size
    for (int r = 0; r < 5; ++r) {
        const auto& row = v.Table[std::size_t(r)];
        const char* texts[] = {row.Place.c_str(), row.Name.c_str(), row.Points.c_str()};
        for (int c = 0; c < 3; ++c) {
            QLabel* l = tab_[std::size_t(r)][std::size_t(c)];
            l->setText(QString::fromUtf8(texts[c]));
            l->setVisible(v.TableVisible);
            QPalette pal = l->palette();
            // The user's own row is yellow in name and points; the place number stays white.
            pal.setColor(QPalette::WindowText, row.User && c > 0 ? QColor(255, 220, 80) : QColor(255, 255, 255));
            l->setPalette(pal);
        }
    }
    for (int i = 1; i <= 16; ++i) {
        const auto& row = v.Lineup[std::size_t(i)];
        const QColor colour = row.Unavailable ? QColor(179, 0, 0) : QColor(255, 255, 255);
        lp_[std::size_t(i)]->setText(QString::fromStdString(row.Position));
        lh_[std::size_t(i)]->setText(QString::fromStdString(row.Name));
        for (QLabel* l : {lp_[std::size_t(i)], lh_[std::size_t(i)]}) {
            QPalette pal = l->palette();
            pal.setColor(QPalette::WindowText, colour);
            l->setPalette(pal);
        }
    }
    // Each refresh with news starts the ticker again from the right.
    if (v.TickerActive && !v.TickerText.empty() && v.TickerStarts != shownTickerStarts_) {
        // TickerStarts is remembered so that a redraw caused by a mouse move does not send the
        // running line back to the start.
        shownTickerStarts_ = v.TickerStarts;
        ticker_->SetText(QString::fromStdString(v.TickerText));
        ticker_->SetActive(true);
    }
    // Without news the ticker stops and leaves no old line standing beside
    // "ŽÁDNÉ NOVINKY".
    if (!v.TickerActive) {
        shownTickerStarts_ = -1;
        ticker_->SetActive(false);
        ticker_->SetText(QString());
    }
    scb_->setVisible(v.ScenarioButtonVisible);
    pokrrb_->setEnabled(v.ContinueEnabled);
    // The developer panel: the season transition only on the season's eve,
    // the team list as the menu's showing filled it (no switch meanwhile).
    dev_.spb->setEnabled(v.SeasonTransitionEnabled);
    // Filled again only when the names or the index changed, so an ordinary redraw does not
    // rebuild the box.
    if (v.TeamSwitch != shownTeamSwitch_ || v.TeamSwitchIndex != shownTeamSwitchIndex_) {
        shownTeamSwitch_ = v.TeamSwitch;
        shownTeamSwitchIndex_ = v.TeamSwitchIndex;
        GameState& g = Game();
        const std::string mode = g.TeamScreenMode.str();
        // The mode is "q" only while the list is filled; the old one is put back at the end.
        g.TeamScreenMode = "q";
        // Blocks currentIndexChanged while the box is filled. Without it, adding the first name or
        // setting the index would call SwitchManagedTeam and come back into Redraw.
        const QSignalBlocker filling(dev_.tymySwitch);
        dev_.tymySwitch->clear();
        for (const auto& name : v.TeamSwitch) dev_.tymySwitch->addItem(QString::fromStdString(name));
        // An index past the end selects nothing: with 16 names, 15 is the last that selects one
        // and 16 gives -1.
        dev_.tymySwitch->setCurrentIndex(v.TeamSwitchIndex < int(v.TeamSwitch.size()) ? v.TeamSwitchIndex : -1);
        g.TeamScreenMode = mode;
    }
    // The ulozitb button stands for the whole panel here. isVisible() of the form is tested too,
    // because the children of a hidden form are never visible and the panel would be opened again
    // on each redraw.
    if (v.DeveloperPanelVisible && !dev_.ulozitb->isVisible() && isVisible()) showDeveloperPanel();
    // The picture menu: each item shows the picture its state holds.
    const PictureMenu& menu = MainPictureMenu();
    for (int tag : menu.ExistingTags()) {
        const TMenuPic& it = menu.Item(tag);
        QLabel* l = items_[std::size_t(tag)];
        if (!l) continue;
        l->setGeometry(it.Left, it.Top, it.Width, it.Height);
        // The picture is read from the archive only when the item's state names another one. Place
        // and visibility are set each time, as they cost little and may change by themselves.
        if (shownItemPictures_[std::size_t(tag)] != it.Loaded) {
            shownItemPictures_[std::size_t(tag)] = it.Loaded;
            if (it.Loaded.empty()) l->setPixmap(QPixmap());
            else setPicture(l, MenuPicsPath, it.Loaded);
        }
        l->setVisible(it.Visible);
        // Each item is raised in turn, so the menu covers the other controls and later tags lie
        // over earlier ones.
        l->raise();
    }
}

void Thlmenuf::showBackground() {
    // The background: the chosen picture with the overlay drawn on it.
    const std::string entry = MainMenu().Background;
    if (entry == shownBackground_) return;
    shownBackground_ = entry;
    QImage bg(640, 480, QImage::Format_RGB32);
    bg.fill(Qt::black);
    {
        // The inner block ends the painter before the image is turned into a pixmap. If the chosen
        // picture is missing, the overlay is drawn on black.
        QPainter p(&bg);
        p.drawImage(0, 0, Picture(MainMenuPicsPath, entry));
        p.drawImage(0, 0, Picture(MainPicsPath, "hlmenu_transparent.png"));
    }
    pozadi_->setPixmap(QPixmap::fromImage(bg));
}

void Thlmenuf::formShow() {
    showBackground();
    next_->LoadGifPair(ButtonsPath + "b_next.gif", ButtonsPath + "b_next_over.gif");
    scb_->SetImages(ButtonsPath + "pas_scenar.gif", ButtonsPath + "pas_scenar_over.gif");
    next_->LoadGif(ButtonsPath + "b_next.gif");
    setPicture(buts_, ButtonsArchive(), "p_nic.gif");
    runGuarded([] {
        PrepareMainMenu();
        if (LoadedGamePending()) {
            // The flag is cleared before the entry is written, so one load gives at most one entry
            // even if the writing throws.
            LoadedGamePending() = false;
            AddLoadedGameLogEntry();
        }
    });
    Redraw();
}

void Thlmenuf::formClose() {}

// Runs a command and draws the result. A SilentAbort stops the command's remaining steps and is
// dropped; any other exception goes on to the caller, and the redraw is then skipped.
void Thlmenuf::runGuarded(const std::function<void()>& f) {
    try {
        f();
    } catch (const SilentAbort&) {
    }
    Redraw();
}

// Uses the frame last drawn, or the first when that number is out of range. Without frames, or for
// a point outside the frame, the answer is no, so the mouse counts as being on the background
// there.
bool Thlmenuf::OpaqueAt(const TAnimGif& picture, QPoint at) {
    const auto& frames = picture.frames();
    if (frames.empty()) return false;
    const int shown = picture.lastDrawnFrame();
    const QImage& frame = frames[std::size_t(shown >= 0 && shown < int(frames.size()) ? shown : 0)];
    return frame.valid(at) && qAlpha(frame.pixel(at)) > 0;
}

void Thlmenuf::runCommand(int tag) {
    runGuarded([tag] { MenuItemClick(tag); });
}

// NextState is "n" for the normal picture and "p" for the one under the mouse. The test avoids
// loading the file again on each mouse move.
void Thlmenuf::restoreContinue() {
    MainMenuView& v = MainMenu();
    if (v.NextState != "n") {
        next_->StopAnimation();
        next_->LoadGif(ButtonsPath + "b_next.gif");
        v.NextState = "n";
    }
}

// ButsState holds the lit area's name or "n" for none; as with Continue, the picture is loaded
// only on a change.
void Thlmenuf::restoreStrip() {
    MainMenuView& v = MainMenu();
    if (v.ButsState != "n") {
        v.ButsState = "n";
        setPicture(buts_, ButtonsArchive(), "p_nic.gif");
    }
}

void Thlmenuf::backgroundMove() {
    restoreContinue();
    restoreStrip();
    MainPictureMenu().CloseOnMouseMove();
    Redraw();
}

void Thlmenuf::mouseMoveEvent(QMouseEvent* event) {
    backgroundMove();
    ScreenForm::mouseMoveEvent(event);
}

bool Thlmenuf::eventFilter(QObject* watched, QEvent* event) {
    if (MouseOnDisabled(watched, event)) return true;
    auto* w = qobject_cast<QWidget*>(watched);
    const bool move = event->type() == QEvent::MouseMove;
    const bool click = event->type() == QEvent::MouseButtonRelease;
    // Take the press on the Continue picture, so that its release comes here too.
    if (w && w == next_ && event->type() == QEvent::MouseButtonPress) return true;
    if (w && w == labels_["tyml"] && event->type() == QEvent::MouseButtonDblClick) {
        infotDblClick();
        return true;
    }
    if (!w || (!move && !click)) return ScreenForm::eventFilter(watched, event);
    // The picture menu's items.
    for (int tag = 1; tag <= 64; ++tag) {
        if (items_[std::size_t(tag)] != w) continue;
        if (move) {
            // Only the item under the mouse is lit: the strip and Continue
            // return to their normal pictures.
            restoreContinue();
            restoreStrip();
            MainPictureMenu().ItemSel(tag);
            Redraw();
        } else {
            // A sub-item's click is its own command; the top items do nothing.
            runCommand(tag);
        }
        return true;
    }
    if (w == buts_) {
        // The position is within the strip; adding its left edge, 148, gives form coordinates. A
        // click at 10 becomes 158 and hits Bmt, one at 0 becomes 148 and hits nothing. Each area
        // includes its left edge and leaves out its right one.
        const int x = static_cast<QMouseEvent*>(event)->position().toPoint().x() + 148;
        const char* area = x >= 156 && x < 244 ? "Bmt" : x >= 244 && x < 326 ? "Bjt" : x >= 326 && x < 406 ? "Bpr" : x >= 406 && x < 469 ? "Btr" : "";
        if (move) {
            MainMenuView& v = MainMenu();
            restoreContinue();
            if (!*area) restoreStrip();
            // Inside an area the strip's picture changes only when the mouse enters another one.
            if (*area && v.ButsState != area) {
                static const std::map<std::string, std::string> pics = {
                    {"Bmt", "p_mujtym.gif"}, {"Bjt", "p_jinetymy.gif"}, {"Bpr", "p_prestupy.gif"}, {"Btr", "p_trh.gif"}};
                setPicture(buts_, ButtonsArchive(), pics.at(area));
                v.ButsState = area;
            }
        } else if (*area) {
            const std::string a = area;
            runCommand(a == "Bmt" ? 21 : a == "Bjt" ? 22 : a == "Bpr" ? 36 : 24);
        }
        return true;
    }
    if (w == next_ && !OpaqueAt(*next_, static_cast<QMouseEvent*>(event)->position().toPoint())) {
        // Beside the drawn button (its picture is transparent there) is the
        // background.
        if (move) backgroundMove();
        return true;
    }
    // next_ covers more than pokrrb_, and both act as one button. Only pokrrb_ is disabled when
    // continuing is not possible, so a click on the picture has to ask it too.
    if (w == pokrrb_ || w == next_) {
        if (move) restoreStrip();
        if (move && MainMenu().NextState == "n") {
            next_->StopAnimation();
            next_->LoadGif(ButtonsPath + "b_next_over.gif");
            MainMenu().NextState = "p";
        } else if (click && pokrrb_->isEnabled()) {
            runGuarded([] { ContinueCommand(); });
        }
        return true;
    }
    if (click) {
        if (w == labels_["souperl"]) runGuarded([] { OpponentSquadCommand(); });
        else if (w == labels_["Lsezona"]) LsezonaClick();
        else if (w == programmeArea_) runCommand(42);
        else if (w == lineupArea_) runCommand(21);
        else if (w == labels_["tabll"]) runCommand(31);
        else if (w == labels_["stadl"]) runCommand(23);
        else if (w == labels_["domluvitL"]) {
            runGuarded([] {
                // The user's team goes through WorkTeam: copied in before the screen opens, back
                // after it closes. The mode serves both ways: "prat" goes in, and "ok" on return
                // hides the link before the refresh that follows.
                GameState& g = Game();
                g.TeamPickerMode = "prat";
                g.FriendlySlot = int(g.FriendlyNumber);
                g.WorkTeam = g.LeagueTeams[g.UserTeamSlot];
                OpenScreen("Tvybligf");
                g.LeagueTeams[g.UserTeamSlot] = g.WorkTeam;
                ShowNextMatch();
                if (g.TeamPickerMode == "ok") MainMenu().FriendlyLinkVisible = false;
                RefreshMainMenu();
            });
        } else if (w == labels_["Lnews"]) {
            // Without a first news line there is nothing to repeat and the click does nothing.
            if (!Game().NewsLines[1].empty()) {
                repeatOffered_ = false;
                labels_["Lnews"]->hide();
                ticker_->SetActive(true);
            }
        } else if (w == ticker_) {
            ticker_->SetActive(!ticker_->Active());
        } else if (w == scb_) {
            runGuarded([] { OpenScreen("Tsfc"); });
        } else {
            for (int i = 1; i <= 16; ++i)
                if (w == lp_[std::size_t(i)] || w == lh_[std::size_t(i)]) runCommand(21);
            for (auto& row : tab_)
                for (QLabel* l : row)
                    if (w == l) runCommand(31);
        }
        return true;
    }
    // Every other control closes the menu when the mouse moves over it.
    backgroundMove();
    // The move is not used up, so the control still gets it.
    return false;
}

QFileDialog* MakeSaveGameDialog(QWidget* parent, bool save) {
    auto* dlg = new QFileDialog(parent, QString(), QString::fromStdString(SaveFolder()), QStringLiteral("TLV - Uložené hry (*.svc)"));
    // Qt's own dialog everywhere, so the default extension, the filter and
    // the Czech captions behave alike on every desktop.
    dlg->setOption(QFileDialog::DontUseNativeDialog);
    // A name typed without an extension gets this one: hra becomes hra.svc.
    dlg->setDefaultSuffix(QStringLiteral("svc"));
    dlg->setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    // Saving may name a new file; loading accepts only one that exists.
    dlg->setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    dlg->setLabelText(QFileDialog::Accept, save ? QStringLiteral("Uložit") : QStringLiteral("Otevřít"));
    dlg->setLabelText(QFileDialog::Reject, QStringLiteral("Zrušit"));
    dlg->setWindowTitle(save ? QStringLiteral("Uložit hru") : QStringLiteral("Nahrát hru"));
    return dlg;
}

namespace {
QString RunSaveGameDialog(bool save) {
    // The dialog has a parent, but the unique_ptr deletes it as soon as the choice is read;
    // otherwise one dialog would stay with the main window after each use.
    std::unique_ptr<QFileDialog> dlg(MakeSaveGameDialog(PopupHost::mainWindow(), save));
    // A cancelled dialog gives an empty name, which RunLoadCommand takes as no load.
    if (dlg->exec() != QDialog::Accepted || dlg->selectedFiles().isEmpty()) return {};
    return dlg->selectedFiles().first();
}
}  // namespace

void RunLoadCommand() {
    SaveFolder();
    BeginPopup();
    const QString file = RunSaveGameDialog(false);
    // The flag is set only after a load that succeeded; formShow then writes the log entry and
    // clears it.
    if (!file.isEmpty() && LoadGame(file.toStdString()) == LoadOutcome::Loaded) LoadedGamePending() = true;
    EndPopup();
}

// The title's load command and the save services are set here and not in the form, so they do not
// depend on the form being built.
void RegisterMainMenuForm() {
    RegisterStartupForm("Thlmenuf", [] { return new Thlmenuf; });
    // The title screen's load command; the title hands over once a game runs.
    TitleLoadGameHandler() = [] { RunLoadCommand(); };
    MainMenuServices().chooseSaveFile = [] { return RunSaveGameDialog(true).toStdString(); };
    MainMenuServices().beginPopup = [] { BeginPopup(); };
    MainMenuServices().endPopup = [] { EndPopup(); };
}

}  // namespace tlv
