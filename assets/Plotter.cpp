#include "assets/Plotter.h"

#include "platform/Look.h"

#include <QFont>
#include <QFontMetrics>
#include <QTextLayout>
#include <QtMath>
#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace {

QFont textFont(int pixelSize)
{
    QFont font;
    font.setFamilies(fontFamilies(Face::Sans));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixelSize);
    // One-bit glyphs: the pictures hold nothing but their own colours. Full
    // hinting keeps the letters evenly spaced at this size.
    font.setStyleStrategy(QFont::NoAntialias);
    font.setHintingPreference(QFont::PreferFullHinting);
    return font;
}

} // namespace

Plotter::Plotter(QImage &image) : m_painter(&image)
{
    m_painter.setRenderHint(QPainter::Antialiasing, false);
    m_painter.setRenderHint(QPainter::TextAntialiasing, false);
}

void Plotter::fill(int x0, int y0, int x1, int y1, const QColor &colour)
{
    const QRect r = QRect(QPoint(x0, y0), QPoint(x1, y1)).normalized();
    m_painter.fillRect(r, colour);
}

void Plotter::hline(int x0, int x1, int y, int width) { fill(x0, y, x1, y + width - 1); }

void Plotter::vline(int x, int y0, int y1, int width) { fill(x, y0, x + width - 1, y1); }

void Plotter::box(int x0, int y0, int x1, int y1)
{
    hline(x0, x1, y0);
    hline(x0, x1, y1);
    vline(x0, y0, y1);
    vline(x1, y0, y1);
}

void Plotter::pattern(int x, int y, std::initializer_list<const char *> rows, const QColor &colour)
{
    int row = 0;
    for (const char *line : rows) {
        const int n = int(std::strlen(line));
        for (int col = 0; col < n; ++col)
            if (line[col] == '#')
                fill(x + col, y + row, x + col, y + row, colour);
        ++row;
    }
}

void Plotter::stroke(QPoint a, QPoint b)
{
    const int dx = std::abs(b.x() - a.x());
    const int dy = std::abs(b.y() - a.y());
    const int sx = a.x() < b.x() ? 1 : -1;
    const int sy = a.y() < b.y() ? 1 : -1;
    const bool flat = dx >= dy;
    int err = dx - dy;
    int x = a.x();
    int y = a.y();
    for (;;) {
        if (flat)
            fill(x, y, x, y + 1);
        else
            fill(x, y, x + 1, y);
        if (x == b.x() && y == b.y())
            break;
        const int e2 = 2 * err;
        if (e2 > -dy) {
            err -= dy;
            x += sx;
        }
        if (e2 < dx) {
            err += dx;
            y += sy;
        }
    }
}

void Plotter::arrowDown(int x0, int x1, int base, int tip)
{
    const int n = std::abs(tip - base);
    const int step = tip >= base ? 1 : -1;
    for (int i = 0; i <= n; ++i) {
        const int spread = n ? (4 * (n - i) + n / 2) / n : 0;
        hline(x0 - spread, x1 + spread, base + i * step);
    }
}

void Plotter::arrowRight(int y0, int y1, int base, int tip)
{
    const int n = std::abs(tip - base);
    const int step = tip >= base ? 1 : -1;
    for (int i = 0; i <= n; ++i) {
        const int spread = n ? (4 * (n - i) + n / 2) / n : 0;
        vline(base + i * step, y0 - spread, y1 + spread);
    }
}

void Plotter::contact8(int x, int y)
{
    pattern(x, y,
            {"..####..", ".#....#.", "#......#", "#......#", "#......#", "#......#", ".#....#.",
             "..####.."});
}

void Plotter::contact7(int x, int y)
{
    pattern(
        x, y,
        {"..###..", ".#...#.", "#.....#", "#.....#", "#.....#", "#.....#", ".#...#.", "..###.."});
}

void Plotter::circle7(int x, int y)
{
    pattern(x, y, {"..###..", ".#...#.", "#.....#", "#.....#", "#.....#", ".#...#.", "..###.."});
}

void Plotter::circle10(int x, int y, const QColor &inside)
{
    pattern(x, y,
            {"...####...", ".##....##.", ".#......#.", "#........#", "#........#", "#........#",
             "#........#", ".#......#.", ".##....##.", "...####..."});
    pattern(x, y,
            {"..........", "...####...", "..######..", ".########.", ".########.", ".########.",
             ".########.", "..######..", "...####...", ".........."},
            inside);
}

namespace {

// A text laid out once, for its width and its drawing at any stretch alike:
// each shaping of a text loads its glyphs from the font file again. A
// condensed text is the plain one drawn narrower, glyphs and places alike,
// so that every stretch of a size shares one font.
class Shaped final
{
public:
    Shaped(const QString &text, int pixelSize)
        : m_layout(text, textFont(pixelSize)), m_pad(pixelSize)
    {
        m_layout.beginLayout();
        m_line = m_layout.createLine();
        m_layout.endLayout();
    }

    // The ink alone, black on transparent; a null image for none.
    QImage ink(int stretch) const
    {
        const qreal across = stretch / 100.0;
        const QFontMetrics metrics(m_layout.font());
        QImage scratch(qCeil(m_line.naturalTextWidth() * across) + 2 * m_pad,
                       metrics.height() + 2 * m_pad, QImage::Format_ARGB32);
        scratch.fill(Qt::transparent);
        {
            QPainter p(&scratch);
            p.setPen(Qt::black);
            p.translate(m_pad, 0);
            if (stretch != 100)
                p.scale(across, 1);
            m_line.draw(&p, QPointF(0, m_pad + metrics.ascent() - m_line.ascent()));
        }
        // The box of the ink, then every inked pixel of it opaque black.
        int left = scratch.width(), right = -1, top = scratch.height(), bottom = -1;
        for (int y = 0; y < scratch.height(); ++y) {
            const QRgb *line = reinterpret_cast<const QRgb *>(scratch.constScanLine(y));
            for (int x = 0, width = scratch.width(); x < width; ++x) {
                if (qAlpha(line[x]) > 0) {
                    left = std::min(left, x);
                    right = std::max(right, x);
                    top = std::min(top, y);
                    bottom = y;
                }
            }
        }
        if (bottom < 0)
            return QImage();
        QImage sprite = scratch.copy(QRect(QPoint(left, top), QPoint(right, bottom)));
        for (int y = 0; y < sprite.height(); ++y) {
            QRgb *line = reinterpret_cast<QRgb *>(sprite.scanLine(y));
            for (int x = 0, width = sprite.width(); x < width; ++x)
                line[x] = qAlpha(line[x]) > 0 ? qRgba(0, 0, 0, 255) : 0;
        }
        return sprite;
    }

private:
    QTextLayout m_layout;
    QTextLine m_line;
    int m_pad;
};

} // namespace

QImage Plotter::ink(const QString &text, int pixelSize, int stretch)
{
    return Shaped(text, pixelSize).ink(stretch);
}

QImage Plotter::fitted(const QString &text, int pixelSize, int maxWidth)
{
    const Shaped shaped(text, pixelSize);
    QImage sprite = shaped.ink(100);
    if (sprite.isNull() || sprite.width() <= maxWidth)
        return sprite;
    // From the estimate, condensed further only as far as needed.
    QImage narrowest = sprite;
    for (int stretch = std::min(98, 100 * maxWidth / sprite.width() / 2 * 2); stretch >= 50;
         stretch -= 2) {
        sprite = shaped.ink(stretch);
        if (sprite.isNull() || sprite.width() <= maxWidth)
            return sprite;
        if (sprite.width() < narrowest.width())
            narrowest = sprite;
    }
    return narrowest;
}

void Plotter::drawSprite(const QImage &sprite, int x, int y)
{
    if (!sprite.isNull())
        m_painter.drawImage(x, y, sprite);
}

void Plotter::text(const QString &text, const QRect &box)
{
    const QImage sprite = fitted(text, TextPixels, box.width());
    // Truncating division: a text taller or wider than its box spills by a
    // pixel at the bottom or the right, where descenders go.
    drawSprite(sprite, box.left() + (box.width() - sprite.width()) / 2,
               box.top() + (box.height() - sprite.height()) / 2);
}

void Plotter::subscripted(const QString &capital, const QString &digit, const QRect &box)
{
    const QImage big = fitted(capital, TextPixels, box.width());
    const QImage small = fitted(digit, SubscriptPixels, box.width());
    drawSprite(big, box.left(), box.top());
    drawSprite(small, box.left() + big.width() + 1, box.bottom() + 1 - small.height());
}

void Plotter::overlined(const QString &caption, const QRect &box)
{
    hline(box.left(), box.right(), box.top());
    text(caption, box.adjusted(0, 2, 0, 0));
}
