#pragma once
// A paint area that draws its picture once at its origin or repeats it over
// its whole surface (title bars, popup strips and fillers).
#include <QImage>
#include <QWidget>

namespace tlv {

class TTileImage : public QWidget {
    Q_OBJECT
public:
    explicit TTileImage(QWidget* parent = nullptr);

    const QImage& Picture() const { return picture_; }
    void SetPicture(const QImage& picture);
    bool TileImage() const { return tile_; }
    void SetTileImage(bool tile);

    // The copies of the picture the last paint drew (tests).
    int lastPaintCopies() const { return copies_; }
    int paints() const { return paints_; }
    // Draws as a paint does, onto any painter.
    int drawOn(QPainter& painter) const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage picture_;
    bool tile_ = false;
    bool painting_ = false;
    int copies_ = 0;
    int paints_ = 0;
};

}  // namespace tlv
