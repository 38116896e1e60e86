#pragma once
// The credits screen: the authors, the installed update and the league data
// credits in three two-column grids that never show a focused cell.
#include <QLabel>
#include <QTableWidget>

#include "platform/widgets/screen.h"
#include "shell/credits.h"
#include "ui/swapimage.h"

namespace tlv {

class Tcredsf : public ScreenForm {
    Q_OBJECT
public:
    explicit Tcredsf(QWidget* parent = nullptr);

    QLabel* pozadi;
    TSwapImage* zpetb;
    QWidget* Panel1;
    QTableWidget* StringGrid1;
    QTableWidget* StringGrid3;
    QTableWidget* StringGrid2;

    void zpetbClick();

protected:
    void formShow() override;
    void formClose() override;
    bool eventFilter(QObject* watched, QEvent* event) override;
};

void RegisterCreditsScreen();

}  // namespace tlv
