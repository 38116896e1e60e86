/*
 * Runs a menu of three history sections and a viewer for their HTML pages. The menu puts the
 * section's code into HistoryPageMode() and runs a viewer for the visit; the viewer reads that
 * shared mode to choose its tabs and first page. Links are followed by the viewer's own code,
 * which decodes the pages from the game's code page and stays on local files. A clicked link
 * brings up a button that leads back to the section's first page.
 */
#include "shell/screens/histf.h"

#include <QFile>
#include <QFileInfo>
#include <QUrl>

#include "platform/core/asker.h"
#include "platform/core/paths.h"
#include "platform/core/text.h"
#include "shell/history.h"
#include "ui/protocol.h"
#include "world/pictures.h"

namespace tlv {

namespace {

TSwapImage* Button(QWidget* parent, const char* name, int x, int y) {
    auto* b = new TSwapImage(parent);
    b->setObjectName(name);
    b->setGeometry(x, y, 110, 22);
    return b;
}

void Pictures(TSwapImage* b, const std::string& normal, const std::string& hover, bool enabled = true) {
    b->SetImages(ButtonsPath + normal, ButtonsPath + hover);
    b->setEnabled(enabled);
}

}  // namespace

// ---- the viewer control -------------------------------------------------------------

THistoryBrowser::THistoryBrowser(QWidget* parent) : QTextBrowser(parent) {
    // The browser must not follow links itself, since FollowLink has to adapt the address first.
    setOpenLinks(false);
    setOpenExternalLinks(false);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // No text selection; links still work.
    setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    QFont f("Times New Roman");
    setFont(f);
    document()->setDefaultStyleSheet("pre, code { font-family: 'Courier New'; }");
    // A border only while focused.
    setStyleSheet("QTextBrowser { background: rgb(124, 128, 176); color: white; border: none; }"
                  "QTextBrowser:focus { border: 1px solid rgb(200, 200, 230); }");
    connect(this, &QTextBrowser::anchorClicked, this, [this](const QUrl& link) {
        // The signal goes out before the page changes, and for every clicked link, so the way back
        // also appears after a jump within the page.
        emit hotSpotClick(link);
        FollowLink(link);
    });
}

// HTML is returned as a string that is already decoded, so Qt does not choose a charset from the
// bytes. Other local files, such as pictures, go back as raw bytes, and one that cannot be opened
// falls through to the base class.
QVariant THistoryBrowser::loadResource(int type, const QUrl& name) {
    if (type == QTextDocument::HtmlResource && name.isLocalFile()) {
        QFile f(QString::fromStdString(ResolvePath(name.toLocalFile().toStdString())));
        if (!f.open(QIODevice::ReadOnly)) return QVariant();
        // The pages are in the game's code page, whatever they say about it.
        return QString::fromStdString(Cp1250ToUtf8(f.readAll().toStdString()));
    }
    if (name.isLocalFile()) {
        QFile f(QString::fromStdString(ResolvePath(name.toLocalFile().toStdString())));
        if (f.open(QIODevice::ReadOnly)) return f.readAll();
    }
    return QTextBrowser::loadResource(type, name);
}

void THistoryBrowser::LoadFromFile(const std::string& realPath) {
    setSource(QUrl::fromLocalFile(QString::fromStdString(realPath)), QTextDocument::HtmlResource);
    // The viewer keeps no visited pages: the way back is the screen's own button.
    clearHistory();
}

void THistoryBrowser::FollowLink(const QUrl& link) {
    const QString href = QString::fromStdString(HistoryLinkPath(link.toString(QUrl::FullyDecoded).toStdString()));
    if (href.startsWith('#')) {
        scrollToAnchor(href.mid(1));
        return;
    }
    // A relative address starts from the page shown: b.htm on a page in /h/ becomes /h/b.htm. A
    // target that is not a local file is ignored.
    const QUrl target = source().resolved(QUrl(href));
    if (target.isLocalFile()) LoadFromFile(ResolvePath(target.toLocalFile().toStdString()));
}

// ---- the page viewer ----------------------------------------------------------------

Thistinf::Thistinf(QWidget* parent) : ScreenForm(parent) {
    setObjectName("histinf");
    setFixedSize(640, 480);
    pozadi = new QLabel(this);
    pozadi->setObjectName("pozadi");
    pozadi->setGeometry(0, 0, 640, 480);
    Bhist = Button(this, "Bhist", 51, 5);
    Brec = Button(this, "Brec", 193, 5);
    Broz = Button(this, "Broz", 336, 5);
    Bmenu = Button(this, "Bmenu", 479, 5);
    Bzpet = Button(this, "Bzpet", 265, 453);
    Bzpet->hide();
    html = new THistoryBrowser(this);
    html->setObjectName("html");
    html->setGeometry(8, 40, 624, 399);
    connect(Bhist, &TSwapImage::clicked, this, [this] { BhistClick(); });
    connect(Brec, &TSwapImage::clicked, this, [this] { BrecClick(); });
    connect(Broz, &TSwapImage::clicked, this, [this] { BrozClick(); });
    connect(Bmenu, &TSwapImage::clicked, this, [this] { BmenuClick(); });
    connect(Bzpet, &TSwapImage::clicked, this, [this] { BzpetClick(); });
    connect(html, &THistoryBrowser::hotSpotClick, this, [this](const QUrl& link) { htmlHotSpotClick(link); });
}

void Thistinf::formShow() {
    if (tag() == 0) PrepareScreenForm(this);
    setCursor(Qt::ArrowCursor);
    EnsureArchivePaths();
    LoadImage(pozadi, MainPicsPath, "historievn.jpg");
    applyTabRule();
    Pictures(Bmenu, "bhist_menu.gif", "bhist_menu_over.gif");
    Pictures(Bzpet, "bhist_zpet.gif", "bhist_zpet_over.gif");
    loadSectionPage();
}

// Rules and buttons are paired by position, so HistoryTabs must list them in the order of tabs():
// Bhist, Brec, Broz.
void Thistinf::applyTabRule() {
    const auto rule = HistoryTabs(HistoryPageMode().str());
    const auto buttons = tabs();
    for (std::size_t k = 0; k < 3; ++k) Pictures(buttons[k], rule[k].normal, rule[k].hover, rule[k].enabled);
}

// A mode without a page leaves the viewer as it is.
void Thistinf::loadSectionPage() {
    const std::string page = HistorySectionPage(HistoryPageMode().str());
    if (!page.empty()) html->LoadFromFile(ResolvePath(page));
}

// The mode is set first because the tabs and the page are both chosen from it.
void Thistinf::showSection(const std::string& mode) {
    HistoryPageMode() = mode;
    applyTabRule();
    Bzpet->hide();
    loadSectionPage();
}

void Thistinf::htmlHotSpotClick(const QUrl&) { Bzpet->show(); }

// Goes straight to the first page however many links were followed, as the browser keeps no
// history of them.
void Thistinf::BzpetClick() {
    loadSectionPage();
    Bzpet->hide();
}

void Thistinf::BmenuClick() { finish(); }

// ---- the history menu ---------------------------------------------------------------

Ttlvhistf::Ttlvhistf(QWidget* parent) : ScreenForm(parent) {
    setObjectName("tlvhistf");
    setFixedSize(640, 480);
    pozadi = new QLabel(this);
    pozadi->setObjectName("pozadi");
    pozadi->setGeometry(0, 0, 640, 480);
    Bhist = Button(this, "Bhist", 295, 190);
    Brec = Button(this, "Brec", 295, 219);
    Broz = Button(this, "Broz", 295, 248);
    Bzpet = Button(this, "Bzpet", 295, 277);
    connect(Bhist, &TSwapImage::clicked, this, [this] { openSection("his"); });
    connect(Brec, &TSwapImage::clicked, this, [this] { openSection("rec"); });
    connect(Broz, &TSwapImage::clicked, this, [this] { openSection("roz"); });
    connect(Bzpet, &TSwapImage::clicked, this, [this] { Button1Click(); });
}

// Returned by reference so that openSection can set and clear the pointer; it is null before the
// first visit and after each one.
Thistinf*& Ttlvhistf::OpenViewer() {
    static Thistinf* viewer = nullptr;
    return viewer;
}

void Ttlvhistf::formShow() {
    if (tag() == 0) PrepareScreenForm(this);
    if (QWidget* w = PopupHost::mainWindow()) w->setWindowTitle(QStringLiteral("Talvora"));
    setCursor(Qt::ArrowCursor);
    EnsureArchivePaths();
    LoadImage(pozadi, TablesPicsPath, "historie.jpg");
    Pictures(Bhist, "bhist_historie.gif", "bhist_historie_over.gif");
    Pictures(Brec, "bhist_recenze.gif", "bhist_recenze_over.gif");
    Pictures(Broz, "bhist_rozhovory.gif", "bhist_rozhovory_over.gif");
    Pictures(Bzpet, "bhist_zpet.gif", "bhist_zpet_over.gif");
}

void Ttlvhistf::openSection(const std::string& mode) {
    // Declared before the viewer, so it is destroyed after it: the mode and the pointer are reset
    // once the viewer is gone, also when runIn throws.
    struct Clear {
        ~Clear() {
            HistoryPageMode() = "";
            OpenViewer() = nullptr;
        }
    } clear;
    Thistinf viewer;
    OpenViewer() = &viewer;
    // formShow reads the mode, so it has to be set before the viewer runs.
    HistoryPageMode() = mode;
    // Without a content panel the viewer runs in the menu's own parent.
    viewer.runIn(PopupHost::contentPanel() ? PopupHost::contentPanel() : parentWidget());
}

void Ttlvhistf::Button1Click() { finish(); }

void RegisterHistoryScreens() {
    RegisterScreen("Ttlvhistf", [] { RunScreenInPanel<Ttlvhistf>(); });
}

}  // namespace tlv
