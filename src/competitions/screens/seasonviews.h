#pragma once
// The season's national and final screens: Ttabulkyf (the final tables of a
// country's leagues; a start-up form that lives for the run), Treppratf (the
// national team's friendlies planner, a popup) and Tnominacf (a national
// team's nominated squad). Their content is competitions/finaltables.h,
// friendlyplanner.h and nomination.h.
#include <QComboBox>
#include <QLabel>
#include <array>
#include <vector>

#include "competitions/finaltables.h"
#include "competitions/friendlyplanner.h"
#include "competitions/nomination.h"
#include "platform/widgets/gamegrid.h"
#include "platform/widgets/screen.h"
#include "ui/swapimage.h"

namespace tlv {

class TTileImage;

class Ttabulkyf : public ScreenForm {
    Q_OBJECT
public:
    explicit Ttabulkyf(QWidget* parent = nullptr);
    GameGrid* league(int level) const { return liga[std::size_t(level - 1)]; }
    QComboBox* countryList() const { return ligacb; }
    QLabel* heading() const { return napisl; }
    void ligacbChange();
    void SsipleftClick();
    void SsiprightClick();
    void pokrbClick() { finish(); }

protected:
    void formShow() override;
    void formClose() override;

private:
    void showTables(const FinalTablesView& v);
    bool drawCell(QPainter* p, const QRect& cell, int level, int row, int col);
    QLabel* pozadi;
    QLabel* napisl;
    QLabel* iliga;
    std::array<GameGrid*, 3> liga{};
    QComboBox* ligacb;
    TSwapImage* Ssipleft;
    TSwapImage* Ssipright;
    TSwapImage* pokrb;
    FinalTablesView view_;
    bool filling_ = false;
};

class Treppratf : public PopupForm {
    Q_OBJECT
public:
    // The lists offer the planner's nations (read by the opener before the
    // dialog is made, so a damaged file stops nothing half shown).
    explicit Treppratf(FriendlyPlanner planner, QWidget* parent = nullptr);
    QComboBox* list(int k) const { return lists_[std::size_t(k - 1)]; }
    void pokrClick();

protected:
    void formShow() override;
    void formClose() override;
    bool allowClose() override { return mayClose_; }

private:
    TTileImage* lista;
    TTileImage* vypln;
    QLabel* nadpis;
    TSwapImage* pokr;
    std::array<QComboBox*, 10> lists_{};
    FriendlyPlanner planner_;
    bool mayClose_ = false;
};

class Tnominacf : public ScreenForm {
    Q_OBJECT
public:
    explicit Tnominacf(QWidget* parent = nullptr);
    GameGrid* grid() const { return hraci; }
    QLabel* heading() const { return napisl; }
    void zpetbClick() { finish(); }
    void helpClick();

protected:
    void formShow() override;
    void formClose() override;

private:
    QLabel* pozadi;
    QLabel* napisl;
    QLabel* iliga;
    TSwapImage* help;
    TSwapImage* zpetb;
    GameGrid* hraci;
    QWidget* Panel5;
    std::string helpFile_;
};

// Ttabulkyf's form of the run (made on first use when start-up made none).
Ttabulkyf* tabulkyf();

}  // namespace tlv
