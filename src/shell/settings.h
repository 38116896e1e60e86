#pragma once
// The settings screen's twelve choices and the option bytes they edit (the
// thirteenth, the match animations, belongs to the live commentary window).
#include <array>
#include <string>

namespace tlv {

struct TGameOptions;

// One check box of the screen: its control name, caption and option byte.
struct SettingsCheckBox {
    const char* control;
    const char* caption;
    bool TGameOptions::*option;
};

// The four groups in screen order; the score font is a pair of radio
// buttons ("Moderní" clears, "Původní" sets the option).
struct SettingsGroup {
    const char* heading;
    int left, top;
};
const std::array<SettingsGroup, 4>& SettingsGroups();
// The eleven check boxes: four kit boxes, four preview boxes, three autosave boxes.
const std::array<SettingsCheckBox, 11>& SettingsCheckBoxes();

// What the controls show: the eleven boxes in SettingsCheckBoxes order and
// whether "Původní" is selected.
struct SettingsChoices {
    std::array<bool, 11> boxes{};
    bool originalScoreFont = false;
    bool operator==(const SettingsChoices&) const = default;
};
SettingsChoices SettingsFromOptions(const TGameOptions& o);
// Writes every choice back into its option byte; the others stay.
void ApplySettings(const SettingsChoices& c, TGameOptions& o);

}  // namespace tlv
