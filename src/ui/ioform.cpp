/*
 * Covers the game with a wait picture and a progress bar while a long operation runs. The
 * operation drives it through the hooks set by InstallHooks: showing it loads the next picture,
 * clears GameReady and starts the timer, and closing it is refused until GameReady is true again.
 * An operation must therefore set GameReady after the show and before it calls the close hook.
 */
#include "ui/ioform.h"

#include <QApplication>
#include <QCloseEvent>
#include <QShowEvent>

#include "platform/widgets/screen.h"
#include "world/busy.h"
#include "world/gamestate.h"
#include "world/pictures.h"

namespace tlv {

// Returns a reference to the pointer, so the code that creates the screen can assign it through
// this call.
Tioform*& ioform() {
    static Tioform* f = nullptr;
    return f;
}

Tioform::Tioform(QWidget* parent) : QWidget(parent) {
    setFixedSize(640, 480);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(145, 145, 188));  // 12358033
    setPalette(pal);
    setCursor(Qt::WaitCursor);
    pozadi = new QLabel(this);
    pozadi->setGeometry(0, 0, 640, 480);
    bar = new QProgressBar(this);
    bar->setGeometry(222, 412, 180, 21);
    bar->setRange(0, 100);
    bar->setValue(0);
    bar->setTextVisible(false);
    bar->setStyleSheet("QProgressBar { background: white; border: 1px solid black; }"
                       "QProgressBar::chunk { background: rgb(153, 159, 208); }");  // 13672601
    QFont f("Arial");
    f.setPixelSize(13);
    bar->setFont(f);
    bar->hide();
    Timer1.setInterval(500);
    connect(&Timer1, &QTimer::timeout, this, [] { QApplication::processEvents(); });
    hide();
}

void Tioform::TagForOperation(QWidget* control) { control->setProperty("tag", 999); }

void Tioform::FreeTaggedControls() {
    // The list is a separate copy, so deleting children does not disturb the loop. Taking direct
    // children only means that no entry is freed earlier through its parent.
    const auto children = findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    for (QWidget* w : children)
        if (w->property("tag").toInt() == 999) delete w;
}

void Tioform::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Spontaneous shows come from the window system, for example on restoring a minimised window.
    // They must not change the picture or clear GameReady in the middle of an operation.
    if (event->spontaneous()) return;
    if (!captionSet_) {
        setWindowTitle(ProductCaption());
        captionSet_ = true;
    }
    EnsureArchivePaths();
    QImage img;
    LoadPicture(img, MainPicsPath, NextWaitPicture());
    // If no picture was loaded, the one from the last showing stays.
    if (!img.isNull()) pozadi->setPixmap(QPixmap::fromImage(img));
    // Painted at once, because the operation may not return to the event loop for a while.
    pozadi->repaint();
    Game().GameReady = false;
    Timer1.start();
}

void Tioform::closeEvent(QCloseEvent* event) {
    if (!Game().GameReady) {
        // The refused close leaves the screen visible and the timer running.
        event->ignore();
        return;
    }
    Timer1.stop();
    bar->hide();
    event->accept();
}

// The hooks hold this pointer, so the instance must live as long as they can be called.
void Tioform::InstallHooks() {
    BusyScreenHooks hooks;
    hooks.show = [this] {
        raise();
        show();
        repaint();
    };
    hooks.close = [this] { close(); };
    hooks.progress = [this](int p) {
        bar->show();
        bar->setValue(p);
        bar->repaint();
    };
    hooks.processEvents = [] { QApplication::processEvents(); };
    SetBusyScreenHooks(std::move(hooks));
}

}  // namespace tlv
