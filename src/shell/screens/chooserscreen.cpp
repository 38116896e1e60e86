/*
 * Draws the chooser state held by world/chooser.h and passes clicks, scrolling and the wheel back
 * to it. On showing, the state is prepared first and the rows, buttons and club list are then
 * built from it. After an action only the affected part is drawn again: scrolling moves the
 * existing row controls, while a league click rebuilds the club list. Nothing about the selection
 * is kept in the widgets, so a handler must change the state before it redraws. Closing frees the
 * row controls and radio buttons, and the next showing creates them again.
 */
#include "shell/screens/chooserscreen.h"

#include <QButtonGroup>
#include <QPainter>
#include <QRadioButton>
#include <QVBoxLayout>
#include <QWheelEvent>

#include "platform/core/asker.h"
#include "platform/widgets/fonts.h"
#include "ui/swapimage.h"
#include "world/chooser.h"
#include "world/gamestate.h"
#include "world/pictures.h"

namespace tlv {
namespace {

std::string Picker(const std::string& entry) { return PickerPicsPath + "*" + entry; }
std::string Button(const std::string& entry) { return ButtonsPath + entry; }

QFont ArialPx(int px, bool bold = false) { return PixelFont("Arial", px, bold); }

}  // namespace

QImage ChooserFlag(const QImage& flag) {
    // The picture is scaled to 27 x 18 from (1, 1), which fills columns 1 to 27 and rows 1 to 18.
    // The lines in column 0 and rows 0 and 19 do not cover it, and the right edge has none. A null
    // picture leaves the plain fill.
    QImage out(28, 20, QImage::Format_RGB32);
    out.fill(QColor(96, 97, 125));
    QPainter p(&out);
    if (!flag.isNull()) p.drawImage(QRect(1, 1, 27, 18), flag);
    p.setPen(Qt::white);
    p.drawLine(0, 0, 27, 0);
    p.drawLine(0, 0, 0, 19);
    p.drawLine(0, 19, 27, 19);
    return out;
}

Tvybligf::Tvybligf(QWidget* parent) : ScreenForm(parent) {
    setFixedSize(640, 480);
    setAutoFillBackground(true);
    // Created first, so it lies beneath the sibling controls that follow.
    pozadi_ = new QLabel(this);
    pozadi_->setGeometry(0, 0, 640, 480);
    Panel3 = new QLabel(this);
    Panel3->setGeometry(400, 9, 226, 24);
    Panel3->setFont(ArialPx(19));
    Panel3->setStyleSheet("color: white; background: transparent;");
    Panel3->setAlignment(Qt::AlignCenter);
    tymyScroll = new QScrollArea(this);
    tymyScroll->setGeometry(400, 33, 226, 453 - 17);
    tymyScroll->setFrameShape(QFrame::NoFrame);
    tymyScroll->setStyleSheet("QScrollArea { background: transparent; } QWidget#tymy { background: transparent; }");
    tymyScroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    tymyScroll->viewport()->setAutoFillBackground(false);
    list_ = new QWidget;
    // The name must match the "QWidget#tymy" selector in the style sheet above, or the list would
    // not be transparent.
    list_->setObjectName("tymy");
    // The scroll area takes ownership of the list widget, which was created without a parent.
    tymyScroll->setWidget(list_);
    group_ = new QButtonGroup(this);
    // idClicked comes from clicks and not from setChecked, so renderList can mark the selected
    // club without setting off tymyClick.
    connect(group_, &QButtonGroup::idClicked, this, [this](int id) { tymyClick(id); });
    ScrollBar1 = new QScrollBar(Qt::Vertical, this);
    ScrollBar1->setGeometry(360, 13, 16, 378);
    ScrollBar1->setMinimum(1);
    ScrollBar1->setSingleStep(1);
    ScrollBar1->setPageStep(5);
    // valueChanged also fires when code sets the value. Code that only copies the state into the
    // bar must therefore block its signals.
    connect(ScrollBar1, &QScrollBar::valueChanged, this, [this](int v) { ScrollBar1Scroll(v); });
    Button11 = new TSwapImage(this);
    Button22 = new TSwapImage(this);
    Button33 = new TSwapImage(this);
    for (TSwapImage* b : {Button11, Button22, Button33}) b->resize(87, 29);
    connect(Button11, &TSwapImage::clicked, this, &Tvybligf::Button11Click);
    connect(Button22, &TSwapImage::clicked, this, &Tvybligf::Button22Click);
    connect(Button33, &TSwapImage::clicked, this, &Tvybligf::Button33Click);
    // These two one-pixel widgets exist to hold the keyboard focus, so that it can be taken off
    // the visible controls.
    Panel5_ = new QWidget(this);
    Panel5_->setGeometry(0, 0, 1, 1);
    Panel5_->setFocusPolicy(Qt::StrongFocus);
    Panel6_ = new QWidget(this);
    Panel6_->setGeometry(1, 0, 1, 1);
    Panel6_->setFocusPolicy(Qt::StrongFocus);
}

void Tvybligf::formShow() {
    if (tag() == 0) prepare();
    if (parentWidget()) parentWidget()->setEnabled(true);
    pozadi_->setPixmap(QPixmap::fromImage(LoadSpec(TablesPicsPath + "*vybertymu.jpg")));
    // Must come before the build and render calls below, which only read the state it sets up.
    ChooserShow();
    buildRowControls();
    renderButtons();
    renderList();
    Panel5_->setFocus();
}

void Tvybligf::freeRowControls() {
    // Entry 0 holds only null pointers, on which delete does nothing. The vector is cleared
    // afterwards so that no deleted control can be reached through it.
    for (RowControls& r : rows_) {
        delete r.flag;
        delete r.plate;
        delete r.name;
        for (TSwapImage* b : r.buttons) delete b;
    }
    rows_.clear();
}

void Tvybligf::buildRowControls() {
    freeRowControls();
    const ChooserState& c = Chooser();
    // One extra entry keeps the index equal to the 1-based row number; entry 0 stays unused.
    rows_.resize(std::size_t(c.RowCount) + 1);
    const QImage plate = LoadSpec(Picker("free_plocha.gif"));
    for (int i = 1; i <= c.RowCount; ++i) {
        const ChooserRow& row = c.Rows[std::size_t(i)];
        RowControls& rc = rows_[std::size_t(i)];
        rc.flag = new QLabel(this);
        rc.flag->resize(28, 20);
        // The "evropa" row has a picture of its own, shown as it is. The other flags go through
        // ChooserFlag for the frame.
        const QImage flag = row.Country.Code.str() == "evropa" ? LoadSpec(Picker("fl_evropa.jpg"))
                                                               : LoadSpec(LeagueFlagsPath + "*" + row.FlagEntry);
        rc.flag->setPixmap(QPixmap::fromImage(row.Country.Code.str() == "evropa" ? flag : ChooserFlag(flag)));
        rc.plate = new QLabel(this);
        rc.plate->resize(164, 20);
        rc.plate->setPixmap(QPixmap::fromImage(plate));
        rc.name = new QLabel(QString::fromStdString(row.Country.Name.str()), this);
        rc.name->resize(120, 16);
        QFont f("Arial");
        f.setPointSize(9);
        rc.name->setFont(f);
        rc.name->setStyleSheet(row.Yellow ? "color: #FFFF00; background: transparent;" : "color: white; background: transparent;");
        for (int b = 0; b < 3; ++b) {
            const ChooserButton& cb = row.Buttons[b];
            TSwapImage* img = new TSwapImage(this);
            // Button number first, then row: the second button of row 3 is "Il23".
            img->setObjectName(QString("Il%1%2").arg(b + 1).arg(i));
            img->resize(cb.Width, 20);
            img->SetImages(Picker(cb.Picture), Picker(cb.HoverPicture));
            if (!cb.Enabled) {
                img->Disable();
                img->setCursor(Qt::ArrowCursor);
            }
            // i and b are captured by value, because both loop variables are gone when the click
            // arrives. klik counts buttons from 1, hence b + 1.
            connect(img, &TSwapImage::clicked, this, [this, i, b] { klik(i, b + 1); });
            rc.buttons[b] = img;
        }
    }
    // With signals on, a new maximum or value would call ChooserScroll and alter the state being
    // shown. The maximum is set before the value, since setValue limits the value to the current
    // range: position 5 under an old maximum of 1 would end up as 1.
    ScrollBar1->blockSignals(true);
    ScrollBar1->setVisible(c.ScrollVisible);
    ScrollBar1->setMaximum(c.ScrollMax);
    ScrollBar1->setValue(c.ScrollPosition);
    ScrollBar1->blockSignals(false);
    placeRows();
}

void Tvybligf::placeRows() {
    const ChooserState& c = Chooser();
    // The second condition covers a rows_ vector that is empty or shorter than the state's row
    // count, as after formClose.
    for (int i = 1; i <= c.RowCount && std::size_t(i) < rows_.size(); ++i) {
        const ChooserRow& row = c.Rows[std::size_t(i)];
        RowControls& rc = rows_[std::size_t(i)];
        rc.flag->move(20, row.Top);
        rc.plate->move(48, row.Top);
        rc.name->move(51, row.Top + 3);
        for (int b = 0; b < 3; ++b) rc.buttons[b]->move(row.Buttons[b].Left, row.Top);
        for (QWidget* w : {static_cast<QWidget*>(rc.flag), static_cast<QWidget*>(rc.plate), static_cast<QWidget*>(rc.name)})
            w->setVisible(row.Visible);
        for (TSwapImage* b : rc.buttons) b->setVisible(row.Visible);
        // The name lies over the plate, so it has to stay in front of it.
        rc.name->raise();
    }
}

void Tvybligf::renderButtons() {
    const ChooserState& c = Chooser();
    Button11->SetImages(Button("b_vybrat_v.gif"), Button("b_vybrat_v_over.gif"));
    Button33->SetImages(Button("b_zpet_v.gif"), Button("b_zpet_v_over.gif"));
    Button22->SetImages(Button(c.SquadPicture), Button(c.SquadHoverPicture));
    Button11->move(c.OkLeft, 429);
    Button22->move(c.SquadLeft, 429);
    Button33->move(c.BackLeft, 429);
    Button11->setVisible(c.OkVisible);
    Button22->setVisible(c.SquadVisible);
}

void Tvybligf::renderList() {
    const ChooserState& c = Chooser();
    // Each old button leaves the group before it is deleted, and the vector is emptied before new
    // ones are added.
    for (QRadioButton* r : radios_) {
        group_->removeButton(r);
        delete r;
    }
    radios_.clear();
    Panel3->setText(QString::fromStdString(c.Caption));
    // Every club takes 18 pixels, so 30 clubs need 540. A short list still gets the full list
    // height.
    const int h = std::max(kChooserListHeight, 18 * int(c.Items.size()));
    list_->setFixedSize(210, h);
    for (std::size_t k = 0; k < c.Items.size(); ++k) {
        auto* r = new QRadioButton(QString::fromStdString(c.Items[k]), list_);
        r->setFont(ArialPx(13));
        UseWhiteCaption(r);
        r->setGeometry(4, int(k) * 18, 206, 18);
        r->show();
        // The id is the 0-based index in Items, and it arrives in tymyClick as the row.
        group_->addButton(r, int(k));
        radios_.push_back(r);
    }
    // An index outside the list, such as -1, leaves no club marked.
    if (c.ItemIndex >= 0 && c.ItemIndex < int(radios_.size())) radios_[std::size_t(c.ItemIndex)]->setChecked(true);
    tymyScroll->setVerticalScrollBarPolicy(c.ListScrollBar && !c.RecentListShown ? Qt::ScrollBarAsNeeded
                                                                                 : Qt::ScrollBarAlwaysOff);
}

void Tvybligf::klik(int row, int button) {
    const ChooserState& c = Chooser();
    // Only the row is checked; the button must be 1 to 3. The state gets the button's Tag and not
    // the row number.
    if (row < 1 || row > c.RowCount) return;
    const ChooserButton& b = c.Rows[std::size_t(row)].Buttons[button - 1];
    if (!b.Enabled) return;
    ChooserLeagueClick(b.Tag, button);
    renderList();
}

void Tvybligf::tymyClick(int row) {
    ChooserClubClick(row);
    const ChooserState& c = Chooser();
    // The state may settle on another club than the one clicked, so the mark is set again from
    // ItemIndex. Calling renderList here would delete the radio button whose click is still being
    // handled.
    if (c.ItemIndex >= 0 && c.ItemIndex < int(radios_.size())) radios_[std::size_t(c.ItemIndex)]->setChecked(true);
    if (c.LockedRow >= 0) Panel6_->setFocus();
}

void Tvybligf::ScrollBar1Scroll(int position) {
    ChooserScroll(position);
    placeRows();
}

void Tvybligf::wheelEvent(QWheelEvent* event) {
    // Turning the wheel down moves one step forward, however large the delta is.
    ChooserWheel(event->angleDelta().y() < 0 ? +1 : -1);
    // ChooserWheel has already moved the state; an unblocked setValue would run ChooserScroll on
    // top of it.
    ScrollBar1->blockSignals(true);
    ScrollBar1->setValue(Chooser().ScrollPosition);
    ScrollBar1->blockSignals(false);
    placeRows();
    event->accept();
}

void Tvybligf::Button22Click() {
    // The club list stays hidden while the squad call runs and is then rebuilt from the state that
    // call leaves.
    tymyScroll->hide();
    ChooserShowSquad();
    tymyScroll->show();
    renderList();
}

void Tvybligf::Button33Click() {
    ChooserBack();
    // Permission to close has to be given before close() is called, here and in Button11Click.
    setMayClose(true);
    close();
}

void Tvybligf::Button11Click() {
    // A false result keeps the screen open, and the list is drawn again from whatever the state
    // now holds.
    if (ChooserOk()) {
        setMayClose(true);
        close();
        return;
    }
    renderList();
}

void Tvybligf::formClose() {
    pozadi_->clear();
    for (QRadioButton* r : radios_) {
        group_->removeButton(r);
        delete r;
    }
    radios_.clear();
    Chooser().Items.clear();
    // The focus moves to a widget that outlives the closing before the row controls are deleted.
    Panel5_->setFocus();
    freeRowControls();
}

void RunChooserScreen(QWidget* contentPanel) {
    auto* screen = new Tvybligf;
    // runIn has to last until the screen is closed, because the screen is deleted directly after
    // it.
    screen->runIn(contentPanel);
    delete screen;
}

void RegisterChooserScreen() {
    // The content panel is asked for at each opening, not at registration.
    RegisterScreen("Tvybligf", [] { RunChooserScreen(PopupHost::contentPanel()); });
}

}  // namespace tlv
