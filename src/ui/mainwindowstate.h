#pragma once
// State of the main window that the screens below the shell set and the main
// window reads.
namespace tlv {

// Set by the live commentary window while it is open: the main window
// refuses to close meanwhile.
extern bool MatchWindowOpen;

}  // namespace tlv
