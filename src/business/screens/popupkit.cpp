/*
 * Builds the common parts of the business popups and screens and loads or drops their pictures.
 * Widgets are created once in a form's constructor, while pictures are loaded when the form is
 * shown and released when it closes. The widgets belong to the Qt parent passed in, so PopupChrome
 * only points at them and frees nothing.
 */
#include "business/screens/popupkit.h"

#include <QPalette>

#include "platform/widgets/fonts.h"
#include "platform/widgets/gamegrid.h"
#include "business/state.h"
#include "world/names_format.h"
#include "world/pictures.h"

namespace tlv {
namespace {
QFont Px(int px, bool bold) { return PixelFont("Arial", px, bold); }
}  // namespace

PopupChrome MakePopupChrome(PopupForm* form, int width, int height, const QString& title, const QRect& fill,
                            int titleWidth) {
    form->setFixedSize(width, height);
    // A child widget paints its palette's Window colour only with this switched on.
    form->setAutoFillBackground(true);
    QPalette pal = form->palette();
    pal.setColor(QPalette::Window, WinColor(kPopupColour));
    form->setPalette(pal);
    PopupChrome c;
    // Qt stacks later siblings above earlier ones. The title therefore lies over its tile, and a
    // form should call this before creating its own controls, or the background tile would cover
    // them.
    c.lista = new TTileImage(form);
    c.lista->setGeometry(0, 0, width, 22);
    c.lista->SetTileImage(true);
    c.vypln = new TTileImage(form);
    c.vypln->setGeometry(fill);
    c.vypln->SetTileImage(true);
    c.nadpis = new QLabel(title, form);
    c.nadpis->setGeometry(0, 0, titleWidth > 0 ? titleWidth : width, 22);
    c.nadpis->setAlignment(Qt::AlignCenter);
    c.nadpis->setFont(Px(16, true));
    c.nadpis->setStyleSheet("color: white; background: transparent;");
    form->setDragHandle(c.nadpis);
    return c;
}

void LoadPopupChrome(const PopupChrome& c) {
    EnsureArchivePaths();
    c.lista->SetPicture(LoadSpec(IconsPath + "*lista.gif"));
    c.vypln->SetPicture(LoadSpec(IconsPath + "*vypln.gif"));
}

void ReleasePopupChrome(const PopupChrome& c) {
    c.lista->SetPicture(QImage());
    c.vypln->SetPicture(QImage());
}

TSwapImage* MakePictureButton(QWidget* parent, const QRect& place) {
    auto* b = new TSwapImage(parent);
    b->setGeometry(place);
    return b;
}

void LoadPictureButton(TSwapImage* button, const std::string& name) {
    // A name such as "b_zpet" gives "b_zpet.gif" and "b_zpet_over.gif", so both files must exist
    // under ButtonsPath.
    button->SetImages(ButtonsPath + name + ".gif", ButtonsPath + name + "_over.gif");
}

QLabel* MakeScreenBackground(ScreenForm* screen) {
    screen->setFixedSize(640, 480);
    screen->setAutoFillBackground(true);
    QPalette pal = screen->palette();
    pal.setColor(QPalette::Window, WinColor(kPopupColour));
    screen->setPalette(pal);
    auto* pozadi = new QLabel(screen);
    pozadi->setGeometry(0, 0, 640, 480);
    // Lowering puts the label beneath siblings whatever the order in which they were created.
    pozadi->lower();
    return pozadi;
}

QWidget* MakeFocusPanel(QWidget* parent) {
    auto* p = new QWidget(parent);
    p->setGeometry(30, 30, 0, 0);
    p->setFocusPolicy(Qt::StrongFocus);
    return p;
}

QLabel* MakeLabel(QWidget* parent, int left, int top, const QString& text, bool bold) {
    auto* l = new QLabel(text, parent);
    QFont f("Arial");
    f.setPixelSize(11);
    f.setBold(bold);
    l->setFont(f);
    l->setStyleSheet("background: transparent; color: black;");
    l->move(left, top);
    // The size fits the text given here; a caller that sets a longer text later has to call
    // adjustSize again.
    l->adjustSize();
    return l;
}

void WriteMenuMoney(int64_t money) {
    // The hook may be unset, in which case the call does nothing.
    if (Business().WriteMenuMoney) Business().WriteMenuMoney(money);
}

}  // namespace tlv
