#pragma once
// The negotiations overview "Obchody" of the club in WorkTeam: its purchases,
// its sale list with the bids and its exchanges side by side, with the
// buttons the selected rows allow (cancel, take off the market, bid).
#include "business/overview.h"
#include "business/screens/popupkit.h"
#include "platform/widgets/gamegrid.h"

namespace tlv {

class Tobchodyf : public ScreenForm {
    Q_OBJECT
public:
    explicit Tobchodyf(QWidget* parent = nullptr);

    QLabel* pozadi;
    QLabel* tyml;
    TSwapImage* pen;
    GameGrid* koupitg;
    GameGrid* prodatg;
    GameGrid* vymenitg;
    TSwapImage* zruskb;
    TSwapImage* zruspb;
    TSwapImage* zrusvb;
    TSwapImage* podatnb;
    TSwapImage* zpetb;
    QWidget* Panel5;

    void koupitgClick();
    void prodatgClick();
    void vymenitgClick();
    void zruskbClick();
    void zruspbClick();
    void zrusvbClick();
    void podatnbClick();
    void penClick();
    void zpetbClick();

protected:
    void formShow() override;
    void formClose() override;

private:
    void fillPurchases();
    void fillSales();
    void fillExchanges();
};

}  // namespace tlv
