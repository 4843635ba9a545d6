// The panel's pictures and the France icon: sizes, colours, the pixels that
// the drawing must hit, and how the pictures laid over the diagram fit it.
#include "support/PanelFixture.h"

#include "assets/Artwork.h"
#include "assets/Plotter.h"
#include "platform/Picture.h"

#include <QLabel>
#include <QScreen>
#include <QSet>
#include <QTest>
#include <functional>

using namespace Artwork;

namespace {

constexpr QRgb Black = 0xFF000000;
constexpr QRgb White = 0xFFFFFFFF;
constexpr QRgb Crimson = 0xFFFF0F50;
constexpr QRgb Red = 0xFFFF0000;
constexpr QRgb PinkWhite = 0xFFFFF8FF;
constexpr QRgb Peach = 0xFFFFE0C0;

QRect corners(int x0, int y0, int x1, int y1) { return QRect(QPoint(x0, y0), QPoint(x1, y1)); }

QString hex(QRgb c) { return QString::number(c & 0xFFFFFF, 16).rightJustified(6, '0'); }

// The bounding box of the black pixels of an area.
QRect inkIn(const QImage &image, const QRect &area)
{
    QRect ink;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (image.pixel(x, y) == Black)
                ink |= QRect(x, y, 1, 1);
    return ink;
}

// The black pixels 8-connected to a start pixel, without leaving an area.
QSet<QPair<int, int>> reach(const QImage &image, QPoint start, const QRect &area)
{
    QSet<QPair<int, int>> seen;
    QList<QPoint> todo{start};
    while (!todo.isEmpty()) {
        const QPoint p = todo.takeLast();
        if (!area.contains(p) || image.pixel(p) != Black || seen.contains({p.x(), p.y()}))
            continue;
        seen.insert({p.x(), p.y()});
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                todo << p + QPoint(dx, dy);
    }
    return seen;
}

// The first pixel of an area where two images differ, or a null point.
QString firstDifference(const QImage &shot, const QRect &area, const QImage &expected,
                        QPoint expectedOrigin)
{
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            const QRgb a = shot.pixel(x, y) | 0xFF000000;
            const QRgb b = expected.pixel(QPoint(x, y) - expectedOrigin) | 0xFF000000;
            if (a != b)
                return QString("(%1,%2) shows %3, expected %4").arg(x).arg(y).arg(hex(a), hex(b));
        }
    return QString();
}

const char *pictureName(int numero)
{
    static const char *const names[] = {"?",
                                        "diagram",
                                        "box at 0",
                                        "box at 1",
                                        "box B at 0",
                                        "box B at 1",
                                        "box C at 0",
                                        "box C at 1",
                                        "box A at 0",
                                        "box A at 1",
                                        "LED off",
                                        "LED on",
                                        "preset closed",
                                        "preset open",
                                        "clock symbol",
                                        "segment horizontal",
                                        "segment vertical"};
    return numero >= 1 && numero <= 16 ? names[numero] : names[0];
}

void addPixels(const char *what, int numero, QRgb colour, std::initializer_list<QPoint> points)
{
    for (const QPoint &p : points)
        QTest::addRow("%s: %s %s (%d,%d)", pictureName(numero), what,
                      colour == White ? "clear" : "drawn", p.x(), p.y())
            << numero << p << colour;
}

} // namespace

class tst_Artwork final : public QObject
{
    Q_OBJECT

private slots:
    void sizesAndColours_data();
    void sizesAndColours();
    void keyPixels_data();
    void keyPixels();
    void textsStandInTheirBoxes_data();
    void textsStandInTheirBoxes();
    void textsCondensedOnlyAsFarAsNeeded_data();
    void textsCondensedOnlyAsFarAsNeeded();
    void wiperJoinsItsContact_data();
    void wiperJoinsItsContact();
    void presetBladeJoinsTheRingsOnlyWhenClosed_data();
    void presetBladeJoinsTheRingsOnlyWhenClosed();
    void drawnOnceAndOnlyForKnownNumbers();
    void franceIcon_data();
    void franceIcon();

    // The pictures in the composed panel.
    void switchBoxPicturesHideTheDrawnBoxes_data();
    void switchBoxPicturesHideTheDrawnBoxes();
    void presetPicturesHideTheDrawnSwitches_data();
    void presetPicturesHideTheDrawnSwitches();
    void labelsHideThePrintedWords_data();
    void labelsHideThePrintedWords();
    void entreesStaysVisible();
    void peachRightOfAndBelowTheDiagram();
    void pulsesRedrawWhatChangesAlone_data();
    void pulsesRedrawWhatChangesAlone();
};

void tst_Artwork::sizesAndColours_data()
{
    QTest::addColumn<int>("numero");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QList<QRgb>>("colours");

    const QList<QRgb> line = {Black, White};
    QTest::newRow("diagram") << int(Schema) << QSize(439, 338) << line;
    QTest::newRow("box at 0") << int(Boite0) << QSize(46, 48) << line;
    QTest::newRow("box at 1") << int(Boite1) << QSize(46, 48) << line;
    QTest::newRow("box B at 0") << int(BoiteB0) << QSize(46, 48)
                                << QList<QRgb>{Black, White, PinkWhite};
    QTest::newRow("box B at 1") << int(BoiteB1) << QSize(46, 48) << line;
    QTest::newRow("box C at 0") << int(BoiteC0) << QSize(46, 48) << line;
    QTest::newRow("box C at 1") << int(BoiteC1) << QSize(46, 48) << line;
    QTest::newRow("box A at 0") << int(BoiteA0) << QSize(46, 48) << line;
    QTest::newRow("box A at 1") << int(BoiteA1) << QSize(46, 48) << line;
    QTest::newRow("LED off") << int(VoyantEteint) << QSize(12, 12) << line;
    QTest::newRow("LED on") << int(VoyantAllume) << QSize(12, 12)
                            << QList<QRgb>{Black, White, Crimson};
    QTest::newRow("preset closed") << int(InterFerme) << QSize(33, 43) << line;
    QTest::newRow("preset open") << int(InterOuvert) << QSize(28, 43) << line;
    QTest::newRow("clock symbol") << int(SymboleHorloge) << QSize(28, 17) << line;
    QTest::newRow("segment horizontal")
        << int(SegmentHorizontal) << QSize(27, 7) << QList<QRgb>{White, Red};
    QTest::newRow("segment vertical")
        << int(SegmentVertical) << QSize(7, 27) << QList<QRgb>{White, Red};
}

void tst_Artwork::sizesAndColours()
{
    QFETCH(int, numero);
    QFETCH(QSize, size);
    QFETCH(QList<QRgb>, colours);

    const QImage &image = picture(numero);
    QCOMPARE(image.size(), size);
    QCOMPARE(image.format(), QImage::Format_RGB32);
    QSet<QRgb> found;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            found.insert(image.pixel(x, y));
    QStringList foundNames, expectedNames;
    for (QRgb c : found)
        foundNames << hex(c);
    for (QRgb c : colours)
        expectedNames << hex(c);
    foundNames.sort();
    expectedNames.sort();
    QCOMPARE(foundNames, expectedNames);
}

void tst_Artwork::keyPixels_data()
{
    QTest::addColumn<int>("numero");
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<QRgb>("colour");

    // The switch box at 0; the other boxes share the drawing.
    for (int n : {int(Boite0), int(BoiteB1), int(BoiteA0)}) {
        addPixels("box edge", n, Black, {{2, 2}, {43, 2}, {2, 46}, {43, 46}, {20, 2}, {2, 30}});
        addPixels("box edge", n, White, {{1, 1}, {44, 47}, {3, 3}, {42, 45}});
        addPixels("upper contact", n, Black, {{9, 8}, {16, 8}, {12, 5}, {12, 12}});
        addPixels("lower contact", n, Black, {{9, 32}, {16, 32}, {12, 29}, {12, 36}});
        addPixels("output contact", n, Black, {{28, 19}, {35, 19}, {31, 16}, {31, 23}});
        addPixels("upper wire", n, Black, {{0, 8}, {0, 9}, {5, 9}});
        addPixels("upper wire", n, White, {{0, 7}, {0, 10}});
        addPixels("lower wire", n, Black, {{12, 47}, {13, 47}, {12, 40}, {13, 40}});
        addPixels("lower wire", n, White, {{11, 47}, {14, 47}});
        addPixels("output wire", n, Black, {{45, 19}, {45, 20}, {40, 20}});
        addPixels("output wire", n, White, {{45, 18}, {45, 21}});
    }
    addPixels("contact centre", Boite1, White, {{12, 8}, {12, 32}, {31, 19}});
    addPixels("B ground", BoiteB0, PinkWhite, {{0, 0}, {40, 40}, {10, 20}, {45, 47}});
    addPixels("B patch round the wiper", BoiteB0, White, {{22, 28}, {25, 21}, {15, 31}});
    for (int n : {int(BoiteB0), int(BoiteB1)})
        addPixels("letter B", n, Black, {{28, 32}, {33, 32}, {34, 33}, {28, 40}, {33, 40}});
    for (int n : {int(BoiteC0), int(BoiteC1)})
        addPixels("letter C", n, Black, {{31, 30}, {29, 33}, {31, 38}, {35, 31}});
    for (int n : {int(BoiteA0), int(BoiteA1)})
        addPixels("letter A", n, Black, {{31, 30}, {32, 30}, {28, 38}, {35, 38}});

    for (int n : {int(VoyantEteint), int(VoyantAllume)}) {
        addPixels("LED circle", n, Black, {{1, 5}, {10, 6}, {5, 1}, {6, 10}});
        addPixels("LED circle", n, White, {{0, 5}, {11, 5}, {5, 0}, {5, 11}, {1, 1}, {10, 10}});
    }
    addPixels("LED off inside", VoyantEteint, White, {{5, 5}, {2, 5}, {9, 6}});
    addPixels("LED on inside", VoyantAllume, Crimson, {{5, 5}, {2, 5}, {9, 6}});

    addPixels("closed wire", InterFerme, Black, {{16, 0}, {16, 12}, {16, 36}, {16, 42}});
    addPixels("closed wire", InterFerme, White, {{15, 0}, {17, 0}, {16, 24}});
    addPixels("closed rule", InterFerme, Black, {{4, 2}, {29, 2}, {4, 40}, {29, 40}});
    addPixels("closed rule", InterFerme, White, {{3, 2}, {30, 2}, {3, 40}, {30, 40}});
    addPixels("closed rings", InterFerme, Black,
              {{13, 16}, {19, 16}, {16, 13}, {16, 20}, {13, 31}, {19, 31}, {16, 28}, {16, 35}});
    addPixels("closed rings", InterFerme, White, {{16, 16}, {16, 31}, {12, 16}});
    addPixels("closed blade", InterFerme, Black, {{22, 13}, {21, 13}, {19, 28}});
    addPixels("closed blade", InterFerme, White, {{23, 13}, {22, 12}, {21, 29}});

    addPixels("open wire", InterOuvert, Black, {{12, 0}, {12, 12}, {12, 36}, {12, 41}});
    addPixels("open wire", InterOuvert, White, {{12, 42}, {11, 0}, {12, 24}});
    addPixels("open rule", InterOuvert, Black, {{1, 2}, {26, 2}, {1, 40}, {26, 40}});
    addPixels("open rule", InterOuvert, White, {{0, 2}, {27, 2}, {0, 40}, {27, 40}});
    addPixels("open rings", InterOuvert, Black,
              {{9, 16}, {15, 16}, {12, 13}, {12, 20}, {9, 31}, {15, 31}, {12, 28}, {12, 35}});
    addPixels("open blade end", InterOuvert, Black, {{22, 15}});
    addPixels("open blade end", InterOuvert, White, {{23, 15}, {22, 14}, {23, 14}});
    addPixels("open blade clear of the ring", InterOuvert, White,
              {{16, 15}, {16, 17}, {17, 19}, {16, 20}});

    addPixels("clock arrow", SymboleHorloge, Black, {{5, 0}, {2, 9}, {8, 9}, {5, 15}, {5, 12}});
    addPixels("clock arrow", SymboleHorloge, White,
              {{4, 0}, {6, 0}, {1, 9}, {9, 9}, {5, 16}, {4, 12}});
    addPixels("clock pulse", SymboleHorloge, Black,
              {{12, 13}, {17, 13}, {17, 4}, {22, 4}, {22, 13}, {26, 13}, {20, 4}, {14, 13}});
    addPixels("clock pulse", SymboleHorloge, White,
              {{11, 13}, {27, 13}, {17, 3}, {19, 8}, {24, 12}});

    addPixels("segment bar", SegmentHorizontal, Red, {{2, 1}, {26, 1}, {2, 5}, {26, 5}});
    addPixels("segment bar", SegmentHorizontal, White, {{1, 3}, {2, 0}, {2, 6}, {0, 0}});
    addPixels("segment bar", SegmentVertical, Red, {{1, 2}, {5, 2}, {1, 26}, {5, 26}});
    addPixels("segment bar", SegmentVertical, White, {{0, 2}, {6, 2}, {3, 1}, {0, 0}});

    // The diagram.
    addPixels("chip", Schema, Black,
              {{179, 142},
               {390, 142},
               {179, 239},
               {390, 239},
               {285, 142},
               {285, 239},
               {179, 200},
               {390, 170}});
    addPixels("chip", Schema, White,
              {{178, 200}, {391, 170}, {285, 141}, {285, 240}, {250, 175}, {180, 143}});
    addPixels("supply rail", Schema, Black,
              {{38, 8}, {39, 8}, {38, 267}, {39, 267}, {38, 100}, {39, 100}});
    addPixels("supply rail", Schema, White, {{38, 7}, {38, 268}, {37, 100}, {40, 100}});
    addPixels("supply arrowhead", Schema, Black, {{34, 16}, {43, 16}, {38, 21}, {39, 21}});
    addPixels("supply arrowhead", Schema, White, {{33, 16}, {44, 16}, {37, 21}, {40, 21}});
    addPixels("ground", Schema, Black,
              {{20, 80},
               {21, 80},
               {20, 324},
               {21, 324},
               {12, 323},
               {31, 324},
               {16, 327},
               {25, 328},
               {19, 331},
               {22, 332}});
    addPixels("ground", Schema, White,
              {{19, 200},
               {22, 200},
               {11, 323},
               {32, 323},
               {15, 327},
               {26, 327},
               {18, 331},
               {23, 331},
               {20, 326},
               {20, 333}});
    addPixels("ground lines", Schema, Black,
              {{20, 312},
               {200, 313},
               {425, 313},
               {424, 46},
               {425, 150},
               {278, 46},
               {350, 47},
               {425, 47}});
    addPixels("ground lines", Schema, White,
              {{200, 311}, {200, 314}, {423, 150}, {426, 150}, {277, 46}, {340, 45}, {340, 48}});
    addPixels("drawn boxes", Schema, Black,
              {{60, 35},
               {101, 79},
               {59, 87},
               {100, 131},
               {59, 139},
               {100, 183},
               {59, 197},
               {100, 241},
               {58, 259},
               {99, 303}});
    addPixels("drawn boxes", Schema, White,
              {{59, 60}, {102, 60}, {58, 110}, {101, 110}, {57, 280}, {100, 280}});
    addPixels("supply wires", Schema, Black,
              {{45, 41},
               {45, 42},
               {45, 93},
               {45, 94},
               {45, 145},
               {45, 146},
               {45, 203},
               {45, 204},
               {45, 266},
               {45, 267}});
    addPixels("supply wires", Schema, White,
              {{45, 40},
               {45, 43},
               {45, 92},
               {45, 95},
               {45, 144},
               {45, 147},
               {45, 202},
               {45, 205},
               {45, 265},
               {45, 268}});
    addPixels("ground wires", Schema, Black,
              {{30, 79},
               {30, 80},
               {30, 131},
               {30, 132},
               {30, 189},
               {30, 248},
               {70, 187},
               {71, 246},
               {68, 308},
               {69, 308}});
    addPixels("ground wires", Schema, White,
              {{30, 78},
               {30, 81},
               {30, 130},
               {30, 133},
               {30, 188},
               {30, 190},
               {30, 247},
               {30, 249},
               {72, 187},
               {67, 308},
               {70, 308}});
    addPixels("PL wire", Schema, Black,
              {{150, 51},
               {150, 52},
               {207, 100},
               {208, 100},
               {208, 51},
               {207, 141},
               {203, 116},
               {212, 116},
               {207, 123},
               {208, 123}});
    addPixels("PL wire", Schema, White,
              {{150, 50},
               {150, 53},
               {206, 100},
               {209, 100},
               {209, 51},
               {202, 116},
               {213, 116},
               {206, 123}});
    addPixels("CP wire", Schema, Black,
              {{120, 104},
               {120, 105},
               {131, 150},
               {132, 150},
               {145, 190},
               {145, 191},
               {176, 190},
               {155, 186},
               {155, 195},
               {162, 190},
               {162, 191}});
    addPixels("CP wire", Schema, White,
              {{120, 103},
               {120, 106},
               {130, 150},
               {133, 150},
               {145, 189},
               {145, 192},
               {155, 185},
               {155, 196},
               {162, 189}});
    addPixels("CE wire", Schema, Black,
              {{110, 157}, {115, 162}, {140, 167}, {171, 167}, {155, 163}, {155, 171}, {163, 167}});
    addPixels("CE wire", Schema, White,
              {{110, 156}, {110, 158}, {116, 162}, {155, 162}, {155, 172}, {163, 166}});
    addPixels("CE circle", Schema, Black, {{173, 167}, {179, 167}, {176, 164}, {176, 170}});
    addPixels("CE circle", Schema, White, {{176, 167}, {176, 163}, {176, 171}});
    addPixels("Up/Dn wire", Schema, Black,
              {{120, 215}, {176, 215}, {154, 211}, {154, 219}, {162, 215}});
    addPixels("Up/Dn wire", Schema, White,
              {{120, 214}, {120, 216}, {154, 210}, {154, 220}, {162, 214}});
    addPixels("MR wire", Schema, Black, {{150, 277}, {209, 277}, {209, 260}, {209, 240}});
    addPixels("MR wire", Schema, White,
              {{150, 276}, {150, 278}, {208, 260}, {210, 260}, {210, 277}});
    for (int x : {278, 302, 326, 350}) {
        addPixels("preset wire", Schema, Black,
                  {{x, 60},
                   {x, 130},
                   {x, 141},
                   {x - 4, 120},
                   {x + 4, 120},
                   {x, 127},
                   {x, 104},
                   {x, 106}});
        addPixels("preset wire", Schema, White,
                  {{x - 1, 60},
                   {x + 1, 130},
                   {x - 5, 120},
                   {x + 5, 120},
                   {x - 1, 127},
                   {x, 105},
                   {x, 107},
                   {x, 83},
                   {x, 98}});
    }
    for (int x : {277, 301, 325, 349}) {
        addPixels("output wire", Schema, Black,
                  {{x, 245}, {x, 300}, {x - 4, 250}, {x + 4, 250}, {x, 257}, {x, 311}});
        addPixels("output wire", Schema, White,
                  {{x - 1, 300}, {x + 1, 300}, {x - 5, 250}, {x + 5, 250}, {x - 1, 257}});
    }
    addPixels("TC wire", Schema, Black,
              {{391, 194}, {410, 194}, {423, 194}, {412, 190}, {412, 198}, {419, 194}});
    addPixels("TC wire", Schema, White,
              {{395, 193}, {395, 195}, {412, 189}, {412, 199}, {419, 193}});
}

void tst_Artwork::keyPixels()
{
    QFETCH(int, numero);
    QFETCH(QPoint, point);
    QFETCH(QRgb, colour);
    QCOMPARE(hex(picture(numero).pixel(point)), hex(colour));
}

void tst_Artwork::textsStandInTheirBoxes_data()
{
    QTest::addColumn<QRect>("box");
    // Around the box, how far nothing else is drawn.
    QTest::addColumn<int>("clearance");

    QTest::newRow("Compteur/decompteur") << corners(236, 192, 362, 203) << 1;
    QTest::newRow("à chargement parallèle") << corners(235, 205, 363, 217) << 1;
    QTest::newRow("PL") << corners(208, 146, 221, 154) << 3;
    QTest::newRow("P0..P3") << corners(272, 146, 360, 160) << 3;
    QTest::newRow("CE") << corners(185, 159, 200, 172) << 3;
    QTest::newRow("CP") << corners(185, 186, 200, 195) << 3;
    QTest::newRow("Up/Dn") << corners(186, 210, 219, 220) << 3;
    QTest::newRow("MR") << corners(201, 225, 218, 234) << 3;
    QTest::newRow("O0..O3") << corners(268, 223, 356, 235) << 3;
    QTest::newRow("TC") << corners(370, 185, 386, 197) << 3;
    QTest::newRow("1") << corners(49, 13, 52, 21) << 3;
    QTest::newRow("Autorisation entrées") << corners(108, 37, 226, 46) << 3;
    QTest::newRow("Reset a 0") << corners(149, 283, 202, 292) << 3;
    QTest::newRow("Entrées") << corners(220, 76, 262, 85) << 3;
    QTest::newRow("Sorties") << corners(233, 257, 269, 265) << 3;
}

void tst_Artwork::textsStandInTheirBoxes()
{
    QFETCH(QRect, box);
    QFETCH(int, clearance);
    const QImage &diagram = picture(Schema);
    const QRect ink = inkIn(diagram, box.adjusted(-clearance, -clearance, clearance, clearance));
    QVERIFY2(!ink.isEmpty(), "no text drawn");
    // A font is never quite the one the boxes were measured on: a pixel of
    // slack for a descender or a wide digit.
    QVERIFY2(box.adjusted(-1, -1, 1, 1).contains(ink), qPrintable(QString("ink %1,%2 to %3,%4")
                                                                      .arg(ink.left())
                                                                      .arg(ink.top())
                                                                      .arg(ink.right())
                                                                      .arg(ink.bottom())));
    // Capitals about 10 px high: the ink fills most of its box's height.
    QVERIFY(ink.height() >= box.height() - 2);
}

void tst_Artwork::textsCondensedOnlyAsFarAsNeeded_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("pixelSize");
    QTest::addColumn<int>("maxWidth");
    // The diagram's texts that are condensed, then narrower boxes still.
    QTest::newRow("1 in its box") << "1" << TextPixels << 4;
    QTest::newRow("Entrées in its box") << "Entrées" << TextPixels << 42;
    QTest::newRow("Sorties in its box") << "Sorties" << TextPixels << 37;
    for (int width : {126, 110, 100, 91, 80, 60})
        QTest::addRow("Compteur/decompteur in %d px", width)
            << "Compteur/decompteur" << TextPixels << width;
    for (int width : {36, 33, 30, 26})
        QTest::addRow("Sorties in %d px", width) << "Sorties" << TextPixels << width;
    for (int width : {50, 44, 40})
        QTest::addRow("Reset a 0 in %d px", width) << "Reset a 0" << TextPixels << width;
    QTest::newRow("subscript digit in 4 px") << "0" << SubscriptPixels << 4;
    QTest::newRow("subscript digit in 3 px") << "3" << SubscriptPixels << 3;
    QTest::newRow("MR, too wide at any stretch") << "MR" << TextPixels << 5;
}

void tst_Artwork::textsCondensedOnlyAsFarAsNeeded()
{
    QFETCH(QString, text);
    QFETCH(int, pixelSize);
    QFETCH(int, maxWidth);

    // Every stretch in turn from the estimate down, the first that fits, or
    // else the narrowest.
    const QImage plain = Plotter::ink(text, pixelSize, 100);
    QImage expected = plain;
    if (plain.width() > maxWidth) {
        for (int stretch = std::min(98, 100 * maxWidth / plain.width() / 2 * 2); stretch >= 50;
             stretch -= 2) {
            const QImage at = Plotter::ink(text, pixelSize, stretch);
            const bool fits = at.width() <= maxWidth;
            if (fits || at.width() < expected.width())
                expected = at;
            if (fits)
                break;
        }
    }
    QCOMPARE(Plotter::fitted(text, pixelSize, maxWidth), expected);
}

void tst_Artwork::wiperJoinsItsContact_data()
{
    QTest::addColumn<int>("numero");
    QTest::addColumn<QPoint>("origin"); // of the box picture's drawing
    QTest::addColumn<bool>("up");

    QTest::newRow("box at 0") << int(Boite0) << QPoint(0, 0) << false;
    QTest::newRow("box at 1") << int(Boite1) << QPoint(0, 0) << true;
    QTest::newRow("box B at 0") << int(BoiteB0) << QPoint(0, 0) << false;
    QTest::newRow("box B at 1") << int(BoiteB1) << QPoint(0, 0) << true;
    QTest::newRow("box C at 0") << int(BoiteC0) << QPoint(0, 0) << false;
    QTest::newRow("box C at 1") << int(BoiteC1) << QPoint(0, 0) << true;
    QTest::newRow("box A at 0") << int(BoiteA0) << QPoint(0, 0) << false;
    QTest::newRow("box A at 1") << int(BoiteA1) << QPoint(0, 0) << true;
    QTest::newRow("diagram PL") << int(Schema) << QPoint(58, 33) << true;
    QTest::newRow("diagram CP") << int(Schema) << QPoint(57, 85) << true;
    QTest::newRow("diagram CE") << int(Schema) << QPoint(57, 137) << false;
    QTest::newRow("diagram Up/Dn") << int(Schema) << QPoint(57, 195) << false;
    QTest::newRow("diagram MR") << int(Schema) << QPoint(56, 257) << false;
}

void tst_Artwork::wiperJoinsItsContact()
{
    QFETCH(int, numero);
    QFETCH(QPoint, origin);
    QFETCH(bool, up);
    const QImage &image = picture(numero);
    const QRect inside = corners(3, 3, 42, 45).translated(origin);
    const auto joined = reach(image, origin + QPoint(35, 19), inside); // output contact
    const QPoint upper = origin + QPoint(9, 8);
    const QPoint lower = origin + QPoint(9, 32);
    QCOMPARE(joined.contains({upper.x(), upper.y()}), up);
    QCOMPARE(joined.contains({lower.x(), lower.y()}), !up);
}

void tst_Artwork::presetBladeJoinsTheRingsOnlyWhenClosed_data()
{
    QTest::addColumn<int>("numero");
    QTest::addColumn<QRect>("area");
    QTest::addColumn<QPoint>("upperRing");
    QTest::addColumn<QPoint>("lowerRing");
    QTest::addColumn<bool>("closed");

    QTest::newRow("closed picture")
        << int(InterFerme) << corners(0, 13, 32, 35) << QPoint(13, 16) << QPoint(13, 31) << true;
    QTest::newRow("open picture") << int(InterOuvert) << corners(0, 0, 27, 42) << QPoint(9, 16)
                                  << QPoint(9, 31) << false;
    for (int x : {278, 302, 326, 350})
        QTest::addRow("diagram at %d", x) << int(Schema) << corners(x - 4, 80, x + 7, 102)
                                          << QPoint(x - 3, 83) << QPoint(x - 3, 98) << true;
}

void tst_Artwork::presetBladeJoinsTheRingsOnlyWhenClosed()
{
    QFETCH(int, numero);
    QFETCH(QRect, area);
    QFETCH(QPoint, upperRing);
    QFETCH(QPoint, lowerRing);
    QFETCH(bool, closed);
    const auto joined = reach(picture(numero), upperRing, area);
    QVERIFY(joined.contains({upperRing.x(), upperRing.y()}));
    QCOMPARE(joined.contains({lowerRing.x(), lowerRing.y()}), closed);
}

void tst_Artwork::drawnOnceAndOnlyForKnownNumbers()
{
    for (int n = Schema; n <= SegmentVertical; ++n) {
        QVERIFY2(&picture(n) == &picture(n), qPrintable(QString("picture %1").arg(n)));
        QCOMPARE(picture(n).constBits(), picture(n).constBits());
    }
    QVERIFY(picture(0).isNull());
    QVERIFY(picture(17).isNull());
    QVERIFY(picture(-1).isNull());
}

void tst_Artwork::franceIcon_data()
{
    QTest::addColumn<int>("side");
    QTest::addColumn<QPoint>("blue");
    QTest::addColumn<QPoint>("white");
    QTest::addColumn<QPoint>("red");

    QTest::newRow("32") << 32 << QPoint(10, 12) << QPoint(16, 16) << QPoint(24, 12);
    QTest::newRow("16") << 16 << QPoint(5, 6) << QPoint(8, 8) << QPoint(12, 6);
}

void tst_Artwork::franceIcon()
{
    QFETCH(int, side);
    QFETCH(QPoint, blue);
    QFETCH(QPoint, white);
    QFETCH(QPoint, red);

    const QIcon icon = Artwork::franceIcon();
    QVERIFY(icon.availableSizes().contains(QSize(side, side)));
    const QImage image = icon.pixmap(QSize(side, side)).toImage();
    QCOMPARE(image.size(), QSize(side, side));
    QCOMPARE(hex(image.pixel(blue)), hex(qRgb(0, 0, 255)));
    QCOMPARE(hex(image.pixel(white)), hex(qRgb(255, 255, 255)));
    QCOMPARE(hex(image.pixel(red)), hex(qRgb(255, 0, 0)));
    for (const QPoint &corner :
         {QPoint(0, 0), QPoint(side - 1, 0), QPoint(0, side - 1), QPoint(side - 1, side - 1)})
        QCOMPARE(qAlpha(image.pixel(corner)), 0);

    // Bands by column (of the 32-px drawing), the shadow right of and below
    // the land, light grey at the northern tip and the southern end.
    const int scale = 32 / side;
    int shadowRightOrBelow = 0, lightTop = 0, lightBottom = 0;
    int top = side, bottom = -1;
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x)
            if (qAlpha(image.pixel(x, y)) > 0) {
                top = qMin(top, y);
                bottom = qMax(bottom, y);
            }
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            const QRgb c = image.pixel(x, y);
            if (qAlpha(c) == 0)
                continue;
            QCOMPARE(qAlpha(c), 255);
            const int col = x * scale;
            const QRgb rgb = c | 0xFF000000;
            if (rgb == qRgb(0, 0, 255))
                QVERIFY2(col <= 12, qPrintable(QString("blue at %1,%2").arg(x).arg(y)));
            else if (rgb == qRgb(255, 255, 255))
                QVERIFY2(col >= 13 && col <= 20,
                         qPrintable(QString("white at %1,%2").arg(x).arg(y)));
            else if (rgb == qRgb(255, 0, 0))
                QVERIFY2(col >= 21 && col <= 29, qPrintable(QString("red at %1,%2").arg(x).arg(y)));
            else if (rgb == qRgb(128, 128, 128)) {
                const bool landLeft = x > 0 && qAlpha(image.pixel(x - 1, y)) > 0
                                      && (image.pixel(x - 1, y) | 0xFF000000) != rgb;
                const bool landAbove = y > 0 && qAlpha(image.pixel(x, y - 1)) > 0
                                       && (image.pixel(x, y - 1) | 0xFF000000) != rgb;
                shadowRightOrBelow += landLeft || landAbove;
            } else if (rgb == qRgb(192, 192, 192)) {
                lightTop += y <= top + 1;
                lightBottom += y >= bottom - 2;
            } else {
                QFAIL(qPrintable(QString("colour %1 at %2,%3").arg(hex(c)).arg(x).arg(y)));
            }
        }
    }
    QVERIFY(shadowRightOrBelow >= side / 2);
    QVERIFY(lightTop > 0);
    QVERIFY(lightBottom > 0);
    if (side == 32) {
        // The bands reach their outer columns.
        bool col0 = false, col29 = false;
        for (int y = 0; y < side; ++y) {
            col0 |= (image.pixel(0, y) | 0xFF000000) == qRgb(0, 0, 255);
            col29 |= (image.pixel(29, y) | 0xFF000000) == qRgb(255, 0, 0);
        }
        QVERIFY(col0);
        QVERIFY(col29);
    }
}

// ---- The composed panel ----

namespace {

QImage panelShot(PanelFixture &f) { return f.control("Picture1_inside")->grab().toImage(); }

void setShown(PanelFixture &f, const char *name, bool shown)
{
    QWidget *w = f.control(name);
    QVERIFY2(w, name);
    w->setVisible(shown);
}

} // namespace

void tst_Artwork::switchBoxPicturesHideTheDrawnBoxes_data()
{
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("hidden");
    QTest::addColumn<int>("numero");
    QTest::addColumn<QPoint>("place");
    QTest::addColumn<QRect>("drawnBox");

    const auto pair = [](const char *row, const char *shown, const char *hidden, int numero,
                         QPoint place, QRect box) {
        QTest::newRow(row) << QString(shown) << QString(hidden) << numero << place << box;
    };
    const QRect pl = corners(60, 35, 101, 79), cp = corners(59, 87, 100, 131);
    const QRect ce = corners(59, 139, 100, 183), ud = corners(59, 197, 100, 241);
    const QRect mr = corners(58, 259, 99, 303);
    pair("PL at 0", "plw", "plr", Boite0, {58, 34}, pl);
    pair("PL at 1", "plr", "plw", Boite1, {58, 34}, pl);
    pair("CP at 0", "hw", "hr", Boite0, {58, 86}, cp);
    pair("CP at 1", "hr", "hw", Boite1, {58, 86}, cp);
    pair("CE at 0", "B_0", "B_1", BoiteB0, {58, 138}, ce);
    pair("CE at 1", "B_1", "B_0", BoiteB1, {58, 138}, ce);
    pair("Up/Dn counting up", "upr", "upw", BoiteC0, {58, 196}, ud);
    pair("Up/Dn counting down", "upw", "upr", BoiteC1, {58, 196}, ud);
    pair("MR at 0", "mrw", "mrr", BoiteA0, {56, 258}, mr);
    pair("MR at 1", "mrr", "mrw", BoiteA1, {56, 258}, mr);
}

void tst_Artwork::switchBoxPicturesHideTheDrawnBoxes()
{
    QFETCH(QString, shown);
    QFETCH(QString, hidden);
    QFETCH(int, numero);
    QFETCH(QPoint, place);
    QFETCH(QRect, drawnBox);

    PanelFixture f;
    setShown(f, qPrintable(shown), true);
    setShown(f, qPrintable(hidden), false);
    // The joining lines lie over the box pictures by design.
    for (const char *line : {"Line1", "Line2", "Line4"})
        setShown(f, line, false);
    const QString diff = firstDifference(panelShot(f), drawnBox, picture(numero), place);
    QVERIFY2(diff.isEmpty(), qPrintable(diff));
}

void tst_Artwork::presetPicturesHideTheDrawnSwitches_data()
{
    QTest::addColumn<int>("input");
    QTest::addColumn<bool>("closed");
    for (int k = 0; k < 4; ++k) {
        QTest::addRow("P%d closed", k) << k << true;
        QTest::addRow("P%d open", k) << k << false;
    }
}

void tst_Artwork::presetPicturesHideTheDrawnSwitches()
{
    QFETCH(int, input);
    QFETCH(bool, closed);

    PanelFixture f;
    const QByteArray closedName = QString("ImD%1fermé").arg(input).toUtf8();
    const QByteArray openName = QString("ImD%1ouvert").arg(input).toUtf8();
    setShown(f, closedName.constData(), closed);
    setShown(f, openName.constData(), !closed);
    const int wire = 278 + 24 * input;
    // Rings, blade and the two gaps below them.
    const QRect drawnSwitch = corners(wire - 4, 79, wire + 7, 109);
    const QPoint place(closed ? 262 + 24 * input : 266 + 24 * input, 68);
    QVERIFY(!inkIn(picture(Schema), drawnSwitch).isEmpty());
    const QString diff = firstDifference(panelShot(f), drawnSwitch,
                                         picture(closed ? InterFerme : InterOuvert), place);
    QVERIFY2(diff.isEmpty(), qPrintable(diff));
}

void tst_Artwork::labelsHideThePrintedWords_data()
{
    QTest::addColumn<QString>("label");
    QTest::addColumn<QRect>("words");
    QTest::newRow("Autorisation entrées under Label5") << "Label5" << corners(108, 37, 226, 46);
    QTest::newRow("O0..O3 under Label4") << "Label4" << corners(268, 223, 356, 235);
}

void tst_Artwork::labelsHideThePrintedWords()
{
    QFETCH(QString, label);
    QFETCH(QRect, words);

    PanelFixture f;
    QWidget *w = f.control(qPrintable(label));
    QVERIFY(w);
    QVERIFY(w->geometry().contains(words));
    QVERIFY(!inkIn(picture(Schema), words).isEmpty());
    // The panel there shows the label alone, as it draws itself.
    const QImage alone = w->grab().toImage();
    const QString diff = firstDifference(panelShot(f), w->geometry(), alone, w->pos());
    QVERIFY2(diff.isEmpty(), qPrintable(diff));
}

void tst_Artwork::entreesStaysVisible()
{
    PanelFixture f;
    const QRect word = corners(218, 74, 263, 89);
    const QImage shot = panelShot(f);
    QVERIFY(!inkIn(shot, word).isEmpty());
    const QString diff = firstDifference(shot, word, picture(Schema), {0, 0});
    QVERIFY2(diff.isEmpty(), qPrintable(diff));
    QVERIFY(f.control("Label6")->geometry().top() > word.bottom());
}

void tst_Artwork::peachRightOfAndBelowTheDiagram()
{
    PanelFixture f;
    const QImage shot = panelShot(f);
    QCOMPARE(shot.size(), QSize(451, 347));
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x)
            if (x >= 439 || y >= 338)
                QVERIFY2(
                    (shot.pixel(x, y) | 0xFF000000) == Peach,
                    qPrintable(QString("(%1,%2) is %3").arg(x).arg(y).arg(hex(shot.pixel(x, y)))));
    // The diagram itself reaches its last column and row.
    QCOMPARE(hex(shot.pixel(425, 313)), hex(Black));
    QCOMPARE(hex(shot.pixel(21, 332)), hex(Black));
}

namespace {

// Counts the paint events that reach the watched widgets, by name, while on
// (a grab paints the widgets too).
class PaintCount final : public QObject
{
public:
    QMap<QString, int> paints;
    bool on = true;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (on && event->type() == QEvent::Paint)
            ++paints[watched->objectName()];
        return false;
    }
};

// The panel's inside as the window holds it, repainted piece by piece.
QImage panelOnScreen(PanelFixture &f)
{
    QWidget *inside = f.control("Picture1_inside");
    const QPoint at = inside->mapTo(f.banc.get(), QPoint(0, 0));
    return f.banc->screen()
        ->grabWindow(f.banc->winId(), at.x(), at.y(), inside->width(), inside->height())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

} // namespace

void tst_Artwork::pulsesRedrawWhatChangesAlone_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("steps");
    QTest::addColumn<int>("stepMs");
    // The lines that lie over the pictures the pulse changes, not under.
    QTest::addColumn<QStringList>("linesLeftAlone");
    const QStringList all = {"Line1", "Line2", "Line4"};
    QTest::newRow("10Hz clock") << "Hz10" << 16 << 100 << all;
    QTest::newRow("manual clock pulse") << "hw" << 2 << 200 << all;
    QTest::newRow("reset pulse") << "mrw" << 2 << 200 << all;
    // plw lies over Line4: hidden, it shows the line beneath.
    QTest::newRow("load pulse") << "plw" << 2 << 200 << QStringList({"Line1", "Line2"});
}

void tst_Artwork::pulsesRedrawWhatChangesAlone()
{
    QFETCH(QString, control);
    QFETCH(int, steps);
    QFETCH(int, stepMs);
    QFETCH(QStringList, linesLeftAlone);

    PanelFixture f;
    QVERIFY(QTest::qWaitForWindowExposed(f.banc.get()));
    QTRY_COMPARE(panelOnScreen(f), panelShot(f).convertToFormat(QImage::Format_RGB32));
    PaintCount count;
    for (const char *name : {"Line1", "Line2", "Line4", "hw", "hr", "plw", "plr", "mrw", "mrr"})
        f.control(name)->installEventFilter(&count);

    f.click(qPrintable(control));
    for (int step = 1; step <= steps; ++step) {
        f.advance(stepMs);
        count.on = false;
        const QImage afresh = panelShot(f).convertToFormat(QImage::Format_RGB32);
        count.on = true;
        // What the window shows, painted over what it showed before, is what
        // the panel draws afresh.
        QTRY_VERIFY2(panelOnScreen(f) == afresh, qPrintable(QString("after step %1").arg(step)));
    }
    for (const QString &line : linesLeftAlone)
        QVERIFY2(count.paints.value(line) == 0,
                 qPrintable(QString("%1 repainted %2 times").arg(line).arg(count.paints[line])));
    QVERIFY2(count.paints.value(control == "Hz10" ? "hw" : control) > 0,
             "the pulse's pictures were repainted");
}

QTEST_MAIN(tst_Artwork)
#include "tst_artwork.moc"
