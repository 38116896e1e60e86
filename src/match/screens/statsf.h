#pragma once
// Tstatsf, the statistics of the match last shown: the score, the two team
// names, the ten team statistics side by side and the players of both
// sides with position and mark. It reads LastMatch and three captions of the
// presentation screen and changes nothing.
#include <QLabel>
#include <QTimer>

#include "platform/widgets/gamegrid.h"
#include "platform/widgets/screen.h"
#include "ui/swapimage.h"

namespace tlv {

class Tstatsf : public ScreenForm {
    Q_OBJECT
public:
    explicit Tstatsf(QWidget* parent = nullptr);
    void zpetbClick();
    void penClick();
    void Timer1Timer();

    GameGrid* hraci(int side) const { return side == 1 ? hraci1_ : hraci2_; }
    GameGrid* statsg() const { return statsg_; }
    QLabel* tym(int side) const { return side == 1 ? tym1_ : tym2_; }
    QLabel* vysll() const { return vysll_; }
    TSLabel* pen() const { return pen_; }

protected:
    void formShow() override;
    void formClose() override;

private:
    void focusSink();
    // The score and the names in their layout's fonts, made smaller only
    // where they would run out of their places.
    void fitCaptions();
    QFont scoreFont_, nameFont_;
    QLabel *pozadi_, *vysll_, *tym1_, *tym2_;
    GameGrid *hraci1_, *hraci2_, *statsg_;
    QWidget* panel5_;
    TSLabel* pen_;
    TSwapImage* zpetb_;
    QTimer timer_;
};

}  // namespace tlv
