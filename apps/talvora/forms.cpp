// The forms created at start-up and the screens the game logic opens by
// name. Each subsystem adds the registration of its forms here, e.g.
//   tlv::RegisterStartupForm("Tmf", [] { return new tlv::Tmf; });
//   tlv::RegisterScreen("Tsestf", [] { ... create, run in the content panel, free ... });
// A start-up form nobody registered is an empty placeholder screen; a screen
// nobody registered is skipped.
#include "platform/core/asker.h"
#include "shell/screens/startup.h"
#include "shell/screens/titlescreen.h"
#include "squad/screens/careerscreen.h"
#include "world/screens/chooserscreen.h"

namespace talvora {

void RegisterForms() {
    tlv::RegisterCareerScreens();
    tlv::RegisterStartupForm("Tmf", [] { return new tlv::Tmf; });
    tlv::RegisterChooserScreen();
}

}  // namespace talvora
