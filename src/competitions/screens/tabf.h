#pragma once
// Ttabf: the league table and the league's statistics lists (by MarketMode:
// "tymu", "strelcu", "brankaru", "znamky"); from the table any club's team
// screen opens. The round fixtures screen Trozlosf is in rozlosf.h.
#include <QLabel>
#include <string>

#include "competitions/screens/rozlosf.h"
#include "competitions/tables.h"
#include "platform/widgets/gamegrid.h"
#include "platform/widgets/screen.h"
#include "ui/swapimage.h"

namespace tlv {

class Ttabf : public ScreenForm {
    Q_OBJECT
public:
    explicit Ttabf(QWidget* parent = nullptr);
    GameGrid* grid() const { return tymysg; }
    // The hidden one-column grid of zone markers, one per table row.
    GameGrid* markers() const { return pozsg; }
    QLabel* heading() const { return napisl; }
    QLabel* logo() const { return iliga; }
    TSwapImage* showSquadButton() const { return ukazatb; }
    TSwapImage* backButton() const { return zpetb; }
    TSwapImage* helpPicture() const { return help; }

    void ukazatbClick();
    void tymysgClick();
    void tymysgDblClick();
    void helpClick();
    void zpetbClick();

protected:
    void formShow() override;
    void formClose() override;

private:
    void fillTable();
    void fillList();
    void drawClubCell(QPainter* p, const QRect& cell, int row);

    QLabel* pozadi;
    GameGrid* tymysg;
    GameGrid* pozsg;
    QLabel* napisl;
    QLabel* iliga;
    TSwapImage* help;
    TSwapImage* ukazatb;
    TSwapImage* zpetb;
    QWidget* Panel5;
    std::string mode_;
    int widened_ = -1;  // the column widened by 63 pixels while shown
    TableView view_;
};

void RegisterTableScreens();

}  // namespace tlv
