#pragma once
// Registers the business dialogs the logic opens by name ("Tsmlouvaf",
// "Tvymenf") and the screens' beep and live pause of the business step.
namespace tlv {
void RegisterBusinessScreens();
}  // namespace tlv
