#pragma once
// The main menu screen Thlmenuf: draws MainMenu() and MainPictureMenu() and
// forwards the mouse to the main menu's logic.
#include <QLabel>
#include <array>
#include <map>
#include <vector>

#include "platform/widgets/screen.h"

class QComboBox;
class QFileDialog;
class QProgressBar;
class QPushButton;
class QSpinBox;
class QTimer;
class QToolButton;

namespace tlv {

class TAnimGif;
class TNKScrollLabel;
class TSwapImage;

class Thlmenuf : public ScreenForm {
    Q_OBJECT
public:
    explicit Thlmenuf(QWidget* parent = nullptr);
    ~Thlmenuf() override;

    // Puts the view and the menu's state on the screen.
    void Redraw();
    // The picture-menu item widget of a tag (tests).
    QLabel* menuItem(int tag) const;
    QLabel* label(const std::string& name) const;
    TNKScrollLabel* ticker() const { return ticker_; }
    QProgressBar* completenessGauge() const { return uplnost_; }
    QProgressBar* successGauge() const { return uspesnost_; }

    // The developer panel (hidden until infotDblClick shows it).
    struct DeveloperPanel {
        QToolButton *SpinButton1Up = nullptr, *SpinButton1Down = nullptr;
        QPushButton *ulozitb = nullptr, *spb = nullptr, *SimSezonu = nullptr, *SimKolo = nullptr;
        QProgressBar* Gauge1 = nullptr;
        QSpinBox *SimSezonCount = nullptr, *simKola = nullptr;
        QComboBox* tymySwitch = nullptr;
        QTimer* Timer1 = nullptr;
    };
    const DeveloperPanel& developerPanel() const { return dev_; }
    // Double-click on the club name; click on the season label.
    void infotDblClick();
    void LsezonaClick();
    void Timer1Timer();

protected:
    void formShow() override;
    void formClose() override;
    void mouseMoveEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLabel* makeLabel(const char* name, int x, int y, int w, int h, const QFont& font, const QColor& colour);
    void buildMenu();
    void buildDeveloperPanel();
    void showDeveloperPanel();
    void backgroundMove();
    // The Continue button and the strip back to their normal pictures.
    void restoreContinue();
    void restoreStrip();
    void runCommand(int tag);
    // Whether the shown frame of a picture is drawn (not transparent) at a point.
    static bool OpaqueAt(const TAnimGif& picture, QPoint at);
    void runGuarded(const std::function<void()>& f);
    void setPicture(QLabel* l, const std::string& archive, const std::string& entry, int size = 0);

    QLabel* pozadi_ = nullptr;
    QLabel* znak_ = nullptr;
    QLabel* programmeArea_ = nullptr;  // Image3
    QLabel* lineupArea_ = nullptr;     // Image1
    QProgressBar* uplnost_ = nullptr;  // Guplnost
    QProgressBar* uspesnost_ = nullptr;  // Guspesnost
    QLabel* dres_ = nullptr;
    QLabel* buts_ = nullptr;
    TAnimGif* next_ = nullptr;
    TSwapImage* scb_ = nullptr;
    TNKScrollLabel* ticker_ = nullptr;
    QWidget* pokrrb_ = nullptr;
    std::map<std::string, QLabel*> labels_;
    std::array<QLabel*, 65> items_{};
    std::array<std::string, 65> shownItemPictures_{};
    std::string shownBackground_;
    void showBackground();
    int shownTickerStarts_ = -1;  // the refresh whose start the ticker shows
    bool repeatOffered_ = false;  // the news scrolled out: "OPAKOVAT NOVINKY" is shown
    std::array<QLabel*, 17> lp_{}, lh_{};
    DeveloperPanel dev_;
    std::vector<std::string> shownTeamSwitch_;
    int shownTeamSwitchIndex_ = -1;
    std::array<std::array<QLabel*, 3>, 5> tab_{};
};

// The save (`save`) or load dialog of the saved games: the save folder, the
// "*.svc" filter and its default extension.
QFileDialog* MakeSaveGameDialog(QWidget* parent, bool save);

// Registers the main menu as the start-up form "Thlmenuf" and installs the
// main menu's hooks that need a display.
void RegisterMainMenuForm();
// The title screen's load command: the open dialog in the save folder, then
// the load; a loaded game is logged when the main menu is next shown.
void RunLoadCommand();

}  // namespace tlv
