#pragma once
// The exchange proposal "Vyměnit hráče": the user offers one of his players
// of the wanted player's position, plus cash, for WorkTeam's player.
#include <vector>

#include "business/dialogs.h"
#include "business/screens/popupkit.h"
#include "platform/widgets/gamegrid.h"

namespace tlv {

class Tvymenf : public PopupForm {
    Q_OBJECT
public:
    // `wantedSlot`: WorkTeam's slot of the wanted player.
    explicit Tvymenf(int wantedSlot, QWidget* parent = nullptr);

    PopupChrome chrome;
    TSwapImage* vymenb;
    TSwapImage* zrusitb;
    GameGrid* nabidka;
    QWidget* Panel5;

    void vymenbClick();
    void zrusitbClick();
    // The listed players' slots, row 1 first.
    const std::vector<ExchangeRow>& rows() const { return rows_; }
    bool proposed() const { return proposed_; }

protected:
    bool allowClose() override { return closeFlag_; }
    void formShow() override;
    void formClose() override;

private:
    int wanted_;
    std::vector<ExchangeRow> rows_;
    bool closeFlag_ = false;
    bool proposed_ = false;
};

// Shows the proposal dialog for WorkTeam's player of `wantedSlot`.
void RunExchangeDialog(int wantedSlot);

}  // namespace tlv
