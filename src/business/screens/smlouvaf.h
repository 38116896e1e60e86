#pragma once
// The contract dialog "Kontrakt": the user offers a salary and a length in
// years against the player's demand (Contract() in, Contract() out).
#include <QLineEdit>
#include <QScrollBar>
#include <QSpinBox>

#include "business/screens/popupkit.h"

namespace tlv {

class Tsmlouvaf : public PopupForm {
    Q_OBJECT
public:
    explicit Tsmlouvaf(QWidget* parent = nullptr);

    PopupChrome chrome;
    QLabel* jmeno;
    QLabel* Label2;
    QLabel* proku;
    QLabel* pplat;
    QScrollBar* penize;  // the offered salary, 0..350,000
    QLabel* Label5;
    QLineEdit* prachy;
    QLabel* Label1;
    QLabel* Label6;
    QSpinBox* roky;      // 1..6, arrows only
    TSwapImage* potb;
    TSwapImage* zrub;

    void potbClick();
    void zrubClick();

protected:
    bool allowClose() override { return closeFlag_; }
    void formShow() override;
    void formClose() override;
    void keyReleaseEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void penizeChange(int position);
    void prachyChange(const QString& text);
    bool closeFlag_ = false;
};

// The caller's protocol in one call: shows a fresh dialog for Contract()'s
// inputs; the results are in Contract() afterwards.
void RunContractDialog();

}  // namespace tlv
