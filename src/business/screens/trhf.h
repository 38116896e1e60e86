#pragma once
// The transfer market screen: the domestic market ("dtrh.jpg", the players
// the league's clubs listed, sortable, bid at the asking price) or, with
// MarketMode "e", the world market ("etrh.jpg", the offers of clubs abroad,
// an offer opens a purchase negotiation).
#include <QRadioButton>

#include "business/market.h"
#include "business/screens/popupkit.h"
#include "platform/widgets/gamegrid.h"

namespace tlv {

class Ttrhf : public ScreenForm {
    Q_OBJECT
public:
    explicit Ttrhf(QWidget* parent = nullptr);

    QLabel* pozadi;
    GameGrid* hraci;
    QWidget* Panel3;
    TSwapImage* seradb;
    TSwapImage* podatn;
    TSwapImage* zpetb;
    TSwapImage* pen;
    QRadioButton* crb;   // "Cena"
    QRadioButton* prb;   // "Post"
    QRadioButton* trb;   // "Tým"
    QRadioButton* vrb;   // "Věk"
    QRadioButton* fsrb;  // "FS"
    QRadioButton* tsrb;  // "TS"
    QWidget* Panel5;

    void BuildMarketList();
    void seradbClick();
    void hraciClick();
    void podatnClick();
    void penClick();
    void zpetbClick();

protected:
    void formShow() override;
    void formClose() override;

private:
    bool world() const { return world_; }
    void fitGrid();
    bool world_ = false;
};

}  // namespace tlv
