/*
 * Builds and runs the screen of one match: both names, emblems, stadium, attendance, score and the
 * two event lists. Showing the form fetches one MatchDetails and copies it into widgets created
 * once in the constructor. A match that is over gets its score and event lines at once; a live one
 * gets the continue button and a queued call that starts the live window. The event lines are
 * labels of the form itself, laid out from the positions of the two list anchors and kept per side
 * until they are cleared. An error of the live window is held in the form and rethrown by the
 * registered opener after the form is gone.
 */
#include "match/screens/detaily.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QMetaObject>
#include <QPointer>

#include "match/screens/statsf.h"
#include "match/screens/zappf.h"
#include "platform/core/asker.h"
#include "ui/protocol.h"
#include "world/gamestate.h"
#include "world/pictures.h"

namespace tlv {
namespace {

// The form shown last: formShow sets it and the destructor clears it, while formClose leaves it as
// it is. It is null before the first show.
Tdetailyf* g_current = nullptr;
// Handed out by reference through EventListLineupMode and read once for every line added, so a
// change affects later lines and leaves those already laid out alone.
bool g_lineupMode = false;

QLabel* Image(QWidget* parent, int x, int y, int w, int h) {
    auto* l = new QLabel(parent);
    l->setGeometry(x, y, w, h);
    return l;
}

// The size is in pixels, so the text keeps its proportion to the fixed 640 x 480 layout whatever
// the display's resolution.
QLabel* Text(QWidget* parent, int x, int y, int w, int h, int px, bool bold, const QColor& colour) {
    auto* l = new QLabel(parent);
    l->setGeometry(x, y, w, h);
    QFont f("Arial");
    f.setPixelSize(px);
    f.setBold(bold);
    l->setFont(f);
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, colour);
    l->setPalette(p);
    return l;
}

TSwapImage* Button(QWidget* parent, int x, int y, int w, int h) {
    auto* b = new TSwapImage(parent);
    b->setGeometry(x, y, w, h);
    b->setCursor(Qt::PointingHandCursor);
    return b;
}

// Derives the hover picture by putting "_over" before the last four characters: "b_zpet_v.gif"
// gives "b_zpet_v_over.gif". The name must therefore end in a dot and a three-letter extension.
void SetButton(TSwapImage* b, const std::string& name) {
    const std::string hover = name.substr(0, name.size() - 4) + "_over" + name.substr(name.size() - 4);
    b->SetImages(ButtonsPath + name, ButtonsPath + hover);
}

}  // namespace

bool& EventListLineupMode() { return g_lineupMode; }

// An empty reference clears the label, so a picture from an earlier show cannot remain. Only
// GameError is caught here; other exceptions reach the caller.
void ShowPictureRef(QLabel* image, const PictureRef& ref) {
    if (!image) return;
    if (ref.empty()) {
        image->setPixmap(QPixmap());
        return;
    }
    QImage picture;
    try {
        LoadPicture(picture, ref.archive, ref.entry);
    } catch (const GameError&) {
        picture = QImage();  // a damaged archive shows nothing
    }
    image->setPixmap(picture.isNull() ? QPixmap() : QPixmap::fromImage(picture));
}

Tdetailyf::Tdetailyf(QWidget* parent) : ScreenForm(parent) {
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::black);
    setPalette(pal);
    // z-order as the screen lists it, first lowest.
    motiv_ = Image(this, 178, 220, 284, 222);
    // Lies over motiv_ and covers the whole form, so the middle picture is seen only where this
    // background is transparent.
    pozadi_ = Image(this, 0, 0, 640, 480);
    znak1_ = Image(this, 0, 48, 174, 209);
    znak2_ = Image(this, 466, 48, 174, 209);
    for (QLabel* z : {znak1_, znak2_}) {
        z->setAlignment(Qt::AlignCenter);
        z->setStyleSheet("background: transparent;");
    }
    tym1_ = Text(this, 17, 10, 270, 31, 19, true, Qt::white);
    tym2_ = Text(this, 352, 10, 270, 31, 19, true, Qt::white);
    tym2_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label2_ = Text(this, 214, 194, 80, 13, 11, true, Qt::black);
    stadionl_ = Text(this, 294, 194, 170, 13, 11, false, Qt::black);
    label3_ = Text(this, 214, 206, 56, 13, 11, true, Qt::black);
    divakul_ = Text(this, 270, 206, 190, 13, 11, false, Qt::black);
    zpetb_ = Button(this, 342, 440, 87, 29);
    statsb_ = Button(this, 208, 440, 120, 29);
    // Overlaps the places of the other two buttons and starts hidden; formShow swaps it with
    // zpetb_ for a live match. Both lead to zpetbClick.
    pokrb_ = Button(this, 256, 440, 121, 29);
    pokrb_->hide();
    hraci1_ = new TMEvents(this);
    hraci2_ = new TMEvents(this);
    for (TMEvents* h : {hraci1_, hraci2_}) {
        h->LineHeight = 16;
        h->LineWidth = 154;
        h->IconWidth = 18;
        h->MinutaLeft = 3;
        h->HracLeft = 31;
        h->Font = QFont("Arial");
        h->Font.setPixelSize(13);
        h->setStyleSheet("background: transparent;");
    }
    hraci1_->move(7, 254);
    hraci2_->move(462, 254);
    ivysl1_ = Image(this, 203, 95, 110, 90);
    ivysl2_ = Image(this, 324, 95, 110, 90);
    dvojtecka_ = Image(this, 305, 115, 30, 59);
    for (QLabel* l : {tym1_, tym2_, label2_, stadionl_, label3_, divakul_, ivysl1_, ivysl2_, dvojtecka_})
        l->setStyleSheet("background: transparent;");
    vysll_ = Text(this, 384, 56, 60, 16, 11, false, Qt::white);
    vysll_->hide();
    cas_ = Image(this, 294, 47, 52, 28);
    cas_->hide();
    lmin_ = Text(this, 296, 50, 48, 24, 21, true, Qt::white);
    lmin_->setAlignment(Qt::AlignCenter);
    lmin_->setStyleSheet("background: transparent;");
    lmin_->hide();
    connect(zpetb_, &TSwapImage::clicked, this, &Tdetailyf::zpetbClick);
    connect(pokrb_, &TSwapImage::clicked, this, &Tdetailyf::zpetbClick);
    connect(statsb_, &TSwapImage::clicked, this, &Tdetailyf::statsbClick);
    // FormCreate: the anchors get their size and drawing surface.
    hraci1_->Reset();
    hraci2_->Reset();
}

// The g_current test matters when another form has been shown since: its pointer must survive the
// end of this one.
Tdetailyf::~Tdetailyf() {
    clearLines();
    if (g_current == this) g_current = nullptr;
}

Tdetailyf* Tdetailyf::current() { return g_current; }

// Texts are set before FitTeamNameFont, which measures them, and vysll_ before the live start is
// queued, because zpetbClick decides by its text.
void Tdetailyf::formShow() {
    auto& G = Game();
    g_current = this;
    EnsureArchivePaths();
    if (parentWidget()) parentWidget()->setEnabled(true);
    setWindowTitle(ProductCaption());
    label2_->setText(QStringLiteral("Místo zápasu:"));
    label3_->setText(QStringLiteral("Návštěva:"));
    if (tag() == 0) prepare();
    // Reset before the details are built and set from their result afterwards, so the previous
    // match's value does not carry over.
    DerbyMatch() = false;

    details_ = BuildMatchDetails(ViewRandom());
    const MatchDetails& d = details_;
    label3_->setVisible(d.attendanceShown);
    divakul_->setVisible(d.attendanceShown);
    // The stadium row takes its height from the details, while the attendance row keeps its place
    // and is only shown or hidden.
    label2_->move(label2_->x(), d.stadiumTop);
    stadionl_->move(stadionl_->x(), d.stadiumTop);
    DerbyMatch() = d.derby;
    ShowPictureRef(pozadi_, d.background);
    ShowPictureRef(motiv_, d.middle);
    motiv_->setVisible(true);

    statsb_->setVisible(d.statsVisible);
    pokrb_->move(256, pokrb_->y());
    statsb_->move(208, statsb_->y());
    SetButton(statsb_, "b_statistiky_v.gif");
    SetButton(zpetb_, "b_zpet_v.gif");
    zpetb_->show();
    pokrb_->hide();

    hraci1_->Reset();
    hraci2_->Reset();
    ShowPictureRef(znak1_, d.emblem1);
    ShowPictureRef(znak2_, d.emblem2);
    // Flags of national teams are drawn opaque, on the screen's own ground.
    for (QLabel* z : {znak1_, znak2_}) z->setAutoFillBackground(!d.emblemsTransparent);

    divakul_->setText(QString::fromStdString(d.attendance));
    stadionl_->setText(QString::fromStdString(d.stadium));
    tym1_->setText(QString::fromStdString(d.name1));
    tym2_->setText(QString::fromStdString(d.name2));
    FitTeamNameFont();
    // The label is hidden by the constructor; its text serves as the state that zpetbClick tests.
    vysll_->setText(QString::fromStdString(d.scoreText));
    if (d.live) {
        ShowScoreImages("", "");
        zpetb_->hide();
        pokrb_->show();
        SetButton(pokrb_, "b_pokracovat_v.gif");
    } else {
        ShowScoreImages(d.homeScore, d.awayScore);
        for (const EventLineText& l : d.home) hraci1Add(l.number, l.text, l.icon);
        for (const EventLineText& l : d.away) hraci2Add(l.number, l.text, l.icon);
    }
    (void)G;
    // The live window starts once the screen has been painted.
    if (d.live) QMetaObject::invokeMethod(this, [this] { zpetbClick(); }, Qt::QueuedConnection);
}

// While the score text is "- : -" and no error is held, a click runs the live window and the form
// stays open afterwards. Any other score text, or a held error, closes the form.
void Tdetailyf::zpetbClick() {
    if (vysll_->text() == QStringLiteral("- : -") && !liveError) {
        RunLiveWindow(this);
        if (liveError) finish();  // the error goes on to the caller
        return;
    }
    finish();
}

void Tdetailyf::statsbClick() {
    auto* s = new Tstatsf;
    s->runIn(PopupHost::contentPanel() ? PopupHost::contentPanel() : parentWidget());
    delete s;
}

// Releases the pictures and disables the buttons, but the labels in lines_ stay until clearLines.
void Tdetailyf::formClose() {
    pozadi_->setPixmap(QPixmap());
    znak1_->setPixmap(QPixmap());
    znak2_->setPixmap(QPixmap());
    zpetb_->Disable();
    pokrb_->Disable();
    statsb_->Disable();
    hraci1_->Clear();
    hraci2_->Clear();
    motiv_->setPixmap(QPixmap());
}

void Tdetailyf::hraci1Add(int number, const std::string& text, const std::string& icon) { addLine(1, number, text, icon); }
void Tdetailyf::hraci2Add(int number, const std::string& text, const std::string& icon) { addLine(2, number, text, icon); }

int Tdetailyf::lineCount(int side) const { return int(lines_[side].size()); }
// n counts from 1. Zero or a number past the end makes at() throw, but side is used unchecked and
// must be 1 or 2.
const Tdetailyf::EventLine& Tdetailyf::line(int side, int n) const { return lines_[side].at(std::size_t(n - 1)); }

void Tdetailyf::addLine(int side, int number, const std::string& text, const std::string& icon) {
    std::vector<EventLine>& lines = lines_[side];
    // A list holds 127 lines; a further line is skipped.
    if (int(lines.size()) >= kMaxEventLines) return;
    TMEvents* anchor = side == 1 ? hraci1_ : hraci2_;
    const EventLineLayout l = LayoutEventLine(anchor->x(), anchor->y(), int(lines.size()) + 1, EventListLineupMode(),
                                              EventLineText{number, text, icon});
    EventLine e;
    // Created before the labels so that it lies beneath them.
    e.back = Image(this, l.lineLeft, l.lineTop, l.lineWidth, l.lineHeight);
    ShowPictureRef(e.back, PictureRef{PitchPicsPath, "line.png"});
    // Text and minute labels both get the full line width and may overlap, hence the transparent
    // ground.
    auto label = [&](int left, const std::string& caption) {
        auto* t = new QLabel(this);
        t->setGeometry(left, l.lineTop, l.lineWidth, l.lineHeight);
        t->setFont(anchor->Font);
        QPalette p = t->palette();
        p.setColor(QPalette::WindowText, Qt::white);
        t->setPalette(p);
        t->setStyleSheet("background: transparent;");
        t->setText(QString::fromStdString(caption));
        return t;
    };
    e.text = label(l.textLeft, l.text);
    e.minute = label(l.minuteLeft, l.minuteText);
    if (l.iconShown) {
        e.icon = Image(this, l.iconLeft, l.iconTop, 18, 18);
        e.icon->setStyleSheet("background: transparent;");
        ShowPictureRef(e.icon, PictureRef{PitchPicsPath, l.icon});
    } else {
        // Qt deletes only children along with the form, so this label depends on clearLines.
        e.icon = new QLabel;  // no parent: never shown
    }
    // Qt keeps a child added to a visible parent hidden until show(); lines added earlier appear
    // together with the form.
    for (QLabel* c : {e.back, e.text, e.minute})
        if (isVisible()) c->show();
    if (l.iconShown && isVisible()) e.icon->show();
    lines.push_back(e);
}

// Pointers taken from line() are invalid after this. Deleting a label also detaches it from the
// form, so Qt does not delete it a second time.
void Tdetailyf::clearLines() {
    for (int side = 1; side <= 2; ++side) {
        for (EventLine& e : lines_[side]) delete e.back;
        for (EventLine& e : lines_[side]) delete e.text;
        for (EventLine& e : lines_[side]) delete e.icon;
        for (EventLine& e : lines_[side]) delete e.minute;
        lines_[side].clear();
    }
}

// The layout chooses the pictures and their left edges; the tops stay as the constructor set them.
void Tdetailyf::ShowScoreImages(const std::string& home, const std::string& away) {
    const ScoreImages s = ScoreImageLayout(home, away, Game().GameOptions.SettingOriginalScoreFont);
    ShowPictureRef(dvojtecka_, PictureRef{PitchPicsPath, s.colon});
    ShowPictureRef(ivysl1_, PictureRef{PitchPicsPath, s.home});
    ShowPictureRef(ivysl2_, PictureRef{PitchPicsPath, s.away});
    ivysl1_->move(s.homeLeft, ivysl1_->y());
    ivysl2_->move(s.awayLeft, ivysl2_->y());
}

// Finds one size for both names, the largest from 16 down to 7 points at which each fits the 270
// pixel labels. If 16 and 15 are too wide and 14 fits, both get 14.
void Tdetailyf::FitTeamNameFont() {
    QFont f = tym1_->font();
    int size = 16;
    for (; size > 6; --size) {
        f.setPointSize(size);
        const QFontMetrics m(f);
        if (m.horizontalAdvance(tym1_->text()) <= 270 && m.horizontalAdvance(tym2_->text()) <= 270) break;
    }
    // When even 7 points is too wide, the loop ends with size 6 while f still holds 7, so the size
    // has to be set again.
    f.setPointSize(size);
    tym1_->setFont(f);
    tym2_->setFont(f);
}

void RegisterMatchScreens() {
    RegisterScreen("Tdetailyf", [] {
        auto* s = new Tdetailyf;
        s->runIn(PopupHost::contentPanel());
        // Copied before the delete, since the member goes with the form; the caller receives the
        // error once the screen is gone.
        const std::exception_ptr error = s->liveError;
        delete s;
        if (error) std::rethrow_exception(error);
    });
    RegisterScreen("Tstatsf", [] {
        auto* s = new Tstatsf;
        s->runIn(PopupHost::contentPanel());
        delete s;
    });
}

}  // namespace tlv
