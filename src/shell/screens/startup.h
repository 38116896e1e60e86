#pragma once
// The forms that live for the whole run, created at start-up in the game's
// order: the main window, the title screen, the busy screen, the main menu,
// the season programme, the player-search criteria, the guide, the diary,
// the final tables, the settings and the match window. The other screens
// are created when opened.
//
// A subsystem whose form is one of them registers its factory before start-up
// (ui/startupforms.h; apps/talvora/forms.cpp lists the registrations); a form nobody registered
// is an empty placeholder screen, so start-up never depends on a screen that
// is not written yet.
#include <QLabel>
#include <QWidget>
#include <functional>
#include <string>
#include <vector>

#include "platform/widgets/screen.h"
#include "ui/startupforms.h"

namespace tlv {

class TMasterForm;

// The class names in creation order, after TMasterForm.
const std::vector<std::string>& StartupFormOrder();

// Creates the main window and then every form of the order; their
// creation handlers run meanwhile. The title screen is handed to the main
// window, which parents it into the content panel when first shown.
TMasterForm* CreateStartupForms();
void DestroyStartupForms();
// The class names created so far, in order (tests).
const std::vector<std::string>& CreatedStartupForms();

// An empty screen standing in for a form whose own code is not there yet.
class PlaceholderScreen : public ScreenForm {
    Q_OBJECT
public:
    explicit PlaceholderScreen(const std::string& className, QWidget* parent = nullptr);
    const std::string& className() const { return className_; }

private:
    std::string className_;
};

// The stand-in title screen: the start picture, the product name and the
// quit command. Its first show arms the game's error messages and parents the
// busy screen into the content panel.
class PlaceholderTitle : public ScreenForm {
    Q_OBJECT
public:
    explicit PlaceholderTitle(QWidget* parent = nullptr);

protected:
    void formShow() override;

private:
    QLabel* pozadi_;
    bool shown_ = false;
};

}  // namespace tlv
