#pragma once
// What a crash report needs beyond the stage code (platform/core/crash.h):
// the game's fields added to every report, and the texts of the game's own
// error messages.
#include <string>
#include <utility>
#include <vector>

#include "platform/core/crash.h"

namespace tlv {

// The ten fields added to every report, in order: navesti, sezona, verze,
// update, liga, tym, kolo, tk, tpk, scenar.
std::vector<std::pair<std::string, std::string>> CrashReportFields();

// True from the title screen's first show until its destruction: only then
// does the application's exception handler show the game's messages.
extern bool GameErrorBoxActive;

// Texts of the crash reporter's box and of the game's two messages.
namespace crashtext {
inline constexpr const char* SaveLog = "Uložit chybový log";
inline constexpr const char* Continue = "Zkusit pokračovat";
inline constexpr const char* Restart = "Restartovat hru";
inline constexpr const char* Close = "Ukončit hru";
inline constexpr const char* SaveLogTitle = "Uložení chybového logu";
inline constexpr const char* ErrorTitle = "CHYBA PROGRAMU";
inline constexpr const char* ErrorText =
    "Nastala chyba programu. Možná pojede hra dále bez problémů, ale je možné, že stav programu není nyní vyvážený "
    "a hra se bude chovat nadále chybně. V takovém případě nahrajte raději poslední uloženou pozici.";
inline constexpr const char* InstructionTitle = "Instrukce";
// The box's own text, asking for the saved log.
std::string BoxText();
}  // namespace crashtext

// The instruction text for a stage code ("NORM" when the code is empty),
// at most 255 characters.
std::string CrashInstructionText(const std::string& location);

}  // namespace tlv
