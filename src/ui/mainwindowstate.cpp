#include "ui/mainwindowstate.h"

namespace tlv {

bool MatchWindowOpen = false;

}  // namespace tlv
