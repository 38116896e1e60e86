#pragma once
// The screens the cups screen opens: the competition's top scorers
// (Ttslmf), the group tables of the Champions League and the tournaments
// (Tlmtabsf) and of the Europa League (Tputabsf); and Tzapsf, the club's
// season matches that the team screen opens. Each draws the view its logic
// (competitions/scorers.h, grouptables.h, clubmatches.h) gives.
#include <QLabel>
#include <vector>

#include "competitions/clubmatches.h"
#include "competitions/grouptables.h"
#include "platform/widgets/gamegrid.h"
#include "platform/widgets/screen.h"
#include "ui/swapimage.h"

namespace tlv {

class Ttslmf : public ScreenForm {
    Q_OBJECT
public:
    explicit Ttslmf(QWidget* parent = nullptr);
    GameGrid* grid() const { return str; }
    void Button1Click();
    void zpetbClick();
    void penClick();

protected:
    void formShow() override;
    void formClose() override;

private:
    QLabel* pozadi;
    GameGrid* str;
    TSwapImage* zpetb;
    QWidget* Panel5;
};

// Tlmtabsf (8 grids with a header row) and Tputabsf (12 grids without).
class TGroupTablesForm : public ScreenForm {
    Q_OBJECT
public:
    explicit TGroupTablesForm(bool europa, QWidget* parent = nullptr);
    GameGrid* table(int k) const { return sk[std::size_t(k - 1)]; }
    QLabel* heading() const { return napisl; }
    void Button1Click() { finish(); }

protected:
    void formShow() override;
    void formClose() override;

private:
    bool drawName(QPainter* p, const QRect& cell, int k, int row, int col);
    bool europa_;
    QLabel* pozadi;
    QLabel* napisl;
    std::vector<GameGrid*> sk;
    TSwapImage* zpetb;
    GroupTablesView view_;
};

class Tzapsf : public ScreenForm {
    Q_OBJECT
public:
    explicit Tzapsf(QWidget* parent = nullptr);
    GameGrid* grid() const { return cast1; }
    TSwapImage* firstDetails() const { return cast1b; }
    TSwapImage* secondDetails() const { return cast2b; }
    void cast1Click();
    void cast1bClick();
    void cast2bClick();
    void zpetbClick() { finish(); }
    void penClick();

protected:
    void formShow() override;
    void formClose() override;

private:
    QLabel* pozadi;
    GameGrid* cast1;
    TSwapImage* cast1b;
    TSwapImage* cast2b;
    TSwapImage* zpetb;
    TSwapImage* pen;
    QWidget* Panel5;
    ClubMatchesView view_;
};

}  // namespace tlv
