#pragma once
// A one-line text that scrolls from right to left at a fixed pace: each step
// moves it Jump pixels and redraws only the text strip, through one
// off-screen picture of the text's size plus 10 pixels of background that
// wipe the trail of the previous step.
#include <QColor>
#include <QFont>
#include <QImage>
#include <QString>
#include <QTimer>
#include <QWidget>
#include <functional>

namespace tlv {

enum class TBGFillStyle { bfTextOnly = 0, bfFull = 1 };

class TNKScrollLabel : public QWidget {
    Q_OBJECT
public:
    explicit TNKScrollLabel(QWidget* parent = nullptr);

    bool Active() const { return active_; }
    void SetActive(bool value);
    const QString& Text() const { return text_; }
    void SetText(const QString& value);
    unsigned Speed() const { return speed_; }
    void SetSpeed(unsigned value);
    unsigned Jump = 5;
    const QColor& BackGround() const { return background_; }
    void SetBackGround(const QColor& value);
    TBGFillStyle FillStyle() const { return fill_; }
    void SetFillStyle(TBGFillStyle value);
    QFont Font;

    std::function<void(int x, int y)> OnScroll;
    std::function<void()> OnScrollEnd;

    int TextX = 0;
    int TextY = 0;

    void TimerTick();
    bool timerActive() const { return timer_.isActive(); }
    int textWidth() const;
    // What the control shows (tests and screenshots).
    const QImage& surface() const { return surface_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void fillSurface();
    void writeText();

    bool active_ = false;
    QString text_ = QStringLiteral("<<Text here>>");
    unsigned speed_ = 500;
    QColor background_;
    TBGFillStyle fill_ = TBGFillStyle::bfTextOnly;
    QTimer timer_;
    QImage surface_;
};

}  // namespace tlv
