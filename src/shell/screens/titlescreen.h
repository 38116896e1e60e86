#pragma once
// The title screen: the first screen of a run. Its first show installs the
// fonts and loads the base data; its commands start a new game, a scenario
// game or a saved game, show the history pages and the credits, and quit.
#include <QLabel>
#include <functional>

#include "platform/widgets/screen.h"

namespace tlv {

class TAnimGif;

class Tmf : public ScreenForm {
    Q_OBJECT
public:
    explicit Tmf(QWidget* parent = nullptr);

    // The commands (also the tests' way in).
    void novahrabClick();
    void Button2Click();
    void nahratbClick();
    void historieClick();
    void CreditsClick();
    void konecbClick();

    QLabel* versionLabel() const { return versionLabel_; }
    TAnimGif* button(int i) const { return buttons_[i]; }
    bool baseDataLoaded() const { return loaded_; }

protected:
    void formShow() override;
    void formClose() override;

private:
    void loadBaseDataOnce();
    // Runs the chooser for a new game; on a built game hands over.
    void runChooser(const char* crashCode);
    void handOver();

    QLabel* pozadi_ = nullptr;
    QLabel* versionLabel_ = nullptr;
    TAnimGif* buttons_[6] = {};
    bool loaded_ = false;
};

// The load command's work (the save-game loader), installed by its owner.
std::function<void()>& TitleLoadGameHandler();
// What follows a built or loaded game: the main menu. Until one is registered
// ("Thlmenuf"), an empty main screen takes over the content panel.
void ShowMainMenuAfterTitle();

// Fonts of the game: the files of "Fonts\" registered for the run, and the
// families the layouts name; returns the families still missing.
QStringList InstallGameFonts();

}  // namespace tlv
