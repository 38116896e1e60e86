#pragma once
// The friendlies popup "Přátelská utkání" of the club in WorkTeam: its ten
// friendly slots, arranging an opponent through the club picker, cancelling
// an arranged friendly and showing a played one's details.
#include "business/friendlies.h"
#include "business/screens/popupkit.h"
#include "platform/widgets/gamegrid.h"

namespace tlv {

class Tpratelf : public PopupForm {
    Q_OBJECT
public:
    explicit Tpratelf(QWidget* parent = nullptr);

    PopupChrome chrome;
    GameGrid* pratelsg;
    QWidget* Panel1;  // the line between the season's two halves
    TSwapImage* dzub;
    TSwapImage* zpetb;
    QWidget* Panel5;
    // The action of the selected row (the button's tag is 1 while shown).
    FriendlyAction action = FriendlyAction::None;

    void pratelsgClick();
    void dzubClick();
    void zpetbClick();

protected:
    bool allowClose() override { return closeFlag_; }
    void formShow() override;
    void formClose() override;

private:
    void writeRow(int n);
    bool closeFlag_ = false;
    bool shown_ = false;
};

}  // namespace tlv
