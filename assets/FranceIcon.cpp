// The application icon: mainland France in the colours of its flag.
#include "assets/Artwork.h"

#include <QPainter>
#include <QPixmap>
#include <QPolygonF>

namespace {

const QRgb Blue = qRgb(0, 0, 255);
const QRgb White = qRgb(255, 255, 255);
const QRgb Red = qRgb(255, 0, 0);
const QRgb Shadow = qRgb(128, 128, 128);
const QRgb Light = qRgb(192, 192, 192);

// The coast and borders on the 32-px grid, clockwise from Dunkirk
// (longitude and latitude, roughly to scale).
const QPolygonF &outline()
{
    static const QPolygonF france(
        {{16, 0},   {21, 3},    {24, 5},    {30.5, 7},  {28.5, 12}, {24, 16.5}, {26, 18},  {26, 21},
         {28, 25},  {24, 27.5}, {22.5, 27}, {19, 26.5}, {18, 30},   {14, 29.5}, {6.5, 27}, {8, 22},
         {8.5, 19}, {8, 16.5},  {6, 13},    {-1, 9.5},  {4, 8},     {7.5, 8.5}, {7, 5},    {8, 4.8},
         {10, 6},   {11, 5.5},  {13, 4},    {14, 1.5},  {15, 0.5}});
    return france;
}

// The flag's bands by column of the 32-px drawing.
QRgb band(int column32)
{
    if (column32 <= 12)
        return Blue;
    if (column32 <= 20)
        return White;
    return Red;
}

QImage france(int side)
{
    const int scale = 32 / side;
    QImage mask(side, side, QImage::Format_ARGB32);
    mask.fill(Qt::transparent);
    {
        QPainter p(&mask);
        p.setRenderHint(QPainter::Antialiasing, false);
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::black);
        p.scale(1.0 / scale, 1.0 / scale);
        p.drawPolygon(outline());
    }
    auto inside = [&](int x, int y) {
        return mask.rect().contains(x, y) && qAlpha(mask.pixel(x, y)) > 0;
    };

    QImage image(side, side, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    int top = side, bottom = -1;
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            if (inside(x, y)) {
                image.setPixel(x, y, band(x * scale));
                top = qMin(top, y);
                bottom = qMax(bottom, y);
            } else if (inside(x - 1, y) || inside(x, y - 1)) {
                image.setPixel(x, y, Shadow); // light from the upper left
            }
        }
    }
    // The light catches the northern tip and the southern end.
    for (int y : {top, bottom})
        for (int x = 0; x < side; ++x)
            if (y >= 0 && inside(x, y))
                image.setPixel(x, y, Light);
    return image;
}

} // namespace

QIcon Artwork::franceIcon()
{
    // Drawn once: the application and each window ask for it.
    static const QImage large = france(32), small = france(16);
    QIcon icon;
    icon.addPixmap(QPixmap::fromImage(large));
    icon.addPixmap(QPixmap::fromImage(small));
    return icon;
}
