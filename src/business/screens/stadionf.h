#pragma once
// The stadium popup "Stadion" of the user's club (name, capacity, the seat
// order in steps of 500, ticket prices, pitch and equipment levels) and the
// limits popup "Omezení kapacity" of the quality coefficients.
#include <QPushButton>
#include <QSpinBox>

#include "business/screens/popupkit.h"
#include "business/stadium.h"
#include "platform/widgets/gamegrid.h"

namespace tlv {

class Tstadionf : public PopupForm {
    Q_OBJECT
public:
    explicit Tstadionf(QWidget* parent = nullptr);

    PopupChrome chrome;
    QLabel* stnazev;
    QLabel* stkapaci;
    QLabel* postavit;  // seats ordered
    QLabel* pospen;    // their cost
    QLabel* postyd;    // weeks of building
    QPushButton* hyblatkoUp;
    QPushButton* hyblatkoDown;
    QLabel* hriste;
    QPushButton* zlhr;
    QLabel* vybava;
    QPushButton* zlvy;
    QLabel* kvalita;
    QPushButton* tabkv;
    QSpinBox* vl;  // "Domácí liga"
    QSpinBox* vn;  // "Národní pohár"
    QSpinBox* vp;  // "Liga mistrů"
    QSpinBox* vu;  // "Evropská liga"
    QPushButton* vypp;
    TSwapImage* pen;
    TSwapImage* potb;
    TSwapImage* Button1;

    void hyblatkoUpClick();
    void hyblatkoDownClick();
    void vyppClick();
    void zlhrClick();
    void zlvyClick();
    void potbClick();
    void Button1Click();
    void penClick();
    void tabkvClick();

    const SeatOrder& order() const { return order_; }

protected:
    bool allowClose() override { return closeFlag_; }
    void formShow() override;
    void formClose() override;

private:
    Ttym& club() const;
    void showOrder();
    void showLevels();
    void buyLevel(bool pitch);
    SeatOrder order_;
    bool closeFlag_ = false;
};

class Tlimitf : public PopupForm {
    Q_OBJECT
public:
    // `coefficient` is the stadium popup's quality coefficient (2..20).
    explicit Tlimitf(int coefficient, QWidget* parent = nullptr);

    PopupChrome chrome;
    QLabel* krizek;
    GameGrid* limitg;
    QWidget* Panel2;
    QWidget* Panel5;

    void krizekClick();

protected:
    void formShow() override;
    void formClose() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    int coefficient_;
};

}  // namespace tlv
