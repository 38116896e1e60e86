#pragma once
// The job offers dialog "Nabídky na trénování" of the season end: the offers
// of other clubs and national teams in a grid, accept one or stay. A
// dismissed manager has no stay button and cannot close the dialog without
// accepting. The result is JobOffers().acceptedTeam / acceptedLeague.
#include <QTableWidget>

#include "business/screens/popupkit.h"

namespace tlv {

class Tnabidkyf : public PopupForm {
    Q_OBJECT
public:
    explicit Tnabidkyf(QWidget* parent = nullptr);

    PopupChrome chrome;
    QTableWidget* nabs;  // "Tým", "Liga", "Tabulka", "Poznámka"
    TSwapImage* prijmout;
    TSwapImage* zustatb;
    TSwapImage* tabb;
    TSwapImage* ukazatb;

    void prij1Click();
    void zustatbClick();
    void tabbClick();
    void ukazatbClick();
    // A row chosen by click or key: a national team's row (no table place)
    // hides the table and squad buttons.
    void nabsClick();

protected:
    bool allowClose() override { return mayClose_; }
    void formShow() override;
    void formClose() override;

private:
    int selectedOffer() const;
    void fillGrid();
    bool mayClose_ = false;
    bool built_ = false;  // the offers are built the first time the dialog shows
};

// Registers "Tnabidkyf" (the season end opens it by name).
void RegisterSeasonScreens();

}  // namespace tlv
