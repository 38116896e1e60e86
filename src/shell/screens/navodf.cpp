/*
 * Shows the guide in two places that load the same text into separate read-only documents: a game
 * screen with a search box, and a window of its own whose height can change. On the screen, the
 * button and the Enter key both run one search that starts from the memo's current selection, so
 * the selection is the only state a repeated search needs. Pictures are loaded each time the
 * screen is shown and released when it closes. RegisterGuideScreens makes both known by name.
 */
#include "shell/screens/navodf.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTextCursor>
#include <QVBoxLayout>

#include "platform/core/asker.h"
#include "shell/guide.h"
#include "ui/protocol.h"
#include "shell/screens/startup.h"
#include "world/pictures.h"

namespace tlv {

namespace {

// Used for the text background and for the window behind it, so the margins of Textnavodf blend
// into the text.
const QColor kGuideColour(128, 124, 176);

// The read-only rich text of both guides, loaded from the guide's file.
QTextEdit* GuideMemo(QWidget* parent) {
    auto* m = new QTextEdit(parent);
    m->setObjectName("Memo1");
    m->setReadOnly(true);
    m->setFrameShape(QFrame::NoFrame);
    m->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QPalette p = m->palette();
    p.setColor(QPalette::Base, kGuideColour);
    p.setColor(QPalette::Text, Qt::white);
    m->setPalette(p);
    // Each call fills the new memo's own document, so selecting or scrolling in one guide leaves
    // the other alone.
    LoadGuideDocument(*m->document());
    return m;
}

}  // namespace

Tnavodf::Tnavodf(QWidget* parent) : ScreenForm(parent) {
    setObjectName("navodf");
    setFixedSize(640, 480);
    Image1 = new QLabel(this);
    Image1->setObjectName("Image1");
    Image1->setGeometry(0, 0, 640, 480);
    Memo1 = GuideMemo(this);
    Memo1->setGeometry(136, 84, 491, 340);
    Edit1 = new QLineEdit(this);
    Edit1->setObjectName("Edit1");
    Edit1->setGeometry(408, 56, 128, 18);
    SwapImage1 = new TSwapImage(this);
    SwapImage1->setObjectName("SwapImage1");
    SwapImage1->setGeometry(541, 54, 74, 22);
    SwapImage2 = new TSwapImage(this);
    SwapImage2->setObjectName("SwapImage2");
    SwapImage2->setGeometry(529, 430, 87, 29);
    connect(SwapImage1, &TSwapImage::clicked, this, [this] { Button1Click(); });
    connect(Edit1, &QLineEdit::returnPressed, this, [this] { Button1Click(); });
    connect(SwapImage2, &TSwapImage::clicked, this, [this] { SwapImage2Click(); });
}

void Tnavodf::formShow() {
    if (tag() == 0) PrepareScreenForm(this);
    setCursor(Qt::ArrowCursor);
    EnsureArchivePaths();
    LoadImage(Image1, MainPicsPath, "navod.jpg");
    SwapImage1->SetImages(ButtonsPath + "b_hledat.gif", ButtonsPath + "b_hledat_over.gif");
    SwapImage2->SetImages(ButtonsPath + "b_zpet_v.gif", ButtonsPath + "b_zpet_v_over.gif");
    // Typing goes straight into the search box.
    Edit1->setFocus();
}

bool Tnavodf::Button1Click() {
    QTextCursor c = Memo1->textCursor();
    // The last hit is still selected, and passing its start and length lets the search go on
    // behind it. With no selection the length is 0 and the start is the caret.
    const int start = c.selectionStart(), length = c.selectionEnd() - c.selectionStart();
    const int found = FindInGuide(Memo1->document()->toPlainText(), Edit1->text(), start, length);
    // Nothing found changes nothing; the search does not wrap.
    if (found < 0) return false;
    Memo1->setFocus();
    c.setPosition(found);
    // The anchor stays at the hit while the caret moves to its end: a five-letter word found at
    // 120 selects 120 to 125, and the next search gets start 120 and length 5.
    c.setPosition(found + int(Edit1->text().size()), QTextCursor::KeepAnchor);
    Memo1->setTextCursor(c);
    Memo1->ensureCursorVisible();
    return true;
}

void Tnavodf::SwapImage2Click() { finish(); }

void Tnavodf::formClose() {
    ReleasePicture(Image1);
    SwapImage1->Disable();
    SwapImage2->Disable();
}

Textnavodf::Textnavodf(QWidget* parent) : QWidget(parent) {
    setObjectName("extnavodf");
    // With the customize hint only the listed parts appear, so the window has a title and a close
    // button but no minimize or maximize buttons.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setWindowTitle(QStringLiteral("Talvora - Návod"));
    // The width stays; the height may grow but not below 400.
    setFixedWidth(551);
    setMinimumHeight(400);
    resize(551, 582);
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, kGuideColour);
    setPalette(p);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(20, 20, 20, 20);
    Memo1 = GuideMemo(this);
    layout->addWidget(Memo1);
    // Both centres are relative to their own rectangles, so their difference is the top left
    // corner that centres the window. Without a screen the position is left to the system.
    if (QScreen* s = QGuiApplication::primaryScreen()) move(s->geometry().center() - rect().center());
}

void RegisterGuideScreens() {
    // The screen is built anew for each run in the content panel, while the start-up entry returns
    // a new window without a parent to its caller.
    RegisterScreen("Tnavodf", [] { RunScreenInPanel<Tnavodf>(); });
    RegisterStartupForm("Textnavodf", [] { return new Textnavodf; });
}

}  // namespace tlv
