#pragma once
// The game's own picture controls: a picture button that swaps to a hover
// picture while the mouse is over it, and labels that report the mouse.
#include <QLabel>
#include <functional>
#include <string>

namespace tlv {

// A picture button: the normal picture, and while the mouse is over it the
// hover picture. Swapping is off until SetImages switches it on.
class TSwapImage : public QLabel {
    Q_OBJECT
public:
    explicit TSwapImage(QWidget* parent = nullptr);

    bool OEnabled = false;
    std::string Obrazek1;  // ImageSpec of the normal picture
    std::string Obrazek2;  // ImageSpec of the hover picture
    bool Hovering = false;

    void SetImages(const std::string& normal, const std::string& hover);
    void MouseEnter();
    void MouseLeave();
    void Disable() { OEnabled = false; }
    // Shows a picture named by an ImageSpec (archive entry or file).
    void ShowSpec(const std::string& spec);
    // Releases the picture (the screens' EmptyPicture).
    void Release();
    int loads() const { return loads_; }

signals:
    void clicked();

protected:
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    int loads_ = 0;
};

// A label that knows whether the mouse is over it.
class TSLabel : public QLabel {
    Q_OBJECT
public:
    explicit TSLabel(QWidget* parent = nullptr) : QLabel(parent) {}
    bool MouseOver = false;

signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
};

// A label that reports every change of MouseOver to its OnOverChange.
class TSwapLabel : public TSLabel {
    Q_OBJECT
public:
    explicit TSwapLabel(QWidget* parent = nullptr) : TSLabel(parent) {}
    std::function<void(TSLabel*)> OnOverChange;
    void CMMouseEnter();
    void CMMouseLeave();

protected:
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
};

}  // namespace tlv
