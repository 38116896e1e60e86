#pragma once
// Tsestf, the team screen: the squad grid of WorkTeam in line-up order, the
// finance and stadium panels, the tactics panel in a match, the formation
// diagram; a double click (or the swap button) marks a row, a click on
// another row swaps the two players; a right click names the captain; the
// back button checks and stores the tactics in a match and closes.
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QSpinBox>
#include <array>

#include "platform/widgets/gamegrid.h"
#include "platform/widgets/screen.h"
#include "squad/teamscreen.h"

namespace tlv {

class Tsestf : public ScreenForm {
    Q_OBJECT
public:
    explicit Tsestf(QWidget* parent = nullptr);
    GameGrid* grid() const { return hraci_; }
    bool swapPending() const { return swapPending_; }
    int swapMarkedRow() const { return swapMarkedRow_; }
    // The match state a swap in the mode "zapas" works on.
    SubstitutionState substitutions;

    void hraciDblClick();
    void hraciClick();
    void hraciRightClick(int row);
    void strvymbClick() { hraciDblClick(); }
    void histClick();
    void zpetbClick();
    void FillSquadGrid();

protected:
    void formShow() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void drawRow(int r);
    void placeMarkers();
    GameGrid* hraci_;
    QLabel *tyml_, *sl_, *stadionl_, *kapacitl_, *pozadi_, *znaki_, *vlajkai_;
    QImage kit_;
    QWidget *finp_, *infop_, *taktp_;
    std::vector<QLabel*> finance_;
    QPushButton *strvymb_, *prokoub_, *hostb_, *zapasyb_, *obchodyb_, *dorostb_, *propb_, *rozestb_, *souperb_, *zpetb_, *pen_, *help_;
    QScrollBar* utocs_;
    std::array<QSpinBox*, 3> takers_{};
    QComboBox* stylrg_;
    std::array<QLabel*, 10> markers_{};
    TeamScreenLayout layout_;
    bool swapPending_ = false;
    int swapMarkedRow_ = 0;
};

void RegisterTeamScreens();

}  // namespace tlv
