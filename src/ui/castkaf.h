#pragma once
// The amount dialog: a whole number of euros, or cancel (-1).
#include <QLineEdit>

#include "platform/widgets/screen.h"
#include "ui/swapimage.h"
#include "ui/tileimage.h"

namespace tlv {

class Tcastkaf : public PopupForm {
    Q_OBJECT
public:
    explicit Tcastkaf(QWidget* parent = nullptr);

    TTileImage* lista;
    QLabel* nadpis;
    QLineEdit* suma;  // at most 8 characters; arrows step by one
    QLabel* Label2;
    TSwapImage* potb;
    TSwapImage* zrusb;

    // The amount in `suma`: -1 after cancel.
    long long Suma() const;
    void SetSuma(long long value);

    // Confirm: accepted only for a whole number of 0 or more.
    void Potvrdit();
    void Zrusit();

protected:
    bool allowClose() override { return closeFlag_; }
    void formShow() override;
    void formClose() override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    bool closeFlag_ = false;
};

// Creates the dialog, proposes `proposed`, shows it and returns the amount
// confirmed or -1 when cancelled.
long long AskAmount(long long proposed);
// Makes this dialog the game's amount asker (AskGameAmount).
void InstallAmountDialog();
// The open amount dialog, or nullptr (tests).
Tcastkaf* ActiveAmountDialog();

}  // namespace tlv
