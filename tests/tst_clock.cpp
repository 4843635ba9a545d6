// The clock input CP: the manual pulse and its count step, the automatic clock
// and its rates, how the two meet, how CE stops the clock, and the direction
// and clock-enable switches.
#include "support/ClockHelpers.h"
#include "support/PanelFixture.h"

#include "platform/OptionButton.h"
#include "platform/Timer.h"

#include <QLabel>
#include <QTest>

namespace {

// The order here is the order in which selectedOptions() lists the names, so an expected list with
// several names would have to follow it.
const char *const options[] = {"man", "Hz1", "Hz2", "Hz5", "Hz10"};

// name must belong to an OptionButton, as the names in options do, because the cast result is used
// straight away.
bool selected(const PanelFixture &f, const char *name)
{
    return qobject_cast<OptionButton *>(f.control(name))->Value();
}

// Collects every selected option instead of stopping at the first, so a comparison with a one-name
// list also fails when two buttons are selected together. An empty list is a real state of the
// panel: it is what remains after CE has stopped the clock.
QStringList selectedOptions(const PanelFixture &f)
{
    QStringList names;
    for (const char *name : options)
        if (selected(f, name))
            names << name;
    return names;
}

// a, a + step, a + 2 step, ... up to b.
QList<int> every(int step, int a, int b)
{
    // b is included when the steps land on it: every(200, 1600, 2400) gives 1600, 1800, 2000,
    // 2200, 2400. With a beyond b the list is empty, and step must be positive or the loop does
    // not advance.
    QList<int> times;
    for (int t = a; t <= b; t += step)
        times << t;
    return times;
}

} // namespace

// Each test builds its own PanelFixture, so no count, clock or switch position carries over from
// one test or data row to the next. Time is simulated: it starts at 0 and moves when a test
// advances the fixture or runs the trace, which is why exact millisecond values can be compared. A
// slot ending in _data supplies the rows for the slot of the same name.
class tst_Clock final : public QObject
{
    Q_OBJECT

private slots:
    void countStep_data();
    void countStep();
    void pulseTimeline();
    void oneStepPerPulse_data();
    void oneStepPerPulse();
    void rates_data();
    void rates();
    void rateChangeWhileSwitchIsHigh();
    void manuelStopsTheClock_data();
    void manuelStopsTheClock();
    void manuelDuringManualPulse();
    void ceStopsTheClockAtItsNextTick_data();
    void ceStopsTheClockAtItsNextTick();
    void ceBackToZeroBetweenTwoTicks();
    void clickOnHighSwitchWhileClockRuns();
    void manualPulseWhileClockRuns_data();
    void manualPulseWhileClockRuns();
    void tickOpensABoxOverARefusal_data();
    void tickOpensABoxOverARefusal();
    void directionSwitch();
    void directionTurnedWhileClockRuns();
    void ceSwitch();
    void ceHandlerIgnoresItsHiddenPicture_data();
    void ceHandlerIgnoresItsHiddenPicture();
};

// The count runs from 0 to 15, so the rows cover a plain step and both wraps, 15 up to 0 and 0
// down to 15.
void tst_Clock::countStep_data()
{
    // These pulses are given before the direction is turned, so they count up even in the rows
    // that then step down.
    QTest::addColumn<int>("stepsUpFirst");
    QTest::addColumn<bool>("down");
    // The line names the direction of the last step, not the position of the switch. Before any
    // step it is a bare "0", and after one step up it still reads "1 compte" when the switch has
    // been turned to down.
    QTest::addColumn<QString>("lineBefore");
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("line");
    // The w picture stands for a bit at 0 and the r picture for a bit at 1, with q0 the lowest
    // bit: 1 is q0r q1w q2w q3w, and 15 has all four at r.
    QTest::addColumn<QString>("leds"); // q0w q0r ... q3r
    QTest::newRow("first step after start") << 0 << false << "0" << 1 << "1 compte"
                                            << "q0r q1w q2w q3w";
    QTest::newRow("up from 15 wraps to 0") << 15 << false << "15 compte" << 0 << "0 compte"
                                           << "q0w q1w q2w q3w";
    QTest::newRow("down from 0 wraps to 15") << 0 << true << "0" << 15 << "15 décompte"
                                             << "q0r q1r q2r q3r";
    QTest::newRow("down from 1 to 0") << 1 << true << "1 compte" << 0 << "0 décompte"
                                      << "q0w q1w q2w q3w";
}

void tst_Clock::countStep()
{
    QFETCH(int, stepsUpFirst);
    QFETCH(bool, down);
    QFETCH(QString, lineBefore);
    QFETCH(int, value);
    QFETCH(QString, line);
    QFETCH(QString, leds);
    PanelFixture f;
    for (int i = 0; i < stepsUpFirst; ++i)
        f.pulse();
    // Turned after the preparing pulses and before the line is read, so the comparison below also
    // proves that turning the switch does not rewrite the line.
    if (down)
        f.click("upr");
    QCOMPARE(f.caption("Lab_n"), lineBefore);

    f.pulse();

    QCOMPARE(f.banc->Valeur_n, value);
    QCOMPARE(f.caption("Lab_n"), line);
    // The message spells out each readout, so a failure shows which one disagrees with the others.
    QVERIFY2(f.readoutsShow(value), qPrintable(QString("LEDs %1, bits %2, decimal %3, digit '%4'")
                                                   .arg(f.ledValue())
                                                   .arg(f.bitLabelValue())
                                                   .arg(f.caption("H_dec"), f.digit())));
    // The two pictures of a LED must exclude each other. For "q0r" the first two characters give
    // "q0", the other picture is "q0w", and the test wants the first shown and the second hidden.
    for (const QString &led : leds.split(' ')) {
        const QString other = led.left(2) + (led.endsWith('w') ? "r" : "w");
        QVERIFY2(f.shown(led.toUtf8()) && !f.shown(other.toUtf8()), qPrintable(led));
    }
}

// A manual pulse takes two ticks of Timer2, 200 ms apart: the first raises the switch, the second
// lowers it and counts. The run goes on to 1000 ms to show that nothing follows.
void tst_Clock::pulseTimeline()
{
    PanelFixture f;
    ClockTrace trace(f);
    f.click("hw");
    // The click itself leaves the switch low; it rises at the first tick.
    QCOMPARE(ClockTrace::clockLevel(f), 0);
    trace.run(1000);
    QCOMPARE(trace.rises, QList<int>({200}));
    QCOMPARE(trace.falls, QList<int>({400}));
    QCOMPARE(trace.steps, QList<int>({400}));
    // Phase 0 and a stopped Timer2 mean that the pulse is over and the next click starts a
    // complete new one.
    QCOMPARE(f.banc->Phase_CP, 0);
    QVERIFY(!f.banc->Timer2->isRunning());
    QVERIFY(f.boxes.isEmpty());
}

// Each row disturbs a pulse that has already started and expects exactly one step from it. Without
// a disturbance the ticks come at 200 and 400 ms. A second click at 100 ms moves them to 300 and
// 500; one at 199 ms moves them to 399 and 599. A click on hr at 300 ms comes after the first
// tick, so only the second is moved, to 500.
void tst_Clock::oneStepPerPulse_data()
{
    QTest::addColumn<int>("at"); // ms after the click on hw
    QTest::addColumn<Action>("action");
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("line");
    // A click restarts the pulse's 200 ms wait but never its tick count.
    QTest::addColumn<int>("stepAt");
    const Action clickHw = [](PanelFixture &f) { f.click("hw"); };
    const Action clickHr = [](PanelFixture &f) {
        // QVERIFY and QCOMPARE return from this lambda alone. A failure here is recorded, but
        // oneStepPerPulse() carries on after its call of the action.
        QVERIFY(f.shown("hr"));
        f.click("hr");
        QVERIFY2(selected(f, "man"), "a click on hr selects Manuel");
        QCOMPARE(ClockTrace::clockLevel(f), 0);
    };
    // Setting CE to 1 does not cancel a pulse under way: its step still comes at 400 ms.
    const Action ceOne = [](PanelFixture &f) { f.click("B_0"); };
    // The direction is read when the step is made, not when the pulse starts, so a turn at 100 or
    // at 300 ms both make the step go down, from 0 to 15.
    const Action turn = [](PanelFixture &f) { f.click("upr"); };
    QTest::newRow("second click on hw 100 ms in") << 100 << clickHw << 1 << "1 compte" << 500;
    QTest::newRow("second click on hw 199 ms in") << 199 << clickHw << 1 << "1 compte" << 599;
    QTest::newRow("click on hr while the pulse is high")
        << 300 << clickHr << 1 << "1 compte" << 500;
    QTest::newRow("CE to 1 before the first tick") << 100 << ceOne << 1 << "1 compte" << 400;
    QTest::newRow("CE to 1 while the pulse is high") << 300 << ceOne << 1 << "1 compte" << 400;
    QTest::newRow("direction turned before the first tick")
        << 100 << turn << 15 << "15 décompte" << 400;
    QTest::newRow("direction turned while the pulse is high")
        << 300 << turn << 15 << "15 décompte" << 400;
}

void tst_Clock::oneStepPerPulse()
{
    QFETCH(int, at);
    QFETCH(Action, action);
    QFETCH(int, value);
    QFETCH(QString, line);
    QFETCH(int, stepAt);
    PanelFixture f;
    ClockTrace trace(f);
    f.click("hw");
    // runTo() takes a time on the simulated clock and run() a duration. The fixture starts at 0
    // and the click takes no simulated time, so at is also the delay since the click.
    trace.runTo(at);
    action(f);
    trace.run(2000);
    QCOMPARE(trace.steps, QList<int>({stepAt}));
    QCOMPARE(f.banc->Valeur_n, value);
    QCOMPARE(f.caption("Lab_n"), line);
    QCOMPARE(ClockTrace::clockLevel(f), 0);
    QCOMPARE(f.banc->Phase_CP, 0);
    QVERIFY(!f.banc->Timer2->isRunning());
    QVERIFY(f.boxes.isEmpty());
}

// The interval is the time between two ticks, and a step needs two of them, one to raise the
// switch and one to lower it. "1 Hz" therefore counts once every 2000 ms.
void tst_Clock::rates_data()
{
    QTest::addColumn<QString>("option");
    QTest::addColumn<int>("interval");
    QTest::newRow("1 Hz") << "Hz1" << 1000;
    QTest::newRow("2 Hz") << "Hz2" << 500;
    QTest::newRow("5 Hz") << "Hz5" << 200;
    // The row names are also the expected button captions, compared in rates(), so this one has to
    // stay without a space.
    QTest::newRow("10Hz") << "Hz10" << 100;
}

void tst_Clock::rates()
{
    QFETCH(QString, option);
    QFETCH(int, interval);
    PanelFixture f;
    const QByteArray name = option.toUtf8();
    QCOMPARE(qobject_cast<OptionButton *>(f.control(name))->text(),
             QString(QTest::currentDataTag()));
    ClockTrace trace(f);
    f.click(name);
    QCOMPARE(selectedOptions(f), QStringList({option}));
    // Choosing a rate does not move the switch; the first tick comes one full interval later.
    QCOMPARE(ClockTrace::clockLevel(f), 0);

    // The extra half interval ends the run between two ticks. At 1000 ms the rises are at 1000,
    // 3000, 5000 and 7000, the falls at 2000, 4000, 6000 and 8000, and the run stops at 8500 with
    // four steps made.
    trace.run(8 * interval + interval / 2);
    QCOMPARE(trace.rises, every(2 * interval, interval, 7 * interval));
    QCOMPARE(trace.falls, every(2 * interval, 2 * interval, 8 * interval));
    // The count moves when the switch falls, never when it rises.
    QCOMPARE(trace.steps, trace.falls);
    QCOMPARE(f.banc->Valeur_n, 4);
    QCOMPARE(f.caption("Lab_n"), QString("4 compte"));
    QVERIFY(f.readoutsShow(4));
    QVERIFY(f.boxes.isEmpty());
}

void tst_Clock::rateChangeWhileSwitchIsHigh()
{
    PanelFixture f;
    ClockTrace trace(f);
    f.click("Hz1");
    trace.runTo(1500);
    QCOMPARE(trace.rises, QList<int>({1000}));
    const Look before = look(f);

    f.click("Hz10");
    // outside() leaves the changed names that are not in the list, so an empty result means that
    // nothing but the two options and the timer was touched by the click.
    QCOMPARE(outside(changed(before, look(f)), {"Hz1", "Hz10", "Timer1"}), QStringList());
    QCOMPARE(ClockTrace::clockLevel(f), 1);

    // Ends between the ticks at 2500 and 2600. The falls at 1600, 1800, 2000, 2200 and 2400 make
    // the five steps checked below.
    trace.runTo(2550);
    // The new rate waits one interval from the click; the switch goes on
    // from the level it showed.
    QCOMPARE(trace.falls, every(200, 1600, 2400));
    QCOMPARE(trace.steps, trace.falls);
    QCOMPARE(trace.rises, QList<int>({1000}) + every(200, 1700, 2500));
    QCOMPARE(f.banc->Valeur_n, 5);
}

// runFor includes a tick due exactly at its end: 1 Hz run for 1000 ms has just raised the switch.
// At 10Hz, 500 ms hold rises at 100, 300 and 500 and falls at 200 and 400, hence level 1 and value
// 2.
void tst_Clock::manuelStopsTheClock_data()
{
    QTest::addColumn<QString>("rate");
    QTest::addColumn<int>("runFor");
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("value");
    QTest::newRow("1 Hz holding the switch at 1") << "Hz1" << 1000 << 1 << 0;
    QTest::newRow("1 Hz just after a step") << "Hz1" << 2000 << 0 << 1;
    QTest::newRow("10Hz holding the switch at 1") << "Hz10" << 500 << 1 << 2;
    // An empty rate means that no rate button is clicked at all.
    QTest::newRow("no clock running") << "" << 0 << 0 << 0;
}

void tst_Clock::manuelStopsTheClock()
{
    QFETCH(QString, rate);
    QFETCH(int, runFor);
    QFETCH(int, level);
    QFETCH(int, value);
    PanelFixture f;
    if (!rate.isEmpty())
        f.click(rate.toUtf8());
    f.advance(runFor);
    QCOMPARE(ClockTrace::clockLevel(f), level);
    QCOMPARE(f.banc->Valeur_n, value);
    const Look before = look(f);

    f.click("man");

    QCOMPARE(ClockTrace::clockLevel(f), 0);
    QCOMPARE(selectedOptions(f), QStringList({"man"}));
    QVERIFY(!f.banc->Timer1->isRunning());
    // The readouts of the count are not in the list, so lowering a high switch through Manuel must
    // not be counted as a step.
    QCOMPARE(outside(changed(before, look(f)), {"hw", "hr", "man", "Hz1", "Hz10", "Timer1"}),
             QStringList());
    // The trace starts after the click on Manuel, so its lists would hold only what happens later;
    // 5000 ms is more than two full periods of the slowest rate.
    ClockTrace trace(f);
    trace.run(5000);
    QVERIFY(trace.steps.isEmpty() && trace.rises.isEmpty() && trace.falls.isEmpty());
    QVERIFY(f.boxes.isEmpty());
}

// Manuel lowers the switch at once but leaves the manual pulse alone: its second tick still comes
// at 400 ms and counts. This differs from a click on hr at the same moment, which restarts the
// wait and moves the step to 500.
void tst_Clock::manuelDuringManualPulse()
{
    PanelFixture f;
    ClockTrace trace(f);
    f.click("hw");
    trace.runTo(300);
    QCOMPARE(ClockTrace::clockLevel(f), 1);
    f.click("man");
    QCOMPARE(ClockTrace::clockLevel(f), 0);
    trace.run(1000);
    QCOMPARE(trace.steps, QList<int>({400}));
    QCOMPARE(f.banc->Valeur_n, 1);
    QCOMPARE(ClockTrace::clockLevel(f), 0);
}

void tst_Clock::ceStopsTheClockAtItsNextTick_data()
{
    QTest::addColumn<int>("ceAt");
    QTest::addColumn<int>("level"); // the switch's level from the tick before
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("nextTick");
    // At 1 Hz the switch rose at 1000 and fell at 2000 with one step. The tick at 3000 would have
    // raised it again, but finds CE at 1.
    QTest::newRow("switch at 0") << 2500 << 0 << 1 << 3000;
    // The switch rose at 1000. The tick at 2000 would have lowered it and counted, but finds CE at
    // 1, so the level stays 1 and the value 0.
    QTest::newRow("switch at 1") << 1500 << 1 << 0 << 2000;
}

void tst_Clock::ceStopsTheClockAtItsNextTick()
{
    QFETCH(int, ceAt);
    QFETCH(int, level);
    QFETCH(int, value);
    QFETCH(int, nextTick);
    PanelFixture f;
    ClockTrace trace(f);
    f.click("Hz1");
    trace.runTo(ceAt);
    f.click("B_0");
    // CE is looked at by the tick, not when it is switched, so one millisecond before the tick the
    // clock must still be running.
    trace.runTo(nextTick - 1);
    QVERIFY2(f.boxes.isEmpty(), "CE alone shows no box");
    QVERIFY(f.banc->Timer1->isRunning());

    trace.runTo(nextTick);
    // The log numbers the boxes in the order they open, so these two entries mean one box, opened
    // and closed.
    QCOMPARE(f.boxLog, QStringList({"open 1", "close 1"}));
    QCOMPARE(selectedOptions(f), QStringList());
    QVERIFY(!f.banc->Timer1->isRunning());
    QCOMPARE(ClockTrace::clockLevel(f), level);
    QCOMPARE(f.banc->Valeur_n, value);

    // CE back to 0 starts nothing again.
    f.click("B_1");
    const Look stopped = look(f);
    const int stepsSoFar = trace.steps.size();
    trace.run(5000);
    QCOMPARE(trace.steps.size(), stepsSoFar);
    QCOMPARE(changed(stopped, look(f)), QStringList());
    QCOMPARE(f.boxes.size(), 1);

    // A rate chosen again runs from the level the switch was left at.
    const int chosen = int(f.clock.now());
    f.click("Hz1");
    trace.run(2500);
    // From level 1 the first tick already lowers the switch and counts, 1000 ms after the click;
    // from level 0 it first has to rise, so the step comes after 2000. value() gives 0 when no
    // further step was recorded, which makes the comparison fail cleanly instead of reading past
    // the end.
    QCOMPARE(trace.steps.value(stepsSoFar), chosen + (level == 1 ? 1000 : 2000));
}

// CE is at 1 from 1200 to 1300 ms, between the ticks at 1000 and 2000. No tick sees it, so the
// beat stays at 2000, 4000, 6000 and no box opens.
void tst_Clock::ceBackToZeroBetweenTwoTicks()
{
    PanelFixture f;
    ClockTrace trace(f);
    f.click("Hz1");
    trace.runTo(1200);
    f.click("B_0");
    trace.runTo(1300);
    f.click("B_1");
    trace.runTo(6500);
    QCOMPARE(trace.steps, QList<int>({2000, 4000, 6000}));
    QCOMPARE(selectedOptions(f), QStringList({"Hz1"}));
    QVERIFY(f.boxes.isEmpty());
}

void tst_Clock::clickOnHighSwitchWhileClockRuns()
{
    PanelFixture f;
    ClockTrace trace(f);
    f.click("Hz1");
    trace.runTo(1300);
    QCOMPARE(ClockTrace::clockLevel(f), 1);

    // A click on the high switch selects Manuel, which stops the clock and lowers the switch
    // without a step, and then starts a manual pulse. Of the two falls below, the one at 1300
    // counts nothing and the one at 1700, 400 ms after the click, makes the step.
    f.click("hr");
    QCOMPARE(selectedOptions(f), QStringList({"man"}));
    QVERIFY(!f.banc->Timer1->isRunning());
    QCOMPARE(ClockTrace::clockLevel(f), 0);
    QCOMPARE(f.banc->Valeur_n, 0);

    trace.run(5000);
    QCOMPARE(trace.rises, QList<int>({1000, 1500}));
    QCOMPARE(trace.falls, QList<int>({1300, 1700}));
    QCOMPARE(trace.steps, QList<int>({1700}));
    QCOMPARE(f.caption("Lab_n"), QString("1 compte"));
    QVERIFY(f.boxes.isEmpty());
}

// The clock ticks each full second. Clicked at 2100, the pulse rises at 2300 and counts at 2500.
// Clicked at 2900, it finds the switch raised by the clock at 3000 and counts at 3300; the clock
// raises it again at 4000 and counts at 5000. Clicked at 2750, it rises at 2950, the clock counts
// at 3000, and the pulse still counts at 3150.
void tst_Clock::manualPulseWhileClockRuns_data()
{
    QTest::addColumn<int>("after"); // ms after the clock's lowering tick at 2000
    QTest::addColumn<QList<int>>("steps");
    // The pulse adds a step; the clock keeps its beat.
    QTest::newRow("100 ms") << 100 << QList<int>({2000, 2500, 4000, 6000});
    // The clock raises the switch first; the pulse's step takes the place
    // of the clock's, which then comes one tick later.
    QTest::newRow("900 ms") << 900 << QList<int>({2000, 3300, 5000, 7000});
    // The pulse raises the switch, the clock's tick finds it high and steps,
    // then the pulse steps too.
    QTest::newRow("750 ms") << 750 << QList<int>({2000, 3000, 3150, 5000, 7000});
}

void tst_Clock::manualPulseWhileClockRuns()
{
    QFETCH(int, after);
    QFETCH(QList<int>, steps);
    PanelFixture f;
    ClockTrace trace(f);
    f.click("Hz1");
    // after must stay below 1000, so that the click comes before the clock raises the switch again
    // at 3000.
    trace.runTo(2000 + after);
    QCOMPARE(ClockTrace::clockLevel(f), 0);
    f.click("hw");
    // Unlike a click on hr, a click on hw leaves the automatic clock running and its rate
    // selected.
    QVERIFY(f.banc->Timer1->isRunning());
    trace.runTo(7500);
    QCOMPARE(trace.steps, steps);
    QCOMPARE(f.banc->Valeur_n, steps.size());
    QCOMPARE(selectedOptions(f), QStringList({"Hz1"}));
}

void tst_Clock::tickOpensABoxOverARefusal_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QStringList>("boxLog");
    // The tick's box opens above the refusal's box, so box 2 must close before box 1.
    const QStringList nested = {"open 1", "open 2", "close 2", "close 1"};
    QTest::newRow("hr") << "hr" << nested;
    QTest::newRow("upr") << "upr" << nested;
    QTest::newRow("2 Hz") << "Hz2" << nested;
    // "Manuel" is already selected by the refused click when the tick selects
    // it, so the toolkit raises no second Click and no second box.
    QTest::newRow("Manuel") << "man" << QStringList({"open 1", "close 1"});
}

void tst_Clock::tickOpensABoxOverARefusal()
{
    QFETCH(QString, control);
    QFETCH(QStringList, boxLog);
    PanelFixture f;
    f.click("Hz1");
    f.advance(1500);
    f.click("B_0");
    f.advance(100);
    QCOMPARE(ClockTrace::clockLevel(f), 1);

    // The user keeps the refusal's box open for 1500 ms: the tick at 2000
    // comes while it is open.
    f.whileOpen << [&] { f.advance(1500); };
    // The click comes at 1600 with the clock running and CE at 1, so it is refused with a box. The
    // tick at 2000 then stops the clock from inside that box, and the refusal must not undo this
    // when it returns.
    f.click(control.toUtf8());

    QCOMPARE(f.boxLog, boxLog);
    // 1500 + 100 + 1500: the waiting action ran once, in the first box, and the second box took no
    // simulated time.
    QCOMPARE(f.clock.now(), qint64(3100));
    QCOMPARE(selectedOptions(f), QStringList());
    QVERIFY(!f.banc->Timer1->isRunning());
    // The level is still that of the tick at 1000; the tick at 2000 neither lowered the switch nor
    // counted.
    QCOMPARE(ClockTrace::clockLevel(f), 1);
    QCOMPARE(f.banc->Valeur_n, 0);
    const Look stopped = look(f);
    f.advance(5000);
    QCOMPARE(changed(stopped, look(f)), QStringList());
    QCOMPARE(f.boxLog, boxLog);
}

void tst_Clock::directionSwitch()
{
    PanelFixture f;
    for (int i = 0; i < 5; ++i)
        f.pulse();
    QCOMPARE(f.caption("comptage"), QString("Comptage"));
    QCOMPARE(f.caption("decomptage"), QString("Décomptage"));

    Look before = look(f);
    f.click("upr");
    QVERIFY(f.shown("upw") && !f.shown("upr"));
    QVERIFY(f.shown("decomptage") && !f.shown("comptage"));
    // 0 counts down and 1 counts up.
    QCOMPARE(f.banc->Sens_comptage, 0);
    QCOMPARE(outside(changed(before, look(f)),
                     {"upr", "upw", "comptage", "decomptage", "Sens_comptage"}),
             QStringList());
    // The line keeps the word of the last step until the next one is made.
    QCOMPARE(f.caption("Lab_n"), QString("5 compte"));
    f.pulse();
    QCOMPARE(f.caption("Lab_n"), QString("4 décompte"));
    QVERIFY(f.readoutsShow(4));

    before = look(f);
    f.click("upw");
    QVERIFY(f.shown("upr") && !f.shown("upw"));
    QVERIFY(f.shown("comptage") && !f.shown("decomptage"));
    QCOMPARE(f.banc->Sens_comptage, 1);
    QCOMPARE(outside(changed(before, look(f)),
                     {"upr", "upw", "comptage", "decomptage", "Sens_comptage"}),
             QStringList());
    f.pulse();
    QCOMPARE(f.caption("Lab_n"), QString("5 compte"));
    QVERIFY(f.boxes.isEmpty());
}

// At 10Hz the step at 200 counts up to 1. After the turn at 250 the steps at 400 and 600 go down,
// to 0 and then to 15, without any change to the beat.
void tst_Clock::directionTurnedWhileClockRuns()
{
    PanelFixture f;
    ClockTrace trace(f);
    f.click("Hz10");
    trace.runTo(250);
    QCOMPARE(f.banc->Valeur_n, 1);
    f.click("upr");
    trace.runTo(650);
    QCOMPARE(trace.steps, QList<int>({200, 400, 600}));
    QCOMPARE(f.banc->Valeur_n, 15);
    QCOMPARE(f.caption("Lab_n"), QString("15 décompte"));
}

void tst_Clock::ceSwitch()
{
    PanelFixture f;
    // The switch touches nothing else, not even a running clock or pulse.
    f.click("Hz10");
    f.advance(150);
    f.click("hw");
    const QStringList own = {"B_0", "B_1", "Label8", "Niveau_CE"};

    // No simulated time passes between the two looks, so no tick can add changes of its own to the
    // comparison.
    Look before = look(f);
    f.click("B_0");
    QVERIFY(f.shown("B_1") && !f.shown("B_0"));
    QCOMPARE(f.caption("Label8"), QString("1"));
    QCOMPARE(f.banc->Niveau_CE, 1);
    QCOMPARE(outside(changed(before, look(f)), own), QStringList());

    before = look(f);
    f.click("B_1");
    QVERIFY(f.shown("B_0") && !f.shown("B_1"));
    QCOMPARE(f.caption("Label8"), QString("0"));
    QCOMPARE(f.banc->Niveau_CE, 0);
    QCOMPARE(outside(changed(before, look(f)), own), QStringList());
    QVERIFY(f.boxes.isEmpty());
}

void tst_Clock::ceHandlerIgnoresItsHiddenPicture_data()
{
    QTest::addColumn<Action>("setup");
    QTest::addColumn<Action>("call");
    QTest::addColumn<QStringList>("mayChange");
    // No click can reach these pictures here, so their handlers are called.
    // At start B_1 is visible but lies under B_0: its handler may hide it,
    // which nobody can see.
    QTest::newRow("B_1_Click at start, under B_0")
        << Action([](PanelFixture &) {}) << Action([](PanelFixture &f) { f.banc->B_1_Click(); })
        << QStringList({"B_1"});
    // With CE already at 1, calling the handler of the hidden picture must change nothing at all,
    // hence the empty list.
    QTest::newRow("B_0_Click with B_0 hidden")
        << Action([](PanelFixture &f) { f.click("B_0"); })
        << Action([](PanelFixture &f) { f.banc->B_0_Click(); }) << QStringList();
    // Going to 1 and back leaves B_1 really hidden, unlike at start, so here not even B_1 may
    // change.
    QTest::newRow("B_1_Click with B_1 hidden") << Action([](PanelFixture &f) {
        f.click("B_0");
        f.click("B_1");
    }) << Action([](PanelFixture &f) { f.banc->B_1_Click(); })
                                               << QStringList();
}

void tst_Clock::ceHandlerIgnoresItsHiddenPicture()
{
    QFETCH(Action, setup);
    QFETCH(Action, call);
    QFETCH(QStringList, mayChange);
    PanelFixture f;
    setup(f);
    QWidget *place = f.control("B_0");
    // childAt() skips hidden widgets and returns the topmost one, so this is the picture the user
    // sees at that spot. B_0 serves only as a position and may itself be hidden.
    QWidget *onTop = place->parentWidget()->childAt(place->geometry().center());
    const Look before = look(f);

    call(f);

    QCOMPARE(outside(changed(before, look(f)), mayChange), QStringList());
    QCOMPARE(place->parentWidget()->childAt(place->geometry().center()), onTop);
}

// The test class is declared in this .cpp file, so its generated meta-object code has to be
// included below or the slots could not be found and run.
QTEST_MAIN(tst_Clock)
#include "tst_clock.moc"
