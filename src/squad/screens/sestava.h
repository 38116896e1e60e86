#pragma once
// Tsestf, the team screen: the squad grid of WorkTeam in line-up order, the
// finance and stadium panels, the tactics panel in a match, the formation
// diagram; a double click (or the swap button) marks a row, a click on
// another row swaps the two players; a right click names the captain; the
// back button checks and stores the tactics in a match and closes.
#include <QButtonGroup>
#include <QLabel>
#include <QScrollBar>
#include <QSpinBox>
#include <array>

#include "platform/widgets/gamegrid.h"
#include "platform/widgets/screen.h"
#include "ui/swapimage.h"
#include "squad/teamscreen.h"

class QGroupBox;

namespace tlv {

class Tsestf;

// The hover area over the formation diagram: while the mouse is over it the
// kit markers show the shirt numbers.
class THriste : public QLabel {
    Q_OBJECT
public:
    explicit THriste(Tsestf* screen, QWidget* parent = nullptr);
    void CMMouseEnter();
    void CMMouseLeave();

protected:
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    Tsestf* screen_;
};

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
    void strvymbClick();
    void prokoubClick();
    void dorostbClick();
    void kontClick();
    void propbClick();
    void hostbClick();
    void histClick();
    void zpetbClick();
    void FillSquadGrid();
    // The match window turns the back button into Continue.
    void UseContinuePictures();

    // Controls, for the callers and the tests.
    TSwapImage* button(const std::string& name) const;
    QLabel* icon(const std::string& name) const;
    QLabel* crest() const { return znaki_; }
    QLabel* marker(int slot) const { return markers_[std::size_t(slot - 2)]; }
    THriste* formationOverlay() const { return overlay_; }
    QWidget* tacticsPanel() const { return taktp_; }
    QWidget* financePanel() const { return finp_; }
    QWidget* stadiumPanel() const { return infop_; }
    QWidget* separator(int n) const { return panels_[std::size_t(n - 1)]; }
    QLabel* swapMarker() const { return sl_; }
    QButtonGroup* playStyle() const { return stylrgButtons_; }
    QGroupBox* playStyleBox() const { return stylrg_; }
    const QImage& kitPicture() const { return kit_; }

    // The formation diagram (the hover area calls these).
    void PlaceFormationMarkers();
    void LoadMarkerNumbers();
    void MarkersHover(bool over);

protected:
    void formShow() override;
    void formClose() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void drawRow(int r);
    void focusSink();
    // After a player joined or left: the grid, its lines and the selection.
    void squadChanged(int select);
    void placeGridLines();
    void clearSwapMark();
    void showMoney();
    GameGrid* hraci_;
    QLabel *tyml_, *sl_, *stadionl_, *kapacitl_, *pozadi_, *znaki_, *vlajkai_;
    TSLabel *pen_, *help_, *hist_, *kont_;
    QImage kit_;
    QWidget *finp_, *infop_, *taktp_, *panel5_, *shade_;
    std::array<QWidget*, 4> panels_{};
    std::vector<QLabel*> finance_;
    TSwapImage *strvymb_, *prokoub_, *hostb_, *zapasyb_, *obchodyb_, *dorostb_, *propb_, *rozestb_, *souperb_, *zpetb_;
    QScrollBar* utocs_;
    std::array<QSpinBox*, 3> takers_{};
    QGroupBox* stylrg_;
    QButtonGroup* stylrgButtons_;
    std::array<QLabel*, 10> markers_{};
    std::array<FormationMarker, 10> FormationMarkers{};
    THriste* overlay_;
    int hoverShiftX_ = 0, hoverShiftY_ = 0;  // MarkerHoverShift
    int fullGridWidth_ = 0;
    TeamScreenLayout layout_;
    bool swapPending_ = false;
    int swapMarkedRow_ = 0;
};

void RegisterTeamScreens();

}  // namespace tlv
