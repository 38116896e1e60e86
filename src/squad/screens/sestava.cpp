/*
 * Shows a team's squad as a 640 by 480 screen and turns clicks on it into squad actions. The
 * constructor builds the widgets once, without data; formShow then fills them from the shared work
 * team and from a layout computed for the current mode. Grid row r stands for player slot r and
 * row 0 is the header, so handlers pass the current row straight to the squad rules and then
 * redraw what changed. A swap takes two steps: one click marks a row, the next press in the grid
 * tries the swap. In a match the result is also copied into the match state and the formation
 * markers are placed again.
 */
#include "squad/screens/sestava.h"

#include <QApplication>
#include <QGroupBox>
#include <QMouseEvent>
#include <QPainter>
#include <QRadioButton>

#include "competitions/tables.h"
#include "dayengine/world_access.h"
#include "match/engine/matchstate.h"
#include "platform/core/asker.h"
#include "ui/helpf.h"
#include "squad/actions.h"
#include "squad/loans.h"
#include "squad/youth.h"
#include "world/pictures.h"

namespace tlv {

namespace {


// The form glyphs of the symbol font, as arrows.
QString FormArrow(const std::string& glyph) {
    // Looks at the first character only. A text that matches no known glyph comes back whole and
    // unchanged, and an empty one gives an empty string.
    const QString g = QString::fromStdString(glyph);
    if (g.isEmpty()) return {};
    // The symbol font's character codes, whether read as Latin-1 or as the game's code page.
    switch (g[0].unicode()) {
    // This glyph and 0xEE have one label because both readings give the same character. The others
    // differ: byte 0xE8 becomes U+00E8 as Latin-1 but U+010D in the Central European code page, so
    // both values are listed.
    case 0xE9: return QString::fromUtf8("↑");
    case 0xEC: case 0x11B: return QString::fromUtf8("↗");
    case 0xE8: case 0x10D: return QString::fromUtf8("→");
    case 0xEE: return QString::fromUtf8("↘");
    case 0xEA: case 0x119: return QString::fromUtf8("↓");
    default: return g;
    }
}

// The form column's own font: the symbol font at size 8, smaller than the
// grid's text.
QFont FormArrowFont() {
    QFont f("Wingdings");
    f.setPointSize(8);
    return f;
}

// Sized in pixels, not points, because the labels that use it have fixed pixel rectangles and must
// not grow with the display's resolution setting.
QFont Narrow(int pixels, bool bold = false) {
    QFont f("Arial Narrow");
    f.setPixelSize(pixels);
    f.setBold(bold);
    return f;
}

// Makes a label at a fixed place, owned by its parent. The colour goes in through the palette's
// WindowText role, which is the role QLabel draws plain text with.
QLabel* Text(QWidget* parent, const QString& text, const QRect& at, const QFont& font, const QColor& colour,
             Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter) {
    auto* l = new QLabel(text, parent);
    l->setGeometry(at);
    l->setFont(font);
    l->setAlignment(align);
    QPalette pal = l->palette();
    pal.setColor(QPalette::WindowText, colour);
    l->setPalette(pal);
    return l;
}

// The button has no picture until SetButtonPictures is called for it, and the parent owns it.
TSwapImage* PictureButton(QWidget* parent, int x, int y, int w, int h) {
    auto* b = new TSwapImage(parent);
    b->setGeometry(x, y, w, h);
    b->setAlignment(Qt::AlignCenter);
    return b;
}

// The hover picture's name: "_over" before ".gif".
std::string Hover(const std::string& name) {
    // Splits at the last dot: "b_host.gif" becomes "b_host_over.gif". A name without a dot gets
    // the suffix at its end.
    const auto dot = name.rfind('.');
    return dot == std::string::npos ? name + "_over" : name.substr(0, dot) + "_over" + name.substr(dot);
}

// The two names differ only in the suffix from Hover, so a new button picture needs its "_over"
// partner in the same folder.
void SetButtonPictures(TSwapImage* b, const std::string& name) { b->SetImages(ButtonsPath + name, ButtonsPath + Hover(name)); }

// A null image gives an empty pixmap, so setting the result on a label clears whatever it showed
// before.
QPixmap Pixmap(const QImage& img) { return img.isNull() ? QPixmap() : QPixmap::fromImage(img); }

// Crests drawn for small cells are brought up to the crest area's size.
QPixmap CrestPixmap(const QImage& crest) {
    // A crest with either side at 96 or more is used as it is. A smaller one is fitted into 128 by
    // 128 with its proportions kept: 40 by 50 becomes 102 by 128, which still fits the 134 pixel
    // wide crest label.
    if (crest.isNull()) return {};
    if (crest.width() >= 96 || crest.height() >= 96) return QPixmap::fromImage(crest);
    return QPixmap::fromImage(crest.scaled(128, 128, Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

// The shaded box behind the finance and stadium panels, drawn only where
// one of them is shown.
class PanelShade : public QWidget {
public:
    // The shade takes no part in mouse handling, so clicks on it reach the widget underneath.
    explicit PanelShade(QWidget* parent) : QWidget(parent) { setAttribute(Qt::WA_TransparentForMouseEvents); }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(QColor(255, 255, 255, 40), 1));
        p.setBrush(QColor(20, 20, 50, 60));
        // The half-pixel inset puts the one-pixel border on pixel centres; without it antialiasing
        // would smear the line over two pixels and cut its outer half.
        p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 6, 6);
    }
};

// Packed with red in the lowest byte, then green, then blue, so 145, 145, 188 is the same colour
// as the window background set in the constructor. drawRow chooses between the two by the parity
// of the row number.
constexpr uint32_t kOddRow = 145 | 145 << 8 | 188 << 16;
constexpr uint32_t kEvenRow = 129 | 131 << 8 | 206 << 16;
const QColor kCaption(222, 224, 244), kValue(255, 255, 255);

}  // namespace

// Lies over the formation diagram and catches the mouse for it. The translucent background keeps
// the markers below visible, and the screen pointer is where the hover calls go.
THriste::THriste(Tsestf* screen, QWidget* parent) : QLabel(parent), screen_(screen) {
    setAttribute(Qt::WA_TranslucentBackground);
}

// Enter and leave have to alternate, because MarkersHover moves the markers by a fixed step each
// way.
void THriste::CMMouseEnter() { screen_->MarkersHover(true); }
void THriste::CMMouseLeave() { screen_->MarkersHover(false); }

void THriste::enterEvent(QEnterEvent* event) {
    QLabel::enterEvent(event);
    CMMouseEnter();
}

void THriste::leaveEvent(QEvent* event) {
    QLabel::leaveEvent(event);
    CMMouseLeave();
}

// Creation order matters here: siblings created later are stacked above earlier ones. The
// background label therefore comes first, the shade before the panels it backs, and the hover
// overlay after the markers.
Tsestf::Tsestf(QWidget* parent) : ScreenForm(parent) {
    EnsureArchivePaths();
    setFixedSize(640, 480);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(145, 145, 188));
    pal.setColor(QPalette::WindowText, kValue);
    setPalette(pal);
    pozadi_ = new QLabel(this);
    pozadi_->setGeometry(0, 0, 640, 480);
    // An empty widget of no size that can still hold the keyboard focus. focusSink parks the focus
    // here, away from the buttons and the grid.
    panel5_ = new QWidget(this);
    panel5_->setGeometry(0, 0, 0, 0);
    panel5_->setFocusPolicy(Qt::StrongFocus);
    znaki_ = new QLabel(this);
    znaki_->setGeometry(504, 56, 134, 193);
    znaki_->setAlignment(Qt::AlignCenter);
    vlajkai_ = new QLabel(this);
    vlajkai_->setGeometry(465, 0, 44, 22);
    vlajkai_->setAlignment(Qt::AlignCenter);

    hraci_ = new GameGrid(this);
    hraci_->move(2, 5);
    hraci_->setRowPixels(14);
    // Fourteen columns, 410 pixels together. formShow compares the first width with 129 when it
    // works out the grid's width, so a change here must be made there as well.
    hraci_->setColumns({129, 11, 25, 14, 54, 14, 14, 12, 25, 10, 12, 10, 17, 63});
    hraci_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    hraci_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // A plain one-pixel frame, so that the columns take the whole width.
    hraci_->setFrameStyle(QFrame::Box | QFrame::Plain);
    hraci_->setLineWidth(1);
    QPalette gp = hraci_->palette();
    gp.setColor(QPalette::WindowText, QColor(64, 64, 96));
    hraci_->setPalette(gp);
    // Taken once while no column is hidden. formShow starts from this value each time, so hiding
    // columns on one showing does not shrink the grid further on the next.
    fullGridWidth_ = hraci_->width();
    // The cells draw their text as the game's grid does: two pixels in, or
    // less when that is what keeps the text whole, and never past the cell.
    hraci_->drawHook = [this](QPainter* p, const QRect& rect, int row, int col) {
        const QTableWidgetItem* it = hraci_->item(row, col);
        if (!it) return true;
        const QString text = it->text();
        QColor fg = it->foreground().color();
        if (it->foreground().style() == Qt::NoBrush || !fg.isValid()) fg = Qt::black;
        // The selected row is written in black (the form arrow keeps its colour).
        if (col != 7 && hraci_->selectionModel() && hraci_->selectionModel()->isRowSelected(row, QModelIndex())) fg = Qt::black;
        // While a popup has the screen disabled the grid greys with it.
        if (!hraci_->isEnabled()) fg = hraci_->palette().color(QPalette::Disabled, QPalette::Text);
        p->save();
        // The text is drawn with TextDontClip, so this clip rectangle is what keeps a long text
        // out of the neighbouring cell.
        p->setClipRect(rect);
        p->setFont(it->data(Qt::FontRole).isValid() ? it->font() : hraci_->font());
        p->setPen(fg);
        const int advance = p->fontMetrics().horizontalAdvance(text);
        const bool centred = it->textAlignment() & Qt::AlignHCenter;
        if (centred) {
            p->drawText(rect, Qt::AlignCenter | Qt::TextDontClip, text);
        } else {
            // A 54 pixel cell with 53 pixels of text gets a pad of 1. With 60 pixels of text the
            // difference is negative, the pad becomes 0 and the clip cuts the end of the text.
            const int pad = std::max(0, std::min(2, rect.width() - advance));
            p->drawText(rect.adjusted(pad, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextDontClip, text);
        }
        p->restore();
        return true;
    };
    hraci_->selectedColour = 0 | 121 << 8 | 194 << 16;
    hraci_->headerColour = 97 | 97 << 8 | 128 << 16;
    // Mouse events of a table arrive at its viewport, not at the table itself, so the filter has
    // to be installed there.
    hraci_->viewport()->installEventFilter(this);
    connect(hraci_, &QTableWidget::cellDoubleClicked, this, [this] { hraciDblClick(); });
    // The grid's click acts on the press, as the selection moves; the release
    // that ends a double click is no second click.
    connect(hraci_, &QTableWidget::cellPressed, this, [this] { hraciClick(); });
    // The mark is a child of the grid and sits in the header row, inside the 129 pixel first
    // column. It is not moved to the marked row: it tells that a swap is waiting, while
    // swapMarkedRow_ holds which row it is for.
    sl_ = new QLabel(hraci_);
    sl_->setGeometry(107, 1, 14, 13);
    sl_->hide();
    // The lines under the starting eleven and the substitutes, and between the
    // player's data, his season and his contract.
    for (auto& line : panels_) {
        line = new QWidget(this);
        line->setAutoFillBackground(true);
        QPalette lp = line->palette();
        lp.setColor(QPalette::Window, QColor(24, 24, 48));
        line->setPalette(lp);
        line->setAttribute(Qt::WA_TransparentForMouseEvents);
    }

    tyml_ = Text(this, {}, QRect(448, 32, 192, 31), QFont("Impact"), Qt::white, Qt::AlignCenter);
    QFont impact("Impact");
    impact.setPixelSize(24);
    tyml_->setFont(impact);

    // Seven buttons share this column, 24 pixels apart and 22 high. Their pictures and visibility
    // depend on the mode and are set in formShow.
    strvymb_ = PictureButton(this, 429, 68, 74, 22);
    prokoub_ = PictureButton(this, 429, 92, 74, 22);
    hostb_ = PictureButton(this, 429, 116, 74, 22);
    zapasyb_ = PictureButton(this, 429, 140, 74, 22);
    obchodyb_ = PictureButton(this, 429, 164, 74, 22);
    dorostb_ = PictureButton(this, 429, 188, 74, 22);
    propb_ = PictureButton(this, 429, 212, 74, 22);
    // A provisional place that overlaps the next button; formShow moves this one to the position
    // given by the layout.
    rozestb_ = PictureButton(this, 320, 271, 105, 22);
    souperb_ = PictureButton(this, 352, 271, 73, 22);
    zpetb_ = PictureButton(this, 482, 445, 120, 29);
    // This button gets its pictures here and not in formShow, because UseContinuePictures may
    // replace them before the screen is shown and formShow must keep that choice.
    SetButtonPictures(zpetb_, "b_zpet_v.gif");

    auto iconAt = [this](int x) {
        auto* l = new TSLabel(this);
        l->setGeometry(x, 1, 16, 16);
        l->setCursor(Qt::PointingHandCursor);
        return l;
    };
    kont_ = iconAt(575);
    hist_ = iconAt(591);
    help_ = iconAt(607);
    pen_ = iconAt(623);
    connect(pen_, &TSLabel::clicked, this, [] { ShowGameMessage("Peníze", MoneyText(), {"OK"}); });
    connect(help_, &TSLabel::clicked, this, [] {
        ShowHelp(Game().TeamScreenMode.str().find("zapas") != std::string::npos ? "zapas" : "sestava");
    });
    connect(hist_, &TSLabel::clicked, this, [this] { histClick(); });
    connect(strvymb_, &TSwapImage::clicked, this, [this] { strvymbClick(); });
    connect(zpetb_, &TSwapImage::clicked, this, [this] { zpetbClick(); });
    connect(prokoub_, &TSwapImage::clicked, this, [this] { prokoubClick(); });
    connect(dorostb_, &TSwapImage::clicked, this, [this] { dorostbClick(); });
    connect(propb_, &TSwapImage::clicked, this, [this] { propbClick(); });
    connect(hostb_, &TSwapImage::clicked, this, [this] { hostbClick(); });
    connect(kont_, &TSLabel::clicked, this, [this] { kontClick(); });
    // The formation screen reads its mode; the team screen's own mode comes
    // back afterwards, so that a national coach who only looks at his squad
    // ("show") still cannot change it after looking at the formation.
    auto formation = [](const char* mode) {
        // The restore below relies on OpenScreen returning only once the formation screen has
        // closed; otherwise that screen would read the old mode.
        const std::string before = SquadScreens().FormationMode;
        SquadScreens().FormationMode = mode;
        OpenScreen("Trozestf");
        SquadScreens().FormationMode = before;
    };
    connect(rozestb_, &TSwapImage::clicked, this, [formation] { formation("sest"); });
    connect(souperb_, &TSwapImage::clicked, this, [formation] { formation("sestsoup"); });
    connect(zapasyb_, &TSwapImage::clicked, this, [] { OpenScreen("Tzapsf"); });
    connect(obchodyb_, &TSwapImage::clicked, this, [] { OpenScreen("Tobchodyf"); });

    // Created before the two panels so that it stays behind them; formShow sizes it to whatever
    // panels are visible.
    shade_ = new PanelShade(this);
    shade_->hide();
    // Finances: the caption at the left, the amount at the right of each line.
    finp_ = new QWidget(this);
    finp_->setGeometry(447, 265, 178, 144);
    // The order is tied to the list of amounts in formShow, entry by entry, and the first line
    // must stay the team's money because showMoney rewrites index 0.
    const char* captions[] = {"Peníze:", "Příjem ze zápasů:", "Koupě hráčů:", "Prodej hráčů:", "Peníze z lístků:",
                              "Platy hráčům:", "Sponsoři a TV:", "Stavba stadionu:", "Peníze od UEFA:"};
    for (int i = 0; i < 9; ++i) {
        Text(finp_, QString::fromUtf8(captions[i]), QRect(0, i * 15, 178, 15), Narrow(12, true), kCaption);
        // The amount uses the same rectangle as its caption but is aligned right, so the two share
        // one 15 pixel line.
        finance_.push_back(Text(finp_, {}, QRect(0, i * 15, 178, 15), Narrow(12), kValue, Qt::AlignRight | Qt::AlignVCenter));
    }
    infop_ = new QWidget(this);
    infop_->setGeometry(447, 404, 178, 31);
    Text(infop_, QStringLiteral("Stadion"), QRect(0, 1, 178, 15), Narrow(12, true), kCaption);
    stadionl_ = Text(infop_, {}, QRect(0, 1, 178, 15), Narrow(12), kValue, Qt::AlignRight | Qt::AlignVCenter);
    Text(infop_, QStringLiteral("Kapacita"), QRect(0, 16, 178, 15), Narrow(12, true), kCaption);
    kapacitl_ = Text(infop_, {}, QRect(0, 16, 178, 15), Narrow(12), kValue, Qt::AlignRight | Qt::AlignVCenter);

    // Tactics of the match: attacking, the set-piece takers and the play style.
    taktp_ = new QWidget(this);
    taktp_->setGeometry(12, 308, 218, 153);
    Text(taktp_, QString::fromUtf8("Útočnost:"), QRect(4, 8, 66, 17), Narrow(12, true), kCaption);
    utocs_ = new QScrollBar(Qt::Horizontal, taktp_);
    utocs_->setGeometry(72, 8, 145, 17);
    utocs_->setRange(0, 100);
    utocs_->setPageStep(10);
    QPalette up = utocs_->palette();
    for (auto role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text}) up.setColor(role, QColor(20, 20, 50));
    up.setColor(QPalette::Button, QColor(222, 224, 244));
    up.setColor(QPalette::Window, QColor(97, 98, 128));
    utocs_->setPalette(up);
    Text(taktp_, QString::fromUtf8("Zahrávání:"), QRect(4, 34, 110, 17), Narrow(12, true), kCaption);
    const char* takerCaptions[] = {"Rohů:", "Přímých kopů:", "Penalt:"};
    for (int i = 0; i < 3; ++i) {
        Text(taktp_, QString::fromUtf8(takerCaptions[i]), QRect(4, 56 + 32 * i, 76, 22), Narrow(12), kValue);
        auto* spin = new QSpinBox(taktp_);
        spin->setGeometry(80, 56 + 32 * i, 41, 22);
        // Slot 1 cannot be chosen; slots 2 to 11 are the same ten that have formation markers. The
        // spin box clamps what it is given, so a stored 0 shows as 2, and 2 is what zpetbClick
        // then reads back.
        spin->setRange(2, 11);
        spin->setFont(Narrow(12));
        // The arrows in the dark of the form's text, not in the white of its captions.
        QPalette sp = spin->palette();
        for (auto role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text}) sp.setColor(role, QColor(20, 20, 50));
        spin->setPalette(sp);
        takers_[std::size_t(i)] = spin;
    }
    stylrg_ = new QGroupBox(QString::fromUtf8("Styl hry:"), taktp_);
    stylrg_->setGeometry(128, 32, 89, 113);
    stylrg_->setFont(Narrow(12, true));
    stylrg_->setStyleSheet(
        "QGroupBox { color: rgb(222,224,244); border: 1px solid rgb(200,200,230); border-radius: 3px; margin-top: 8px; }"
        "QGroupBox::title { subcontrol-origin: margin; left: 6px; padding: 0 2px; }"
        "QRadioButton { color: white; spacing: 4px; }"
        "QRadioButton::indicator { width: 10px; height: 10px; border-radius: 6px; border: 1px solid rgb(40,40,70);"
        " background: rgb(240,240,250); }"
        "QRadioButton::indicator:checked { background: qradialgradient(cx:0.5, cy:0.5, radius:0.5, fx:0.5, fy:0.5,"
        " stop:0 rgb(20,20,50), stop:0.55 rgb(20,20,50), stop:0.65 rgb(240,240,250)); }");
    // The button ids 0 to 3 follow the order of the captions below. formShow maps the stored style
    // letter to the same numbers and zpetbClick reads them back, so the three places must agree.
    stylrgButtons_ = new QButtonGroup(this);
    const char* styles[] = {"Normální", "Přihrávky", "Centry", "Průniky"};
    for (int i = 0; i < 4; ++i) {
        auto* r = new QRadioButton(QString::fromUtf8(styles[i]), stylrg_);
        r->setGeometry(6, 16 + 23 * i, 81, 20);
        r->setFont(Narrow(12));
        stylrgButtons_->addButton(r, i);
    }

    // Marker i belongs to player slot i + 2. The markers ignore the mouse, which leaves the hover
    // to the overlay created after them.
    for (std::size_t i = 0; i < 10; ++i) {
        markers_[i] = new QLabel(this);
        markers_[i]->setFixedSize(33, 33);
        markers_[i]->setAttribute(Qt::WA_TranslucentBackground);
        markers_[i]->setAttribute(Qt::WA_TransparentForMouseEvents);
        markers_[i]->hide();
    }
    // Above the markers, so that it sees the mouse over the whole diagram.
    overlay_ = new THriste(this, this);
    overlay_->setGeometry(240, 304, 193, 161);
    overlay_->hide();
}

// Finds a button by its name and returns null for an unknown one, so callers have to check the
// result.
TSwapImage* Tsestf::button(const std::string& name) const {
    const std::pair<const char*, TSwapImage*> all[] = {
        {"strvymb", strvymb_}, {"prokoub", prokoub_}, {"hostb", hostb_}, {"zapasyb", zapasyb_}, {"obchodyb", obchodyb_},
        {"dorostb", dorostb_}, {"propb", propb_},     {"rozestb", rozestb_}, {"souperb", souperb_}, {"zpetb", zpetb_}};
    for (const auto& [n, b] : all)
        if (name == n) return b;
    return nullptr;
}

// The same lookup for the corner icons, and also for the crest and the flag; null if the name is
// not known.
QLabel* Tsestf::icon(const std::string& name) const {
    if (name == "pen") return pen_;
    if (name == "help") return help_;
    if (name == "hist") return hist_;
    if (name == "kont") return kont_;
    if (name == "znaki") return znaki_;
    if (name == "vlajkai") return vlajkai_;
    return nullptr;
}

// Has to be called before the screen runs, as formShow hands the button the picture names it
// already holds.
void Tsestf::UseContinuePictures() { SetButtonPictures(zpetb_, "b_pokracovat_v.gif"); }

void Tsestf::focusSink() { panel5_->setFocus(); }

// Brings the whole screen in line with the current mode and team. The order counts: the context
// comes before the layout, the layout before visibility and column choice, the kit before the
// markers, and the filled grid before the lines that are placed by its rows.
void Tsestf::formShow() {
    auto& g = Game();
    if (g.SimulationMode) {
        setMayClose(true);
        // Queued, so that the close happens after the current show handling has returned and not
        // in the middle of it.
        QMetaObject::invokeMethod(this, [this] { close(); }, Qt::QueuedConnection);
        return;
    }
    Ttym& team = g.WorkTeam;
    if (QWidget* p = parentWidget()) p->setEnabled(true);
    if (QWidget* w = PopupHost::mainWindow()) w->setWindowTitle(ProductCaption());
    if (tag() == 0) prepare();
    focusSink();
    for (QLabel* m : markers_) m->hide();
    FormationMarkers = {};
    // No hover is active on a fresh showing. With the shifts at zero, a leave that comes without
    // an enter moves the markers by nothing.
    hoverShiftX_ = hoverShiftY_ = 0;
    sl_->hide();
    sl_->raise();

    TeamScreenContext ctx;
    ctx.mode = g.TeamScreenMode.str();
    ctx.league = g.TeamScreenLeague.str();
    ctx.opponent = !g.OpponentTeam.Name.empty();
    ctx.dayIdle = Day().DayIdle;
    ctx.formationMode = SquadScreens().FormationMode;
    const bool nationalTeam = ctx.league == "rep";
    // Matches each mode whose name contains "zapas", which is enough to show the diagram. The
    // substitution state below is loaded only when the mode is exactly "zapas".
    const bool inMatch = ctx.mode.find("zapas") != std::string::npos;
    // In a match the swaps work on the running match's substitution state.
    const TMatchState& ms = MatchState();
    if (ctx.mode == "zapas") {
        // The side is used as an index right below, so a value other than 1 or 2 falls back to 1.
        substitutions.side = ms.LineupEditSide >= 1 && ms.LineupEditSide <= 2 ? ms.LineupEditSide : 1;
        substitutions.limit = ms.SubstitutionLimit;
        substitutions.made = ms.SubstitutionsMade[substitutions.side];
        substitutions.minute = ms.MatchMinute;
        // The records cover this showing only, while the count goes on from the match: with two
        // substitutions already made, made is 2 and the list is empty. hraciClick therefore uses
        // the list to notice a new one and the count to number it.
        substitutions.records.clear();
    }
    ctx.matchOver = ms.MatchOver;
    // Kept as a member because placeGridLines needs it again on later refills.
    layout_ = MakeTeamScreenLayout(ctx, team);

    // Pictures: the background, the corner icons, the swap mark.
    QImage img;
    LoadPicture(img, TablesPicsPath, layout_.background);
    pozadi_->setPixmap(Pixmap(img));
    const std::pair<TSLabel*, const char*> icons[] = {
        {pen_, "i_penize.gif"}, {help_, "i_help.gif"}, {hist_, "i_hist.gif"}, {kont_, "i_smlouv.gif"}};
    for (const auto& [label, name] : icons) {
        // A new image for each icon, so nothing of the previous one is carried over.
        QImage i;
        LoadPicture(i, IconsPath, name);
        label->setPixmap(Pixmap(i));
    }
    QImage mark;
    LoadPicture(mark, IconsPath, "stridani.gif");
    sl_->setPixmap(Pixmap(mark));

    // Row numbers from an earlier showing mean nothing for the team shown now, so a waiting swap
    // is dropped.
    swapPending_ = false;
    swapMarkedRow_ = 0;

    // The buttons with the pictures of the mode.
    zpetb_->SetImages(zpetb_->Obrazek1, zpetb_->Obrazek2);
    SetButtonPictures(strvymb_, layout_.strvymbPicture);
    SetButtonPictures(prokoub_, layout_.prokoubPicture);
    SetButtonPictures(hostb_, "b_host.gif");
    SetButtonPictures(dorostb_, layout_.dorostbPicture);
    SetButtonPictures(zapasyb_, "b_zapasy.gif");
    SetButtonPictures(obchodyb_, "b_obchody.gif");
    SetButtonPictures(propb_, "b_uvolnit.gif");
    SetButtonPictures(rozestb_, "b_rozestaveni.gif");
    SetButtonPictures(souperb_, "b_souper.gif");
    strvymb_->setVisible(layout_.strvymb);
    prokoub_->setVisible(layout_.prokoub);
    hostb_->setVisible(layout_.hostb);
    zapasyb_->setVisible(layout_.zapasyb);
    obchodyb_->setVisible(layout_.obchodyb);
    dorostb_->setVisible(layout_.dorostb);
    propb_->setVisible(layout_.propb);
    rozestb_->setVisible(layout_.rozestb);
    souperb_->setVisible(layout_.souperb);
    rozestb_->move(layout_.rozestLeft, layout_.rozestTop);
    pen_->setVisible(layout_.pen);
    hist_->setVisible(layout_.hist);
    kont_->setVisible(layout_.kont);
    finp_->setVisible(layout_.finp);
    infop_->setVisible(layout_.infop);
    // Starts null, and uniting a null rectangle with another gives the other. With both panels
    // shown the union is 447, 265, 178 by 170, and the margins make it 441, 261, 190 by 178. With
    // neither shown it stays null and the shade is hidden.
    QRect shaded;
    if (layout_.finp) shaded = finp_->geometry();
    if (layout_.infop) shaded = shaded.united(infop_->geometry());
    shade_->setVisible(!shaded.isNull());
    shade_->setGeometry(shaded.adjusted(-6, -4, 6, 4));
    taktp_->setVisible(layout_.taktp);
    taktp_->setEnabled(layout_.taktpEnabled);

    // The kit of the formation markers.
    kit_ = QImage();
    // The limit of 24 applies to the entry name with its extension counted in.
    const std::string kitEntry = Utf8Left(team.Key.str() + ".png", 24);
    if (nationalTeam) LoadPictureFromArchive(kit_, NationalKitsPath, kitEntry, 33);
    else if (IsLeagueCountry(team.CountryCode.str()))
        LoadPictureFromArchive(kit_, KitsPath + team.CountryCode.str() + "dresy", kitEntry, 33);
    else LoadPictureFromArchive(kit_, KitsPath + "jinedresy", kitEntry, 33);

    // Crest (a national team's flag) and the country flag.
    QImage crest;
    // A national team shows its flag. A club uses its country's crest archive if there is one.
    if (nationalTeam) {
        LoadPicture(crest, NationFlagsPath, team.CountryCode.str() + ".png");
    } else if (ArchiveExists(CrestsPath + team.CountryCode.str() + "znk")) {
        LoadPicture(crest, CrestsPath + team.CountryCode.str() + "znk", team.Key.str() + ".png");
    } else if (g.LeagueCount >= 1 && g.LeagueCount < g.Leagues.length() &&
               ctx.league == g.Leagues[g.LeagueCount].Key.str()) {
        // Reached for the league in the last slot only, whose archive is named by the league key
        // and not by the country; the slot is range-checked before it is read. If no branch
        // applies, the crest stays null and the label is emptied.
        LoadPicture(crest, CrestsPath + ctx.league + "znk", team.Key.str() + ".png");
    }
    znaki_->setPixmap(CrestPixmap(crest));
    QImage flag;
    LoadPicture(flag, FlagsPath, "f_" + team.CountryCode.str() + ".gif");
    vlajkai_->setPixmap(Pixmap(flag));

    // Texts.
    tyml_->setText(Q(team.ShortName.empty() ? team.Name.str() : team.ShortName.str()));
    // A long name takes a smaller size of the face rather than losing letters.
    QFont nameFont = tyml_->font();
    // Starts again from 24 on each showing, so a short name after a long one gets its full size
    // back. The loop goes down a pixel at a time and stops at 12 even if the name is still too
    // wide.
    nameFont.setPixelSize(24);
    while (nameFont.pixelSize() > 12 && QFontMetrics(nameFont).horizontalAdvance(tyml_->text()) > tyml_->width())
        nameFont.setPixelSize(nameFont.pixelSize() - 1);
    tyml_->setFont(nameFont);
    stadionl_->setText(Q(team.StadiumName.str()));
    // A long stadium name takes a smaller size rather than running into its caption.
    QFont stadiumFont = Narrow(12);
    // The space left beside the caption with a gap of 6: a caption 42 pixels wide leaves 178 - 42
    // - 6 = 130. The loop below stops at 8 pixels.
    const int room = infop_->width() - QFontMetrics(Narrow(12, true)).horizontalAdvance(QStringLiteral("Stadion")) - 6;
    while (stadiumFont.pixelSize() > 8 && QFontMetrics(stadiumFont).horizontalAdvance(stadionl_->text()) > room)
        stadiumFont.setPixelSize(stadiumFont.pixelSize() - 1);
    stadionl_->setFont(stadiumFont);
    kapacitl_->setText(QString::number(team.Capacity) + QStringLiteral(" ") + QString::fromUtf8("míst"));
    // One amount for each caption of the finance panel, in the same order. The loop runs over the
    // labels, so this list must never be shorter than they are.
    const std::vector<long long> money = {team.Money,      team.Finance[1], team.Finance[2],
                                          team.Finance[3], team.Finance[4], team.Finance[5],
                                          team.Finance[6], team.Finance[7], team.EuropeanIncome};
    for (std::size_t i = 0; i < finance_.size(); ++i) finance_[i]->setText(Q(FormatThousands(std::to_string(money[i])) + "€"));
    if (layout_.taktp) {
        utocs_->setValue(team.Attacking);
        // The takers are stored from index 1, the spin boxes from 0.
        for (int i = 0; i < 3; ++i) takers_[std::size_t(i)]->setValue(team.SetPieceTakers[i + 1]);
        const std::string style = team.PlayStyle.str();
        // The numbers are the button ids from the constructor. An unknown letter gives -1 and
        // leaves the checked button as it was.
        const int idx = style == "n" ? 0 : style == "p" ? 1 : style == "l" ? 2 : style == "b" ? 3 : -1;
        if (idx >= 0) stylrgButtons_->button(idx)->setChecked(true);
    }

    PrepareShownTeam(ctx, team);

    // The grid and its lines: all 14 columns, or the player's data only.
    int width = fullGridWidth_;
    for (int c = 0; c < 14; ++c) {
        const bool hidden = c >= layout_.columns;
        // All columns are shown in this first pass because a hidden column reports a width of 0.
        // Measuring and hiding in one pass would subtract nothing for columns still hidden from
        // the last showing.
        hraci_->setColumnHidden(c, false);
        // A column of the layout takes its width and one grid line.
        if (hidden) width -= hraci_->columnWidth(c) + (hraci_->columnWidth(0) == 129 ? 1 : 0);
    }
    for (int c = 0; c < 14; ++c) hraci_->setColumnHidden(c, c >= layout_.columns);
    hraci_->setFixedWidth(width);
    FillSquadGrid();
    placeGridLines();

    const int selected = SquadScreens().TeamScreenSelectedRow;
    // Row 0 is the header, so a remembered row of 0 means no choice and the first player is
    // selected instead.
    if (selected != 0) hraci_->selectRow(selected);
    else hraci_->selectRow(1);

    overlay_->setVisible(inMatch);
    // Needs kit_ to be loaded, since the kit decides both the picture and the offset of each
    // marker.
    if (inMatch) PlaceFormationMarkers();
    // Raised last, because it must lie above the markers to receive the mouse.
    overlay_->raise();
}

void Tsestf::formClose() {
    // The screen releases its pictures and its buttons stop swapping.
    for (QLabel* l : {static_cast<QLabel*>(pozadi_), static_cast<QLabel*>(pen_), static_cast<QLabel*>(help_),
                      static_cast<QLabel*>(hist_), static_cast<QLabel*>(kont_), znaki_, vlajkai_, sl_,
                      static_cast<QLabel*>(overlay_)})
        l->clear();
    for (QLabel* m : markers_) m->clear();
    // With the kit gone the marker code would fall back to numbers; the next formShow loads it
    // again.
    kit_ = QImage();
    for (TSwapImage* b : {zpetb_, prokoub_, strvymb_, zapasyb_, obchodyb_, dorostb_, propb_, rozestb_, souperb_, hostb_}) {
        b->Disable();
        b->Release();
    }
}

// Works from the grid's present position, height and row count, so it has to run again after each
// refill.
void Tsestf::placeGridLines() {
    const int lineX = hraci_->x() + hraci_->frameWidth() - 1;
    const int lineY = hraci_->y() + hraci_->frameWidth() - 1;
    // Lies along the top edge of row 12, just below the eleven starters in rows 1 to 11.
    panels_[0]->setGeometry(hraci_->x() + 1, lineY + hraci_->rowViewportPosition(12), hraci_->width() - 2, 1);
    // Computed and not asked from row 17, which may not exist. With rows of 14 pixels plus a grid
    // line it is 17 * 15 = 255 pixels down, under the header, eleven starters and five
    // substitutes.
    panels_[1]->setGeometry(hraci_->x() + 1, lineY + 17 * (hraci_->rowPixels() + 1), hraci_->width() - 2, 1);
    // The vertical lines are 17 pixels shorter than the grid.
    const int top = hraci_->y() + 16;
    const int h = std::max(0, hraci_->height() - 17);
    panels_[2]->setGeometry(lineX + hraci_->columnViewportPosition(7), top, 1, h);
    panels_[3]->setGeometry(lineX + hraci_->columnViewportPosition(13), top, 1, h);
    // The row count includes the header, so more than 12 means that row 12 really exists.
    const int shown = hraci_->rowCount();
    panels_[0]->setVisible(shown > 12);
    panels_[1]->setVisible(layout_.panel2 && shown > 17);
    panels_[2]->setVisible(layout_.columnLines);
    panels_[3]->setVisible(layout_.columnLines);
    for (QWidget* line : panels_) line->raise();
    sl_->raise();
}

// For changes that alter who stands in which row. The selection is held to the last row: with 20
// rows, 0 to 19, a request for 20 selects 19. A value below 1 requests no selection.
void Tsestf::squadChanged(int select) {
    FillSquadGrid();
    placeGridLines();
    if (select >= 1) hraci_->selectRow(std::min(select, hraci_->rowCount() - 1));
}

// Needed when a squad action may have shifted the rows, as the remembered number could then point
// at another player.
void Tsestf::clearSwapMark() {
    swapPending_ = false;
    swapMarkedRow_ = 0;
    sl_->hide();
}

void Tsestf::showMoney() {
    if (!finance_.empty()) finance_[0]->setText(Q(FormatThousands(std::to_string(Game().WorkTeam.Money)) + "€"));
}

void Tsestf::prokoubClick() { ListOrBidForPlayer(hraci_->currentRow()); }

void Tsestf::dorostbClick() {
    const YouthResult r = YouthAction(hraci_->currentRow());
    // Done before the refill, so that no mark from the old row order survives into the new one.
    if (r.clearSwapMark) clearSwapMark();
    if (r.calledUp > 0) squadChanged(hraci_->currentRow());
    // After a dismissal the new last row is the selected one.
    if (r.dismissed > 0) squadChanged(Game().WorkTeam.playerCount());
}

void Tsestf::kontClick() {
    const int row = hraci_->currentRow();
    if (!OfferNewContract(row)) return;
    // The whole row is redrawn first and the contract cell written after it; the other way round
    // drawRow would overwrite that cell.
    drawRow(row);
    hraci_->setCellText(row, 13, Q(ContractColumnText(Game().WorkTeam.Players[row])));
}

void Tsestf::propbClick() {
    const ReleaseResult r = ReleasePlayer(hraci_->currentRow());
    if (r.clearSwapMark) clearSwapMark();
    if (r.released) squadChanged(Game().WorkTeam.playerCount());
}

void Tsestf::hostbClick() {
    const int row = hraci_->currentRow();
    // A loan changes the money and this one row, so neither the grid nor its lines are rebuilt.
    if (!LoanAction(row).done) return;
    showMoney();
    drawRow(row);
}

void Tsestf::drawRow(int r) {
    const SquadRow row = SquadGridRow(Game().WorkTeam, r, Game().TeamScreenMode.str());
    // The striped background, used for cells without a colour of their own.
    const uint32_t bg = r % 2 ? kOddRow : kEvenRow;
    for (int c = 0; c < 14; ++c) {
        hraci_->setCellText(r, c, c == 7 ? FormArrow(row.cells[std::size_t(c)]) : Q(row.cells[std::size_t(c)]));
        const int64_t cell = row.cellColour[std::size_t(c)];
        // Column 7 takes the form colour. Elsewhere the cell's own font colour wins, and a
        // negative value means it has none, so the row's colour applies. The type is signed and 64
        // bits wide so that a negative mark cannot collide with a packed colour.
        const int64_t font = c == 7 ? int64_t(row.formColour) : row.cellFont[std::size_t(c)] >= 0 ? row.cellFont[std::size_t(c)]
                                                                                                 : int64_t(row.font);
        hraci_->setCellColours(r, c, cell >= 0 ? cell : bg, font);
        // The draw hook reads this alignment back to decide between centred and padded text.
        if (c == 3 || c == 5 || c == 6 || c == 7)
            if (auto* it = hraci_->item(r, c)) it->setTextAlignment(Qt::AlignCenter);
        if (c == 7)
            if (auto* it = hraci_->item(r, c)) it->setFont(FormArrowFont());
    }
}

void Tsestf::FillSquadGrid() {
    const auto rows = tlv::FillSquadGrid(Game().WorkTeam, Game().TeamScreenMode.str());
    // Qualified because the member of the same name would otherwise be found first. Entry 0 holds
    // the header texts.
    hraci_->setRowCount(31);
    QStringList header;
    for (const auto& h : rows[0].cells) header << Q(h);
    hraci_->setHeaderTexts(header);
    // The table is set to 31 rows beforehand so that each of the 30 player rows exists while it is
    // written; rows beyond the shown count are cut off afterwards.
    for (int r = 1; r <= 30; ++r) drawRow(r);
    const int shown = ShownSquadRows(rows);
    hraci_->setRowCount(std::min(shown, 31));
    hraci_->fitRows(hraci_->rowCount());
}

void Tsestf::PlaceFormationMarkers() {
    const bool match = Game().TeamScreenMode.str().find("zapas") != std::string::npos;
    // Computed from the work team each time, so a swap moves the markers with the players.
    FormationMarkers = tlv::PlaceFormationMarkers(Game().WorkTeam);
    for (std::size_t i = 0; i < 10; ++i) {
        const FormationMarker& m = FormationMarkers[i];
        // Sets an absolute position, which also undoes the kit offset of an earlier call.
        // LoadMarkerNumbers has to follow exactly once, because it shifts relative to this place.
        markers_[i]->move(m.x, m.y - 5);
        markers_[i]->setVisible(match && m.visible);
    }
    LoadMarkerNumbers();
}

// Uses the kit as each marker's picture, or numbered pictures if there is no kit.
void Tsestf::LoadMarkerNumbers() {
    for (std::size_t i = 0; i < 10; ++i) {
        if (kit_.width() < 1) {
            QImage number;
            // Marker 0 loads "2.png" and marker 9 loads "11.png", the slot numbers of the players.
            LoadPicture(number, PlayerMarkersPath, std::to_string(i + 2) + ".png");
            markers_[i]->setPixmap(Pixmap(number));
        } else {
            markers_[i]->setPixmap(QPixmap::fromImage(kit_));
            // The kit picture sits 4 pixels left of and 7 above the number's place: a marker put
            // at 300, 345 moves to 296, 338. MarkersHover uses the same two distances to go back
            // and forth.
            markers_[i]->move(markers_[i]->x() - 4, markers_[i]->y() - 7);
        }
    }
}

// While the mouse is over the diagram the kits give way to the slot numbers, and on leaving they
// return. Entering twice without a leave would shift the markers twice.
void Tsestf::MarkersHover(bool over) {
    if (over) {
        hoverShiftX_ = 4;
        hoverShiftY_ = 7;
        // Without a kit the numbers are already showing in their place, so there is nothing to
        // exchange.
        if (kit_.width() < 1) return;
        for (std::size_t i = 0; i < 10; ++i) {
            QImage number;
            LoadPicture(number, PlayerMarkersPath, std::to_string(i + 2) + ".png");
            markers_[i]->setPixmap(Pixmap(number));
            markers_[i]->move(markers_[i]->x() + 4, markers_[i]->y() + 7);
        }
        return;
    }
    // Takes back the shift remembered on entering: 300, 345 returns to 296, 338.
    if (kit_.width() >= 1)
        for (QLabel* m : markers_) {
            m->setPixmap(QPixmap::fromImage(kit_));
            m->move(m->x() - hoverShiftX_, m->y() - hoverShiftY_);
        }
    hoverShiftX_ = hoverShiftY_ = 0;
}

void Tsestf::strvymbClick() {
    // The swap button toggles the mark where swaps are made; in the other
    // modes it stands for the exchange proposal.
    const std::string mode = Game().TeamScreenMode.str();
    if (mode == "vastym" || mode == "zapas") hraciDblClick();
    else ProposeExchangeFor(hraci_->currentRow());
}

// Marks a row for swapping, or removes the mark, in the two modes that allow swaps; elsewhere it
// opens the player's history. The first press of a mouse double click has already run hraciClick,
// which drops a waiting mark, so removing one here is mainly the swap button's case.
void Tsestf::hraciDblClick() {
    const std::string mode = Game().TeamScreenMode.str();
    if (mode == "vastym" || mode == "zapas") {
        // The layout hides the swap button where swaps are not offered, and the double click
        // follows it.
        if (!strvymb_->isVisible()) return;
        if (swapPending_) {
            swapPending_ = false;
            swapMarkedRow_ = 0;
            sl_->hide();
        } else {
            swapPending_ = true;
            swapMarkedRow_ = hraci_->currentRow();
            sl_->show();
        }
        return;
    }
    // History is reachable by double click only if its icon is shown.
    if (hist_->isVisible()) {
        focusSink();
        histClick();
    }
}

void Tsestf::histClick() {
    auto& g = Game();
    const int row = hraci_->currentRow();
    // Excludes the header, a missing current row (-1) and anything past the last player slot.
    if (row < 1 || row > 30) return;
    // The player goes to the history screen in the scratch slot of LeagueTeams slot 0;
    // a player lent out is taken from the club he plays for.
    const Thrac& p = g.WorkTeam.Players[row];
    // A copy, so that replacing it with the borrower's entry leaves the work team untouched.
    Thrac shown = p;
    // For a player lent out, a negative value names the borrowing club's slot: -7 leads to
    // LeagueTeams[7]. Slots above 25 are not followed.
    if (p.Value < 0 && p.ContractYears > 0 && -p.Value <= 25) {
        const Ttym& borrower = g.LeagueTeams[-p.Value];
        const int s = FindPlayerSlot(borrower, p.Name.str());
        // If the name is not found at the borrower, the player's own entry is shown.
        if (s > 0) shown = borrower.Players[s];
    }
    g.LeagueTeams[0].Players[0] = shown;
    OpenScreen("Thistf");
    // The scratch slot is blanked once the history screen returns, so the player does not linger
    // in slot 0.
    g.LeagueTeams[0].Players[0] = g.BlankTeam.Players[0];
}

void Tsestf::hraciClick() {
    focusSink();
    if (!swapPending_) return;
    const int c = hraci_->currentRow(), m = swapMarkedRow_;
    // The mark is dropped before the swap is tried, so a refused swap also ends the waiting state
    // and the user has to mark again.
    swapPending_ = false;
    swapMarkedRow_ = 0;
    sl_->hide();
    if (c < 1 || m < 1) return;
    // A swap can succeed without being a substitution. Comparing the list's size before and after
    // tells the two apart.
    const std::size_t recorded = substitutions.records.size();
    if (!TrySwap(Game().WorkTeam, c, m, Game().TeamScreenMode.str(), substitutions)) return;
    if (Game().TeamScreenMode == "zapas" && substitutions.records.size() > recorded) {
        // The substitution goes into the match's records for the engine and the commentary.
        TMatchState& ms = MatchState();
        const int side = substitutions.side;
        ms.SubstitutionsMade[side] = substitutions.made;
        // The running count is the index of the new entry, starting at 1: the second substitution
        // goes to index 2. Names are stored only for counts 1 to 5.
        if (substitutions.made >= 1 && substitutions.made <= 5) {
            ms.Substitutions[side][substitutions.made].OffName = substitutions.records.back().first;
            ms.Substitutions[side][substitutions.made].OnName = substitutions.records.back().second;
        }
    }
    // The players changed places, so these two rows are enough; neither the row count nor the
    // lines change.
    drawRow(m);
    drawRow(c);
    if (Game().TeamScreenMode == "zapas") PlaceFormationMarkers();
}

// Makes the clicked player captain.
void Tsestf::hraciRightClick(int row) {
    auto& g = Game();
    if (IsNationalTeamSelected() && SquadScreens().FormationMode == "show") return;
    // Allowed for the user's own club, or for the national team of the current league's country
    // when that is selected.
    const bool own = g.WorkTeam.Key.str() == g.LeagueTeams[g.UserTeamSlot].Key.str() ||
                     (IsNationalTeamSelected() && g.WorkTeam.Key.str() == g.CurrentLeague.CountryCode.str());
    if (!own || row < 1 || row > 30) return;
    // Stored by name and not by slot, so the captaincy follows the player through later swaps.
    g.WorkTeam.Captain = g.WorkTeam.Players[row].Name;
    // The whole grid is refilled, because the former captain's row may change as well as the
    // clicked one.
    FillSquadGrid();
}

bool Tsestf::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    // Returning true below swallows the event, so the grid neither selects nor emits a signal for
    // it. A plain mouse move passes, but one with the left button held is stopped over the header,
    // as dragging there would select it.
    if (watched == hraci_->viewport() &&
        (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick || type == QEvent::MouseMove)) {
        // The filter sees the mouse before the grid's own disabled check: while
        // a popup is open (the screen is disabled) no click reaches the squad.
        if (!hraci_->isEnabled() || PopupDepth() > 0) return true;
        auto* me = static_cast<QMouseEvent*>(event);
        // Gives -1 below the last row, which hraciRightClick rejects along with the header.
        const int row = hraci_->rowAt(int(me->position().y()));
        if (type == QEvent::MouseButtonPress && me->button() == Qt::RightButton) {
            hraciRightClick(row);
            return true;
        }
        // Only the left button selects and swaps.
        if (type != QEvent::MouseMove && me->button() != Qt::LeftButton) return true;
        // The header row is fixed: a click on it selects nothing and neither
        // swaps nor drops a marked row.
        if (row == 0 && (type != QEvent::MouseMove || (me->buttons() & Qt::LeftButton))) return true;
    }
    return ScreenForm::eventFilter(watched, event);
}

void Tsestf::zpetbClick() {
    // Read from the tactics panel in each mode, even if it is hidden; the mode goes along with the
    // values to LeaveTeamScreen.
    Tactics t;
    t.attacking = utocs_->value();
    for (int i = 0; i < 3; ++i) t.takers[std::size_t(i)] = takers_[std::size_t(i)]->value();
    // This is -1 if no style button is checked.
    t.styleIndex = stylrgButtons_->checkedId();
    if (!LeaveTeamScreen(Game().WorkTeam, Game().TeamScreenMode.str(), t)) {
        // The captain chosen by the question shows at once; the user presses again.
        FillSquadGrid();
        return;
    }
    // Reached only after LeaveTeamScreen has agreed; a refusal keeps the screen open.
    finish();
}

void RegisterTeamScreens() {
    RegisterScreen("Tsestf", [] {
        // Each opening gets a new screen, so a waiting swap or a hover shift cannot carry over
        // from the last one.
        auto* s = new Tsestf;
        if (SquadScreens().ContinueButton) s->UseContinuePictures();
        // The continue pictures must be set before this call, and the delete after it requires
        // that runIn returns only when the screen is finished.
        s->runIn(PopupHost::contentPanel());
        delete s;
    });
}

}  // namespace tlv
