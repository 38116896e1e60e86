#pragma once
// Installs the national teams' steps behind the day engine's and the main
// menu's hooks: the call-ups and the tournament preparation of the day, the
// main menu's changing background, the tournament day of Continue and the
// nomination of the league country's national team.

namespace tlv {

void InstallNationalServices();

}  // namespace tlv
