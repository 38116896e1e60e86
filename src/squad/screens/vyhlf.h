#pragma once
// The player search: the criteria dialog "Tdotazf" (a start-up form that
// keeps its values for the run, in SearchDialog()) and the results screen
// "Tvyhlf" with its sorts and the opening of a hit's club.
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>

#include "business/screens/popupkit.h"
#include "platform/widgets/gamegrid.h"
#include "platform/widgets/screen.h"
#include "squad/search.h"

namespace tlv {

class Tdotazf : public PopupForm {
    Q_OBJECT
public:
    explicit Tdotazf(QWidget* parent = nullptr);
    PopupChrome chrome;
    QCheckBox *fscb, *tscb, *vcb, *poscb, *ncb, *jcb;
    QSpinBox *fs1, *fs2, *ts1, *ts2, *v1, *v2;
    QCheckBox *pb, *po, *pz, *pu;
    QRadioButton *ligy0, *ligy1, *nar0, *nar1;
    QComboBox *sezlig, *seznar;
    QLineEdit *jinanar, *jm;
    QPushButton *okb, *zrusb;
    void okbClick();
    void zrusbClick();

protected:
    bool allowClose() override { return closeFlag_; }
    void formShow() override;
    void formClose() override;

private:
    // The controls from and into the run's criteria.
    void load(const SearchCriteria& c);
    SearchCriteria read() const;
    bool closeFlag_ = false;
    bool loading_ = false;
};

class Tvyhlf : public ScreenForm {
    Q_OBJECT
public:
    explicit Tvyhlf(QWidget* parent = nullptr);
    QLabel* pozadi;
    GameGrid* hraci;
    QRadioButton *kvrb, *prb, *vrb;
    TSwapImage *hledatb, *seradb, *ukazatb, *zpetb;
    TSLabel* pen;
    QWidget* Panel5;
    const std::vector<SearchRow>& rows() const { return rows_; }
    bool resultsShown() const { return shown_; }

    void hledatbClick();
    void seradbClick();
    void KColButton1Click();
    void zpetbClick();
    // A click on the background starts a search while no results are shown.
    void pozadiClick();
    // The search with the criteria already accepted (the dialog skipped).
    void runSearch();

protected:
    void formShow() override;
    void formClose() override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void showRows();
    std::vector<SearchRow> rows_;
    bool shown_ = false;
};

// Registers the criteria dialog as a start-up form and "Tvyhlf".
void RegisterSearchScreens();

}  // namespace tlv
