#pragma once
// Trozlosf: the fixtures and results of one league round (TablesMode "liga")
// or the national team's qualifiers with the tournament champions and, while
// a qualification runs, one qualification group (TablesMode "repr"). Unplayed
// matches of other clubs can be marked to be watched.
#include <QLabel>
#include <QPushButton>

#include "competitions/tables.h"
#include "platform/widgets/gamegrid.h"
#include "platform/widgets/screen.h"
#include "ui/swapimage.h"

namespace tlv {

class Trozlosf : public ScreenForm {
    Q_OBJECT
public:
    explicit Trozlosf(QWidget* parent = nullptr);
    GameGrid* grid() const { return zapssg; }
    GameGrid* championsGrid() const { return missg; }
    GameGrid* groupTable() const { return kvtabs; }
    GameGrid* groupMatches() const { return kvzaps; }
    QWidget* groupPanel() const { return kvalp; }
    QLabel* heading() const { return napisl; }
    QLabel* groupHeading() const { return skupl; }
    QLabel* logo() const { return iliga; }
    TSwapImage* actionButton() const { return ukazatb; }
    TSwapImage* backButton() const { return zpetb; }
    TSwapImage* moneyPicture() const { return pen; }
    TSwapImage* leftArrow() const { return Ssipleft; }
    TSwapImage* rightArrow() const { return Ssipright; }
    QPushButton* previousGroupButton() const { return kvlast; }
    QPushButton* nextGroupButton() const { return kvnext; }
    int shownRound() const { return ShownFixtureRound; }
    int shownGroup() const { return ShownQualifierGroup; }

    void ShowRoundFixtures();
    void ShowQualifierGroup();
    void SpinButton1DownClick();
    void SpinButton1UpClick();
    void kvlastClick();
    void kvnextClick();
    void zapssgClick();
    void zapssgDblClick();
    void ukazatbClick();
    void napislDblClick();
    void penClick();
    void zpetbClick();

    // The double clicks on the headings so far (kept across showings; only
    // the back action clears it).
    static int developerClicks();

protected:
    void formShow() override;
    void formClose() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool national() const { return mode_ == "repr"; }
    // The selected cell, or -1, -1 when nothing is selected.
    int selectedRow() const;
    int selectedColumn() const;
    void setAction(const char* picture);
    void drawCell(QPainter* p, const QRect& cell, int row, int col);

    QLabel* pozadi;
    GameGrid* zapssg;
    GameGrid* missg;
    QWidget* kvalp;
    GameGrid* kvzaps;
    GameGrid* kvtabs;
    QPushButton* kvlast;
    QPushButton* kvnext;
    QLabel* napisl;
    QLabel* skupl;
    QLabel* iliga;
    TSwapImage* pen;
    TSwapImage* Ssipleft;
    TSwapImage* Ssipright;
    TSwapImage* ukazatb;
    TSwapImage* zpetb;
    QPushButton* zcb;
    QWidget* Panel5;
    std::string mode_;
    int ShownFixtureRound = 1;
    int ShownQualifierGroup = 1;
};

}  // namespace tlv
