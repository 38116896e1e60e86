/*
 * Gives the screens shared helpers for captions, web addresses and pictures. Those that take a
 * widget or form accept a null pointer and then do nothing. The picture loaders pass the picture
 * now shown to the archive code and put the result back.
 */
#include "ui/protocol.h"

#include <QDesktopServices>
#include <QUrl>

#include "world/pictures.h"

namespace tlv {

void PrepareScreenForm(ScreenForm* form) {
    if (form) form->prepare();
}

void SetFormCaption(QWidget* control) {
    if (control) control->setWindowTitle(ProductCaption());
}

bool OpenUrl(const std::string& address) {
    QDesktopServices::openUrl(QUrl(QString::fromStdString(address)));
    return true;
}

namespace {
QImage Current(QLabel* image) { return image->pixmap().toImage(); }
}  // namespace

void LoadImageSized(QLabel* image, const std::string& archive, const std::string& entry, int size) {
    if (!image) return;
    QImage picture = Current(image);
    // The key changes when the image is replaced or altered. An equal key after the load means the
    // picture was left alone, so the label keeps its pixmap without a conversion; a changed but
    // null picture clears the label.
    const qint64 before = picture.cacheKey();
    LoadPictureFromArchive(picture, archive, entry, size);
    if (picture.cacheKey() != before) image->setPixmap(picture.isNull() ? QPixmap() : QPixmap::fromImage(picture));
}

void LoadImage(QLabel* image, const std::string& archive, const std::string& entry) { LoadImageSized(image, archive, entry, 0); }

void LoadTileImage(TTileImage* tile, const std::string& archive, const std::string& entry) {
    if (!tile) return;
    // Starting from the tile's own picture means that a load which leaves it untouched sets the
    // same picture again.
    QImage picture = tile->Picture();
    LoadPicture(picture, archive, entry);
    tile->SetPicture(picture);
}

void ReleasePicture(QLabel* image) {
    if (image) image->setPixmap(QPixmap());
}

}  // namespace tlv
