/*
 * Builds the borderless game window and keeps it in one of two layouts: a fixed-size window whose
 * side bar can be folded away, or a full-screen view that draws the 640 x 480 content panel
 * scaled. The constructor lays out the panels and joins clicks to handlers; pictures and the title
 * screen follow at the first show. SideBarShown and FullScreenMode carry the layout state between
 * panelBtnClick, maxBtnClick and LeaveFullScreen. Questions, warnings and started targets go
 * through ask, inform and open, which hand over to a replacement function when one is set.
 * closeEvent decides whether the program may end.
 */
#include "shell/screens/masterform.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDateTime>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QProcess>
#include <QScreen>
#include <QShortcut>
#include <QUrl>
#include <QWindow>

#include "platform/core/asker.h"
#include "platform/core/errors.h"
#include "platform/core/paths.h"
#include "platform/widgets/screen.h"
#include "platform/widgets/screenshot.h"
#include "platform/core/folders.h"
#include "world/gamestate.h"
#include "world/pictures.h"

namespace tlv {
namespace {
// Holds the replacement for the dialogs, built on first use. While the function is empty, ask and
// inform show real message boxes.
TMasterForm::Question& Answerer() {
    static TMasterForm::Question q;
    return q;
}
std::function<void(const QString&)>& Opener() {
    static std::function<void(const QString&)> o;
    return o;
}

// A plain child widget paints no background of its own, so the palette colour shows only because
// autoFillBackground is on.
QWidget* Panel(QWidget* parent, const QColor& colour) {
    auto* w = new QWidget(parent);
    w->setAutoFillBackground(true);
    QPalette pal = w->palette();
    pal.setColor(QPalette::Window, colour);
    w->setPalette(pal);
    return w;
}

// The title label moves the window when it is grabbed, as a caption does.
class TitleHandle : public QLabel {
public:
    TitleHandle(QWidget* window, QWidget* parent) : QLabel(parent), window_(window) {}

protected:
    void mousePressEvent(QMouseEvent* e) override {
        if (e->button() != Qt::LeftButton) return;
        // The window system moves the window itself where it can. The manual drag below runs only
        // when there is no native window yet or startSystemMove gives false.
        if (window_->windowHandle() && window_->windowHandle()->startSystemMove()) return;
        dragging_ = true;
        // The grab point inside the window stays under the cursor: a press at (300, 210) on a
        // window at (200, 200) gives the offset (100, 10), so a cursor at (350, 260) puts the
        // window at (250, 250).
        offset_ = e->globalPosition().toPoint() - window_->pos();
    }
    void mouseMoveEvent(QMouseEvent* e) override {
        if (dragging_) window_->move(e->globalPosition().toPoint() - offset_);
    }
    void mouseReleaseEvent(QMouseEvent*) override { dragging_ = false; }

private:
    QWidget* window_;
    bool dragging_ = false;
    QPoint offset_;
};

// The order must match sideButtons, because showEvent builds the picture names from the same
// index: entry 2 gives a name ending in kariera.gif and one ending in kariera_over.gif.
const char* const kSideNames[8] = {"diary", "screen", "kariera", "scenar", "web", "update", "social1", "social2"};
}  // namespace

// Returns a reference to the pointer itself, so the constructor and destructor can assign through
// it. It is null while no window is registered, which callers have to expect.
TMasterForm*& MasterForm() {
    static TMasterForm* f = nullptr;
    return f;
}

// Setting an empty function brings the real message boxes back.
void TMasterForm::SetQuestionAnswerer(Question answerer) { Answerer() = std::move(answerer); }
void TMasterForm::SetOpener(std::function<void(const QString&)> opener) { Opener() = std::move(opener); }

TMasterForm::TMasterForm(QWidget* parent) : QWidget(parent, Qt::Window | Qt::FramelessWindowHint) {
    setObjectName("TMasterForm");
    setWindowTitle(QStringLiteral("Talvora"));
    // Creation: the folders, the desktop's display mode, the user folder.
    if (QScreen* s = QGuiApplication::primaryScreen()) {
        // The mode is only read from the primary screen; without a screen SavedDisplayMode keeps
        // its defaults.
        SavedDisplayMode.width = s->geometry().width();
        SavedDisplayMode.height = s->geometry().height();
        SavedDisplayMode.bitsPerPixel = s->depth();
        SavedDisplayMode.refreshRate = int(s->refreshRate());
    }
    CreateUserFolder();

    AllPanel = Panel(this, Qt::black);
    // The sizes add up: the content starts at x 65 and is 640 wide, giving 705, and the 22 of the
    // title bar plus 480 give 502. The side bar is 64 wide, so one black column of AllPanel stays
    // between it and the content.
    AllPanel->setGeometry(0, 0, 705, 502);
    OkrajImage = new QLabel(AllPanel);
    OkrajImage->setGeometry(0, 22, 705, 480);
    titleBar = Panel(AllPanel, QColor(57, 56, 100));
    titleBar->setGeometry(0, 0, 705, 22);
    titleBarHandle = new TitleHandle(this, titleBar);
    titleBarHandle->setGeometry(0, 3, 705, 19);
    titleBarHandle->setText(QStringLiteral("  TALVORA"));
    QFont f("Arial");
    f.setPixelSize(15);
    f.setBold(true);
    titleBarHandle->setFont(f);
    titleBarHandle->setStyleSheet("color: white;");
    // The buttons are placed from the right edge inwards: the close button at 683 with width 22
    // ends at 705. After that they move only through moveTitleButtons.
    auto titleButton = [this](int left, int width) {
        auto* b = new TSwapImage(titleBar);
        b->setGeometry(left, 0, width, 22);
        return b;
    };
    closeBtn = titleButton(683, 22);
    maxBtn = titleButton(661, 22);
    minBtn = titleButton(639, 22);
    panelBtn = titleButton(617, 22);
    picBtn = titleButton(590, 26);
    BarPanel = Panel(AllPanel, QColor(14, 153, 239));
    BarPanel->setGeometry(0, 22, 64, 480);
    // Six buttons of 64 and two of 48 fill the bar exactly: 6 * 64 = 384, and 384 + 2 * 48 = 480.
    // A change to one height has to be carried through the tops below it.
    const int tops[8] = {0, 64, 128, 192, 256, 320, 384, 432};
    const int heights[8] = {64, 64, 64, 64, 64, 64, 48, 48};
    for (int i = 0; i < 8; ++i) {
        sideButtons[i] = new TSwapImage(BarPanel);
        sideButtons[i]->setGeometry(0, tops[i], 64, heights[i]);
    }
    ContentPanel = Panel(AllPanel, Qt::black);
    ContentPanel->setGeometry(65, 22, 640, 480);
    setFixedSize(705, 502);

    connect(closeBtn, &TSwapImage::clicked, this, &TMasterForm::closeBtnClick);
    connect(maxBtn, &TSwapImage::clicked, this, &TMasterForm::maxBtnClick);
    connect(minBtn, &TSwapImage::clicked, this, &TMasterForm::minBtnClick);
    connect(panelBtn, &TSwapImage::clicked, this, &TMasterForm::panelBtnClick);
    connect(picBtn, &TSwapImage::clicked, this, &TMasterForm::screenshotClick);
    connect(sideButtons[0], &TSwapImage::clicked, this, &TMasterForm::diaryClick);
    connect(sideButtons[1], &TSwapImage::clicked, this, &TMasterForm::screenshotClick);
    connect(sideButtons[2], &TSwapImage::clicked, this, &TMasterForm::careerClick);
    connect(sideButtons[3], &TSwapImage::clicked, this, &TMasterForm::scenariosClick);
    // Buttons 4 to 7 map to pages 0 to 3, so button 5 opens page 1. The index is captured by value
    // because the loop variable is gone when the click comes.
    for (int i = 4; i < 8; ++i) connect(sideButtons[i], &TSwapImage::clicked, this, [this, i] { OpenConfiguredPage(i - 4); });

    auto* esc = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    // In full screen the content panel is no longer a child of this window, so Esc is bound for
    // the application and not for this window alone.
    esc->setContext(Qt::ApplicationShortcut);
    connect(esc, &QShortcut::activated, this, [this] {
        if (FullScreenMode) LeaveFullScreen();
    });

    PopupHost::setMainWindow(this);
    PopupHost::setContentPanel(ContentPanel);
    // The first window built keeps the global pointer; a later one does not replace it.
    if (!MasterForm()) MasterForm() = this;
}

TMasterForm::~TMasterForm() {
    // The buttons still exist here, since the QWidget base destroys the children only after this
    // body has run.
    for (TSwapImage* b : sideButtons) b->Disable();
    ClearFolder(TempFolder(), true);
    if (MasterForm() == this) MasterForm() = nullptr;
    // Only a window that is still registered clears the host, so destroying another instance does
    // not cut off the current one.
    if (PopupHost::mainWindow() == this) {
        PopupHost::setMainWindow(nullptr);
        PopupHost::setContentPanel(nullptr);
    }
}

void TMasterForm::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Show events can come again, for instance after the window was hidden. Without this guard
    // each of them would toggle the side bar and load the pictures again.
    if (shownOnce_) return;
    shownOnce_ = true;
    // The side bar is visible by design; the window starts without it.
    panelBtnClick();
    EnsureArchivePaths();
    {
        QImage frame;
        LoadPicture(frame, MainPicsPath, "okraj.jpg");
        if (!frame.isNull()) OkrajImage->setPixmap(QPixmap::fromImage(frame));
    }
    const std::string bar = BelowProgramFolder("stream\\bar*");
    closeBtn->SetImages(bar + "close.gif", bar + "close_over.gif");
    maxBtn->SetImages(bar + "max.gif", bar + "max_over.gif");
    minBtn->SetImages(bar + "min.gif", bar + "min_over.gif");
    panelBtn->SetImages(bar + "panel.gif", bar + "panel_over.gif");
    picBtn->SetImages(bar + "pic.gif", bar + "pic_over.gif");
    for (int i = 0; i < 8; ++i)
        sideButtons[i]->SetImages(bar + kSideNames[i] + ".gif", bar + kSideNames[i] + "_over.gif");
    if (title_) {
        // setParent hides a widget, so the title screen needs its own show() afterwards. From here
        // the content panel owns it.
        title_->setParent(ContentPanel);
        title_->setGeometry(0, 0, 640, 480);
        title_->show();
    }
}

void TMasterForm::moveTitleButtons(int dx) {
    // Only the horizontal place changes. panelBtnClick passes -64 and 64 in turn, so folding and
    // unfolding the bar brings the buttons back to where they were.
    for (TSwapImage* b : {closeBtn, maxBtn, minBtn, panelBtn, picBtn}) b->move(b->x() + dx, b->y());
}

void TMasterForm::panelBtnClick() {
    // isHidden tells whether the bar itself was hidden. isVisible would also be false while the
    // window around it is not shown yet, and the first call comes from showEvent.
    if (!BarPanel->isHidden()) {
        BarPanel->hide();
        ContentPanel->setGeometry(0, ContentPanel->y(), 640, ContentPanel->height());
        AllPanel->resize(640, AllPanel->height());
        // The window has a fixed size, so the limits are set anew with each change of width;
        // resizing AllPanel alone would leave the window as wide as before.
        setFixedSize(640, AllPanel->height());
        moveTitleButtons(-64);
        SideBarShown = false;
    } else {
        BarPanel->show();
        ContentPanel->setGeometry(65, ContentPanel->y(), 640, ContentPanel->height());
        AllPanel->resize(705, AllPanel->height());
        setFixedSize(705, AllPanel->height());
        moveTitleButtons(64);
        SideBarShown = true;
    }
    // Title bar and frame picture follow the new width, which is why this comes after both
    // branches have resized AllPanel.
    titleBar->resize(AllPanel->width(), 22);
    titleBarHandle->resize(AllPanel->width(), 19);
    OkrajImage->resize(AllPanel->width(), 480);
}

bool TMasterForm::ask(const QString& title, const QString& text, bool okCancel) {
    // The replacement answers without a dialog and is not told whether the buttons are OK / Cancel
    // or Yes / No.
    if (Answerer()) return Answerer()(title, text);
    // Lives until the function returns, so it covers the whole time the modal box is open. Any
    // result other than Ok or Yes counts as a refusal.
    PopupScope popup;
    if (okCancel)
        return QMessageBox::question(this, title, text, QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Ok) ==
               QMessageBox::Ok;
    return QMessageBox::question(this, title, text, QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}

void TMasterForm::inform(const QString& title, const QString& text) {
    if (Answerer()) {
        // The answer is dropped, as a warning has nothing to decide.
        Answerer()(title, text);
        return;
    }
    PopupScope popup;
    QMessageBox::warning(this, title, text, QMessageBox::Ok);
}

// The start of the text picks the way: a target beginning with "http" goes to the browser,
// anything else is taken as a program path and started only if the file exists. A detached process
// goes on running after the game ends.
void TMasterForm::open(const QString& target) {
    if (Opener()) {
        Opener()(target);
        return;
    }
    // Failures of the shell are ignored: the game goes on.
    if (target.startsWith("http")) QDesktopServices::openUrl(QUrl(target));
    else if (QFileInfo::exists(target)) QProcess::startDetached(target, {});
}

void TMasterForm::maxBtnClick() {
    QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen();
    // The target size serves the question and the test after it. The picture itself is later
    // scaled to the real screen geometry.
    const DisplayMode target = s ? FullScreenTarget(s->geometry().width(), s->geometry().height()) : DisplayMode{};
    const QString text = QStringLiteral("Rozlišení bude automaticky změněno na %1x%2. Pro přechod zpět do zobrazení v okně stiskněte Esc.")
                             .arg(target.width)
                             .arg(target.height);
    if (!ask(QStringLiteral("Změna rozlišení"), text, true)) return;
    if (!s || target.width <= 0 || target.height <= 0) {
        // No screen to fill: the window stays as it was.
        inform(QStringLiteral("Chyba"),
               QStringLiteral("Při změně rozlišení nastala chyba. Hru zřejmě nebude možné spustit v režimu celé obrazovky."));
        return;
    }
    // No display mode is changed here: the 640 x 480 content is drawn scaled,
    // keeping its proportions, to the screen's height (or its width on a
    // narrow screen), centred on black; the view maps the mouse back.
    BarPanel->hide();
    FullScreenMode = true;
    titleBar->hide();
    // The fixed size from the windowed layout has to be lifted first, or the window could not grow
    // to the screen.
    setMinimumSize(0, 0);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    const QSize size = s->geometry().size();
    AllPanel->setGeometry(0, 0, size.width(), size.height());
    OkrajImage->hide();
    // A scene can embed only a widget without a parent, so the panel leaves AllPanel before
    // addWidget. The proxy owns it from then on, until LeaveFullScreen takes it back.
    ContentPanel->setParent(nullptr);
    ContentPanel->move(0, 0);
    scaledScene_ = new QGraphicsScene(this);
    scaledScene_->setBackgroundBrush(Qt::black);
    scaledProxy_ = scaledScene_->addWidget(ContentPanel);
    scaledView_ = new QGraphicsView(scaledScene_, AllPanel);
    scaledView_->setObjectName("scaledContent");
    scaledView_->setFrameStyle(QFrame::NoFrame);
    scaledView_->setBackgroundBrush(Qt::black);
    scaledView_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scaledView_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scaledView_->setAlignment(Qt::AlignCenter);
    scaledView_->setRenderHint(QPainter::SmoothPixmapTransform);
    scaledView_->setGeometry(0, 0, size.width(), size.height());
    // One factor serves both directions, so the proportions hold: at 2.25 the content becomes 1440
    // x 1080, which leaves 240 black pixels on each side of a 1920 x 1080 screen.
    const qreal scale = FullScreenScale(size.width(), size.height());
    scaledView_->setTransform(QTransform::fromScale(scale, scale));
    // A fixed scene rectangle keeps the view centred on the panel even if further items enlarge
    // the scene.
    scaledView_->setSceneRect(0, 0, 640, 480);
    scaledView_->show();
    showFullScreen();
}

// Width and height share one factor, so m11 alone is enough. Without a view the content is
// unscaled.
qreal TMasterForm::ContentScale() const {
    return scaledView_ ? scaledView_->transform().m11() : 1.0;
}

void TMasterForm::ApplyWindowedLayout() {
    titleBar->show();
    OkrajImage->show();
    // Reads SideBarShown and not the bar's visibility, because maxBtnClick hides the bar without
    // changing the flag. That is how the bar returns after full screen if it was open before.
    AllPanel->setGeometry(0, 0, SideBarShown ? 705 : 640, 502);
    ContentPanel->setGeometry(SideBarShown ? 65 : 0, titleBar->height(), 640, 480);
    BarPanel->setVisible(SideBarShown);
    setFixedSize(AllPanel->size());
}

void TMasterForm::LeaveFullScreen() {
    if (!FullScreenMode) return;
    FullScreenMode = false;
    // The order matters. The proxy owns the embedded panel, so it must let go of it before the
    // scene is deleted, or the content panel would be destroyed along with the proxy.
    if (scaledProxy_) {
        // The content panel comes back into the window, unscaled.
        scaledProxy_->setWidget(nullptr);
        ContentPanel->setParent(AllPanel);
        // Changing the parent hides the panel, so it is shown explicitly.
        ContentPanel->show();
        delete scaledView_;
        delete scaledScene_;  // owns the emptied proxy
        // The null pointers make ContentScale return 1 again.
        scaledView_ = nullptr;
        scaledScene_ = nullptr;
        scaledProxy_ = nullptr;
    }
    showNormal();
    // Comes after showNormal and fixes the window size again, so that the centring below uses the
    // windowed width and height.
    ApplyWindowedLayout();
    if (QScreen* s = screen()) {
        QRect g = s->geometry();
        // Centres on the window's current screen: on a 1920 x 1080 screen at the origin a 640 x
        // 502 window goes to x 960 - 320 = 640 and y 540 - 251 = 289.
        move(g.x() + g.width() / 2 - width() / 2, g.y() + g.height() / 2 - height() / 2);
    }
}

void TMasterForm::minBtnClick() { showMinimized(); }

std::string TMasterForm::ScreenshotName() {
    // The time goes down to the second and has no colons, which Windows does not accept in file
    // names. Two shots within one second get the same proposed name.
    return "screenshot_" + QDateTime::currentDateTime().toString("yyyy-MM-dd-hhmmss").toStdString() + ".jpg";
}

QImage TMasterForm::MakeScreenShot() {
    // grab renders the widget itself, so the full-screen enlargement does not enter the picture.
    // The result is in device pixels, hence the ratio kept on the next line.
    QPixmap shot = ContentPanel->grab();
    const qreal dpr = shot.devicePixelRatio();
    QImage img = shot.toImage().convertToFormat(QImage::Format_RGB32);
    // With the ratio set to 1 the painter counts in real pixels, the same unit as the popup
    // positions below.
    img.setDevicePixelRatio(1);
    {
        // Popups are windows of their own: draw the open ones over the panel.
        QPainter p(&img);
        const QPoint origin = ContentPanel->mapToGlobal(QPoint(0, 0));
        for (QWidget* w : QApplication::topLevelWidgets()) {
            auto* popup = qobject_cast<PopupForm*>(w);
            if (!popup || !popup->isVisible()) continue;
            QImage pi = popup->grab().toImage();
            pi.setDevicePixelRatio(1);
            // Window positions are logical: a popup 100 to the right of the panel is drawn at 150
            // when the ratio is 1.5.
            const QPoint at = (popup->pos() - origin) * dpr;
            p.drawImage(at, pi);
        }
    }
    // On a scaled desktop the grab is larger than the panel, for example 960 x 720 at 1.5, and is
    // brought back to 640 x 480.
    if (img.size() != QSize(640, 480)) img = SmoothResize(img, 640, 480).convertToFormat(QImage::Format_RGB32);
    return img;
}

bool TMasterForm::WriteScreenshot(const QImage& image, const std::string& path) {
    std::string reason;
    if (SaveJpeg(image, QString::fromStdString(path), &reason)) return true;
    ShowGameMessage("Talvora", "Snímek obrazovky se nepodařilo uložit. " + reason, {"OK"});
    return false;
}

std::string TMasterForm::DefaultScreenshotFolder() { return UserFolder() + "screenshots"; }

void TMasterForm::screenshotClick() {
    // Taken before the file dialog opens, so the dialog cannot appear in the picture.
    const QImage shot = MakeScreenShot();
    // The default folder is created only at the first screenshot. Afterwards the folder of the
    // last saved file is used, for as long as this window lives.
    if (screenshotFolder_.isEmpty()) {
        screenshotFolder_ = QString::fromStdString(DefaultScreenshotFolder());
        QDir().mkpath(screenshotFolder_);
    }
    QString chosen;
    {
        PopupScope popup;
        chosen = QFileDialog::getSaveFileName(this, QString(), QDir(screenshotFolder_).filePath(QString::fromStdString(ScreenshotName())),
                                              QStringLiteral("JPEG Image File (*.jpg)"));
    }
    // An empty name means the dialog was cancelled.
    if (chosen.isEmpty()) return;
    // The name "shot" becomes "shot.jpg", "shot.JPG" stays as it is, and "shot.png" becomes
    // "shot.png.jpg".
    if (!chosen.endsWith(".jpg", Qt::CaseInsensitive)) chosen += ".jpg";
    if (!WriteScreenshot(shot, chosen.toStdString())) return;
    // Reached only after a successful write, so a folder that could not be written to is not
    // remembered.
    screenshotFolder_ = QFileInfo(chosen).absolutePath();
}

void TMasterForm::diaryClick() {
    if (Game().GameInProgress) {
        OpenScreen("Textdenikf");
        return;
    }
    ShowGameMessage(QStringLiteral("Talvora").toStdString(), "Manažerský deník lze otevřít pouze v rozehrané hře.", {"OK"});
}

void TMasterForm::careerClick() {
    const QString folder = QString::fromStdString(ProgramFolder());
    // The name without an extension is tried first, then the .exe. If neither exists, open starts
    // nothing.
    QString viewer = QDir(folder).filePath("brolux");
    if (!QFileInfo::exists(viewer)) viewer = QDir(folder).filePath("Brolux.exe");
    open(viewer);
}

void TMasterForm::scenariosClick() { open(QDir(QString::fromStdString(ProgramFolder())).filePath("editor/Palvido.exe")); }

void TMasterForm::OpenConfiguredPage(int which) {
    // The order matches side buttons 4 to 7, whose handlers pass their index minus 4.
    static const char* const addresses[4] = {pages::Web, pages::Update, pages::Social1, pages::Social2};
    if (which >= 0 && which < 4) open(QString::fromLatin1(addresses[which]));
}

void TMasterForm::closeEvent(QCloseEvent* event) {
    GameState& g = Game();
    // No question is asked in these states; the close is simply refused.
    if (g.GameStartedFlag || MatchWindowOpen) {
        event->ignore();
        return;
    }
    if (g.GameInProgress && !QuitAsked) {
        // Set before the question because its dialog runs an event loop in which another close can
        // arrive. That one skips this block and is ignored further down. Answering No clears the
        // flag, so the player can be asked again later.
        QuitAsked = true;
        if (!ask(QStringLiteral("Ukončit hru"), QStringLiteral("Opravdu chcete ukončit hru bez uložení?"))) {
            QuitAsked = false;
            event->ignore();
            return;
        }
        event->accept();
        // Ends the event loop explicitly, so the program stops even while other top-level windows
        // exist.
        QCoreApplication::exit(0);
        return;
    }
    if (QuitAsked) {
        event->ignore();
        return;
    }
    event->accept();
    QCoreApplication::exit(0);
}

}  // namespace tlv
