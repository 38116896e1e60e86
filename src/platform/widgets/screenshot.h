#pragma once
// Pictures of widgets: a widget as the screen shows it, resampled to a size,
// and saved as JPEG.
#include <QImage>
#include <QString>
#include <string>

class QWidget;

namespace tlv {

// The widget and its children drawn into an image of `width` x `height`
// (the widget's size when 0); a scaled display is resampled smoothly.
QImage GrabWidget(QWidget* widget, int width = 0, int height = 0);

// Writes the image as JPEG (the codec's default quality) through the durable
// write: the picture is made in memory and replaces the file whole, so a full
// disk keeps an earlier file as it was and leaves no empty one. False on
// failure, with the reason in `reason` when given.
bool SaveJpeg(const QImage& image, const QString& path, std::string* reason = nullptr);

// Bilinear resampling of the source onto the target size in 16.16 fixed point,
// as the game's screenshot does it (24-bit colour).
QImage SmoothResize(const QImage& source, int width, int height);

}  // namespace tlv
