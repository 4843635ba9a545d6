#include "assets/Artwork.h"

#include <QPainter>
#include <array>

namespace {

QSize sizeOf(int numero)
{
    static const std::array<QSize, 17> sizes = {
        QSize(), QSize(439, 338), QSize(46, 48), QSize(46, 48), QSize(46, 48), QSize(46, 48),
        QSize(46, 48), QSize(46, 48), QSize(46, 48), QSize(46, 48), QSize(12, 12), QSize(12, 12),
        QSize(33, 43), QSize(28, 43), QSize(28, 17), QSize(27, 7), QSize(7, 27)};
    return sizes.at(numero);
}

QImage placeholder(int numero)
{
    QImage image(sizeOf(numero), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setPen(Qt::black);
    p.drawRect(image.rect().adjusted(0, 0, -1, -1));
    return image;
}

} // namespace

const QImage &Artwork::picture(int numero)
{
    static const std::array<QImage, 17> pictures = [] {
        std::array<QImage, 17> all;
        for (int n = 1; n <= 16; ++n)
            all[n] = placeholder(n);
        return all;
    }();
    return pictures.at(numero);
}

QIcon Artwork::franceIcon()
{
    QIcon icon;
    for (int side : {32, 16}) {
        QImage image(side, side, QImage::Format_ARGB32);
        image.fill(Qt::transparent);
        QPainter p(&image);
        p.fillRect(0, 0, side / 3, side, QColor(0, 0, 255));
        p.fillRect(side / 3, 0, side / 3, side, Qt::white);
        p.fillRect(2 * side / 3, 0, side - 2 * side / 3, side, QColor(255, 0, 0));
        icon.addPixmap(QPixmap::fromImage(image));
    }
    return icon;
}
