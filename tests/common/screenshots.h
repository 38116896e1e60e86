#pragma once
// Saves a picture of a widget as PNG when TALVORA_SCREENSHOTS names a folder,
// so that screens can be looked at after a run without a display.
#include <QDir>
#include <QImage>
#include <QPixmap>
#include <QWidget>
#include <string>

namespace tlvtest {
inline void SaveScreenshot(QWidget* widget, const std::string& name) {
    QByteArray folder = qgetenv("TALVORA_SCREENSHOTS");
    if (folder.isEmpty() || !widget) return;
    QDir().mkpath(QString::fromLocal8Bit(folder));
    widget->grab().save(QDir(QString::fromLocal8Bit(folder)).filePath(QString::fromStdString(name) + ".png"), "PNG");
}
// The same for a picture drawn without a widget.
inline void SaveImage(const QImage& image, const std::string& name) {
    QByteArray folder = qgetenv("TALVORA_SCREENSHOTS");
    if (folder.isEmpty() || image.isNull()) return;
    QDir().mkpath(QString::fromLocal8Bit(folder));
    image.save(QDir(QString::fromLocal8Bit(folder)).filePath(QString::fromStdString(name) + ".png"), "PNG");
}
}  // namespace tlvtest
