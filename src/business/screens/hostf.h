#pragma once
// The loan dialogs the team screen's loan action runs: the terms "Hostování"
// (salary share and length), the offers "Nabídky na hostování" and the
// offering club's first sixteen players. The caller fills the controls before
// showing a dialog and reads the user's choice from them afterwards.
#include <QComboBox>
#include <array>
#include <vector>

#include "business/screens/popupkit.h"
#include "platform/widgets/gamegrid.h"

namespace tlv {

class Thostf : public PopupForm {
    Q_OBJECT
public:
    explicit Thostf(QWidget* parent = nullptr);

    PopupChrome chrome;
    QLabel* Label5;
    QLabel* platNyni;   // the player's wage, set by the caller
    QLabel* Label2;
    QComboBox* CBplat;  // "0%" .. "100%"; index -1 = no choice
    QLabel* Label1;
    QLabel* Label3;
    QComboBox* CBdelka; // lengths in matches, set by the caller
    QLabel* Label4;
    TSwapImage* potb;
    TSwapImage* zrusb;

    void potbClick();
    void zrusbClick();

protected:
    bool allowClose() override { return closeFlag_; }
    void formShow() override;
    void formClose() override;

private:
    bool closeFlag_ = false;
};

class Thostnabf : public PopupForm {
    Q_OBJECT
public:
    explicit Thostnabf(QWidget* parent = nullptr);

    PopupChrome chrome;
    GameGrid* nabidka;  // rows 1..n: club name, "N%", "N záp."
    TSwapImage* potb;
    TSwapImage* ukazatb;
    TSwapImage* zrusitb;
    QWidget* Panel5;
    // 1 when the user rejected every offer, 0 when he accepted the selected one.
    int tag = 0;

    // The caller's rows: {club name, share %, matches}; sizes the grid and
    // selects row 1.
    void setOffers(const std::vector<std::array<QString, 3>>& offers);
    void potbClick();
    void zrusitbClick();
    void ukazatbClick();

protected:
    bool allowClose() override { return closeFlag_; }
    void formShow() override;
    void formClose() override;

private:
    bool closeFlag_ = false;
};

class Thostsestf : public PopupForm {
    Q_OBJECT
public:
    // Shows slots 1..16 of the current league's club `teamIndex`.
    explicit Thostsestf(int teamIndex, QWidget* parent = nullptr);

    TTileImage* lista;
    QLabel* nadpis;
    QLabel* krizek;
    GameGrid* hraci;
    QWidget* Panel1;

    void krizekClick();

protected:
    void formShow() override;
    void formClose() override;
    bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace tlv
