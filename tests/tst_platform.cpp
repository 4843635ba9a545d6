// The toolkit layer's semantics that differ from plain Qt.
#include "platform/Controls.h"
#include "platform/MessageBox.h"
#include "platform/OptionButton.h"
#include "platform/Picture.h"
#include "platform/Style.h"
#include "platform/Timer.h"
#include "platform/VirtualClock.h"

#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QMainWindow>
#include <QMenuBar>
#include <QMessageBox>
#include <QScreen>
#include <QSignalSpy>
#include <QSocketNotifier>
#include <QStyleFactory>
#include <QStyleOption>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <memory>

namespace {

// Makes a one-colour image for the pictures below. RGB32 has no transparency, so a picture hides
// whatever lies under it completely.
QImage filled(QSize size, QColor colour)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

// A blue ground, 60 x 20, with two pictures on it: "below", red, over
// x 0..19, and "above", green, over x 10..29, stacked higher.
struct Overlap
{
    // Both pictures are created as children of the ground, which deletes them. Its colour is the
    // one that shows wherever no picture is drawn.
    Overlap()
    {
        ground.setObjectName("ground");
        ground.resize(60, 20);
        QPalette palette = ground.palette();
        palette.setColor(QPalette::Window, Qt::blue);
        ground.setPalette(palette);
        ground.setAutoFillBackground(true);
        below = new Picture(&ground, "below", QPoint(0, 0), filled({20, 20}, Qt::red));
        // Positions are given in twips, 15 to a pixel, so 150 means x 10. The two pictures then
        // share x 10..19.
        above = new Picture(&ground, "above", QPoint(150, 0), filled({20, 20}, Qt::green));
        above->raise();
    }

    // Changes such as "above- below+", applied in order.
    void apply(const QString &changes)
    {
        // The last character is the sign and the rest is the object name: "above-" hides the
        // picture called above. The result of findChild() is used unchecked, so only the two names
        // made here may appear. An empty string changes nothing.
        for (const QString &change : changes.split(' ', Qt::SkipEmptyParts))
            ground.findChild<Picture *>(change.chopped(1))->setVisible(change.endsWith('+'));
    }

    // Owns both pictures as their parent, so the two pointers stay valid as long as this struct
    // lives and need no delete.
    QWidget ground;
    Picture *below;
    Picture *above;
};

// The colours at x 5 (below alone), 15 (both), 25 (above alone) and 45 (the
// ground alone), as letters: "RGGB" is red, green, green, blue.
QString colours(const QImage &image)
{
    QString letters;
    for (int x : {5, 15, 25, 45}) {
        // The alpha byte of a grabbed image may be anything in a format without alpha, so it is
        // set to 255 before comparing with the opaque values of qRgb().
        const QRgb c = image.pixel(x, 10) | 0xFF000000;
        // A colour that is none of the three becomes "?", so a blend or a half-drawn picture fails
        // the comparison instead of passing as the nearest colour.
        letters += c == qRgb(255, 0, 0)   ? 'R'
                   : c == qRgb(0, 255, 0) ? 'G'
                   : c == qRgb(0, 0, 255) ? 'B'
                                          : '?';
    }
    return letters;
}

// What the window holds, as painted into its backing store.
QString onScreen(QWidget &window)
{
    return colours(window.screen()->grabWindow(window.winId()).toImage());
}

// Records events of the listed types that reach the watched objects.
class EventLog final : public QObject
{
public:
    explicit EventLog(QList<QEvent::Type> types) : m_types(std::move(types)) {}
    QStringList seen;

protected:
    // Notes the event as "name:number" and returns false, so the event goes on to its receiver and
    // the watched widget behaves as it would without the log.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (m_types.contains(event->type()))
            seen << watched->objectName() + ":" + QString::number(int(event->type()));
        return false;
    }

private:
    QList<QEvent::Type> m_types;
};

// Whether a library whose path contains this is loaded into the process.
bool loaded(const char *path)
{
    // The maps file lists the libraries mapped into the process on Linux. Where it cannot be
    // opened the answer is false, as for a library that is not loaded.
    QFile maps("/proc/self/maps");
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains(path);
}

} // namespace

// Tests each toolkit class by itself, without the program's window. Timer tests that declare a
// VirtualClock move time by hand with advance(), while the last two tests have none and wait in
// real time. The slot order matters for the style tests: an image plugin, once loaded, remains in
// the process and would spoil the checks that none is.
class tst_Platform final : public QObject
{
    Q_OBJECT

private slots:
    void timerTicksOnlyWhenEnabledWithInterval_data();
    void timerTicksOnlyWhenEnabledWithInterval();
    void timerRestartRule();
    void sameInstantTicksFireInArmingOrder();
    void tickMayAdvanceTheClock();
    void optionValueFromCode();
    void optionUserClick();
    void pictureClick();
    void pictureStackingDecidesTheClick();
    void hiddenPictureShowsWhatLiesBeneath_data();
    void hiddenPictureShowsWhatLiesBeneath();
    void hiddenPictureLetsClicksThrough_data();
    void hiddenPictureLetsClicksThrough();
    void pictureHiddenDuringAPressGivesNoClick_data();
    void pictureHiddenDuringAPressGivesNoClick();
    void pictureVisibleIsNoShowOrHide();
    void pictureBoxDrawsOnItsOwnThread();
    void styleDrawsTheExtensionArrows_data();
    void styleDrawsTheExtensionArrows();
    void panelPartsLoadNoImagePlugin();
    // After the tests above: the reference style loads the image plugins.
    void groupBoxLooksAsTheBaseStyleDrawsIt_data();
    void groupBoxLooksAsTheBaseStyleDrawsIt();
    void realTimerKeepsItsSourceAcrossStops();
    void realMessageBoxKeepsTimersTicking();
};

// A timer needs both the enabled flag and an interval above 0 to tick. The counts are for 1000 ms
// of virtual time.
void tst_Platform::timerTicksOnlyWhenEnabledWithInterval_data()
{
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<int>("interval");
    QTest::addColumn<int>("ticks");
    QTest::newRow("enabled, interval 0") << true << 0 << 0;
    QTest::newRow("disabled, interval 100") << false << 100 << 0;
    // The tenth tick falls due exactly at 1000, so this row also fixes that advance() includes its
    // end point. In the next row the ticks come at 300, 600 and 900.
    QTest::newRow("enabled, interval 100") << true << 100 << 10;
    QTest::newRow("enabled, interval 300") << true << 300 << 3;
}

void tst_Platform::timerTicksOnlyWhenEnabledWithInterval()
{
    QFETCH(bool, enabled);
    QFETCH(int, interval);
    QFETCH(int, ticks);
    VirtualClock clock;
    Timer t;
    QSignalSpy spy(&t, &Timer::ticked);
    t.setInterval(interval);
    t.setEnabled(enabled);
    clock.advance(1000);
    QCOMPARE(spy.count(), ticks);
}

// Fixes which calls restart a running wait: setting the interval does, even to the same value,
// while enabling an already enabled timer does not. The expected times follow from the clock's
// position at each call.
void tst_Platform::timerRestartRule()
{
    VirtualClock clock;
    Timer t;
    QList<qint64> at;
    connect(&t, &Timer::ticked, this, [&] { at << clock.now(); });
    t.setEnabled(true);
    t.setInterval(200); // starts at 0
    clock.advance(150);
    t.setEnabled(true); // already enabled: the wait goes on
    // The clock is now at 250. The tick at 200 shows that the second setEnabled(true), at 150, did
    // not push it to 350.
    clock.advance(100);
    QCOMPARE(at, QList<qint64>({200}));
    clock.advance(50);  // now 300
    t.setInterval(200); // starts the wait anew
    // The next tick had been due at 400. Restarted at 300, the timer ticks at 500 and 700, and the
    // clock stops at 750.
    clock.advance(450);
    QCOMPARE(at, QList<qint64>({200, 500, 700}));
    t.setEnabled(false);
    clock.advance(100);
    t.setEnabled(true); // at 850: the wait starts anew
    // From 850 the first tick is due at 1050 and the next at 1250. The clock stops at 1100, so
    // just one is added.
    clock.advance(250);
    QCOMPARE(at, QList<qint64>({200, 500, 700, 1050}));
    // The timer is still enabled here, so the lack of further ticks comes from the interval of 0
    // alone.
    t.setInterval(0);
    clock.advance(1000);
    QCOMPARE(at.size(), 4);
}

// Timers due at the same instant fire in the order in which their waits began. Here a is declared
// and connected first but b is armed first, so the result cannot come from the order of
// declaration or connection.
void tst_Platform::sameInstantTicksFireInArmingOrder()
{
    VirtualClock clock;
    Timer a, b;
    QStringList order;
    connect(&a, &Timer::ticked, this, [&] { order << "a"; });
    connect(&b, &Timer::ticked, this, [&] { order << "b"; });
    b.setEnabled(true);
    a.setEnabled(true);
    b.setInterval(100); // armed first
    a.setInterval(100);
    clock.advance(200);
    // The second pair, at 200, shows that the order also holds after both timers have been armed
    // again by their own ticks.
    QCOMPARE(order, QStringList({"b", "a", "b", "a"}));
}

// A tick handler may itself move the clock, and other timers must then tick inside that nested
// call at their own times.
void tst_Platform::tickMayAdvanceTheClock()
{
    VirtualClock clock;
    Timer slow, fast;
    QStringList order;
    connect(&fast, &Timer::ticked, this, [&] { order << QString("fast@%1").arg(clock.now()); });
    connect(&slow, &Timer::ticked, this, [&] {
        order << QString("slow@%1").arg(clock.now());
        // Stopped before the clock moves on, otherwise this timer would fall due again at 200
        // inside its own handler.
        slow.setEnabled(false);
        clock.advance(250); // as a message box kept open would
    });
    slow.setEnabled(true);
    slow.setInterval(100);
    fast.setEnabled(true);
    fast.setInterval(200);
    clock.advance(500);
    // The nested call runs from 100 to 350 and delivers the tick at 200. The outer call then goes
    // on and delivers the one at 400.
    QCOMPARE(order, QStringList({"slow@100", "fast@200", "fast@400"}));
    // The nested 250 ms count as part of the outer 500. The outer call ends at its own target and
    // does not add them to reach 750.
    QCOMPARE(clock.now(), 500);
}

// Setting the value from code acts like a selection: it raises selected() when the option becomes
// set and clears the others in its group. Clearing an option raises nothing.
void tst_Platform::optionValueFromCode()
{
    QWidget frame;
    auto *x = new OptionButton(&frame, "x", "X");
    auto *y = new OptionButton(&frame, "y", "Y");
    // Each option gets the whole group, itself included, and both must be told, as either one may
    // have to clear the other.
    x->setGroup({x, y});
    y->setGroup({x, y});
    QSignalSpy xClicks(x, &OptionButton::selected);
    QSignalSpy yClicks(y, &OptionButton::selected);

    x->setValue(true);
    QVERIFY(x->Value());
    QCOMPARE(xClicks.count(), 1);
    x->setValue(true); // already selected: nothing
    QCOMPARE(xClicks.count(), 1);
    y->setValue(true);
    QVERIFY(!x->Value());
    QVERIFY(y->Value());
    QCOMPARE(yClicks.count(), 1);
    y->setValue(false); // clears the only selection, raises nothing
    QVERIFY(!x->Value() && !y->Value());
    QCOMPARE(yClicks.count(), 1);
    QCOMPARE(xClicks.count(), 1);
}

// A handler may undo a selection while the click is still being handled, and the button must not
// set it again afterwards. The panel's refused clock options rest on this.
void tst_Platform::optionUserClick()
{
    QWidget frame;
    auto *x = new OptionButton(&frame, "x", "Xxxx");
    auto *y = new OptionButton(&frame, "y", "Yyyy");
    x->setGeometry(0, 0, 65, 17);
    y->setGeometry(0, 20, 65, 17);
    x->setGroup({x, y});
    y->setGroup({x, y});
    QSignalSpy xClicks(x, &OptionButton::selected);
    const QMetaObject::Connection refuse = connect(x, &OptionButton::selected, this, [x] {
        x->setValue(false); // as a refused option does
    });
    // y is selected first, so the click on x has a selection to take away. After the refusal
    // neither option is set, as y does not get its selection back.
    y->setValue(true);
    frame.show();
    QTest::mouseClick(x, Qt::LeftButton, {}, QPoint(20, 8));
    QCOMPARE(xClicks.count(), 1);
    QVERIFY2(!x->Value(), "the handler's clearing must stand");
    QVERIFY2(!y->Value(), "selecting x cleared y");
    // With the refusing handler gone, the same click must now leave x selected.
    disconnect(refuse);
    QTest::mouseClick(x, Qt::LeftButton, {}, QPoint(20, 8));
    QTest::mouseClick(x, Qt::LeftButton, {}, QPoint(20, 8)); // already selected
    QVERIFY(x->Value());
    // Three clicks give two signals: the refused one, the accepted one, and none for the click on
    // an option already selected.
    QCOMPARE(xClicks.count(), 2);
}

// A click needs the left button pressed and released over the picture.
void tst_Platform::pictureClick()
{
    QWidget parent;
    QImage image(20, 10, QImage::Format_RGB32);
    image.fill(Qt::white);
    auto *p = new Picture(&parent, "p", QPoint(75, 75), image); // in twips
    // 75 twips are 5 px, and the size is taken from the image in pixels without conversion.
    QCOMPARE(p->geometry(), QRect(5, 5, 20, 10));
    QSignalSpy clicks(p, &Picture::clicked);
    parent.show();
    QTest::mouseClick(p, Qt::LeftButton, {}, QPoint(3, 3));
    QCOMPARE(clicks.count(), 1);
    QTest::mouseClick(p, Qt::RightButton, {}, QPoint(3, 3));
    QCOMPARE(clicks.count(), 1);
    QTest::mousePress(p, Qt::LeftButton, {}, QPoint(3, 3));
    // x 30 lies beyond the 20 px width, so the release falls outside and the press before it comes
    // to nothing.
    QTest::mouseRelease(p, Qt::LeftButton, {}, QPoint(30, 3)); // released outside
    QCOMPARE(clicks.count(), 1);
}

void tst_Platform::pictureStackingDecidesTheClick()
{
    QWidget parent;
    parent.resize(100, 100);
    QImage image(20, 20, QImage::Format_RGB32);
    image.fill(Qt::white);
    auto *below = new Picture(&parent, "below", QPoint(0, 0), image);
    auto *above = new Picture(&parent, "above", QPoint(150, 0), image);
    above->raise();
    parent.show();
    // x 15 lies in both pictures, which span 0..19 and 10..29, so the stacking order decides. x 5
    // belongs to the lower one alone.
    QCOMPARE(parent.childAt(15, 5), above);
    QCOMPARE(parent.childAt(5, 5), below);
    above->setVisible(false);
    // Visible() reports what setVisible() was last given. It differs from Qt's isVisible(), which
    // stays true for a hidden picture, as pictureVisibleIsNoShowOrHide() checks.
    QVERIFY(!above->Visible());
    QCOMPARE(parent.childAt(15, 5), below);
}

void tst_Platform::hiddenPictureShowsWhatLiesBeneath_data()
{
    QTest::addColumn<QString>("changes");
    QTest::addColumn<QString>("expected");
    QTest::newRow("both shown") << ""
                                << "RGGB";
    QTest::newRow("above hidden") << "above-"
                                  << "RRBB";
    QTest::newRow("below hidden") << "below-"
                                  << "BGGB";
    QTest::newRow("both hidden") << "above- below-"
                                 << "BBBB";
    QTest::newRow("above hidden, shown again") << "above- above+"
                                               << "RGGB";
    // Hiding is a state and not a count, so a single show undoes two hides.
    QTest::newRow("hidden twice, shown once") << "above- above- above+"
                                              << "RGGB";
    QTest::newRow("both hidden, below shown again") << "above- below- below+"
                                                    << "RRBB";
}

// Checks the same changes along two paint paths: a full drawing made after the changes, and the
// partial repaint of a window already on screen. An area not marked for repainting would show only
// in the second.
void tst_Platform::hiddenPictureShowsWhatLiesBeneath()
{
    QFETCH(QString, changes);
    QFETCH(QString, expected);

    // Drawn afresh.
    Overlap fresh;
    fresh.apply(changes);
    QCOMPARE(colours(fresh.ground.grab().toImage()), expected);

    // Changed on screen: the window repaints only what changed.
    Overlap shown;
    shown.ground.show();
    QVERIFY(QTest::qWaitForWindowExposed(&shown.ground));
    // The unchanged picture must have reached the screen first. Otherwise the changes could be
    // part of the first painting, and no partial repaint would be tested.
    QTRY_COMPARE(onScreen(shown.ground), QString("RGGB"));
    shown.apply(changes);
    // Repainting happens later from the event loop, so the comparison is repeated until it holds
    // or its time runs out.
    QTRY_COMPARE(onScreen(shown.ground), expected);
}

// The x values pick the region: 5 is below alone, 15 the overlap and 25 above alone. The target
// "ground" means that no picture takes the press.
void tst_Platform::hiddenPictureLetsClicksThrough_data()
{
    QTest::addColumn<QString>("changes");
    QTest::addColumn<int>("x");
    QTest::addColumn<QString>("target");
    QTest::newRow("overlap, both shown") << "" << 15 << "above";
    QTest::newRow("overlap, above hidden") << "above-" << 15 << "below";
    QTest::newRow("overlap, both hidden") << "above- below-" << 15 << "ground";
    QTest::newRow("overlap, above shown again") << "above- above+" << 15 << "above";
    QTest::newRow("above alone, hidden") << "above-" << 25 << "ground";
    QTest::newRow("below alone, below hidden, shown again") << "below- below+" << 5 << "below";
}

void tst_Platform::hiddenPictureLetsClicksThrough()
{
    QFETCH(QString, changes);
    QFETCH(int, x);
    QFETCH(QString, target);

    Overlap o;
    o.ground.show();
    QVERIFY(QTest::qWaitForWindowExposed(&o.ground));
    o.apply(changes);
    QSignalSpy aboveClicks(o.above, &Picture::clicked);
    QSignalSpy belowClicks(o.below, &Picture::clicked);
    EventLog presses({QEvent::MouseButtonPress});
    // The casts give the three pointers one common type, which the braced list needs.
    for (QObject *w : {static_cast<QObject *>(&o.ground), static_cast<QObject *>(o.above),
                       static_cast<QObject *>(o.below)})
        w->installEventFilter(&presses);

    // Through the window, as the user's click comes: Qt picks the receiver.
    QTest::mouseClick(o.ground.windowHandle(), Qt::LeftButton, {}, QPoint(x, 10));
    // The list must hold exactly one entry. This also shows that a press taken by a picture is not
    // passed on to the ground, which would add a second one.
    QCOMPARE(presses.seen, QStringList(target + ":" + QString::number(QEvent::MouseButtonPress)));
    // childAt() gives null where only the ground lies, and this is turned into its name so that
    // both ways of finding the receiver can be compared with the same target.
    QCOMPARE(o.ground.childAt(x, 10) ? o.ground.childAt(x, 10)->objectName() : "ground", target);
    QCOMPARE(aboveClicks.count(), target == "above" ? 1 : 0);
    QCOMPARE(belowClicks.count(), target == "below" ? 1 : 0);
}

// Hiding the picture between press and release cancels the click for good: showing it again before
// the release does not bring it back.
void tst_Platform::pictureHiddenDuringAPressGivesNoClick_data()
{
    QTest::addColumn<QString>("between");
    QTest::addColumn<int>("clicks");
    QTest::newRow("nothing between") << "" << 1;
    QTest::newRow("hidden") << "above-" << 0;
    QTest::newRow("hidden, shown again") << "above- above+" << 0;
}

void tst_Platform::pictureHiddenDuringAPressGivesNoClick()
{
    QFETCH(QString, between);
    QFETCH(int, clicks);

    Overlap o;
    o.ground.show();
    QVERIFY(QTest::qWaitForWindowExposed(&o.ground));
    QSignalSpy aboveClicks(o.above, &Picture::clicked);
    QSignalSpy belowClicks(o.below, &Picture::clicked);
    QTest::mousePress(o.ground.windowHandle(), Qt::LeftButton, {}, QPoint(15, 10));
    o.apply(between);
    QTest::mouseRelease(o.ground.windowHandle(), Qt::LeftButton, {}, QPoint(15, 10));
    QCOMPARE(aboveClicks.count(), clicks);
    // After "above-" the release comes where the lower picture now lies open. It must not report a
    // click either, as the press did not start on it.
    QCOMPARE(belowClicks.count(), 0);
}

// Showing and hiding a picture must be invisible to Qt: the widget stays shown and no show or hide
// event reaches it, while Visible() follows the calls.
void tst_Platform::pictureVisibleIsNoShowOrHide()
{
    QWidget ground;
    ground.resize(40, 20);
    ground.show();
    QVERIFY(QTest::qWaitForWindowExposed(&ground));
    // Made under a parent already on screen: shown all the same.
    auto *p = new Picture(&ground, "p", QPoint(0, 0), filled({20, 20}, Qt::red));
    QVERIFY(p->Visible());
    // Qt leaves a child hidden when it is created under a parent already on screen, until
    // something shows it, so this has to be checked apart from Visible().
    QVERIFY(p->isVisible());

    // Qt's own show and hide events are what make it look for the widget
    // under the pointer again.
    EventLog log({QEvent::Show, QEvent::Hide, QEvent::ShowToParent, QEvent::HideToParent});
    p->installEventFilter(&log);
    // The sequence holds both changes and a repeated false, so a call that alters nothing is
    // covered too.
    for (bool visible : {false, true, false, false, true, false}) {
        p->setVisible(visible);
        QCOMPARE(p->Visible(), visible);
    }
    // show() and hide() reach the widget through Qt's virtual setVisible(), so these two lines
    // check that the ordinary Qt calls also change only the picture's own state.
    p->show();
    QVERIFY(p->Visible());
    p->hide();
    QVERIFY(!p->Visible());
    // Handles events that were only posted, so that one still waiting cannot escape the check of
    // the log.
    QCoreApplication::processEvents();
    QCOMPARE(log.seen, QStringList());
    QVERIFY2(p->isVisible(), "to Qt the picture stays shown");
}

// Painting the box must not start further threads. A large image cut up by many small pictures is
// painted, and the number of threads is compared before and after.
void tst_Platform::pictureBoxDrawsOnItsOwnThread()
{
    // On Linux this directory holds one entry for each thread of the process.
    const auto threads = [] {
        return QDir("/proc/self/task").entryList(QDir::Dirs | QDir::NoDotAndDotDot).size();
    };
    // As large as the diagram, with pictures over it, so that the area left
    // to the box is cut into many pieces.
    QImage picture(439, 338, QImage::Format_RGB32);
    picture.fill(Qt::white);
    // A single black pixel serves as the mark that the image has been painted. It appears at (402,
    // 302) in the box because the sunken border takes 2 px on each side.
    picture.setPixel(400, 300, qRgb(0, 0, 0));
    // 6825 and 5265 twips are 455 x 351 px, the size of the main window's Picture1.
    PictureBox box(nullptr, "box", QRect(0, 0, 6825, 5265), 0x00C0E0FF, PictureBox::Sunken3D);
    box.setPicture(picture);
    // The remainders spread the 24 pictures over the box. They reach no further than x 300 and y
    // 206, so the black pixel at (400, 300) stays uncovered.
    for (int k = 0; k < 24; ++k)
        new Picture(box.inside(), "p", QPoint(15 * (17 * k % 300), 15 * (13 * k % 200)),
                    filled({12, 12}, Qt::red));
    const qsizetype before = threads();
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    // Waiting for the pixel makes sure that the painting is done before the threads are counted
    // again.
    QTRY_COMPARE(box.screen()->grabWindow(box.winId()).toImage().pixel(402, 302) | 0xFF000000,
                 qRgb(0, 0, 0));
    QCOMPARE(threads(), before);
}

// The points column names the side on which the tip must lie. Only the horizontal arrow is tested
// in both reading directions.
void tst_Platform::styleDrawsTheExtensionArrows_data()
{
    QTest::addColumn<int>("which");
    QTest::addColumn<bool>("rightToLeft");
    QTest::addColumn<QString>("points");
    QTest::newRow("horizontal") << int(QStyle::SP_ToolBarHorizontalExtensionButton) << false
                                << "right";
    QTest::newRow("horizontal, right to left")
        << int(QStyle::SP_ToolBarHorizontalExtensionButton) << true << "left";
    QTest::newRow("vertical") << int(QStyle::SP_ToolBarVerticalExtensionButton) << false << "down";
}

void tst_Platform::styleDrawsTheExtensionArrows()
{
    QFETCH(int, which);
    QFETCH(bool, rightToLeft);
    QFETCH(QString, points);

    // A plugin loaded earlier would make the same check after drawing meaningless, so the test
    // stops here in that case.
    QVERIFY2(!loaded("/imageformats/"), "an earlier test loaded the image format plugins");
    Style style;
    QStyleOption option;
    option.direction = rightToLeft ? Qt::RightToLeft : Qt::LeftToRight;
    const QImage arrows = style.standardIcon(QStyle::StandardPixmap(which), &option)
                              .pixmap(16, 16)
                              .toImage()
                              .convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(arrows.size(), QSize(16, 16));
    QVERIFY(!loaded("/imageformats/"));

    // Ink on a transparent ground; at the side the arrows point to, the ink
    // narrows to the tip.
    QRect ink;
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
            if (qAlpha(arrows.pixel(x, y)) == 255)
                ink |= QRect(x, y, 1, 1);
            else
                QCOMPARE(qAlpha(arrows.pixel(x, y)), 0);
    QVERIFY(ink.width() >= 8 && ink.height() >= 8);
    QCOMPARE(qAlpha(arrows.pixel(0, 0)), 0);
    // How far apart the first and last ink pixels of a column (or row) lie.
    const auto spread = [&](bool column, int at) {
        // These start values suit the columns and rows asked for below. They lie on the edge of
        // the ink bounds, so each holds at least one ink pixel and both values get replaced.
        int first = 16, last = -1;
        for (int i = 0; i < 16; ++i)
            if (qAlpha(column ? arrows.pixel(at, i) : arrows.pixel(i, at)) == 255) {
                first = std::min(first, i);
                last = i;
            }
        return last - first;
    };
    // Measured at the edge the arrows point to, and base at the opposite edge. For "right" the tip
    // is the last ink column and the base the first.
    const int tip = points == "right"  ? spread(true, ink.right())
                    : points == "left" ? spread(true, ink.left())
                                       : spread(false, ink.bottom());
    const int base = points == "right"  ? spread(true, ink.left())
                     : points == "left" ? spread(true, ink.right())
                                        : spread(false, ink.top());
    // The spread is a distance and not a count: 0 is a single pixel, 1 two neighbours, and 6
    // covers seven rows or columns.
    QVERIFY2(tip <= 1 && base >= 6,
             qPrintable(QString("tip %1 px, base %2 px").arg(tip).arg(base)));
}

void tst_Platform::panelPartsLoadNoImagePlugin()
{
    QVERIFY2(!loaded("/imageformats/"), "an earlier test loaded the image format plugins");
    // setStyle() takes ownership of the new style and deletes the one it replaces, so only the
    // name is kept, and the old style is made again from it.
    const QString before = QApplication::style()->name();
    QApplication::setStyle(new Style);
    {
        // A menu bar, and a group box drawn on screen.
        QMainWindow window;
        window.menuBar()->addMenu("Fichier");
        window.setCentralWidget(new QGroupBox("Horloge"));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTRY_VERIFY(!window.screen()->grabWindow(window.winId()).isNull());
    }
    // Read before the former style returns, so that whatever that style loads is not counted. The
    // check waits until after the restore, because a failing check leaves the function at once and
    // would keep the test's style in place for later tests.
    const bool plugins = loaded("/imageformats/");
    QApplication::setStyle(before);
    QVERIFY(!plugins);
}

void tst_Platform::groupBoxLooksAsTheBaseStyleDrawsIt_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<bool>("checkable");
    QTest::newRow("titled") << "Horloge" << false;
    QTest::newRow("untitled") << "" << false;
    QTest::newRow("checkable") << "Horloge" << true;
}

// Draws the same group box once with Style and once with a separate instance of its base style,
// and compares the two images pixel by pixel.
void tst_Platform::groupBoxLooksAsTheBaseStyleDrawsIt()
{
    QFETCH(QString, title);
    QFETCH(bool, checkable);

    Style style;
    // The factory hands over a new style object that the caller must delete. It gives null for an
    // unknown name, hence the check that follows.
    const std::unique_ptr<QStyle> reference(QStyleFactory::create(style.baseStyle()->name()));
    QVERIFY(reference);
    // QWidget::setStyle() does not take ownership, so both styles must outlive the box, which is
    // gone when the lambda returns.
    const auto drawn = [&](QStyle *with) {
        QGroupBox box(title);
        box.setCheckable(checkable);
        box.setStyle(with);
        box.resize(89, 109);
        return box.grab().toImage();
    };
    QCOMPARE(drawn(&style), drawn(reference.get()));
}

// Stopping and starting a real-time timer must reuse the one object that drives it, and must not
// deliver ticks left over from the earlier wait.
void tst_Platform::realTimerKeepsItsSourceAcrossStops()
{
    Timer t; // real time
    t.setEnabled(true);
    t.setInterval(5);
    // A kernel timer watched by a socket notifier on Linux, a QTimer elsewhere.
    const auto source = [&]() -> QObject * {
        if (auto *notifier = t.findChild<QSocketNotifier *>())
            return notifier;
        return t.findChild<QTimer *>();
    };
    const auto active = [&] {
        if (auto *notifier = qobject_cast<QSocketNotifier *>(source()))
            return notifier->isEnabled();
        return qobject_cast<QTimer *>(source())->isActive();
    };
    QObject *first = source();
    // The pointer is tested first because active() uses the source without checking it for null.
    QVERIFY(first && active());

    // Stopped from inside its own tick, as a pulse ends.
    int ticks = 0;
    const QMetaObject::Connection stopper = connect(&t, &Timer::ticked, this, [&] {
        ++ticks;
        // Stopping inside the handler is the hard case, as the source is then still delivering the
        // tick that stops it.
        t.setEnabled(false);
    });
    QTRY_COMPARE(ticks, 1);
    QCOMPARE(source(), first);
    QVERIFY2(!active(), "a disabled timer's source is stopped");

    t.setEnabled(true);
    QCOMPARE(source(), first);
    QVERIFY(active());
    t.setInterval(0);
    QVERIFY2(!active(), "an interval of 0 stops the source");

    // Ticks that fell due while the loop was busy are forgotten by a new
    // start, which waits its whole interval.
    disconnect(stopper);
    ticks = 0;
    connect(&t, &Timer::ticked, this, [&] { ++ticks; });
    t.setInterval(2);
    // Blocks the thread for 20 ms without running the event loop, so ticks of the 2 ms interval
    // fall due but cannot be delivered.
    QThread::msleep(20);
    t.setInterval(60000);
    // Now the loop runs. A tick left from the 2 ms wait would arrive here, while the new one is
    // not due for a minute, so the count must stay 0.
    QTest::qWait(20);
    QCOMPARE(ticks, 0);
    QCOMPARE(source(), first);
}

// Opens a real message box, which blocks until it is closed, and lets a second timer close it once
// enough ticks have been counted.
void tst_Platform::realMessageBoxKeepsTimersTicking()
{
    Timer t; // real time
    int ticks = 0;
    connect(&t, &Timer::ticked, this, [&] { ++ticks; });
    t.setEnabled(true);
    t.setInterval(5);
    // Stays at -1 if the handler below never gets as far as closing the box, so the check at the
    // end cannot pass by chance.
    int ticksWhileOpen = -1;
    QString title, text;
    QTimer closer;
    closer.setInterval(10);
    connect(&closer, &QTimer::timeout, this, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        // Fires every 10 ms and does nothing until the box is open and three ticks have come.
        if (!box || ticks < 3)
            return;
        ticksWhileOpen = ticks;
        title = box->windowTitle();
        text = box->text();
        QCOMPARE(box->icon(), QMessageBox::NoIcon);
        QCOMPARE(box->buttons().size(), 1);
        // Pressing OK ends the wait inside show(). The title and text were copied before it, since
        // the box may be gone afterwards.
        box->button(QMessageBox::Ok)->click();
    });
    // Must start before show(), which does not return until the box is closed.
    closer.start();
    MessageBox::show("Titre", "Texte");
    // No event loop runs in this test before show(), so the ticks counted here were delivered
    // while show() was waiting.
    QVERIFY2(ticksWhileOpen >= 3, "timer ticks must arrive while the box is open");
    QCOMPARE(title, QString("Titre"));
    QCOMPARE(text, QString("Texte"));
}

// Supplies main() with a QApplication and runs the slots in the order of their declaration, which
// the plugin tests depend on.
QTEST_MAIN(tst_Platform)
#include "tst_platform.moc"
