// The parallel load PL and the master reset MR: their pulses, what each
// writes and leaves, their meeting with the clock, and the overlaps of the
// two pulses on their shared tick counter.
#include "support/PanelFixture.h"
#include "support/PresetHelpers.h"

#include "platform/OptionButton.h"
#include "platform/Timer.h"

#include <QRegularExpression>
#include <QTest>

namespace {

// The same five read-outs as look(), but after a reset: four are 0 and the fourth, the digit, is
// blank. A loaded 0 gives "0/0/0/0/0" instead, so the two ways of reaching zero can't be confused.
const QString resetLook = "0/0/0/ /0";

// The valueLook() text for a counted or loaded value. The value must lie in 0 to 15, as it indexes
// the table unchecked. The table mixes cases, so look(11) is "11/11/11/b/11".
QString look(int value)
{
    static const char hex[] = "0123456789AbCdEF";
    return QString("%1/%1/%1/%2/%1").arg(value).arg(QChar(hex[value]));
}

// One row of a timeline: the state reached at a given millisecond and held until the next row's
// time.
struct Expect
{
    int at; // ms after the first click
    int pl; // level PL is drawn at
    int mr;
    QString value; // as valueLook() reads it
    // Expected Phase_PL_MR, the tick counter that both pulses share.
    int phase;
};
struct Click
{
    int at;
    const char *name;
};
using Expects = QList<Expect>;
using Clicks = QList<Click>;

} // namespace

// QTest::addColumn and QFETCH carry these lists as meta-types. The macro specialises a Qt
// template, so it has to stand outside the anonymous namespace.
Q_DECLARE_METATYPE(Expects)
Q_DECLARE_METATYPE(Clicks)

class tst_LoadReset final : public QObject
{
    Q_OBJECT

private slots:
    void load_data();
    void load();
    void loadAfterReset();
    void loadEndsAfterCeGoesToOne();
    void presetClickedBetweenTheLoadTicks();
    void twoClicksGiveOnePulse_data();
    void twoClicksGiveOnePulse();
    void resetWritesItsReadOutsAndLeavesTheRest();
    void resetActsOnEveryTick_data();
    void resetActsOnEveryTick();
    void resetDuringAManualPulse_data();
    void resetDuringAManualPulse();
    void resetDuringTheAutomaticClock();
    void overlappingPulses_data();
    void overlappingPulses();
};

// Words are written P3 first, P0 last, so "1011" is 8 + 2 + 1 = 11.
void tst_LoadReset::load_data()
{
    QTest::addColumn<QString>("word");
    QTest::addColumn<int>("value");
    QTest::newRow("0110 gives 6") << "0110" << 6;
    QTest::newRow("0000 gives 0") << "0000" << 0;
    QTest::newRow("1111 gives 15") << "1111" << 15;
    // Not a palindrome: catches P0 and P3 swapped.
    QTest::newRow("1011 gives 11") << "1011" << 11;
}

void tst_LoadReset::load()
{
    QFETCH(QString, word);
    QFETCH(int, value);
    PanelFixture f;
    // Counts to 1, a value that no row loads, so that the load has to show as a change.
    f.pulse();
    setPresets(f, word);
    const QString shownPreset = f.caption("Lab_P");

    f.click("plw");
    // The pulse has two ticks, 200 and 400 ms after the click. Checking 1 ms before each and again
    // on it pins both times exactly.
    f.advance(199);
    QCOMPARE(drawnAt(f, "plw", "plr"), 0);
    f.advance(1);
    QCOMPARE(drawnAt(f, "plw", "plr"), 1);
    QCOMPARE(f.banc->Phase_PL_MR, 1);
    f.advance(199);
    QCOMPARE(drawnAt(f, "plw", "plr"), 1);
    // The first tick only raises the switch; the value is written by the second.
    QCOMPARE(valueLook(f), look(1));
    f.advance(1);
    QCOMPARE(drawnAt(f, "plw", "plr"), 0);
    QCOMPARE(valueLook(f), look(value));
    QCOMPARE(f.banc->Mot_P, word);
    // The load changes the value but not the count line, which still tells of the last clock step.
    QCOMPARE(f.caption("Lab_n"), QString("1 compte"));
    QCOMPARE(f.caption("Lab_P"), shownPreset);
    QCOMPARE(presetLeds(f), word);
    QVERIFY(!f.banc->Timer3->isRunning());
    QCOMPARE(f.banc->Phase_PL_MR, 0);

    f.pulse();
    // Counting goes on from the loaded value and wraps: 15 is followed by 0.
    const int next = (value + 1) % 16;
    QCOMPARE(valueLook(f), look(next));
    QCOMPARE(f.caption("Lab_n"), QString("%1 compte").arg(next));
}

// The reset puts out the preset LEDs but leaves the switches at 0110. The load therefore has to
// take its word from the switches: it gives 6, not the 0 that the LEDs show, and does not light
// them again.
void tst_LoadReset::loadAfterReset()
{
    PanelFixture f;
    setPresets(f, "0110");
    f.pulse("mrw");
    QCOMPARE(f.digit(), QString(" "));
    f.pulse("plw");
    QCOMPARE(valueLook(f), look(6));
    QCOMPARE(presetLeds(f), QString("0000"));
    QCOMPARE(switchesDrawn(f), QString("0110"));
    QCOMPARE(f.caption("Lab_P"), QString("6"));
}

void tst_LoadReset::loadEndsAfterCeGoesToOne()
{
    PanelFixture f;
    setPresets(f, "0110");
    f.click("plw");
    f.advance(100);
    // CE goes to 1 before the first tick. A pulse already started still runs both its ticks, and
    // no message box appears.
    f.click("B_0");
    f.advance(300);
    QCOMPARE(valueLook(f), look(6));
    QCOMPARE(drawnAt(f, "plw", "plr"), 0);
    QVERIFY(f.boxes.isEmpty());
}

void tst_LoadReset::presetClickedBetweenTheLoadTicks()
{
    PanelFixture f;
    setPresets(f, "0110");
    f.click("plw");
    f.advance(300);
    // Closes P0 after the first tick, at 300 ms. The load gives 7 rather than 6, so the word is
    // read on the second tick, not at the click or on the first tick.
    f.click(closedSwitch(0));
    // The switch drawn at 1 takes no click, so this restarts nothing.
    f.click("plr");
    f.advance(100);
    QCOMPARE(valueLook(f), look(7));
    QCOMPARE(f.banc->Mot_P, QString("0111"));
}

void tst_LoadReset::twoClicksGiveOnePulse_data()
{
    // "low" and "high" name the pictures of the switch drawn at 0 and at 1. "afterStep" is the
    // value one clock step after the pulse: 6 + 1 = 7, or 0 + 1 = 1.
    QTest::addColumn<QString>("sw");
    QTest::addColumn<QString>("low");
    QTest::addColumn<QString>("high");
    QTest::addColumn<QString>("result");
    QTest::addColumn<int>("afterStep");
    QTest::newRow("load") << "plw"
                          << "plw"
                          << "plr" << look(6) << 7;
    QTest::newRow("reset") << "mrw"
                           << "mrw"
                           << "mrr" << resetLook << 1;
}

void tst_LoadReset::twoClicksGiveOnePulse()
{
    QFETCH(QString, sw);
    QFETCH(QString, low);
    QFETCH(QString, high);
    QFETCH(QString, result);
    QFETCH(int, afterStep);
    PanelFixture f;
    setPresets(f, "0110");
    const QByteArray l = low.toUtf8(), h = high.toUtf8();
    f.click(sw.toUtf8());
    f.advance(100);
    f.click(sw.toUtf8());
    // The second click set the interval again, which restarts the wait:
    // the ticks come 200 and 400 ms after it.
    f.advance(199);
    // This is 299 ms after the first click: without the restart, the switch would have gone up at
    // 200.
    QCOMPARE(drawnAt(f, l, h), 0);
    QCOMPARE(f.banc->Phase_PL_MR, 0);
    f.advance(1);
    QCOMPARE(drawnAt(f, l, h), 1);
    QCOMPARE(f.banc->Phase_PL_MR, 1);
    f.advance(199);
    QCOMPARE(drawnAt(f, l, h), 1);
    f.advance(1);
    QCOMPARE(drawnAt(f, l, h), 0);
    QCOMPARE(valueLook(f), result);
    QCOMPARE(f.banc->Phase_PL_MR, 0);
    QVERIFY(!f.banc->Timer3->isRunning() && !f.banc->Timer4->isRunning());

    // No second pulse follows: a step and a new preset stay as they are.
    f.pulse();
    // Makes the word 1110, so a stray second load would show 14 and a stray reset would show the
    // blank digit.
    f.click(closedSwitch(3));
    f.advance(1000);
    QCOMPARE(valueLook(f), look(afterStep));
}

// Compares whole snapshots: the one taken before the reset is edited to hold just what the reset
// writes, so that a change to anything else fails too.
void tst_LoadReset::resetWritesItsReadOutsAndLeavesTheRest()
{
    PanelFixture f;
    setPresets(f, "0110");
    f.pulse("plw");
    // Turns the count downwards, so the next step goes from 6 to 5.
    f.click("upr");
    f.pulse(); // 5, counting down
    QCOMPARE(valueLook(f), look(5));

    // What the reset writes; everything else in the snapshot must stay.
    QString expected = f.snapshot();
    // Each pair is a pattern and its replacement: the q and p lamps go to their low picture, the
    // segments of digit 3 go dark, Lab1 to Lab4, H_dec and Valeur_n become 0. Timer4 is stopped
    // again but keeps the 200 ms interval the click gave it.
    const std::pair<const char *, const char *> writes[] = {
        {R"(\b([qp]\d)w[+-])", "\\1w+"},      {R"(\b([qp]\d)r[+-])", "\\1r-"},
        {R"(\b([a-g]3)[+-])", "\\1-"},        {R"(\b(Lab[1-4])=\d)", "\\1=0"},
        {R"(\bH_dec=\d+)", "H_dec=0"},        {R"(\bValeur_n=\d+)", "Valeur_n=0"},
        {R"(\bTimer4:0/\d+)", "Timer4:0/200"}};
    for (const auto &[pattern, replacement] : writes)
        expected.replace(QRegularExpression(pattern), replacement);

    f.click("mrw");
    f.advance(200);
    QCOMPARE(drawnAt(f, "mrw", "mrr"), 1);
    f.advance(199);
    QCOMPARE(drawnAt(f, "mrw", "mrr"), 1);
    f.advance(1);
    QCOMPARE(f.snapshot(), expected);
    // The count line and the preset value outlive the reset: they still say 5 and 6 while the
    // value reads 0.
    QCOMPARE(f.caption("Lab_n"), QString("5 décompte"));
    QCOMPARE(f.caption("Lab_P"), QString("6"));
    QCOMPARE(valueLook(f), resetLook);
}

// A clock pulse raises its switch 200 ms after the click and steps at 400. With a lead of 100,
// MR's ticks fall at 300 and 500 on the clock's time, either side of the step. With -100 they fall
// at 100 and 300, either side of the raise, and the step is never reached before the test ends.
void tst_LoadReset::resetActsOnEveryTick_data()
{
    QTest::addColumn<int>("clockLead"); // ms the clock click comes before MR's
    QTest::addColumn<QString>("valueBeforeSecondTick");
    QTest::addColumn<int>("clockBeforeSecondTick");
    QTest::addColumn<QString>("countLine");
    // The clock pulse steps from 0 to 1 between the reset ticks.
    QTest::newRow("count step between the ticks") << 100 << look(1) << 0 << "1 compte";
    // The clock pulse raises the switch between the reset ticks.
    QTest::newRow("clock raised between the ticks") << -100 << resetLook << 1 << "9 compte";
}

void tst_LoadReset::resetActsOnEveryTick()
{
    QFETCH(int, clockLead);
    QFETCH(QString, valueBeforeSecondTick);
    QFETCH(int, clockBeforeSecondTick);
    QFETCH(QString, countLine);
    PanelFixture f;
    setPresets(f, "1000");
    f.pulse("plw");
    f.pulse(); // 9, with P3's LED red
    if (clockLead > 0) {
        f.click("hw");
        f.advance(clockLead);
    }
    f.click("mrw");
    if (clockLead < 0) {
        f.advance(-clockLead);
        f.click("hw");
    }
    // Time already spent since MR's click, taken off the wait for its first tick: with a lead of
    // -100, 99 ms remain before the check at 199.
    const int sinceMr = clockLead < 0 ? -clockLead : 0;

    // A failing QCOMPARE returns from this lambda alone, so the caller has to ask
    // currentTestFailed() and return itself.
    const auto resetShown = [&](const QString &line) {
        QCOMPARE(valueLook(f), resetLook);
        QCOMPARE(presetLeds(f), QString("0000"));
        QCOMPARE(drawnAt(f, "hw", "hr"), 0);
        QCOMPARE(f.caption("Lab_n"), line);
    };
    f.advance(199 - sinceMr);
    QCOMPARE(drawnAt(f, "mrw", "mrr"), 0);
    f.advance(1);
    resetShown("9 compte");
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(drawnAt(f, "mrw", "mrr"), 1);
    QCOMPARE(f.caption("Lab_P"), QString("8"));

    // Lights P0's LED again after the first tick cleared them, so that the second tick has
    // something to clear. The switch itself stays closed, and the preset value becomes 8 + 1 = 9.
    f.click(closedSwitch(0));
    QCOMPARE(presetLeds(f), QString("0001"));
    f.advance(199);
    QCOMPARE(drawnAt(f, "mrw", "mrr"), 1);
    QCOMPARE(valueLook(f), valueBeforeSecondTick);
    QCOMPARE(drawnAt(f, "hw", "hr"), clockBeforeSecondTick);
    f.advance(1);
    resetShown(countLine);
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(drawnAt(f, "mrw", "mrr"), 0);
    QCOMPARE(f.caption("Lab_P"), QString("9"));
    QCOMPARE(switchesDrawn(f), QString("1001"));
    QCOMPARE(f.banc->Phase_PL_MR, 0);
    QVERIFY(!f.banc->Timer4->isRunning());
}

// The preset is 5, so a step that ignored the reset would give 6 or 4. From 0 it gives 1, or wraps
// to 15 when counting down.
void tst_LoadReset::resetDuringAManualPulse_data()
{
    QTest::addColumn<bool>("down");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("countLine");
    QTest::newRow("counting up") << false << look(1) << "1 compte";
    QTest::newRow("counting down") << true << look(15) << "15 décompte";
}

void tst_LoadReset::resetDuringAManualPulse()
{
    QFETCH(bool, down);
    QFETCH(QString, value);
    QFETCH(QString, countLine);
    PanelFixture f;
    setPresets(f, "0101");
    f.pulse("plw");
    if (down)
        f.click("upr");
    // The pulse's step comes after both reset ticks, so it counts from 0.
    f.click("mrw");
    f.advance(100);
    f.click("hw");
    // Now 400 ms after MR's click and 300 after the clock's. The reset has just lowered the clock
    // switch, raised at 300, yet the step still comes at 500.
    f.advance(300);
    QCOMPARE(valueLook(f), resetLook);
    f.advance(100);
    QCOMPARE(valueLook(f), value);
    QCOMPARE(f.caption("Lab_n"), countLine);
}

// The automatic clock raises its switch on one tick and steps on the next, judging by how the
// switch is drawn. A reset that lowers it in between costs a step: the one due at 4000 comes at
// 5000.
void tst_LoadReset::resetDuringTheAutomaticClock()
{
    PanelFixture f;
    f.click("Hz1"); // ticks at 1000, 2000, ...; a step every second tick
    f.advance(2000);
    QCOMPARE(valueLook(f), look(1));
    f.advance(900);
    f.click("mrw"); // reset ticks at 3100 and 3300
    f.advance(199);
    QCOMPARE(drawnAt(f, "hw", "hr"), 1);
    QCOMPARE(valueLook(f), look(1));
    f.advance(1);
    QCOMPARE(drawnAt(f, "hw", "hr"), 0);
    QCOMPARE(valueLook(f), resetLook);
    f.advance(200);
    QCOMPARE(valueLook(f), resetLook);
    // The reset lowers the clock switch but neither stops the automatic clock nor deselects its 1
    // Hz button.
    QVERIFY(f.banc->Timer1->isRunning() && f.banc->Hz1->Value());

    // The clock's next tick finds the switch at 0 and only raises it.
    f.advance(700); // 4000
    QCOMPARE(drawnAt(f, "hw", "hr"), 1);
    QCOMPARE(valueLook(f), resetLook);
    f.advance(999);
    QCOMPARE(valueLook(f), resetLook);
    f.advance(1); // 5000
    QCOMPARE(valueLook(f), look(1));
    QCOMPARE(f.caption("Lab_n"), QString("1 compte"));
    f.advance(2000);
    QCOMPARE(valueLook(f), look(2));
}

// The counter decides what a tick does: from 0 it raises its own switch and sets 1; from 1 it ends
// its own pulse and sets 0. In "PL then MR", PL's tick at 200 sets 1, so MR's at 250 ends at once;
// PL's at 400 finds 0 and starts over, and the load comes at 600. MR writes its reset on either
// kind of tick.
void tst_LoadReset::overlappingPulses_data()
{
    QTest::addColumn<Clicks>("clicks");
    QTest::addColumn<Expects>("expects"); // each holds until the next
    const QString R = resetLook, three = look(3), six = look(6);
    // PL stays drawn at 1 for 400 ms, MR never shows 1, the load ends last.
    QTest::newRow("PL then MR") << Clicks{{0, "plw"}, {50, "mrw"}}
                                << Expects{{200, 1, 0, three, 1},
                                           {250, 1, 0, R, 0},
                                           {400, 1, 0, R, 1},
                                           {600, 0, 0, six, 0}};
    // Ticks due together run in click order: PL sets the counter to 1 and MR takes it back to 0
    // within the same millisecond.
    QTest::newRow("PL then MR, same instant")
        << Clicks{{0, "plw"}, {0, "mrw"}}
        << Expects{{200, 1, 0, R, 0}, {400, 1, 0, R, 1}, {600, 0, 0, six, 0}};
    // PL is never drawn at 1; the loaded value lasts until the next reset tick.
    QTest::newRow("MR then PL") << Clicks{{0, "mrw"}, {50, "plw"}}
                                << Expects{{200, 0, 1, R, 1},
                                           {250, 0, 1, six, 0},
                                           {400, 0, 1, R, 1},
                                           {600, 0, 0, R, 0}};
    QTest::newRow("MR then PL, same instant")
        << Clicks{{0, "mrw"}, {0, "plw"}}
        << Expects{{200, 0, 1, six, 0}, {400, 0, 1, R, 1}, {600, 0, 0, R, 0}};
    // The clicks overlap but the ticks don't: MR's first, at 450, comes after the load ended at
    // 400, so both pulses run their normal course.
    QTest::newRow("MR after PL's first tick")
        << Clicks{{0, "plw"}, {250, "mrw"}}
        << Expects{
               {200, 1, 0, three, 1}, {400, 0, 0, six, 0}, {450, 0, 1, R, 1}, {650, 0, 0, R, 0}};
    QTest::newRow("PL after MR's first tick")
        << Clicks{{0, "mrw"}, {250, "plw"}}
        << Expects{{200, 0, 1, R, 1}, {400, 0, 0, R, 0}, {450, 1, 0, R, 1}, {650, 0, 0, six, 0}};
    // The pulse that ended on its first tick is clicked again.
    QTest::newRow("PL then MR, MR again")
        << Clicks{{0, "plw"}, {50, "mrw"}, {300, "mrw"}}
        << Expects{{200, 1, 0, three, 1}, {250, 1, 0, R, 0}, {400, 1, 0, R, 1},
                   {500, 1, 0, R, 0},     {600, 1, 0, R, 1}, {800, 0, 0, six, 0}};
    // The second PL click makes a tick at 500, which finds the counter at 1 and loads again. MR's
    // pulse is stretched to 800 ms and its last tick wipes the value.
    QTest::newRow("MR then PL, PL again")
        << Clicks{{0, "mrw"}, {50, "plw"}, {300, "plw"}}
        << Expects{{200, 0, 1, R, 1},   {250, 0, 1, six, 0}, {400, 0, 1, R, 1},
                   {500, 0, 1, six, 0}, {600, 0, 1, R, 1},   {800, 0, 0, R, 0}};
}

void tst_LoadReset::overlappingPulses()
{
    QFETCH(Clicks, clicks);
    QFETCH(Expects, expects);
    PanelFixture f;
    for (int i = 0; i < 3; ++i)
        f.pulse();
    setPresets(f, "0110");

    // Every millisecond against the expected state, so that a change too
    // early, too late or between two expected ones shows.
    Expect expected{0, 0, 0, look(3), 0};
    // Puts the whole state in one string, so that a single comparison covers it and a failure
    // names the millisecond.
    const auto state = [](int t, int pl, int mr, const QString &value, int phase) {
        return QString("at %1 ms: PL %2, MR %3, value %4, counter %5")
            .arg(t)
            .arg(pl)
            .arg(mr)
            .arg(value)
            .arg(phase);
    };
    // Time moves first, then the clicks due are made, then the expectation changes. A click at t
    // therefore comes after the ticks of t, and its own first tick falls at t + 200.
    for (int t = 0; t <= 1000; ++t) {
        if (t > 0)
            f.advance(1);
        for (const Click &c : clicks)
            if (c.at == t)
                f.click(c.name);
        for (const Expect &e : expects)
            if (e.at == t)
                expected = e;
        QCOMPARE(state(t, drawnAt(f, "plw", "plr"), drawnAt(f, "mrw", "mrr"), valueLook(f),
                       f.banc->Phase_PL_MR),
                 state(t, expected.pl, expected.mr, expected.value, expected.phase));
    }
    QVERIFY(!f.banc->Timer3->isRunning() && !f.banc->Timer4->isRunning());
    // Holds for each row, whichever pulse ends last: the reset clears the LEDs and a later load
    // leaves them dark, while neither pulse touches the switches, the preset value or the count
    // line.
    QCOMPARE(presetLeds(f), QString("0000"));
    QCOMPARE(switchesDrawn(f), QString("0110"));
    QCOMPARE(f.caption("Lab_P"), QString("6"));
    QCOMPARE(f.caption("Lab_n"), QString("3 compte"));
}

QTEST_MAIN(tst_LoadReset)
#include "tst_load_reset.moc"
