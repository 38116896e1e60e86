/*
 * Holds the tables behind the settings screen and converts between the option fields and the
 * screen's choices. A check box names its option by a pointer to member, so reading and writing
 * run the same loop in opposite directions. The score font is not in the table and is copied
 * separately each way.
 */
#include "shell/settings.h"

#include "world/gamestate.h"

namespace tlv {

const std::array<SettingsGroup, 4>& SettingsGroups() {
    // The settings screen picks its panels by index, so a changed order would put controls under
    // the wrong heading.
    static const std::array<SettingsGroup, 4> groups = {{{"IKONKY TÝMŮ", 24, 56},
                                                         {"PREVIEW ZÁPASŮ", 24, 214},
                                                         {"FONT SKÓRE", 24, 373},
                                                         {"AUTOMATICKÉ UKLÁDÁNÍ", 328, 342}}};
    return groups;
}

const std::array<SettingsCheckBox, 11>& SettingsCheckBoxes() {
    // The settings screen cuts this table by position: rows 0 to 3 go to the kit panel, 4 to 7 to
    // the previews and 8 to 10 to autosave. A new or moved row needs its loops adapted.
    static const std::array<SettingsCheckBox, 11> boxes = {{
        {"cbLigaDresy", "Dresy v lize", &TGameOptions::SettingLeagueKits},
        {"cbPoharyDresy", "Dresy v pohárech", &TGameOptions::SettingCupKits},
        {"cbRepreDresy", "Vlajky u reprezentací", &TGameOptions::SettingNationalFlags},
        {"cbTurnajeDresy", "Dresy v repre turnajích", &TGameOptions::SettingTournamentKits},
        {"cbPreviewLiga", "Zápasy ligy", &TGameOptions::SettingPreviewLeague},
        {"cbPreviewPohary", "Pohárové soutěže", &TGameOptions::SettingPreviewCups},
        {"cbPreviewRepre", "Zápasy reprezentace", &TGameOptions::SettingPreviewNational},
        {"cbPreviewTurnaje", "Reprezentační turnaje", &TGameOptions::SettingPreviewTournaments},
        {"cbPredPrechodem", "Konec sezóny (doporučeno)", &TGameOptions::SettingAutosaveSeasonEnd},
        {"cbPoPrechodu", "Start sezóny (doporučeno)", &TGameOptions::SettingAutosaveSeasonStart},
        {"cbPoZapase", "Každé kolo", &TGameOptions::SettingAutosaveEachRound},
    }};
    return boxes;
}

SettingsChoices SettingsFromOptions(const TGameOptions& o) {
    SettingsChoices c;
    const auto& boxes = SettingsCheckBoxes();
    // The member pointer selects the field: for k = 10 this reads o.SettingAutosaveEachRound.
    for (std::size_t k = 0; k < boxes.size(); ++k) c.boxes[k] = o.*boxes[k].option;
    c.originalScoreFont = o.SettingOriginalScoreFont;
    return c;
}

void ApplySettings(const SettingsChoices& c, TGameOptions& o) {
    const auto& boxes = SettingsCheckBoxes();
    for (std::size_t k = 0; k < boxes.size(); ++k) o.*boxes[k].option = c.boxes[k];
    o.SettingOriginalScoreFont = c.originalScoreFont;
}

}  // namespace tlv
