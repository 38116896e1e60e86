#pragma once
// Tdorostf, the youth dialog "Dorost": the new youth player's position and
// the length of his trial in league rounds. The caller sets the length's
// maximum (YouthDialog(), squad/youth.h); confirming needs both answers,
// cancelling leaves the length 0.
#include <QComboBox>
#include <QSpinBox>

#include "business/screens/popupkit.h"

namespace tlv {

class Tdorostf : public PopupForm {
    Q_OBJECT
public:
    explicit Tdorostf(QWidget* parent = nullptr);

    PopupChrome chrome;
    QLabel* Label1;     // "P:"
    QComboBox* pozice;  // "B", "O", "Z", "U"
    QLabel* Label2;     // "Z:"
    QSpinBox* delka;    // the trial length; arrows only
    TSwapImage* pootb;
    TSwapImage* zrusib;

    void pootbClick();
    void zrusibClick();

protected:
    bool allowClose() override { return closeFlag_; }
    void formShow() override;
    void formClose() override;

private:
    bool closeFlag_ = false;
};

// Registers "Tdorostf" for the youth call-up.
void RegisterYouthDialog();

}  // namespace tlv
