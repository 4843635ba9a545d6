// The pictures laid over the diagram: the switch boxes, the LEDs, the preset
// switches, the clock symbol and the lit segments.
#include "assets/Artwork.h"
#include "assets/Plotter.h"

#include <QPolygon>
#include <iterator>

namespace {

const QColor Crimson(0xFF, 0x0F, 0x50);
const QColor Red(0xFF, 0x00, 0x00);
const QColor PinkWhite(0xFF, 0xF8, 0xFF);

QImage blank(int width, int height, const QColor &ground = Qt::white)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(ground);
    return image;
}

// The bold capital in the lower right of a switch box, drawn pixel by pixel:
// at 9 px high the font's hinting spoils bold capitals, and the letters have
// exact places.
void drawLetter(Plotter &p, int x, int y, QChar letter)
{
    switch (letter.unicode()) {
    case 'B':
        p.pattern(x + 28, y + 32,
                  {"######.", "##...##", "##...##", "##...##", "######.", "##...##", "##...##",
                   "##...##", "######."});
        break;
    case 'C':
        p.pattern(x + 29, y + 30,
                  {"..####.", ".##..##", "##...##", "##.....", "##.....", "##.....", "##...##",
                   ".##..##", "..####."});
        break;
    case 'A':
        p.pattern(x + 28, y + 30,
                  {"...##...", "..####..", "..#..#..", ".##..##.", ".##..##.", ".######.",
                   ".##..##.", "##....##", "##....##"});
        break;
    default:
        break;
    }
}

QImage presetSwitch(bool closed)
{
    // The open picture is narrower and its drawing sits 4 columns further left.
    QImage image = blank(closed ? 33 : 28, 43);
    Plotter p(image);
    const int wire = closed ? 16 : 12;
    p.vline(wire, 0, 12);
    p.vline(wire, 35, closed ? 42 : 41);
    const int ruleFrom = closed ? 4 : 1;
    p.hline(ruleFrom, ruleFrom + 25, 2);
    p.hline(ruleFrom, ruleFrom + 25, 40);
    p.contact7(wire - 3, 13);
    p.contact7(wire - 3, 28);
    if (closed)
        p.stroke({wire + 5, 13}, {wire + 3, 28});
    else
        p.stroke({wire + 2, 28}, {wire + 9, 15});
    return image;
}

QImage clockSymbol()
{
    QImage image = blank(28, 17);
    Plotter p(image);
    for (int row = 0; row <= 9; ++row) {
        const int half = (3 * row + 4) / 9;
        p.hline(5 - half, 5 + half, row);
    }
    p.vline(5, 10, 15);
    p.hline(12, 17, 13);
    p.vline(17, 4, 13);
    p.hline(17, 22, 4);
    p.vline(22, 4, 13);
    p.hline(22, 26, 13);
    return image;
}

} // namespace

void Artwork::drawSwitchBox(Plotter &p, QPoint origin, bool wiperUp, QChar letter)
{
    const int x = origin.x();
    const int y = origin.y();
    p.box(x + 2, y + 2, x + 43, y + 46);
    p.contact8(x + 9, y + 5); // upper, fed from the left edge
    p.hline(x, x + 8, y + 8, 2);
    p.contact8(x + 9, y + 29); // lower, its wire down through the bottom of the box
    p.vline(x + 12, y + 37, y + 47, 2);
    p.contact8(x + 28, y + 16); // output, its wire out to the right edge
    p.hline(x + 36, x + 45, y + 19, 2);
    if (wiperUp)
        p.stroke({x + 28, y + 17}, {x + 16, y + 10});
    else
        p.stroke({x + 28, y + 21}, {x + 16, y + 30});
    drawLetter(p, x, y, letter);
}

QImage Artwork::drawSwitchPicture(int numero)
{
    const bool up = numero == Boite1 || numero == BoiteB1 || numero == BoiteC1 || numero == BoiteA1;
    QChar letter;
    if (numero == BoiteB0 || numero == BoiteB1)
        letter = 'B';
    else if (numero == BoiteC0 || numero == BoiteC1)
        letter = 'C';
    else if (numero == BoiteA0 || numero == BoiteA1)
        letter = 'A';

    QImage image = blank(46, 48, numero == BoiteB0 ? PinkWhite : QColor(Qt::white));
    Plotter p(image);
    if (numero == BoiteB0) {
        // The pink-white ground was painted round the wiper, not under it.
        static const int corners[] = {14, 27, 17, 25, 21, 24, 24, 21, 26, 18, 30, 17, 33, 21,
                                      31, 24, 27, 26, 24, 29, 21, 33, 18, 35, 14, 34, 12, 31};
        QPolygon patch;
        patch.setPoints(int(std::size(corners)) / 2, corners);
        p.painter().setPen(Qt::NoPen);
        p.painter().setBrush(Qt::white);
        p.painter().drawPolygon(patch);
    }
    drawSwitchBox(p, {0, 0}, up, letter);
    return image;
}

QImage Artwork::drawSmallPicture(int numero)
{
    switch (numero) {
    case VoyantEteint:
    case VoyantAllume: {
        QImage image = blank(12, 12);
        Plotter p(image);
        p.circle10(1, 1, numero == VoyantAllume ? Crimson : QColor(Qt::white));
        return image;
    }
    case InterFerme:
        return presetSwitch(true);
    case InterOuvert:
        return presetSwitch(false);
    case SymboleHorloge:
        return clockSymbol();
    case SegmentHorizontal: {
        QImage image = blank(27, 7);
        Plotter(image).fill(2, 1, 26, 5, Red);
        return image;
    }
    case SegmentVertical: {
        QImage image = blank(7, 27);
        Plotter(image).fill(1, 2, 5, 26, Red);
        return image;
    }
    default:
        return QImage();
    }
}
