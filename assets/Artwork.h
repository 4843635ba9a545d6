#pragma once

#include <QIcon>
#include <QImage>

// The panel's sixteen pictures and the France icon, drawn by code. The
// pictures are drawn once, on first use (a QGuiApplication must exist).
namespace Artwork {

enum Numero {
    Schema = 1,        // the wiring diagram, 439 x 338
    Boite0,            // switch box at 0
    Boite1,            // switch box at 1
    BoiteB0,           // box "B" at 0
    BoiteB1,           // box "B" at 1
    BoiteC0,           // box "C" at 0
    BoiteC1,           // box "C" at 1
    BoiteA0,           // box "A" at 0
    BoiteA1,           // box "A" at 1
    VoyantEteint,      // LED off (white)
    VoyantAllume,      // LED on (crimson)
    InterFerme,        // preset switch closed
    InterOuvert,       // preset switch open
    SymboleHorloge,    // clock symbol
    SegmentHorizontal, // lit segment, horizontal
    SegmentVertical,   // lit segment, vertical
};

// Opaque RGB32 pictures; a null image for a number outside 1..16.
const QImage &picture(int numero);

// Starts drawing the diagram, the slowest of the pictures, on a thread of
// its own, so that the caller can build its windows meanwhile; picture()
// waits for it. Both on the GUI thread; a no-op once the diagram is drawn.
void startDrawing();

// The France icon, 32 x 32 and 16 x 16, on a transparent ground; drawn on
// first use, every call returns the same shared icon.
QIcon franceIcon();

} // namespace Artwork
