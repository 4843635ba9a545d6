// The wiring diagram of the HEF 4516 B: the chip, its supply and ground, the
// five switch boxes on its inputs, the preset inputs and the outputs. The
// pictures of the panel lie over the drawn switches, so what they cover is
// drawn only for the sake of the bare diagram.
#include "assets/Plotter.h"

namespace {

// A box given by its inclusive corners.
QRect corners(int x0, int y0, int x1, int y1) { return QRect(QPoint(x0, y0), QPoint(x1, y1)); }

void drawChip(Plotter &p)
{
    p.box(179, 142, 390, 239);
    p.text("Compteur/decompteur", corners(236, 192, 362, 203));
    p.text("à chargement parallèle", corners(235, 205, 363, 217));
    p.text("PL", corners(208, 146, 221, 154));
    for (int k = 0; k < 4; ++k) {
        p.subscripted("P", QString::number(k), QRect(272 + 24 * k, 146, 17, 15));
        p.subscripted("O", QString::number(k), QRect(268 + 24 * k, 223, 17, 13));
    }
    p.overlined("CE", corners(185, 159, 200, 172));
    p.text("CP", corners(185, 186, 200, 195));
    p.text("Up/Dn", corners(186, 210, 219, 220));
    p.text("MR", corners(201, 225, 218, 234));
    p.overlined("TC", corners(370, 185, 386, 197));
}

void drawSupplyAndGround(Plotter &p)
{
    p.vline(38, 8, 267, 2);
    p.arrowDown(38, 39, 16, 21);
    p.text("1", corners(49, 13, 52, 21));

    p.vline(20, 80, 324, 2);
    p.hline(12, 31, 323, 2);
    p.hline(16, 25, 327, 2);
    p.hline(19, 22, 331, 2);
    p.hline(20, 425, 312, 2); // bottom
    p.vline(424, 46, 313, 2); // right
    p.hline(278, 425, 46, 2); // top, feeding the preset inputs
}

// The boxes, their supply wires and their lower contacts' wires to ground.
// The box pictures lie 1 px lower (and for CP, CE and Up/Dn 1 px further
// right) than the drawn boxes; the wires that show below a picture follow
// the picture.
void drawSwitches(Plotter &p)
{
    Artwork::drawSwitchBox(p, {58, 33}, true);        // PL
    Artwork::drawSwitchBox(p, {57, 85}, true);        // CP
    Artwork::drawSwitchBox(p, {57, 137}, false, 'B'); // CE
    Artwork::drawSwitchBox(p, {57, 195}, false, 'C'); // Up/Dn
    Artwork::drawSwitchBox(p, {56, 257}, false, 'A'); // MR

    p.hline(40, 66, 41, 2);
    p.hline(40, 65, 93, 2);
    p.hline(40, 65, 145, 2);
    p.hline(40, 65, 203, 2);
    p.hline(40, 64, 266, 2);

    p.hline(20, 71, 79, 2);
    p.hline(20, 71, 131, 2);
    p.hline(20, 71, 189);
    p.vline(70, 184, 189, 2);
    p.hline(20, 71, 248);
    p.vline(70, 242, 248, 2);
    p.vline(68, 304, 311, 2); // MR: straight down to the bottom line
}

void drawInputWires(Plotter &p)
{
    // PL; the short step meets the wire of the box picture, 2 px lower.
    p.hline(104, 208, 51, 2);
    p.fill(104, 53, 105, 54);
    p.vline(207, 51, 141, 2);
    p.arrowDown(207, 208, 116, 123);
    p.text("Autorisation entrées", corners(108, 37, 226, 46));

    // CP
    p.hline(104, 132, 104, 2);
    p.vline(131, 104, 191, 2);
    p.hline(131, 178, 190, 2);
    p.arrowRight(190, 191, 155, 162);

    // CE, active low: the inversion circle against the chip
    p.hline(104, 115, 157);
    p.vline(115, 157, 167);
    p.hline(115, 172, 167);
    p.arrowRight(167, 167, 155, 163);
    p.circle7(173, 164);

    // Up/Dn
    p.hline(104, 178, 215);
    p.arrowRight(215, 215, 154, 162);

    // MR
    p.hline(102, 209, 277);
    p.vline(209, 240, 277);
    p.text("Reset a 0", corners(149, 283, 202, 292));
}

void drawPresets(Plotter &p)
{
    for (int k = 0; k < 4; ++k) {
        const int x = 278 + 24 * k;
        p.vline(x, 48, 79);
        p.contact7(x - 3, 80);
        p.contact7(x - 3, 95);
        p.stroke({x + 5, 80}, {x + 3, 95});
        p.vline(x, 103, 141);
        p.clear(x, 105);
        p.clear(x, 107);
        p.arrowDown(x, x, 120, 127);
    }
    // One column short of its box: the closed switch picture of P0 starts there.
    p.text("Entrées", corners(220, 76, 261, 85));
}

void drawOutputs(Plotter &p)
{
    for (int k = 0; k < 4; ++k) {
        const int x = 277 + 24 * k;
        p.vline(x, 240, 311);
        p.arrowDown(x, x, 250, 257);
    }
    p.text("Sorties", corners(233, 257, 269, 265));

    p.hline(391, 423, 194);
    p.arrowRight(194, 194, 412, 419);
}

} // namespace

QImage Artwork::drawSchema()
{
    QImage image(439, 338, QImage::Format_RGB32);
    image.fill(Qt::white);
    Plotter p(image);
    drawChip(p);
    drawSupplyAndGround(p);
    drawSwitches(p);
    drawInputWires(p);
    drawPresets(p);
    drawOutputs(p);
    return image;
}
