#pragma once
// Pictures of widgets: a widget as the screen shows it, resampled to a size,
// and saved as JPEG.
#include <QImage>
#include <QString>

class QWidget;

namespace tlv {

// The widget and its children drawn into an image of `width` x `height`
// (the widget's size when 0); a scaled display is resampled smoothly.
QImage GrabWidget(QWidget* widget, int width = 0, int height = 0);

// Writes the image as JPEG (the codec's default quality); false on failure.
bool SaveJpeg(const QImage& image, const QString& path);

// Bilinear resampling of the source onto the target size in 16.16 fixed point,
// as the game's screenshot does it (24-bit colour).
QImage SmoothResize(const QImage& source, int width, int height);

}  // namespace tlv
