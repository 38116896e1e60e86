#pragma once
// Tpoharyf: the cups screen, one stage of a competition (Day().CompetitionCode,
// CupScreenStage) with its arrows, the groups, scorers and nominations
// buttons and the selected match's button (details or watch mark). The list
// and the rules are competitions/cupscreen.h's.
#include <QComboBox>
#include <QLabel>
#include <string>

#include "competitions/cupscreen.h"
#include "platform/widgets/gamegrid.h"
#include "platform/widgets/screen.h"
#include "ui/swapimage.h"

namespace tlv {

class Tpoharyf : public ScreenForm {
    Q_OBJECT
public:
    explicit Tpoharyf(QWidget* parent = nullptr);
    GameGrid* grid() const { return pohsg; }
    QLabel* heading() const { return napisl; }
    TSwapImage* matchButton() const { return ukazatb; }
    TSwapImage* groupsButton() const { return skupin1b; }
    TSwapImage* scorersButton() const { return strelcib; }
    TSwapImage* leftArrow() const { return Ssipleft; }
    TSwapImage* rightArrow() const { return Ssipright; }
    TSwapImage* backButton() const { return zpetb; }
    TSwapImage* nominationsButton() const { return nomb; }
    QComboBox* nationList() const { return nomcb; }
    TSwapImage* moneyPicture() const { return pen; }
    // Closed by itself on showing (simulation, preview setting off).
    bool closedItself() const { return closedItself_; }

    void kcbClick();
    void pohsgClick();
    void pohsgDblClick();
    void ukazatbClick();
    void SpinButton1DownClick();
    void SpinButton1UpClick();
    void skupin1bClick();
    void strelcibClick();
    void skupin2bClick();
    void zpetbClick() { finish(); }
    void penClick();

protected:
    void formShow() override;
    void formClose() override;

private:
    bool drawCell(QPainter* p, const QRect& cell, int row, int col);
    int selectedRow() const;
    std::string code() const;

    QLabel* pozadi;
    QLabel* napisl;
    QLabel* iliga;
    TSwapImage* Ssipleft;
    TSwapImage* Ssipright;
    GameGrid* pohsg;
    TSwapImage* pen;
    TSwapImage* skupin1b;
    TSwapImage* strelcib;
    TSwapImage* ukazatb;
    TSwapImage* zpetb;
    QComboBox* nomcb;
    TSwapImage* nomb;
    QWidget* Panel5;
    bool closedItself_ = false;
};

void RegisterCupScreens();

}  // namespace tlv
