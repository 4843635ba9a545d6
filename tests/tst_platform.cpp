// The toolkit layer's semantics that differ from plain Qt.
#include "platform/MessageBox.h"
#include "platform/OptionButton.h"
#include "platform/Picture.h"
#include "platform/Timer.h"
#include "platform/VirtualClock.h"

#include <QMessageBox>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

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
    void realTimerKeepsItsQTimerAcrossStops();
    void realMessageBoxKeepsTimersTicking();
};

void tst_Platform::timerTicksOnlyWhenEnabledWithInterval_data()
{
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<int>("interval");
    QTest::addColumn<int>("ticks");
    QTest::newRow("enabled, interval 0") << true << 0 << 0;
    QTest::newRow("disabled, interval 100") << false << 100 << 0;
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
    clock.advance(100);
    QCOMPARE(at, QList<qint64>({200}));
    clock.advance(50);  // now 300
    t.setInterval(200); // starts the wait anew
    clock.advance(450);
    QCOMPARE(at, QList<qint64>({200, 500, 700}));
    t.setEnabled(false);
    clock.advance(100);
    t.setEnabled(true); // at 850: the wait starts anew
    clock.advance(250);
    QCOMPARE(at, QList<qint64>({200, 500, 700, 1050}));
    t.setInterval(0);
    clock.advance(1000);
    QCOMPARE(at.size(), 4);
}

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
    QCOMPARE(order, QStringList({"b", "a", "b", "a"}));
}

void tst_Platform::tickMayAdvanceTheClock()
{
    VirtualClock clock;
    Timer slow, fast;
    QStringList order;
    connect(&fast, &Timer::ticked, this, [&] { order << QString("fast@%1").arg(clock.now()); });
    connect(&slow, &Timer::ticked, this, [&] {
        order << QString("slow@%1").arg(clock.now());
        slow.setEnabled(false);
        clock.advance(250); // as a message box kept open would
    });
    slow.setEnabled(true);
    slow.setInterval(100);
    fast.setEnabled(true);
    fast.setInterval(200);
    clock.advance(500);
    QCOMPARE(order, QStringList({"slow@100", "fast@200", "fast@400"}));
    QCOMPARE(clock.now(), 500);
}

void tst_Platform::optionValueFromCode()
{
    QWidget frame;
    auto *x = new OptionButton(&frame, "x", "X");
    auto *y = new OptionButton(&frame, "y", "Y");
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
    y->setValue(true);
    frame.show();
    QTest::mouseClick(x, Qt::LeftButton, {}, QPoint(20, 8));
    QCOMPARE(xClicks.count(), 1);
    QVERIFY2(!x->Value(), "the handler's clearing must stand");
    QVERIFY2(!y->Value(), "selecting x cleared y");
    disconnect(refuse);
    QTest::mouseClick(x, Qt::LeftButton, {}, QPoint(20, 8));
    QTest::mouseClick(x, Qt::LeftButton, {}, QPoint(20, 8)); // already selected
    QVERIFY(x->Value());
    QCOMPARE(xClicks.count(), 2);
}

void tst_Platform::pictureClick()
{
    QWidget parent;
    QImage image(20, 10, QImage::Format_RGB32);
    image.fill(Qt::white);
    auto *p = new Picture(&parent, "p", QPoint(75, 75), image); // in twips
    QCOMPARE(p->geometry(), QRect(5, 5, 20, 10));
    QSignalSpy clicks(p, &Picture::clicked);
    parent.show();
    QTest::mouseClick(p, Qt::LeftButton, {}, QPoint(3, 3));
    QCOMPARE(clicks.count(), 1);
    QTest::mouseClick(p, Qt::RightButton, {}, QPoint(3, 3));
    QCOMPARE(clicks.count(), 1);
    QTest::mousePress(p, Qt::LeftButton, {}, QPoint(3, 3));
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
    QCOMPARE(parent.childAt(15, 5), above);
    QCOMPARE(parent.childAt(5, 5), below);
    above->setVisible(false);
    QVERIFY(!above->Visible());
    QCOMPARE(parent.childAt(15, 5), below);
}

void tst_Platform::realTimerKeepsItsQTimerAcrossStops()
{
    Timer t; // real time
    t.setEnabled(true);
    t.setInterval(5);
    QTimer *source = t.findChild<QTimer *>();
    QVERIFY(source && source->isActive());
    QCOMPARE(source->interval(), 5);

    // Stopped from inside its own tick, as a pulse ends.
    int ticks = 0;
    connect(&t, &Timer::ticked, this, [&] {
        ++ticks;
        t.setEnabled(false);
    });
    QTRY_COMPARE(ticks, 1);
    QCOMPARE(t.findChild<QTimer *>(), source);
    QVERIFY2(!source->isActive(), "a disabled timer's QTimer is stopped");

    t.setEnabled(true);
    QCOMPARE(t.findChild<QTimer *>(), source);
    QVERIFY(source->isActive());
    t.setInterval(0);
    QCOMPARE(t.findChildren<QTimer *>().size(), 1);
    QVERIFY2(!source->isActive(), "an interval of 0 stops the QTimer");
}

void tst_Platform::realMessageBoxKeepsTimersTicking()
{
    Timer t; // real time
    int ticks = 0;
    connect(&t, &Timer::ticked, this, [&] { ++ticks; });
    t.setEnabled(true);
    t.setInterval(5);
    int ticksWhileOpen = -1;
    QString title, text;
    QTimer closer;
    closer.setInterval(10);
    connect(&closer, &QTimer::timeout, this, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box || ticks < 3)
            return;
        ticksWhileOpen = ticks;
        title = box->windowTitle();
        text = box->text();
        QCOMPARE(box->icon(), QMessageBox::NoIcon);
        QCOMPARE(box->buttons().size(), 1);
        box->button(QMessageBox::Ok)->click();
    });
    closer.start();
    MessageBox::show("Titre", "Texte");
    QVERIFY2(ticksWhileOpen >= 3, "timer ticks must arrive while the box is open");
    QCOMPARE(title, QString("Titre"));
    QCOMPARE(text, QString("Texte"));
}

QTEST_MAIN(tst_Platform)
#include "tst_platform.moc"
