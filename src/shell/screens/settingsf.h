#pragma once
// The settings screen: four groups of choices over the running game's option
// bytes, written back when the screen closes.
#include <QCheckBox>
#include <QLabel>
#include <QRadioButton>
#include <array>

#include "platform/widgets/screen.h"
#include "ui/swapimage.h"
#include "shell/settings.h"

namespace tlv {

class Tsettingsf : public ScreenForm {
    Q_OBJECT
public:
    explicit Tsettingsf(QWidget* parent = nullptr);

    QLabel* pozadi;
    QLabel* nadpis;
    TSwapImage* zpetb;
    TSwapImage* navodb;  // the guide button, hidden by design
    std::array<QCheckBox*, 11> boxes{};  // in SettingsCheckBoxes order
    QRadioButton* rbModerniSkore;
    QRadioButton* rbOrigSkore;

    // What the controls show now.
    SettingsChoices Choices() const;
    void zpetbClick();
    void navodbClick();

protected:
    void formShow() override;
    void formClose() override;
};

// Registers "Tsettingsf" with the screen protocol.
void RegisterSettingsScreen();

}  // namespace tlv
