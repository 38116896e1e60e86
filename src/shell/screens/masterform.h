#pragma once
// The program's only top-level game window: borderless, with its own title
// bar, a side bar of picture buttons and the fixed 640 x 480 content panel
// in which every game screen runs.
#include <QLabel>
#include <QWidget>
#include <functional>
#include <string>

class QGraphicsProxyWidget;
class QGraphicsScene;
class QGraphicsView;

#include "ui/swapimage.h"
#include "shell/window.h"
#include "ui/mainwindowstate.h"

namespace tlv {

class TMasterForm : public QWidget {
    Q_OBJECT
public:
    explicit TMasterForm(QWidget* parent = nullptr);
    ~TMasterForm() override;

    QWidget* AllPanel;
    QWidget* titleBar;
    QLabel* titleBarHandle;
    TSwapImage *closeBtn, *maxBtn, *minBtn, *panelBtn, *picBtn;
    QWidget* BarPanel;
    QLabel* OkrajImage;
    QWidget* ContentPanel;
    // Side bar, top to bottom: diary, screenshot, career, scenarios, web,
    // update page and the two social pages.
    TSwapImage* sideButtons[8];

    bool FullScreenMode = false;
    bool SideBarShown = true;
    bool QuitAsked = false;
    DisplayMode SavedDisplayMode;

    // The title screen, parented into the content panel on the first show.
    void SetTitleScreen(QWidget* title) { title_ = title; }

    void panelBtnClick();
    void maxBtnClick();
    void minBtnClick();
    void closeBtnClick() { close(); }
    void LeaveFullScreen();
    // How much the content is enlarged in full-screen mode (1 in a window).
    qreal ContentScale() const;
    void screenshotClick();
    void diaryClick();
    void careerClick();
    void scenariosClick();
    void OpenConfiguredPage(int which);

    // The content panel as the screen shows it, popups included, 640 x 480.
    QImage MakeScreenShot();
    // "screenshot_" + yyyy-mm-dd-hhnnss + ".jpg"
    static std::string ScreenshotName();
    // The screenshots' first folder: "screenshots" below the user folder,
    // spelt as the saves and career files spell it.
    static std::string DefaultScreenshotFolder();
    // Writes the picture as JPEG, replacing a chosen file whole; a failure (a
    // full or read-only disk) keeps the old file, is told in the game's
    // message box and gives false.
    static bool WriteScreenshot(const QImage& image, const std::string& path);

    // Questions of the window (the quit question, the full-screen question);
    // a test replaces the answerer. Returns true for Yes / OK.
    using Question = std::function<bool(const QString& title, const QString& text)>;
    static void SetQuestionAnswerer(Question answerer);
    // Where the window reports a started sibling program or web page (tests).
    static void SetOpener(std::function<void(const QString& target)> opener);

    // Lays the window out for the current mode and side-bar state.
    void ApplyWindowedLayout();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    // okCancel: the full-screen question (OK / Cancel); else Yes / No.
    bool ask(const QString& title, const QString& text, bool okCancel = false);
    void inform(const QString& title, const QString& text);
    void open(const QString& target);
    void moveTitleButtons(int dx);
    bool shownOnce_ = false;
    // Full screen: the content panel drawn scaled in a view over the window.
    QGraphicsScene* scaledScene_ = nullptr;
    QGraphicsView* scaledView_ = nullptr;
    QGraphicsProxyWidget* scaledProxy_ = nullptr;
    QWidget* title_ = nullptr;
    QString screenshotFolder_;
};

TMasterForm*& MasterForm();

// Addresses of the configured web pages.
namespace pages {
inline constexpr const char* Web = "https://www.talvora.example/";
inline constexpr const char* Update = "https://www.talvora.example/update/";
inline constexpr const char* Social1 = "https://forum.talvora.example/";
inline constexpr const char* Social2 = "https://fans.talvora.example/";
}  // namespace pages

}  // namespace tlv
