/*
 * Shows the title menu, loads what the game needs once on the first show, and starts whatever a
 * command asks for. The constructor sets the archive paths and builds the buttons, while fonts,
 * the background and the base data wait for the first show. New and scenario games both go through
 * runChooser; these and a loaded game end in handOver, which brings up the main menu and hides the
 * title. The opened screens report back through Game(): ScenarioNumber, GameInProgress and
 * GameStartedFlag are read after they return to decide what follows.
 */
#include "shell/screens/titlescreen.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFontDatabase>
#include <QUrl>

#include "platform/core/asker.h"
#include "platform/core/errors.h"
#include "platform/core/paths.h"
#include "platform/widgets/fonts.h"
#include "shell/crash.h"
#include "platform/core/folders.h"
#include "ui/animgif.h"
#include "ui/fonts.h"
#include "shell/screens/masterform.h"
#include "shell/screens/startup.h"
#include "shell/title.h"
#include "world/busy.h"
#include "world/gamestate.h"
#include "world/pictures.h"
#include "shell/screens/chooserscreen.h"

namespace tlv {
namespace {

const char* const kFontFiles[] = {"arialn.ttf", "arialnb.ttf", "impact.ttf", "smalle.ttf", "smallf.ttf", "wingding.ttf"};
// The index ties together the row on screen, the object name, the picture files (b_nova0.gif and
// b_nova1.gif for index 0) and the click handler connected in the constructor. A change of order
// has to be made in the connects too.
const char* const kButtonNames[6] = {"nova", "scenar", "nahrat", "historie", "credits", "konec"};

// The game's web pages: four social pages and the game's own page.
const char* const kWebPages[5] = {"https://talvora.example/facebook", "https://talvora.example/twitter",
                                  "https://talvora.example/youtube", "https://talvora.example/forum",
                                  "https://talvora.example/"};

// An empty main screen, until the main menu of the game takes over.
class EmptyMainScreen : public ScreenForm {
public:
    EmptyMainScreen() {
        setFixedSize(640, 480);
        setStyleSheet("background: black;");
    }
};

}  // namespace

// The handler is a local static, so it exists from the first call on and its owner can assign it
// through the reference at any time. It is empty until then.
std::function<void()>& TitleLoadGameHandler() {
    static std::function<void()> h;
    return h;
}

QStringList InstallGameFonts() {
    for (const char* f : kFontFiles) RegisterFontFile(QString::fromStdString(ResolvePath(std::string("Fonts\\") + f)));
    InstallGameFontSubstitutions();
    // The check comes last, so a family supplied by the font files registered above is not
    // reported as missing.
    QStringList missing;
    for (const QString& n : GameFontNames())
        if (!GameFontAvailable(n)) missing << n;
    return missing;
}

// Tries three ways in turn: a registered menu screen, then a start-up form of that name moved into
// the content panel, then a plain black screen. Only the first that applies is used.
void ShowMainMenuAfterTitle() {
    if (ScreenRegistered("Thlmenuf")) {
        OpenScreen("Thlmenuf");
        return;
    }
    if (QWidget* menu = StartupForm("Thlmenuf")) {
        if (QWidget* panel = PopupHost::contentPanel()) {
            menu->setParent(panel);
            menu->move(0, 0);
        }
        // Qt hides a widget when its parent changes, so the menu has to be shown again after the
        // move.
        menu->show();
        menu->raise();
        return;
    }
    auto* screen = new EmptyMainScreen;
    // No pointer to this screen is kept, so it deletes itself when closed.
    screen->setAttribute(Qt::WA_DeleteOnClose);
    if (QWidget* panel = PopupHost::contentPanel()) {
        screen->setParent(panel);
        screen->move(0, 0);
    }
    screen->show();
}

Tmf::Tmf(QWidget* parent) : ScreenForm(parent) {
    // The folder paths of all picture archives, the standard cursor and the
    // picture cache.
    SetArchivePaths(ProgramFolder(), TempFolder());
    setCursor(Qt::ArrowCursor);
    CreatePictureCache();
    setFixedSize(640, 480);
    setStyleSheet("background-color: rgb(145, 145, 188);");
    pozadi_ = new QLabel(this);
    pozadi_->setGeometry(0, 0, 640, 480);
    for (int i = 0; i < 6; ++i) {
        buttons_[i] = new TAnimGif(this);
        // The rows are 22 pixels high without a gap, so they start at y = 199, 221 and so on to
        // 309.
        buttons_[i]->setGeometry(101, 199 + 22 * i, 432, 22);
        buttons_[i]->setObjectName(kButtonNames[i]);
    }
    connect(buttons_[0], &TAnimGif::clicked, this, &Tmf::novahrabClick);
    connect(buttons_[1], &TAnimGif::clicked, this, &Tmf::Button2Click);
    connect(buttons_[2], &TAnimGif::clicked, this, &Tmf::nahratbClick);
    connect(buttons_[3], &TAnimGif::clicked, this, &Tmf::historieClick);
    connect(buttons_[4], &TAnimGif::clicked, this, &Tmf::CreditsClick);
    connect(buttons_[5], &TAnimGif::clicked, this, &Tmf::konecbClick);
    versionLabel_ = new QLabel(this);
    versionLabel_->setGeometry(317, 462, 300, 16);
    versionLabel_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    versionLabel_->setStyleSheet("color: white; background: transparent;");
    // The social pages and the game's page.
    const int lefts[4] = {224, 276, 328, 376};
    for (int i = 0; i < 5; ++i) {
        auto* pic = new TAnimGif(this);
        if (i < 4) pic->setGeometry(lefts[i], 360, 40, 40);
        else pic->setGeometry(304, 424, 129, 17);
        pic->setObjectName(i < 4 ? QString("web%1").arg(i + 1) : QString("Image5"));
        pic->setCursor(Qt::PointingHandCursor);
        // The lambda takes its own copy of the address, since this variable is gone by the time of
        // a click.
        const QString url = kWebPages[i];
        connect(pic, &TAnimGif::clicked, this, [url] { QDesktopServices::openUrl(QUrl(url)); });
        pic->UseGameSettings();
        // The first four pictures are web1.gif to web4.gif, one above the index; the fifth has a
        // name of its own.
        pic->LoadGif(ButtonsPath + (i < 4 ? "web" + std::to_string(i + 1) + ".gif" : std::string("web_hra.gif")));
    }
}

void Tmf::loadBaseDataOnce() {
    if (loaded_) return;
    // The busy screen and the main menu live in the content panel, black.
    if (TMasterForm* m = MasterForm())
        for (const char* n : {"Tioform", "Thlmenuf"})
            if (QWidget* w = StartupForm(n)) {
                w->setParent(m->ContentPanel);
                w->move(0, 0);
                // A black window colour of its own: a style sheet would also
                // paint every child label and click area black.
                QPalette pal = w->palette();
                pal.setColor(QPalette::Window, Qt::black);
                w->setPalette(pal);
                w->setAutoFillBackground(true);
                w->hide();
            }
    // Arms the error messages ahead of the data loading below, whose file errors propagate.
    GameErrorBoxActive = true;
    for (const QString& name : InstallGameFonts())
        ShowGameMessage("Upozornění",
                        "Nepodařilo se najít font \"" + name.toStdString() +
                            "\", některé texty proto mohou být deformované. Pokuste se tento chybějící font doinstalovat.",
                        {"OK"});
    pozadi_->setPixmap(QPixmap::fromImage(LoadSpec(MainPicsPath + "*start.jpg")));
    for (int i = 0; i < 6; ++i) {
        buttons_[i]->UseGameSettings();
        buttons_[i]->LoadGifPair(ButtonsPath + "b_" + kButtonNames[i] + "0.gif", ButtonsPath + "b_" + kButtonNames[i] + "1.gif");
    }
    Game().ScenarioNumber = 0;
    LoadTitleData();
    versionLabel_->setText(QString::fromStdString(TitleVersionText()));
    // Set only at the very end: if the loading throws, the flag stays false and the next show runs
    // the whole method again.
    loaded_ = true;
}

void Tmf::formShow() {
    if (tag() == 0) prepare();
    loadBaseDataOnce();
}

void Tmf::formClose() {}

void Tmf::handOver() {
    ShowMainMenuAfterTitle();
    pozadi_->clear();
    hide();
}

void Tmf::runChooser(const char* crashCode) {
    Game().TeamPickerMode = "";
    SetCrashLocation(crashCode);
    RunChooserScreen(parentWidget());
    // The title hands over only if a game is in progress and GameStartedFlag is clear; otherwise
    // it stays as it is, and the user can pick another command.
    if (Game().GameInProgress && !Game().GameStartedFlag) handOver();
}

void Tmf::novahrabClick() { runChooser("NOVA"); }

void Tmf::Button2Click() {
    // Cleared first, so a number left from an earlier visit is not taken for a choice. The chooser
    // runs only if the number is positive once the scenario screen returns.
    Game().ScenarioNumber = 0;
    OpenScreen("Tscenaref");
    if (Game().ScenarioNumber > 0) runChooser("SCENAR");
}

void Tmf::nahratbClick() {
    // Calling an empty std::function throws, so without an installed loader the command does
    // nothing. After the loader returns, GameInProgress alone decides whether to hand over.
    if (TitleLoadGameHandler()) {
        TitleLoadGameHandler()();
        if (Game().GameInProgress) handOver();
    }
}

void Tmf::historieClick() {
    const std::string temp = TempFolder();
    // The pages go only into the game's own private folder, emptied first
    // without following any link in it; anything else at its name is refused.
    if (!ClearFolder(temp, false) || !MakePrivateFolder(temp)) throw IoError("Nelze připravit složku " + temp);
    {
        // Lives to the end of the inner block, so it spans the extraction and the history screen
        // but not the clean-up.
        BusyScope busy;
        ExtractPackage(ResolvePath("stream\\hist.tlv"), HistoryFolder + "\\");
        OpenScreen("Ttlvhistf");
    }
    // The program folder becomes the current one before the clean-up, since Windows does not
    // remove a folder that is a process's current directory.
    QDir::setCurrent(QString::fromStdString(ProgramFolder()));
    ClearFolder(temp, false);
}

void Tmf::CreditsClick() { OpenScreen("Tcredsf"); }

void Tmf::konecbClick() {
    setMayClose(true);
    close();
    QApplication::quit();
}

}  // namespace tlv
