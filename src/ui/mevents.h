#pragma once
// The style carrier of the match screen's event lists: line geometry and
// the font of the event lines drawn over it.
#include <QFont>
#include <QImage>
#include <QLabel>
#include <cstdint>
#include <string>

namespace tlv {

class TMEvents : public QLabel {
    Q_OBJECT
public:
    explicit TMEvents(QWidget* parent = nullptr) : QLabel(parent) {}

    std::string LinePic;
    int LineHeight = 0;
    int LineWidth = 0;
    int IconWidth = 0;
    QFont Font;
    int8_t MinutaLeft = 0;
    int8_t HracLeft = 0;
    uint8_t LineCount = 0;

    // LineCount := 0, height and width 0.
    void Clear() {
        LineCount = 0;
        resize(0, 0);
    }
    // Height LineHeight x 12, width LineWidth + IconWidth, a fresh surface.
    void Reset() {
        resize(LineWidth + IconWidth, LineHeight * 12);
        surface_ = QImage(LineWidth + IconWidth, LineHeight * 12, QImage::Format_ARGB32_Premultiplied);
        surface_.fill(Qt::transparent);
        Clear();
    }
    QImage& surface() { return surface_; }

private:
    QImage surface_;
};

}  // namespace tlv
