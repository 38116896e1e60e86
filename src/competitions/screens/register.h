#pragma once
// The competition screens the logic opens by name: Tpoharyf, Ttslmf,
// Tlmtabsf, Tputabsf, Tzapsf, Tnominacf, Treppratf and the start-up form
// Ttabulkyf (made once, shown at every season end).
namespace tlv {

void RegisterCompetitionScreens();

}  // namespace tlv
