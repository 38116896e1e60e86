/*
 * Runs two popups: one shows the stadium of the user's club and edits a seat order and ticket
 * prices, the other lists the capacity limit for each quality coefficient. Opening the first
 * copies the club's prices into the spin boxes and its running order into order_; the handlers
 * change these working copies until confirming passes both to ConfirmStadium. Pitch and equipment
 * purchases are written to the club at once, so cancelling does not undo them. The sum of both
 * levels, kept as the text of kvalita, decides the seat limit and the row highlighted in the
 * second popup.
 */
#include "business/screens/stadionf.h"

#include <QEvent>
#include <QLineEdit>

#include "competitions/tables.h"
#include "platform/core/asker.h"
#include "dayengine/dayframe.h"
#include "platform/core/text.h"
#include "world/gamestate.h"
#include "world/names_format.h"
#include "world/pictures.h"

namespace tlv {

namespace {

std::string Th(int64_t v) { return FormatThousands(std::to_string(v)); }

QPushButton* TextButton(QWidget* parent, const QRect& place, const QString& caption) {
    auto* b = new QPushButton(caption, parent);
    b->setGeometry(place);
    QFont f("Arial");
    f.setPixelSize(11);
    b->setFont(f);
    const QColor c = WinColor(kPopupColour);
    b->setStyleSheet(QStringLiteral("QPushButton { background: %1; border: 1px solid #404060; }").arg(c.name()));
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

// The range equals the one ProposeTicketPrices clamps to, so a proposal goes in unchanged.
// QSpinBox pulls any other value set from code to the nearer end.
QSpinBox* PriceEdit(QWidget* parent, const QRect& place) {
    auto* s = new QSpinBox(parent);
    s->setGeometry(place);
    s->setRange(1, 3000);
    // Only the arrows change a price.
    s->setReadOnly(false);
    // The lock goes on the inner line edit because a read-only QSpinBox would also ignore its
    // arrows.
    if (auto* edit = s->findChild<QLineEdit*>()) edit->setReadOnly(true);
    QFont f("Arial");
    f.setPixelSize(11);
    s->setFont(f);
    return s;
}

// The wording of one kind of level purchase. `question` takes two %s in a fixed order, the new
// level and then the price, and buyLevel fills them in that order.
struct LevelTexts {
    const char* title;
    const char* question;
    const char* refusal;
};
const LevelTexts kPitch = {"Kvalita trávníku",
                           "Zlepšení kvality na stupeň %s bude stát %s€. Chcete tyto peníze na zlepšení kvality vynaložit?",
                           "Na zvýšení kvality nemáte dost peněz."};
const LevelTexts kEquipment = {"Vybavení stadionu",
                               "Zlepšení vybavení na stupeň %s bude stát %s€. Chcete tyto peníze na zlepšení vybavení vynaložit?",
                               "Na zlepšení vybavení nemáte dost peněz."};

}  // namespace

// ---- the stadium ----

Tstadionf::Tstadionf(QWidget* parent) : PopupForm(parent) {
    chrome = MakePopupChrome(this, 332, 209, QStringLiteral("Stadion"), QRect(0, 187, 332, 22));
    MakeLabel(this, 6, 28, QStringLiteral("Název:"), true);
    stnazev = MakeLabel(this, 112, 28, QString());
    MakeLabel(this, 6, 44, QStringLiteral("Kapacita:"), true);
    stkapaci = MakeLabel(this, 112, 44, QString());
    MakeLabel(this, 170, 44, QStringLiteral("míst"));
    MakeLabel(this, 6, 62, QStringLiteral("Postavit:"), true);
    postavit = MakeLabel(this, 112, 62, QString());
    MakeLabel(this, 150, 62, QStringLiteral("míst  za"));
    pospen = MakeLabel(this, 194, 62, QString());
    MakeLabel(this, 252, 62, QStringLiteral("€  v"));
    postyd = MakeLabel(this, 274, 62, QString());
    MakeLabel(this, 288, 62, QStringLiteral(" týdnech"));
    hyblatkoUp = TextButton(this, QRect(94, 58, 14, 10), QStringLiteral("▲"));
    hyblatkoDown = TextButton(this, QRect(94, 68, 14, 10), QStringLiteral("▼"));
    MakeLabel(this, 6, 84, QStringLiteral("Kvalita trávníku:"), true);
    hriste = MakeLabel(this, 112, 84, QString());
    zlhr = TextButton(this, QRect(140, 82, 56, 17), QStringLiteral("Zlepšit"));
    MakeLabel(this, 6, 102, QStringLiteral("Vybavení stadionu:"), true);
    vybava = MakeLabel(this, 112, 102, QString());
    zlvy = TextButton(this, QRect(140, 100, 56, 17), QStringLiteral("Zlepšit"));
    MakeLabel(this, 6, 120, QStringLiteral("Koeficient kvality:"), true);
    kvalita = MakeLabel(this, 112, 120, QString());
    tabkv = TextButton(this, QRect(140, 118, 56, 17), QStringLiteral("Limity"));
    MakeLabel(this, 6, 140, QStringLiteral("Vstupné:"), true);
    MakeLabel(this, 60, 140, QStringLiteral("Domácí liga"));
    vl = PriceEdit(this, QRect(134, 137, 56, 19));
    MakeLabel(this, 196, 140, QStringLiteral("Národní pohár"));
    vn = PriceEdit(this, QRect(270, 137, 56, 19));
    MakeLabel(this, 60, 162, QStringLiteral("Liga mistrů"));
    vp = PriceEdit(this, QRect(134, 159, 56, 19));
    MakeLabel(this, 196, 162, QStringLiteral("Evropská liga"));
    vu = PriceEdit(this, QRect(270, 159, 56, 19));
    vypp = TextButton(this, QRect(6, 158, 50, 19), QStringLiteral("Vypočítat"));
    pen = MakePictureButton(this, QRect(310, 28, 16, 16));
    potb = MakePictureButton(this, QRect(92, 187, 74, 22));
    Button1 = MakePictureButton(this, QRect(166, 187, 74, 22));
    connect(hyblatkoUp, &QPushButton::clicked, this, &Tstadionf::hyblatkoUpClick);
    connect(hyblatkoDown, &QPushButton::clicked, this, &Tstadionf::hyblatkoDownClick);
    connect(vypp, &QPushButton::clicked, this, &Tstadionf::vyppClick);
    connect(zlhr, &QPushButton::clicked, this, &Tstadionf::zlhrClick);
    connect(zlvy, &QPushButton::clicked, this, &Tstadionf::zlvyClick);
    connect(tabkv, &QPushButton::clicked, this, &Tstadionf::tabkvClick);
    connect(pen, &TSwapImage::clicked, this, &Tstadionf::penClick);
    connect(potb, &TSwapImage::clicked, this, &Tstadionf::potbClick);
    connect(Button1, &TSwapImage::clicked, this, &Tstadionf::Button1Click);
}

// Looks the club up again on each call and returns a reference into the game state, so writes
// through it change the real club although the method is const.
Ttym& Tstadionf::club() const { return Game().LeagueTeams[Game().UserTeamSlot]; }

// Fills the popup from the club's present state. Prices or seats left unconfirmed at an earlier
// showing are overwritten here, and closeFlag_ starts false so that allowClose() refuses until a
// button handler sets it.
void Tstadionf::formShow() {
    setWindowTitle(ProductCaption());
    LoadPopupChrome(chrome);
    pen->ShowSpec(IconsPath + "*i_penize.gif");
    LoadPictureButton(potb, "b_potvrdit");
    LoadPictureButton(Button1, "b_zrusit");
    closeFlag_ = false;
    const Ttym& t = club();
    stnazev->setText(Q(t.StadiumName.str()));
    stnazev->adjustSize();
    stkapaci->setText(QString::number(t.Capacity));
    stkapaci->adjustSize();
    vl->setValue(t.TicketPriceLeague);
    vn->setValue(t.TicketPriceCup);
    vp->setValue(t.TicketPriceChampionsLeague);
    vu->setValue(t.TicketPriceEuropaLeague);
    showLevels();
    // Prices move by 10 per click in a league of economy level 1 and by 1 elsewhere.
    const int step = Game().CurrentLeague.EconomyLevel == 1 ? 10 : 1;
    for (QSpinBox* s : {vl, vn, vp, vu}) s->setSingleStep(step);
    // Editing starts from the order already being paid for, not from zero, because ConfirmStadium
    // replaces that order instead of adding to it.
    order_ = RunningSeatOrder(t);
    showOrder();
}

// Redraws everything that depends on the two levels; formShow and buyLevel both call it. The text
// of kvalita is read back with toInt() by hyblatkoUpClick and tabkvClick, so it must stay a bare
// number, without separators or a unit.
void Tstadionf::showLevels() {
    const Ttym& t = club();
    hriste->setText(QString::number(int(t.PitchLevel)));
    vybava->setText(QString::number(int(t.EquipmentLevel)));
    kvalita->setText(QString::number(int(t.PitchLevel) + int(t.EquipmentLevel)));
    // The labels were made empty: each takes the width of its new value
    // (level 10, quality 11..20).
    for (QLabel* l : {hriste, vybava, kvalita}) l->adjustSize();
    // Level 10 is the top: LevelPrice has no price beyond it and BuyStadiumLevel refuses, so the
    // button disappears.
    zlhr->setVisible(t.PitchLevel < 10);
    zlvy->setVisible(t.EquipmentLevel < 10);
}

// Must follow each change of order_, since the labels hold copies of its numbers.
void Tstadionf::showOrder() {
    postavit->setText(QString::number(order_.seats));
    pospen->setText(QString::number(order_.cost));
    postyd->setText(QString::number(order_.weeks));
    for (QLabel* l : {postavit, pospen, postyd}) l->adjustSize();
}

// Just OverLimit brings a message. At the ceiling OrderMoreSeats leaves the order as it was, and
// the redraw shows the same numbers again. `limit` has a meaningful value in the OverLimit case,
// where the message quotes it.
void Tstadionf::hyblatkoUpClick() {
    int limit = 0;
    if (OrderMoreSeats(order_, club(), kvalita->text().toInt(), limit) == SeatStep::OverLimit) {
        ShowGameMessage("Překročení limitu",
                        Fmt("Se stávajícím koeficientem kvality nemůžete vybudovat stadion s kapacitou nad %s míst.",
                            {std::to_string(limit)}),
                        {"OK"});
        return;
    }
    showOrder();
}

void Tstadionf::hyblatkoDownClick() {
    OrderFewerSeats(order_);
    showOrder();
}

// Puts the proposal into the spin boxes and no further; the club keeps its old prices until
// potbClick.
void Tstadionf::vyppClick() {
    const TicketPrices p = ProposeTicketPrices(club(), Game().CurrentLeague);
    vl->setValue(p.league);
    vn->setValue(p.cup);
    vp->setValue(p.championsLeague);
    vu->setValue(p.europaLeague);
}

// Buys one level of the pitch (true) or the equipment (false). The price is quoted and agreed to
// before the money is checked, and any answer other than "Ano" leaves the club untouched.
void Tstadionf::buyLevel(bool pitch) {
    const LevelTexts& tx = pitch ? kPitch : kEquipment;
    Ttym& t = club();
    const int level = pitch ? int(t.PitchLevel) : int(t.EquipmentLevel);
    const int price = LevelPrice(pitch, level);
    if (ShowGameMessage(tx.title, Fmt(tx.question, {std::to_string(level + 1), Th(price)}), {"Ano", "Ne"}) != "Ano") return;
    // BuyStadiumLevel reads the level and price again and does the paying. Its AtTop result would
    // show the same refusal as NoMoney, but the button is hidden at level 10.
    if (BuyStadiumLevel(Game().UserTeamSlot, pitch) != LevelBuy::Bought) {
        ShowGameMessage(tx.title, tx.refusal, {"OK"});
        return;
    }
    // `t` refers to the club itself, so its Money already has the price taken off.
    WriteMenuMoney(t.Money);
    showLevels();
}

void Tstadionf::zlhrClick() { buyLevel(true); }
void Tstadionf::zlvyClick() { buyLevel(false); }

void Tstadionf::potbClick() {
    // The initializer is positional: league, cup, Champions League, Europa League, as TicketPrices
    // declares them. Swapping two would still compile and would mix up the prices.
    const TicketPrices prices{vl->value(), vn->value(), vp->value(), vu->value()};
    // A refusal changes nothing in the club, so the popup stays open with the user's entries and
    // the order can be reduced.
    if (!ConfirmStadium(club(), order_, prices)) {
        ShowGameMessage("Potvrdit", "Nemáte dostatek peněz na postavení tolika míst.", {"OK"});
        return;
    }
    WriteMenuMoney(club().Money);
    // allowClose() returns this flag, so it has to be set before close().
    closeFlag_ = true;
    close();
}

// Leaves without calling ConfirmStadium, which drops the edited order and prices.
void Tstadionf::Button1Click() {
    closeFlag_ = true;
    close();
}

void Tstadionf::penClick() { ShowGameMessage("Peníze", MoneyText(), {"OK"}); }

// The second popup lives on the stack for the length of runModal(). It receives the coefficient as
// shown now, including levels bought since the popup opened.
void Tstadionf::tabkvClick() {
    Tlimitf limits(kvalita->text().toInt());
    limits.runModal();
}

// Counterpart of formShow: gives up the pictures loaded there and writes the club's money to the
// menu once more, whichever button closed the popup.
void Tstadionf::formClose() {
    potb->Disable();
    Button1->Disable();
    WriteMenuMoney(club().Money);
    pen->Release();
    ReleasePopupChrome(chrome);
}

// ---- the limits ----

Tlimitf::Tlimitf(int coefficient, QWidget* parent) : PopupForm(parent), coefficient_(coefficient) {
    // The title bar without a background tile: the grid fills the popup.
    chrome = MakePopupChrome(this, 225, 363, QStringLiteral("Omezení kapacity"), QRect(), 207);
    krizek = new QLabel(this);
    krizek->setGeometry(207, 5, 12, 12);
    // A plain QLabel has no clicked signal, so eventFilter turns mouse releases on it into the
    // close action.
    krizek->installEventFilter(this);
    limitg = new GameGrid(this);
    limitg->setRowPixels(16);
    limitg->setColumns({110, 112});
    limitg->setSelectMode(GameGrid::Select::Row);
    limitg->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Row 0 is the header and rows 1 to 19 hold the coefficients. With 16 pixels and a one-pixel
    // line per row, 20 rows take 20 * 17 + 1 = 341 pixels, which with the 22 above them gives the
    // popup's height of 363.
    limitg->setRowCount(20);
    limitg->fitRows(20);
    limitg->move(0, 22);
    limitg->setColumnAlignment(0, Qt::AlignCenter);
    limitg->setColumnAlignment(1, Qt::AlignCenter);
    // A black line one pixel wide drawn over the grid, just right of the 110-pixel first column.
    Panel2 = new QWidget(this);
    Panel2->setGeometry(111, 22, 1, 341);
    Panel2->setAutoFillBackground(true);
    QPalette line = Panel2->palette();
    line.setColor(QPalette::Window, Qt::black);
    Panel2->setPalette(line);
    Panel5 = MakeFocusPanel(this);
    connect(limitg, &QTableWidget::cellClicked, this, [this] { Panel5->setFocus(); });
    connect(limitg, &QTableWidget::cellDoubleClicked, this, [this] { Panel5->setFocus(); });
}

void Tlimitf::formShow() {
    setWindowTitle(ProductCaption());
    LoadPopupChrome(chrome);
    const QImage cross = LoadSpec(IconsPath + "*krizek.gif");
    krizek->setPixmap(cross.isNull() ? QPixmap() : QPixmap::fromImage(cross));
    limitg->setHeaderTexts({QStringLiteral("Koeficient kvality"), QStringLiteral("Maximální kapacita")});
    // Coefficient 20 in row 1 down to 2 in row 19.
    const std::vector<int> limits = StadiumLimits();
    // The limits come in rising order of coefficient while the rows run downwards, so both are
    // turned around: row 19 shows coefficient 2 from limits[0], row 1 shows coefficient 20 from
    // limits[18].
    for (int row = 19; row >= 1; --row) {
        limitg->setCellText(row, 0, QString::number(21 - row));
        limitg->setCellText(row, 1, QString::number(limits[std::size_t(19 - row)]));
    }
    // The same mapping backwards: coefficient 11 selects row 10. A value outside 2..20 selects
    // nothing.
    const int selected = 21 - coefficient_;
    if (selected >= 1 && selected <= 19) limitg->selectRow(selected);
    Panel5->setFocus();
}

// Consumes the mouse release on the cross and passes all other events to the base class, which
// keeps its own filtering working.
bool Tlimitf::eventFilter(QObject* watched, QEvent* event) {
    if (watched == krizek && event->type() == QEvent::MouseButtonRelease) {
        krizekClick();
        return true;
    }
    return PopupForm::eventFilter(watched, event);
}

void Tlimitf::krizekClick() { close(); }

void Tlimitf::formClose() {
    ReleasePopupChrome(chrome);
    krizek->clear();
}

}  // namespace tlv
