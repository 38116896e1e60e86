#pragma once
// Registers the business dialogs and screens the logic and the menus open by
// name ("Tsmlouvaf", "Tvymenf", "Tstadionf", "Ttrhf", "Tobchodyf",
// "Tpratelf") and the screens' beep and live pause of the business step.
namespace tlv {
void RegisterBusinessScreens();
}  // namespace tlv
