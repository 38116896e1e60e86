#pragma once
// An animated GIF picture that plays once or in a loop and can switch to a
// second animation while the mouse is over it.
#include <QImage>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <string>
#include <vector>

namespace tlv {

class TAnimGif : public QWidget {
    Q_OBJECT
public:
    explicit TAnimGif(QWidget* parent = nullptr);

    bool Transpnt = false;
    bool Animate = true;
    bool Looping = false;
    int Interval = 100;
    bool UseOwnInterval = false;
    std::function<void(TAnimGif*)> OnEnter, OnLeave;

    int FrameCount = 0;
    int FrameIndex = 0;
    bool Hovering = false;
    bool HoverEnabled = false;
    std::string NormalName, HoverName;

    // The game's settings for every instance: transparent, 50 ms a frame,
    // played once.
    void UseGameSettings();

    void LoadGif(const std::string& spec);
    void LoadGifPair(const std::string& normal, const std::string& hover);
    void StopAnimation();
    // The control's own archive reader: GIF only, no cache, no override.
    // Raises IoError when the archive or its index is missing.
    void LoadFromArchive(const std::string& archive, const std::string& entry);

    void TimerTick();
    void CMMouseEnter();
    void CMMouseLeave();

    bool timerActive() const { return timer_.isActive(); }
    int timerInterval() const { return timer_.interval(); }
    // Number of frames drawn so far (tests); index of the frame last drawn.
    int framesDrawn() const { return drawn_; }
    int lastDrawnFrame() const { return lastDrawn_; }
    const std::vector<QImage>& frames() const { return frames_; }

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void clearGif();
    void loadSpecInto(const std::string& spec);
    void setFrames(const QByteArray& bytes);
    void StartAnimation();
    void drawFrame();

    QTimer timer_;
    std::vector<QImage> frames_;
    int drawn_ = 0;
    int lastDrawn_ = -1;
    int shownFrame_ = -1;
};

// Decodes every frame of a GIF (an empty list when the bytes hold none).
std::vector<QImage> DecodeGifFrames(const QByteArray& bytes);

}  // namespace tlv
