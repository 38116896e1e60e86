#pragma once
// Now and then, at the end of a day, the main menu gets another background.
#include <string>

namespace tlv {

// The main menu's standard background.
inline constexpr const char* kStandardMenuBackground = "inmenu_main.jpg";

// The entry of the background archive ("stream\bhlm") to show from now on,
// "" for no change: a change on one day in five, then one time in three the
// standard picture, else a random entry of the archive's index (the standard
// picture when the index cannot be read).
std::string ChooseMenuBackground();

}  // namespace tlv
