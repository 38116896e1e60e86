#pragma once
// Full screens and popups of a fixed-layout game window.
//
// A full screen is a borderless child of the window's content panel. Its
// caller shows it and waits in a local event loop until it closes, so the rest
// of the main window (title bar, side bar, non-modal tool windows) stays live
// while the screen runs; an application-modal dialog would freeze them. The
// screen refuses every close until its own back or OK command has set its
// may-close flag; the caller frees it afterwards.
//
// A popup is a small borderless top-level window that stays on top. While any
// popup (or a wrapped system dialog) is open the content panel is disabled;
// nesting is counted, and the panel comes back after the last one closes.
#include <QPoint>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <string>
#include <utility>

class QEventLoop;

namespace tlv {

// The screens' short form of a UTF-8 text as a Qt string.
inline QString Q(const std::string& s) { return QString::fromStdString(s); }

// The caption every window of the program carries ("Talvora" for the game).
void SetProductCaption(const QString& caption);
const QString& ProductCaption();

// White caption text for a check box or radio button on a dark panel. Only the
// caption's colours change: the box or circle keeps its dark mark on white
// (a style sheet colour would paint the mark white, and an unchecked circle
// would vanish).
void UseWhiteCaption(QWidget* button);

class ScreenForm : public QWidget {
    Q_OBJECT
public:
    explicit ScreenForm(QWidget* parent = nullptr);
    ~ScreenForm() override;

    bool mayClose() const { return mayClose_; }
    void setMayClose(bool value) { mayClose_ = value; }
    // The screen's own back or OK command: allow the close and close.
    void finish();

    // 0 until the screen has been prepared once.
    int tag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }
    // Caption := product caption, position := the panel's origin, tag := 1.
    void prepare();

    // Parents the screen into `panel` (when given), shows it filling the panel
    // and waits until it is closed or destroyed. Exceptions thrown by the
    // screen's handlers are dealt with by the application's event dispatch.
    void runIn(QWidget* panel);
    bool running() const { return loop_ != nullptr; }

signals:
    void screenClosed();

protected:
    // Called on every show after the may-close flag was cleared.
    virtual void formShow() {}
    // Called once the close was accepted; releases pictures, stops swapping.
    virtual void formClose() {}
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    bool mayClose_ = false;
    bool shownSelf_ = false;
    int tag_ = 0;
    QEventLoop* loop_ = nullptr;
};

// The screen protocol in one call: creates the screen, runs it in the
// content panel until it closes, and frees it.
template <typename Screen, typename... Args>
void RunScreenInPanel(Args&&... args);

// The popup counter. The host knows the main window (popups centre over it)
// and the content panel (disabled while any popup is open).
class PopupHost {
public:
    static void setMainWindow(QWidget* window);
    static void setContentPanel(QWidget* panel);
    static QWidget* mainWindow();
    static QWidget* contentPanel();
    static int depth();
    // Resets the counter and forgets both widgets (tests).
    static void reset();
};

// Counts one popup, disables the content panel and centres `form` (when given)
// over the main window: left = window left + window width div 2 - form width
// div 2, top likewise. It does not show the form.
void BeginPopup(QWidget* form = nullptr);
// Counts one popup less; the content panel is enabled again at 0.
void EndPopup();
int PopupDepth();

// True for a mouse event on a widget that is disabled (itself or through the
// content panel while a popup is open). An event filter sees such events
// before the widget's own disabled check; a filter that acts on clicks asks
// this first, so no click reaches a screen under a message box.
bool MouseOnDisabled(QObject* watched, QEvent* event);

// BeginPopup now, EndPopup when the scope ends however it ends: the pairing
// around a system dialog stays right when the dialog's handler throws.
class PopupScope {
public:
    explicit PopupScope(QWidget* form = nullptr) { BeginPopup(form); }
    ~PopupScope() { EndPopup(); }
    PopupScope(const PopupScope&) = delete;
    PopupScope& operator=(const PopupScope&) = delete;
};

// A popup window: frameless, on top of the main window, counted while shown.
// It runs in a local event loop like a screen; `allowClose` decides whether a
// close request is taken (the message box and the amount dialog refuse until
// a button was pressed).
class PopupForm : public QWidget {
    Q_OBJECT
public:
    explicit PopupForm(QWidget* parent = nullptr);
    ~PopupForm() override;

    // Shows the popup and waits until it closes.
    void runModal();
    bool running() const { return loop_ != nullptr; }
    bool counted() const { return counted_; }

    // Dragging `handle` (the title) moves the popup; the grab offset is the
    // mouse position within the handle when the drag started.
    void setDragHandle(QWidget* handle);

    // Runs `f` (a screen the popup opens) with the popup hidden and its popup
    // state ended, then shows it again and begins its popup state anew; the
    // popup's own wait goes on.
    void stepAside(const std::function<void()>& f);

protected:
    virtual bool allowClose() { return true; }
    virtual void formShow() {}
    virtual void formClose() {}
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void uncount();
    bool counted_ = false;
    bool dragging_ = false;
    bool steppingAside_ = false;
    QPoint grabOffset_;
    QPointer<QWidget> handle_;
    QEventLoop* loop_ = nullptr;
};

template <typename Screen, typename... Args>
void RunScreenInPanel(Args&&... args) {
    Screen screen(std::forward<Args>(args)...);
    screen.runIn(PopupHost::contentPanel());
}

}  // namespace tlv
