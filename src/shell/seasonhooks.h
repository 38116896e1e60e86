#pragma once
// Wires the season transition into the game: the main menu's Continue runs
// it on the season's last day, and it prepares the main screen afterwards.
// The program and the developer command install it at start-up.
namespace tlv {
void InstallSeasonTransition();
}
