#pragma once
// Tnompoolf: the national coach picks his 25 from every eligible player of
// his nation (squad/nompool.h holds the rules); a double click toggles a
// player, the clear button unselects all, and only a valid squad closes it.
#include <QLabel>
#include <array>

#include "platform/widgets/gamegrid.h"
#include "platform/widgets/screen.h"
#include "ui/swapimage.h"
#include "squad/nompool.h"

namespace tlv {

class Tnompoolf : public ScreenForm {
    Q_OBJECT
public:
    explicit Tnompoolf(QWidget* parent = nullptr);
    GameGrid* grid() const { return hraci; }
    const NominationPool& pool() const { return pool_; }
    QLabel* counter(int k) const { return counters_[std::size_t(k)]; }
    void hraciDblClick();
    void zrusbClick();
    void pokracbClick();

protected:
    void formShow() override;
    void formClose() override;

private:
    void paintRow(int row);
    void UpdateNominationCounters();
    QLabel* pozadi;
    GameGrid* hraci;
    std::array<QLabel*, 5> counters_{};  // celkeml, branl, obrl, zall, utl
    TSwapImage* pokracb;
    TSwapImage* zrusb;
    QWidget* Panel5;
    NominationPool pool_;
};

void RegisterNominationPoolScreen();

}  // namespace tlv
