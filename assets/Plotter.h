#pragma once

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPoint>
#include <QRect>
#include <QString>
#include <initializer_list>

// Pixel-exact drawing on the panel's pictures. Every call fills whole pixels
// given by inclusive coordinates, with no antialiasing, so a stroke lands on
// exactly the rows and columns asked for whatever the style or platform.
class Plotter final
{
public:
    explicit Plotter(QImage &image);

    QPainter &painter() { return m_painter; }

    // Columns x0..x1, rows y0..y1, in either order.
    void fill(int x0, int y0, int x1, int y1, const QColor &colour = Qt::black);
    void clear(int x, int y) { fill(x, y, x, y, Qt::white); }
    // A horizontal wire on rows y..y+width-1, a vertical one on columns x..x+width-1.
    void hline(int x0, int x1, int y, int width = 1);
    void vline(int x, int y0, int y1, int width = 1);
    // A 1-px outline with these corners.
    void box(int x0, int y0, int x1, int y1);
    // A small pixel drawing: '#' is black, anything else leaves the pixel.
    void pattern(int x, int y, std::initializer_list<const char *> rows,
                 const QColor &colour = Qt::black);
    // A straight stroke from a to b, two pixels wide: each step adds the pixel
    // below (mostly horizontal strokes) or right of (mostly vertical ones) it.
    void stroke(QPoint a, QPoint b);
    // Filled arrowheads on a wire of columns x0..x1 (rows y0..y1), widest at
    // the base, as wide as the wire at the tip; about 9 px across.
    void arrowDown(int x0, int x1, int base, int tip);
    void arrowRight(int y0, int y1, int base, int tip);

    // Rings with their top-left corner at (x, y).
    void contact8(int x, int y); // 8 x 8, the contacts of a switch box
    void contact7(int x, int y); // 7 wide, 8 high, the contacts of a preset switch
    void circle7(int x, int y);  // 7 x 7, the inversion circle of an input
    void circle10(int x, int y, const QColor &inside = Qt::white); // an LED

    // Text in black, its ink centred in the box; condensed if it is wider.
    void text(const QString &text, const QRect &box);
    // A capital with a smaller digit as subscript: the capital at the box's
    // top-left, the digit right of it, down to the box's bottom.
    void subscripted(const QString &capital, const QString &digit, const QRect &box);
    // Text with a bar over it (an active-low pin): the bar across the box's
    // top row, the text centred below it.
    void overlined(const QString &text, const QRect &box);

    // The sprite of a text: its ink alone, black on transparent, condensed
    // as far as needed (and possible) to be at most maxWidth wide.
    static QImage fitted(const QString &text, int pixelSize, int maxWidth);
    // The same at a given stretch (100 for none); a null image for no ink.
    static QImage ink(const QString &text, int pixelSize, int stretch);

private:
    void drawSprite(const QImage &sprite, int x, int y);

    QPainter m_painter;
};

// The pixel sizes of the texts: capitals come out 9-10 px high, as the
// diagram's boxes expect; subscript digits 7 px.
constexpr int TextPixels = 13;
constexpr int SubscriptPixels = 10;

namespace Artwork {

// A change-over switch box with its three contacts, wires, wiper and letter,
// shared by the box pictures and the boxes drawn on the diagram. The box is
// at origin + (2, 2) .. origin + (43, 46).
void drawSwitchBox(Plotter &p, QPoint origin, bool wiperUp, QChar letter = QChar());

// The builders of the pictures, by number.
QImage drawSchema();
QImage drawSwitchPicture(int numero);
QImage drawSmallPicture(int numero);

} // namespace Artwork
