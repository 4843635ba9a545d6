// The main window's layout, its start look, the refusal of inputs while CE
// is 1, and how the program ends.
#include "support/PanelFixture.h"

#include "platform/Controls.h"
#include "platform/OptionButton.h"
#include "platform/Picture.h"
#include "platform/Timer.h"

#include <QGroupBox>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <QTimer>

// Checks the main window as it stands after start-up and how it answers the first inputs. Each
// test builds its own PanelFixture, so no state passes from one test or table row to the next and
// the order of the slots does not matter. A slot ending in _data fills a table, and the slot of
// the same name runs once per row. Tests find controls by object name, act through the fixture's
// click() and advance(), and then read the window's fields, its pictures and the message boxes
// gathered in boxes.
class tst_PanelStart final : public QObject
{
    Q_OBJECT

private slots:
    void windowPlaceAndCaption();
    void controlPlaces_data();
    void controlPlaces();
    void labelLooks_data();
    void labelLooks();
    void captionsFitTheirBoxes();
    void captionsCondensedNoMoreThanNeeded();
    void controlsKeepTheirPlaceWhenEnlarged();
    void menuBar();
    void tabOrder();
    void startLook();
    void stackingDecidesClicks_data();
    void stackingDecidesClicks();
    void refusedWhileCeIsOne_data();
    void refusedWhileCeIsOne();
    void neverRefused();
    void quitEndsTheEventLoop_data();
    void quitEndsTheEventLoop();
};

void tst_PanelStart::windowPlaceAndCaption()
{
    PanelFixture f;
    QCOMPARE(f.banc->windowTitle(), QString("Compteur/décompteur"));
    // Size and place are read from the central widget, so the menu bar and the window frame count
    // neither in the 636 x 435 nor in the screen position.
    QWidget *inside = f.banc->centralWidget();
    QCOMPARE(inside->size(), QSize(636, 435));
    QCOMPARE(inside->mapToGlobal(QPoint(0, 0)), QPoint(77, 84));
    QVERIFY(!f.banc->windowIcon().isNull());
    // QApplication::focusWidget() is null while no window of the program is active. The window's
    // own focusWidget() then names the child that would receive the keys, so the check holds with
    // or without activation.
    QCOMPARE(QApplication::focusWidget() ? QApplication::focusWidget()->objectName()
                                         : f.banc->focusWidget()->objectName(),
             QString("Picture1"));
}

// Each row gives x, y, width and height relative to the control's direct parent, so a control
// inside a frame or box counts from that container's corner and not from the window's.
void tst_PanelStart::controlPlaces_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("place"); // in pixels, in the container's inside
    QTest::newRow("Label3") << "Label3" << QRect(46, 8, 397, 27);
    QTest::newRow("Picture1") << "Picture1" << QRect(20, 38, 455, 351);
    // The inside lies 2 px in from each edge of Picture1, which leaves 455 - 4 = 451 by 351 - 4 =
    // 347. Children of the panel are placed from this inner corner.
    QTest::newRow("Picture1 inside") << "Picture1_inside" << QRect(2, 2, 451, 347);
    QTest::newRow("Picture2") << "Picture2" << QRect(484, 38, 133, 351);
    QTest::newRow("Lab_n") << "Lab_n" << QRect(20, 396, 145, 25);
    QTest::newRow("Command1") << "Command1" << QRect(168, 398, 283, 23);
    QTest::newRow("Frame1") << "Frame1" << QRect(20, 2, 89, 109);
    QTest::newRow("Hz10") << "Hz10" << QRect(12, 86, 65, 17);
    QTest::newRow("Lab4") << "Lab4" << QRect(86, 154, 21, 19);
    QTest::newRow("Label9") << "Label9" << QRect(18, 238, 87, 19);
    QTest::newRow("Picture3") << "Picture3" << QRect(4, 260, 120, 80);
    QTest::newRow("Picture4") << "Picture4" << QRect(30, 2, 57, 74);
    QTest::newRow("a3") << "a3" << QRect(14, 6, 27, 7);
    QTest::newRow("d3") << "d3" << QRect(13, 58, 27, 7);
    QTest::newRow("e3") << "e3" << QRect(6, 35, 7, 27);
    QTest::newRow("plw") << "plw" << QRect(58, 34, 46, 48);
    QTest::newRow("hr") << "hr" << QRect(58, 86, 46, 48);
    QTest::newRow("mrr") << "mrr" << QRect(56, 258, 46, 48);
    QTest::newRow("ImD0fermé") << "ImD0fermé" << QRect(262, 68, 33, 43);
    QTest::newRow("ImD3ouvert") << "ImD3ouvert" << QRect(338, 68, 28, 43);
    QTest::newRow("p3r") << "p3r" << QRect(348, 164, 12, 12);
    QTest::newRow("q0w") << "q0w" << QRect(272, 276, 12, 12);
    QTest::newRow("tcr") << "tcr" << QRect(396, 188, 12, 12);
    QTest::newRow("Image2") << "Image2" << QRect(136, 104, 28, 17);
    QTest::newRow("Lab_P") << "Lab_P" << QRect(376, 78, 23, 21);
    QTest::newRow("Label8") << "Label8" << QRect(158, 146, 17, 15);
    QTest::newRow("Label4") << "Label4" << QRect(268, 222, 107, 15);
    QTest::newRow("Label5") << "Label5" << QRect(106, 28, 125, 21);
    QTest::newRow("decomptage") << "decomptage" << QRect(108, 222, 67, 19);
    QTest::newRow("Line4") << "Line4" << QRect(54, 78, 19, 3);
    QTest::newRow("Line1") << "Line1" << QRect(56, 132, 15, 1);
}

void tst_PanelStart::controlPlaces()
{
    QFETCH(QString, name);
    QFETCH(QRect, place);
    PanelFixture f;
    // Object names carry accents, as in "ImD0fermé", so they go to the fixture as UTF-8. The check
    // after it stops the row before a null pointer is used.
    QWidget *w = f.control(name.toUtf8());
    QVERIFY2(w, qPrintable("no control " + name));
    QCOMPARE(w->geometry(), place);
}

// One row per kind of label: the colours, the pixel size, the weight and the horizontal alignment.
// A row's fore and back are the palette's WindowText and Window colours.
void tst_PanelStart::labelLooks_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QColor>("fore");
    QTest::addColumn<QColor>("back");
    QTest::addColumn<int>("pixelSize");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<bool>("centred");
    const QColor face(212, 208, 200), peach(255, 224, 192), white(255, 255, 255);
    const QColor blue(0, 0, 255), red(255, 0, 0), black(0, 0, 0);
    QTest::newRow("Label3") << "Label3"
                            << "Compteur Décompteur binaire programmable 4516" << QColor(192, 0, 0)
                            << face << 16 << true << false;
    QTest::newRow("Lab_n") << "Lab_n"
                           << "0" << red << face << 18 << true << true;
    QTest::newRow("Label20") << "Label20"
                             << "Binaire" << blue << peach << 16 << true << true;
    QTest::newRow("H_dec") << "H_dec"
                           << "0" << red << peach << 16 << true << true;
    QTest::newRow("Label9") << "Label9"
                            << "Hexadécimal" << blue << peach << 16 << true << true;
    QTest::newRow("Lab_P") << "Lab_P"
                           << "0" << red << face << 16 << true << true;
    QTest::newRow("Label4") << "Label4"
                            << "Q0   Q1  Q2  Q3" << black << white << 13 << false << false;
    QTest::newRow("Label5") << "Label5"
                            << "Chargement parallèle" << blue << white << 11 << false << false;
    QTest::newRow("Label2") << "Label2"
                            << "CP" << black << white << 11 << true << true;
    QTest::newRow("decomptage") << "decomptage"
                                << "Décomptage" << blue << white << 11 << false << false;
}

void tst_PanelStart::labelLooks()
{
    QFETCH(QString, name);
    QFETCH(QString, text);
    QFETCH(QColor, fore);
    QFETCH(QColor, back);
    QFETCH(int, pixelSize);
    QFETCH(bool, bold);
    QFETCH(bool, centred);
    PanelFixture f;
    // The cast gives null both for a missing control and for one that is no QLabel, so the single
    // check after it covers the two cases.
    auto *label = qobject_cast<QLabel *>(f.control(name.toUtf8()));
    QVERIFY(label);
    QCOMPARE(label->text(), text);
    QCOMPARE(label->palette().color(QPalette::WindowText), fore);
    QCOMPARE(label->palette().color(QPalette::Window), back);
    // A child label paints its Window colour only when this flag is on. Without it the palette
    // check above would pass while the parent showed through.
    QVERIFY2(label->autoFillBackground(), "labels are opaque");
    QCOMPARE(label->font().pixelSize(), pixelSize);
    QCOMPARE(label->font().bold(), bold);
    // Only the horizontal centre bit is tested, so a row with false accepts left as well as right
    // alignment, and vertical alignment is left open.
    QCOMPARE(bool(label->alignment() & Qt::AlignHCenter), centred);
}

// Measures each caption in the label's own font, including any letter spacing set on it, so a
// condensed caption is judged at the width it is drawn with.
void tst_PanelStart::captionsFitTheirBoxes()
{
    PanelFixture f;
    for (QLabel *label : f.banc->findChildren<QLabel *>()) {
        QString text = label->text();
        if (label == f.banc->Lab_n)
            text = "15 décompte"; // its longest caption
        const QFontMetrics fm(label->font());
        QVERIFY2(fm.horizontalAdvance(text) <= label->width() && fm.height() <= label->height(),
                 qPrintable(label->objectName() + " cuts its caption"));
    }
}

// Holds condensed captions to three rules: they are narrowed by whole steps of letter spacing,
// they keep at least 86 % of their plain width, and they use the fewest steps that make them fit.
// Labels with no letter spacing are passed over.
void tst_PanelStart::captionsCondensedNoMoreThanNeeded()
{
    PanelFixture f;
    int condensed = 0;
    for (QLabel *label : f.banc->findChildren<QLabel *>()) {
        const QFont font = label->font();
        // AnyStretch is a font's value when no stretch was set, and 100 is the normal width. Any
        // other value would mean glyphs narrowed by the font engine instead of letters set closer.
        QVERIFY2(font.stretch() == QFont::AnyStretch || font.stretch() == 100,
                 qPrintable(label->objectName() + " is condensed by stretch"));
        if (font.letterSpacing() == 0)
            continue;
        ++condensed;
        // Closer letters have negative spacing, so the sign is turned round: spacing of -3 *
        // SpacingStep gives 3 steps. Letters set wider give a negative count and fail the check
        // below.
        const qreal steps = -font.letterSpacing() / SpacingStep;
        QVERIFY2(font.letterSpacingType() == QFont::AbsoluteSpacing && steps >= 1
                     && steps == qRound(steps),
                 qPrintable(QString("%1 set closer by %2 px")
                                .arg(label->objectName())
                                .arg(font.letterSpacing())));
        // No more than 14 % of its width.
        QFont plain = font;
        plain.setLetterSpacing(QFont::AbsoluteSpacing, 0);
        const qreal plainWidth = QFontMetricsF(plain).horizontalAdvance(label->text());
        // A caption 100 px wide in the plain font may shrink to 86 px but not to 85. Fractional
        // metrics are used here so that rounding does not blur the limit.
        QVERIFY2(QFontMetricsF(font).horizontalAdvance(label->text()) >= plainWidth * 0.86,
                 qPrintable(label->objectName() + " is condensed too far"));
        // One step less condensed, it would not fit.
        QFont wider = font;
        wider.setLetterSpacing(QFont::AbsoluteSpacing, font.letterSpacing() + SpacingStep);
        // This uses the same whole-pixel metrics as captionsFitTheirBoxes(), so "does not fit"
        // here and "fits" there are measured alike.
        QVERIFY2(QFontMetrics(wider).horizontalAdvance(label->text()) > label->width(),
                 qPrintable(label->objectName() + " is condensed more than it needs"));
    }
    // "parallèles" and "Hexadécimal" run wider than their boxes.
    QVERIFY(condensed >= 2);
}

// The controls have fixed places: enlarging the window must neither stretch nor move them. One
// control beside the panel and the panel itself are compared before and after.
void tst_PanelStart::controlsKeepTheirPlaceWhenEnlarged()
{
    PanelFixture f;
    const QRect before = f.control("Command1")->geometry();
    const QRect panel = f.control("Picture1")->geometry();
    f.banc->resize(1000, 800);
    QCOMPARE(f.control("Command1")->geometry(), before);
    QCOMPARE(f.control("Picture1")->geometry(), panel);
}

void tst_PanelStart::menuBar()
{
    PanelFixture f;
    QStringList entries;
    for (QAction *a : f.banc->menuBar()->actions())
        entries << a->text();
    QCOMPARE(entries, QStringList({"Fichier", "Aide", "à propos"}));
    QCOMPARE(f.banc->fr->actions().size(), 1);
    QCOMPARE(f.banc->ferm->text(), QString("Fermer cette fenêtre"));
}

// Walks Qt's focus chain from Picture1 and collects the names at which the Tab key stops. The
// chain also holds widgets that Tab passes over, so the focus policy decides which are kept.
void tst_PanelStart::tabOrder()
{
    PanelFixture f;
    QStringList order;
    QWidget *w = f.control("Picture1");
    do {
        if (w->focusPolicy() & Qt::TabFocus)
            order << w->objectName();
        w = w->nextInFocusChain();
    } while (w != f.control("Picture1") && order.size() < 40);
    QCOMPARE(order, QStringList({"Picture1", "Picture2", "Hz10", "Hz5", "Hz2", "Hz1", "man",
                                 "Picture3", "Picture4", "Command1"}));
}

// Compares the counter's fields and what the panel shows against the state before any input: value
// 0, counting up, CE at 0 and no pulse under way.
void tst_PanelStart::startLook()
{
    PanelFixture f;
    Banc_sim &b = *f.banc;
    QCOMPARE(b.Valeur_n, 0);
    QCOMPARE(b.Sens_comptage, 1);
    QCOMPARE(b.Niveau_CE, 0);
    // The bits are text, so + joins them in the order P0 to P3. The result is "0000" and not a
    // sum.
    QCOMPARE(b.Bit_P0 + b.Bit_P1 + b.Bit_P2 + b.Bit_P3, QString("0000"));
    QCOMPARE(b.Phase_CP, 0);
    QCOMPARE(b.Phase_PL_MR, 0);

    // Switches set by start-up: one picture each.
    for (auto [on, off] : {std::pair{"plw", "plr"}, {"hw", "hr"}, {"upr", "upw"}, {"mrw", "mrr"}})
        QVERIFY2(f.shown(on) && !f.shown(off), on);
    // Pairs left as laid out: both visible, the level-0 picture on top.
    QWidget *panel = b.Picture1->inside();
    for (auto [top, below] : {std::pair{"B_0", "B_1"},
                              {"ImD0fermé", "ImD0ouvert"},
                              {"ImD3fermé", "ImD3ouvert"},
                              {"q0w", "q0r"},
                              {"q3w", "q3r"},
                              {"p1w", "p1r"},
                              {"tcw", "tcr"}}) {
        // shown() is true for both pictures of such a pair, so it cannot tell which one the user
        // sees. That is why the stacking is asked for next.
        QVERIFY2(f.shown(top) && f.shown(below), top);
        QWidget *t = f.control(top);
        // childAt() returns the topmost child at a point. Taking the centre of the expected
        // picture shows that its partner does not cover it there, and that a click there reaches
        // it.
        QWidget *at = panel->childAt(t->geometry().center());
        QVERIFY2(at == t, qPrintable(QString("%1 must lie on top, found %2")
                                         .arg(QString::fromUtf8(top), at ? at->objectName() : "")));
    }
    QVERIFY(f.shown("comptage") && !f.shown("decomptage"));
    for (const char *name : {"Lab1", "Lab2", "Lab3", "Lab4", "H_dec", "Lab_n", "Label8", "Lab_P"})
        QCOMPARE(f.caption(name), QString("0"));
    QCOMPARE(f.digit(), QString("0"));
    // No option may be selected at the start, neither the clock rates nor "man". With the timers
    // stopped as well, nothing changes until the user acts.
    for (OptionButton *o : b.findChildren<OptionButton *>())
        QVERIFY2(!o->Value(), qPrintable(o->objectName()));
    for (Timer *t : b.findChildren<Timer *>())
        QVERIFY2(!t->isRunning(), qPrintable(t->objectName()));
}

// Each row names the control that must receive a click where several overlap, so a change in the
// order in which controls are created or raised shows up here.
void tst_PanelStart::stackingDecidesClicks_data()
{
    QTest::addColumn<QPoint>("point"); // in the panel's inside
    QTest::addColumn<QString>("target");
    // The closed picture of P1 lies over the right 9 px of P0's.
    QTest::newRow("P0 overlap goes to P1") << QPoint(290, 90) << "ImD1fermé";
    // P0's closed picture spans x 262..294, and P1's covers the last 9 px of it, x 286..294. So x
    // 278 still belongs to P0, while 290 in the row above belongs to P1.
    QTest::newRow("P0 drawn switch") << QPoint(278, 90) << "ImD0fermé";
    QTest::newRow("P3 over P2") << QPoint(337, 90) << "ImD3fermé";
    QTest::newRow("CE switch at start") << QPoint(80, 160) << "B_0";
    QTest::newRow("Line2 over the CP box") << QPoint(60, 132) << "Line2";
    // One pixel of height separates this row from the one before: at x 60, y 131 belongs to the hw
    // picture and y 132 to the line.
    QTest::newRow("CP box above its lines") << QPoint(60, 131) << "hw";
    // plw covers x 58..103 and y 34..81, Line4 x 54..72 and y 78..80. Point (60, 79) lies in both,
    // and plw must win. Point (55, 78) in the next row lies left of plw, so only the line is
    // there.
    QTest::newRow("Line4 under plw") << QPoint(60, 79) << "plw";
    QTest::newRow("Line4 left of plw") << QPoint(55, 78) << "Line4";
    QTest::newRow("Label5 over plw") << QPoint(110, 40) << "Label5";
    QTest::newRow("clock symbol") << QPoint(150, 110) << "Image2";
}

void tst_PanelStart::stackingDecidesClicks()
{
    QFETCH(QPoint, point);
    QFETCH(QString, target);
    PanelFixture f;
    QWidget *at = f.banc->Picture1->inside()->childAt(point);
    // childAt() gives null where the panel is bare, so this stops the row before the name is read.
    QVERIFY2(at, "nothing at that point");
    QCOMPARE(at->objectName(), target);
}

// Lists inputs that must be refused while CE is 1, each with a setup that runs while CE is still
// 0. The setup brings the control into a state where it can be clicked at all.
void tst_PanelStart::refusedWhileCeIsOne_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<Action>("setup");
    const Action none = [](PanelFixture &) {};
    const Action open = [](PanelFixture &f) {
        // Opens the four presets, so their open pictures take the clicks.
        for (const char *n : {"ImD0fermé", "ImD1fermé", "ImD2fermé", "ImD3fermé"})
            f.click(n);
    };
    // hr is hidden at the start and appears only during a clock pulse, so a pulse has to be
    // started and carried to its first tick.
    const Action highClock = [](PanelFixture &f) {
        f.click("hw");
        f.advance(200); // the pulse's first tick shows hr
    };
    // upw is hidden at the start. Clicking upr changes the counting direction and brings it up.
    const Action down = [](PanelFixture &f) { f.click("upr"); };
    const Action running = [](PanelFixture &f) { f.click("Hz2"); };
    QTest::newRow("hw_Click") << "hw" << none;
    QTest::newRow("hr_Click") << "hr" << highClock;
    QTest::newRow("man_Click") << "man" << none;
    QTest::newRow("man_Click, clock running") << "man" << running;
    QTest::newRow("Hz1_Click") << "Hz1" << none;
    QTest::newRow("Hz2_Click") << "Hz2" << none;
    QTest::newRow("Hz5_Click") << "Hz5" << none;
    QTest::newRow("Hz10_Click") << "Hz10" << none;
    QTest::newRow("upr_Click") << "upr" << none;
    QTest::newRow("upw_Click") << "upw" << down;
    QTest::newRow("ImD0fermé_Click") << "ImD0fermé" << none;
    QTest::newRow("ImD0ouvert_Click") << "ImD0ouvert" << open;
    QTest::newRow("ImD1fermé_Click") << "ImD1fermé" << none;
    QTest::newRow("ImD1ouvert_Click") << "ImD1ouvert" << open;
    QTest::newRow("ImD2fermé_Click") << "ImD2fermé" << none;
    QTest::newRow("ImD2ouvert_Click") << "ImD2ouvert" << open;
    QTest::newRow("ImD3fermé_Click") << "ImD3fermé" << none;
    QTest::newRow("ImD3ouvert_Click") << "ImD3ouvert" << open;
    QTest::newRow("plw_Click") << "plw" << none;
    QTest::newRow("mrw_Click") << "mrw" << none;
}

// Runs the setup, sets CE to 1, clicks the control and expects exactly one message box and an
// otherwise unchanged panel.
void tst_PanelStart::refusedWhileCeIsOne()
{
    QFETCH(QString, control);
    QFETCH(Action, setup);
    PanelFixture f;
    setup(f);
    QVERIFY2(f.boxes.isEmpty(), "the setup must not be refused");
    f.click("B_0");
    QCOMPARE(f.banc->Niveau_CE, 1);
    QCOMPARE(f.caption("Label8"), QString("1"));

    const QByteArray name = control.toUtf8();
    // Taken after CE has changed, so the switch itself is no difference. The test does not call
    // advance() afterwards, so a clock started by the setup has no time to alter the panel before
    // the comparison.
    QString before = f.snapshot();
    // A refused option clears itself, and the option it took the selection
    // from stays cleared.
    if (qobject_cast<OptionButton *>(f.control(name)))
        before.replace('*', '.');
    f.click(name);
    // Comparing the whole list catches a refusal without a message as well as one that shows its
    // message twice. The title and the text are joined by a bar.
    QCOMPARE(f.boxes, QStringList({"Simquatre|Le circuit est invalidé. CE = 1.\r\n"
                                   "Pour valider mettre CE à zéro"}));
    QCOMPARE(f.snapshot(), before);
}

// The CE switch must work in both directions. If it were refused at CE 1 there would be no way
// back to 0.
void tst_PanelStart::neverRefused()
{
    PanelFixture f;
    f.click("B_0");
    f.click("B_1");
    QCOMPARE(f.banc->Niveau_CE, 0);
    QCOMPARE(f.caption("Label8"), QString("0"));
    QVERIFY(f.shown("B_0") && !f.shown("B_1"));
    // CE goes back to 1 so that the two menu actions are triggered in the state in which panel
    // inputs are refused.
    f.click("B_0");
    f.banc->hlp->trigger();
    f.banc->app->trigger();
    QVERIFY(f.boxes.isEmpty());
}

void tst_PanelStart::quitEndsTheEventLoop_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<Action>("during");
    const Action idle = [](PanelFixture &) {};
    // Starts three pulses and stops 200 ms into them, so the program is ended while timers are
    // still running.
    const Action pulse = [](PanelFixture &f) {
        f.click("hw");
        f.click("plw");
        f.click("mrw");
        f.advance(200);
    };
    const Action automatic = [](PanelFixture &f) { f.click("Hz10"); };
    QTest::newRow("Quitter") << "Quitter" << idle;
    QTest::newRow("Quitter during pulses") << "Quitter" << pulse;
    // Joins a running clock with CE at 1, which shows that the refusal does not extend to
    // quitting.
    QTest::newRow("Quitter, clock running, CE 1") << "Quitter" << Action([](PanelFixture &f) {
        f.click("Hz10");
        f.click("B_0");
    });
    QTest::newRow("close box during pulses") << "close" << pulse;
    QTest::newRow("close box, clock running") << "close" << automatic;
}

void tst_PanelStart::quitEndsTheEventLoop()
{
    QFETCH(QString, how);
    QFETCH(Action, during);
    PanelFixture f;
    during(f);
    // The end is requested from inside the event loop, because a quit asked for before exec()
    // starts has no effect. A zero timer fires as soon as the loop runs.
    QTimer::singleShot(0, f.banc.get(), [&] {
        if (how == "Quitter")
            f.click("Command1");
        else
            f.banc->close();
    });
    // Ends the loop with 1 if the program did not end it.
    QTimer guard;
    guard.setSingleShot(true);
    // If quitting fails, exec() returns 1 after five real seconds, so the test fails instead of
    // hanging.
    connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(1); });
    guard.start(5000);
    QCOMPARE(QApplication::exec(), 0);
    QVERIFY(f.banc->isHidden());
    for (Timer *t : f.banc->findChildren<Timer *>())
        QVERIFY2(!t->isRunning(), qPrintable(t->objectName()));
    // No pulse finishes after the end.
    const int value = f.banc->Valeur_n;
    // Moves the fixture's clock on by 2000 ms. A pulse left alive would finish in that time and
    // could change the value read just before.
    f.advance(2000);
    QCOMPARE(f.banc->Valeur_n, value);
    QVERIFY(f.boxes.isEmpty());
}

QTEST_MAIN(tst_PanelStart)
#include "tst_panel_start.moc"
