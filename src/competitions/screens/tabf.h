#pragma once
// Ttabf: the league table and the league's statistics lists (by MarketMode:
// "tymu", "strelcu", "brankaru", "znamky"); from the table any club's team
// screen opens. Trozlosf: the fixtures and results of a league round.
#include <QLabel>
#include <QPushButton>

#include "platform/widgets/gamegrid.h"
#include "competitions/tables.h"
#include "platform/widgets/screen.h"

namespace tlv {

class Ttabf : public ScreenForm {
    Q_OBJECT
public:
    explicit Ttabf(QWidget* parent = nullptr);
    GameGrid* grid() const { return tymysg_; }
    QLabel* heading() const { return napisl_; }
    QPushButton* showSquadButton() const { return ukazatb_; }
    void ukazatbClick();
    void zpetbClick() { finish(); }

protected:
    void formShow() override;

private:
    GameGrid* tymysg_;
    QLabel* napisl_;
    QPushButton* ukazatb_;
    QPushButton* zpetb_;
    TableView view_;
};

class Trozlosf : public ScreenForm {
    Q_OBJECT
public:
    explicit Trozlosf(QWidget* parent = nullptr);
    GameGrid* grid() const { return zapssg_; }
    QLabel* heading() const { return napisl_; }
    QPushButton* actionButton() const { return ukazatb_; }
    int shownRound() const { return round_; }
    void ShowRoundFixtures();
    void SpinButton1DownClick();
    void SpinButton1UpClick();
    void zapssgClick();
    void ukazatbClick();
    void zpetbClick() { finish(); }
    void ShowQualifierGroup();
    void kvlastClick();
    void kvnextClick();
    GameGrid* groupTable() const { return kvtabs_; }

protected:
    void formShow() override;
    void formClose() override;

private:
    GameGrid* zapssg_;
    QLabel* napisl_;
    QPushButton *ukazatb_, *zpetb_, *left_, *right_;
    int round_ = 1;
    bool national_ = false;
    int group_ = 1;
    QWidget* kvalp_;
    QLabel* skupl_;
    GameGrid *kvzaps_, *kvtabs_, *missg_;
};

void RegisterTableScreens();

}  // namespace tlv
