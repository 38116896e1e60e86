/*
 * Runs full screens and popups as blocking calls, each with a local event loop that ends when the
 * form is hidden or destroyed. Showing a form calls its formShow, and an accepted close calls
 * formClose before the hide event stops the loop. Popups also share a depth count, which keeps the
 * content panel disabled while at least one is counted. The main window and the panel are held in
 * guarded pointers, so destroying either leaves null rather than a dangling pointer.
 */
#include "platform/widgets/screen.h"

#include <QCloseEvent>
#include <QEventLoop>
#include <QMouseEvent>

namespace tlv {
namespace {
QString& Caption() {
    static QString c = QStringLiteral("Talvora");
    return c;
}
QPointer<QWidget>& MainWindowRef() {
    static QPointer<QWidget> w;
    return w;
}
QPointer<QWidget>& ContentPanelRef() {
    static QPointer<QWidget> w;
    return w;
}
int& Depth() {
    static int d = 0;
    return d;
}
}  // namespace

void SetProductCaption(const QString& caption) { Caption() = caption; }

void UseWhiteCaption(QWidget* button) {
    QPalette pal = button->palette();
    pal.setColor(QPalette::WindowText, Qt::white);
    pal.setColor(QPalette::ButtonText, Qt::white);
    button->setPalette(pal);
}
const QString& ProductCaption() { return Caption(); }

// ---- screens ----

ScreenForm::ScreenForm(QWidget* parent) : QWidget(parent) {
    // The object outlives its closing, so whoever ran the screen can still read it afterwards.
    setAttribute(Qt::WA_DeleteOnClose, false);
    setFixedSize(640, 480);
    setAutoFillBackground(true);
}

ScreenForm::~ScreenForm() {
    if (loop_) loop_->quit();
}

// The one way to let a screen close: any other close request is ignored while mayClose_ is false.
void ScreenForm::finish() {
    mayClose_ = true;
    close();
}

void ScreenForm::prepare() {
    setWindowTitle(ProductCaption());
    move(0, 0);
    tag_ = 1;
}

void ScreenForm::runIn(QWidget* panel) {
    if (panel && parentWidget() != panel) setParent(panel);
    if (parentWidget()) {
        // Changing the parent or the flags hides a widget, so this has to come before show().
        setWindowFlags(Qt::Widget);
        move(0, 0);
    } else {
        setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    }
    QEventLoop loop;
    QPointer<ScreenForm> self(this);
    loop_ = &loop;
    show();
    raise();
    // formShow may already have closed the screen during show(). The quit would then have come
    // before the loop ran, and exec() would wait for good.
    if (isVisible()) loop.exec();
    // The screen may have been deleted while the loop ran, so the member is touched only if it
    // still exists.
    if (self) self->loop_ = nullptr;
}

void ScreenForm::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Only the screen's own show counts, not the main window coming back.
    if (event->spontaneous() || shownSelf_) return;
    shownSelf_ = true;
    // Cleared before formShow, so that a finish() called from there still takes effect, and each
    // new showing needs its own finish().
    mayClose_ = false;
    formShow();
}

void ScreenForm::closeEvent(QCloseEvent* event) {
    if (!mayClose_) {
        event->ignore();
        return;
    }
    formClose();
    event->accept();
}

void ScreenForm::hideEvent(QHideEvent* event) {
    // isHidden is true only when the widget itself was hidden, not when its parent was.
    QWidget::hideEvent(event);
    // A parent that hides or minimises does not end the screen.
    if (event->spontaneous() || !isHidden()) return;
    shownSelf_ = false;
    emit screenClosed();
    if (loop_) loop_->quit();
}

// ---- popups ----

void PopupHost::setMainWindow(QWidget* window) { MainWindowRef() = window; }
void PopupHost::setContentPanel(QWidget* panel) { ContentPanelRef() = panel; }
QWidget* PopupHost::mainWindow() { return MainWindowRef(); }
QWidget* PopupHost::contentPanel() { return ContentPanelRef(); }
int PopupHost::depth() { return Depth(); }
void PopupHost::reset() {
    Depth() = 0;
    MainWindowRef() = nullptr;
    ContentPanelRef() = nullptr;
}

// Centres the form over the main window: with the window at 100 and 640 wide, a form 200 wide goes
// to 100 + 320 - 100 = 320.
void BeginPopup(QWidget* form) {
    ++Depth();
    if (QWidget* panel = ContentPanelRef()) panel->setEnabled(false);
    QWidget* w = MainWindowRef();
    if (form && w) {
        QRect g = w->frameGeometry();
        form->move(g.left() + g.width() / 2 - form->width() / 2, g.top() + g.height() / 2 - form->height() / 2);
    }
}

void EndPopup() {
    // The guard keeps the count from going negative when a popup ends after reset().
    if (Depth() > 0) --Depth();
    if (Depth() == 0)
        if (QWidget* panel = ContentPanelRef()) panel->setEnabled(true);
}

int PopupDepth() { return Depth(); }

// True only for a mouse event aimed at a disabled widget; objects that are not widgets give false.
bool MouseOnDisabled(QObject* watched, QEvent* event) {
    switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
        case QEvent::Wheel: break;
        default: return false;
    }
    const auto* w = qobject_cast<const QWidget*>(watched);
    return w && !w->isEnabled();
}

PopupForm::PopupForm(QWidget* parent)
    : QWidget(parent ? parent : PopupHost::mainWindow(), Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint) {
    setAutoFillBackground(true);
}

PopupForm::~PopupForm() {
    // A popup deleted while shown must still give back its count, because the base destructor can
    // no longer reach this class's hideEvent.
    uncount();
    if (loop_) loop_->quit();
}

// The flag makes a second call harmless, as when a popup is hidden first and destroyed later.
void PopupForm::uncount() {
    if (!counted_) return;
    counted_ = false;
    EndPopup();
}

void PopupForm::runModal() {
    QEventLoop loop;
    QPointer<PopupForm> self(this);
    loop_ = &loop;
    show();
    raise();
    activateWindow();
    if (isVisible()) loop.exec();
    if (self) self->loop_ = nullptr;
}

void PopupForm::setDragHandle(QWidget* handle) {
    if (handle_) handle_->removeEventFilter(this);
    handle_ = handle;
    if (handle) handle->installEventFilter(this);
}

void PopupForm::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (event->spontaneous() || counted_) return;
    {
        counted_ = true;
        BeginPopup(this);
    }
    formShow();
}

void PopupForm::closeEvent(QCloseEvent* event) {
    if (!allowClose()) {
        event->ignore();
        return;
    }
    // The popup may close in mid-drag, and the release that would end the drag may not arrive.
    dragging_ = false;
    formClose();
    event->accept();
}

void PopupForm::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    if (event->spontaneous() || !isHidden()) return;
    uncount();
    // While stepping aside the popup is uncounted, but its loop goes on, so runModal does not
    // return.
    if (loop_ && !steppingAside_) loop_->quit();
}

void PopupForm::stepAside(const std::function<void()>& f) {
    // The popup comes back where it stood (where the user dragged it, or
    // where its own layout left it), not centred anew: a click meant for
    // one of its buttons must land there again.
    struct Back {
        PopupForm* form;
        QPoint at;
        // Runs even when f throws. The show counts the popup again, centres it and calls formShow
        // once more, so the move to the old place has to follow it. The popup must still exist
        // when f returns.
        ~Back() {
            form->steppingAside_ = false;
            form->show();
            form->move(at);
            form->raise();
        }
    } back{this, pos()};
    // Set before hide(), whose event would otherwise end the loop.
    steppingAside_ = true;
    hide();
    f();
}

bool PopupForm::eventFilter(QObject* watched, QEvent* event) {
    if (watched == handle_) {
        switch (event->type()) {
        case QEvent::MouseButtonPress: {
            auto* me = static_cast<QMouseEvent*>(event);
            if (me->button() == Qt::LeftButton) {
                dragging_ = true;
                // Turns the position in the handle into one in the popup, for a handle that is its
                // direct child. A press at (10, 5) in a handle at (20, 0) gives (30, 5), and a
                // mouse at (330, 205) then puts the popup at (300, 200).
                grabOffset_ = me->position().toPoint() + handle_->pos();
                return true;
            }
            break;
        }
        case QEvent::MouseMove:
            if (dragging_) {
                auto* me = static_cast<QMouseEvent*>(event);
                move(me->globalPosition().toPoint() - grabOffset_);
                return true;
            }
            break;
        case QEvent::MouseButtonRelease:
            if (dragging_) {
                dragging_ = false;
                grabOffset_ = {};
                return true;
            }
            break;
        default:
            break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace tlv
