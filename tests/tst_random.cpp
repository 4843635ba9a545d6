// Long random sequences of clicks, menu actions, message boxes and clock
// advances. After every tick and every event the panel's state and read-outs
// must hold together. Each seed is reproducible; a failure names its seed and
// the event that broke something.
#include "support/PanelFixture.h"

#include "platform/Controls.h"
#include "platform/OptionButton.h"
#include "platform/Picture.h"
#include "platform/Timer.h"

#include <QAction>
#include <QApplication>
#include <QHash>
#include <QLabel>
#include <QPushButton>
#include <QRandomGenerator>
#include <QTest>

#include <algorithm>
#include <array>

namespace {

// Each box logged must equal this whole string, with the bar and the line break.
const QString MessageCe =
    "Simquatre|Le circuit est invalidé. CE = 1.\r\nPour valider mettre CE à zéro";
// Indexed by the value: 10 gives A, 11 gives b, 13 gives d. The comparison with the digit shown is
// case-sensitive.
const char Hex[] = "0123456789AbCdEF";
constexpr int EventsPerSeed = 2000;
// SIMQUATRE_RANDOM_EVENTS=N asks for N events in all instead of these seeds,
// in as many seeds as that takes, the last one shorter where need be.
constexpr int DefaultSeeds = 20;
// Where the preset switches and the preset LEDs start in the list of pairs.
constexpr int PresetSwitches = 5;
constexpr int PresetLeds = 9;

// Two pictures that stand for the two levels of one switch or LED. setAtStart is false for pairs
// whose pictures may both show until the first change.
struct Pair
{
    const char *name;
    Picture *low;  // the level-0 picture
    Picture *high; // the level-1 picture
    bool setAtStart;
};

// A picture's Visible is its own; other widgets are shown or hidden by Qt.
bool vis(const QWidget *w)
{
    // isHidden answers for the widget alone: a control in a hidden window does not count as
    // hidden.
    if (auto *picture = qobject_cast<const Picture *>(w))
        return picture->Visible();
    return !w->isHidden();
}

// One run of random events on a fresh panel, with a model of what each tick
// must do. Faults are collected rather than asserted, since many are found
// inside a tick or inside an open message box.
class RandomRun final
{
public:
    explicit RandomRun(quint32 seed);

    // Runs one random event and checks everything; returns what it did.
    QString event();

    QStringList faults;

private:
    // What a tick or a click found, needed because the checks run after the handler has changed
    // it. capture() fills the fields by position, so both must keep the same order.
    struct Before
    {
        int value, sens, ce, phaseCp, phasePlMr, boxes;
        bool hw, hr, man;
        QString bits;
    };

    Before capture() const;
    void watchTicks();
    void afterTimer1(const Before &bf);
    void afterTimer2(const Before &bf);
    void afterTimer3(const Before &bf);
    void afterTimer4(const Before &bf);
    void countStep(const Before &bf);

    QString clickPanel();
    QString clickColumn();
    QString click(QWidget *container, QPoint point);
    void checkClick(const QString &target, const Before &bf, const QString &snapshotBefore,
                    bool timePassed);
    QString advance();
    QString menu();
    void queueBoxActions();

    void checkState(bool topLevel);
    void expect(bool ok, const QString &what);
    int bitsValue() const;
    QString bits() const;
    QWidget *window(const char *name) const;

    PanelFixture f;
    // Bound to *f.banc in the constructor, so f must stay declared before it.
    Banc_sim &b;
    // The single source of chance, so adding, removing or moving a draw changes the events that a
    // seed gives.
    QRandomGenerator rng;
    QList<Pair> pairs;
    // Runs parallel to pairs and goes from false to true only: from then on exactly one of the two
    // pictures may show.
    QList<bool> pairSet;
    QString where;

    // What the read-outs must show, kept up to date tick by tick.
    int value = 0;
    // Written by counting steps alone. A load or reset changes the value but leaves this text, so
    // Lab_n can still read "5 compte" when the counter holds 9.
    QString countLine = "0";
    // Blank after a reset, though H_dec shows 0 then.
    QString digit = "0";
    // False until the first step, load or reset; the Q LEDs read as -1 up to then.
    bool ledsSet = false;
};

RandomRun::RandomRun(quint32 seed) : b(*f.banc), rng(seed)
{
    // The order counts: PresetSwitches and PresetLeds point at entries 5 to 8 and 9 to 12, so a
    // pair added before them shifts both.
    pairs = {{"hw/hr", b.hw, b.hr, true},
             {"plw/plr", b.plw, b.plr, true},
             {"upr/upw", b.upr, b.upw, true},
             {"mrw/mrr", b.mrw, b.mrr, true},
             {"B_0/B_1", b.B_0, b.B_1, false},
             {"ImD0", b.ImD0fermé, b.ImD0ouvert, false},
             {"ImD1", b.ImD1fermé, b.ImD1ouvert, false},
             {"ImD2", b.ImD2fermé, b.ImD2ouvert, false},
             {"ImD3", b.ImD3fermé, b.ImD3ouvert, false},
             {"p0", b.p0w, b.p0r, false},
             {"p1", b.p1w, b.p1r, false},
             {"p2", b.p2w, b.p2r, false},
             {"p3", b.p3w, b.p3r, false},
             {"q0", b.q0w, b.q0r, false},
             {"q1", b.q1w, b.q1r, false},
             {"q2", b.q2w, b.q2r, false},
             {"q3", b.q3w, b.q3r, false}};
    for (const Pair &p : pairs)
        pairSet << p.setAtStart;
    watchTicks();
    where = "start";
    checkState(true);
}

void RandomRun::expect(bool ok, const QString &what)
{
    if (!ok)
        faults << QString("%1 at %2 ms: %3").arg(where).arg(f.clock.now()).arg(what);
}

// P3 first, as in Mot_P, so the two can be compared as strings; levels 0, 1, 1, 0 give "0110",
// which bitsValue() reads as 6.
QString RandomRun::bits() const { return b.Bit_P3 + b.Bit_P2 + b.Bit_P1 + b.Bit_P0; }

int RandomRun::bitsValue() const { return bits().toInt(nullptr, 2); }

RandomRun::Before RandomRun::capture() const
{
    return {b.Valeur_n,          b.Sens_comptage, b.Niveau_CE, b.Phase_CP,     b.Phase_PL_MR,
            int(f.boxes.size()), vis(b.hw),       vis(b.hr),   b.man->Value(), bits()};
}

// Each tick is checked against what its handler must do, right after it ran.
void RandomRun::watchTicks()
{
    // A timer not listed here gets a null entry, and its ticks then go through checkState alone.
    const QHash<Timer *, void (RandomRun::*)(const Before &)> checks = {
        {b.Timer1, &RandomRun::afterTimer1},
        {b.Timer2, &RandomRun::afterTimer2},
        {b.Timer3, &RandomRun::afterTimer3},
        {b.Timer4, &RandomRun::afterTimer4}};
    f.clock.setWatcher([this, checks](Timer *timer, const std::function<void()> &runTick) {
        const auto check = checks.value(timer);
        const Before before = capture();
        // Ticks can nest, since a tick may open a box in which time passes. Each level puts back
        // the text it found, so faults after the inner tick name the outer one.
        const QString outer = where;
        where = outer + ", " + timer->objectName() + " tick";
        runTick();
        if (check)
            (this->*check)(before);
        checkState(false);
        where = outer;
    });
}

void RandomRun::countStep(const Before &bf)
{
    // Adding 15 modulo 16 steps down by one without a negative remainder: 0 gives 15, and 9 gives
    // 24 % 16 = 8. Counting up, 15 wraps to 0.
    value = bf.sens == 1 ? (bf.value + 1) % 16 : (bf.value + 15) % 16;
    countLine = QString::number(value) + (bf.sens == 1 ? " compte" : " décompte");
    digit = QString(Hex[value]);
    ledsSet = true;
    expect(b.Valeur_n == value, QString("the step from %1 gives %2").arg(bf.value).arg(b.Valeur_n));
    expect(f.readoutsShow(value), QString("read-outs after a step to %1").arg(value));
}

void RandomRun::afterTimer1(const Before &bf)
{
    if (bf.ce == 1) {
        // The stop at a tick. Other ticks may run in its box, so only what
        // they cannot touch is checked.
        expect(!b.Timer1->Enabled(), "the stop leaves Timer1 disabled");
        for (OptionButton *rate : {b.Hz1, b.Hz2, b.Hz5, b.Hz10})
            expect(!rate->Value(), "the stop clears " + rate->objectName());
        // Selecting "Manuel" raises its refusal only if it was not selected.
        expect(f.boxes.size() == bf.boxes + (bf.man ? 0 : 1),
               QString("the stop shows %1 boxes").arg(f.boxes.size() - bf.boxes));
        // Set before the tick, it stays set, as there was nothing to select; otherwise the refusal
        // unsets it.
        expect(b.man->Value() == bf.man, "the refused \"Manuel\" is cleared again");
        return;
    }
    expect(f.boxes.size() == bf.boxes, "a tick at CE 0 shows no box");
    expect(b.Timer1->isRunning(), "the automatic clock runs on");
    expect(vis(b.hw) == bf.hr && vis(b.hr) == bf.hw, "the tick toggles the clock switch");
    // Only the tick that takes CP from 1 back to 0 counts, so one step takes two ticks of Timer1.
    if (bf.hr)
        countStep(bf);
    else
        expect(b.Valeur_n == bf.value, "a rising tick makes no step");
}

void RandomRun::afterTimer2(const Before &bf)
{
    expect(f.boxes.size() == bf.boxes, "the clock pulse shows no box");
    // A pulse is two ticks, 200 ms apart: the first finds Phase_CP 0 and raises CP, the second
    // finds 1, drops CP and counts.
    if (bf.phaseCp == 0) {
        expect(b.Phase_CP == 1 && b.Timer2->isRunning(), "the first tick of the pulse");
        expect(vis(b.hr) && !vis(b.hw), "the first tick draws CP at 1");
        expect(b.Valeur_n == bf.value, "the first tick makes no step");
        return;
    }
    expect(bf.phaseCp == 1, QString("a clock tick found Phase_CP %1").arg(bf.phaseCp));
    expect(b.Phase_CP == 0 && !b.Timer2->Enabled(), "the second tick ends the pulse");
    expect(vis(b.hw) && !vis(b.hr), "the second tick draws CP at 0");
    countStep(bf);
}

void RandomRun::afterTimer3(const Before &bf)
{
    expect(f.boxes.size() == bf.boxes, "the load pulse shows no box");
    // Timer3 and Timer4 share Phase_PL_MR, so what a tick does depends on the phase it finds, not
    // on how many ticks its own timer had. With both running, a load tick can move the phase to 1
    // and the next reset tick then ends the reset and sets it to 0; the load needs two more ticks
    // of its own to end.
    if (bf.phasePlMr == 0) {
        expect(b.Phase_PL_MR == 1 && b.Timer3->isRunning(), "a load tick that ends nothing");
        expect(vis(b.plr) && !vis(b.plw), "the load tick draws PL at 1");
        expect(b.Valeur_n == bf.value, "a load tick that ends nothing loads nothing");
        return;
    }
    expect(bf.phasePlMr == 1, QString("a load tick found Phase_PL_MR %1").arg(bf.phasePlMr));
    expect(b.Phase_PL_MR == 0 && !b.Timer3->Enabled(), "the load pulse ends");
    expect(vis(b.plw) && !vis(b.plr), "the end of the load draws PL at 0");
    // The model takes the loaded value from the four levels, independently of the panel's own
    // Valeur_n. countLine stays, because a load is not a counting step.
    value = bitsValue();
    digit = QString(Hex[value]);
    ledsSet = true;
    expect(b.Valeur_n == value, QString("the load of %1 gives %2").arg(value).arg(b.Valeur_n));
    expect(b.Mot_P == bits(), "the load rebuilds Mot_P");
    expect(f.readoutsShow(value), QString("read-outs after a load of %1").arg(value));
}

void RandomRun::afterTimer4(const Before &bf)
{
    expect(f.boxes.size() == bf.boxes, "the reset pulse shows no box");
    if (bf.phasePlMr == 0) {
        expect(b.Phase_PL_MR == 1 && b.Timer4->isRunning(), "a reset tick that ends nothing");
        expect(vis(b.mrr) && !vis(b.mrw), "the reset tick draws MR at 1");
    } else {
        expect(bf.phasePlMr == 1, QString("a reset tick found Phase_PL_MR %1").arg(bf.phasePlMr));
        expect(b.Phase_PL_MR == 0 && !b.Timer4->Enabled(), "the reset pulse ends");
        expect(vis(b.mrw) && !vis(b.mrr), "the end of the reset draws MR at 0");
    }
    // Any reset tick clears the counter, unlike a load, which acts only when it ends. So these
    // lines stand outside the two branches.
    value = 0;
    digit = " ";
    ledsSet = true;
    expect(b.Valeur_n == 0, "a reset tick sets the value to 0");
    expect(f.ledValue() == 0 && f.bitLabelValue() == 0 && f.caption("H_dec") == "0",
           "a reset tick shows 0");
    // Holds whatever the CP switch showed before, even in the middle of a clock pulse.
    expect(vis(b.hw) && !vis(b.hr), "a reset tick draws CP at 0");
    for (int k = 0; k < 4; ++k)
        expect(vis(pairs[PresetLeds + k].low) && !vis(pairs[PresetLeds + k].high),
               QString("a reset tick turns LED P%1 white").arg(k));
}

// Everything that holds between any two events.
void RandomRun::checkState(bool topLevel)
{
    expect(b.Valeur_n >= 0 && b.Valeur_n <= 15, QString("Valeur_n is %1").arg(b.Valeur_n));
    expect(b.Valeur_n == value,
           QString("Valeur_n %1 where %2 was last written").arg(b.Valeur_n).arg(value));

    for (int i = 0; i < pairs.size(); ++i) {
        const Pair &p = pairs[i];
        const bool low = vis(p.low), high = vis(p.high);
        // Pictures that differ mark the pair as set for good. Equal ones pass only if both show
        // and the pair was never set: B_0 and B_1 both show at the start, but after the first
        // click on that switch this would be a fault.
        if (low != high)
            pairSet[i] = true;
        else
            expect(low && !pairSet[i],
                   QString("pair %1 shows %2 pictures").arg(p.name).arg(low ? "both" : "no"));
    }

    // Levels drawn agree with the state. At start both CE pictures show,
    // B_0 on top.
    expect(vis(b.B_0) && vis(b.B_1) ? b.Niveau_CE == 0 : vis(b.B_1) == (b.Niveau_CE == 1),
           "the CE switch shows CE");
    expect(b.Label8->text() == QString::number(b.Niveau_CE), "Label8 shows CE");
    expect(vis(b.upr) == (b.Sens_comptage == 1), "the Up/Dn switch shows the direction");
    expect(vis(b.comptage) == (b.Sens_comptage == 1) && vis(b.decomptage) == (b.Sens_comptage == 0),
           "the direction label");
    const QString *levels[] = {&b.Bit_P0, &b.Bit_P1, &b.Bit_P2, &b.Bit_P3};
    for (int k = 0; k < 4; ++k) {
        const QString &level = *levels[k];
        expect(level == "0" || level == "1", QString("Bit_P%1 is \"%2\"").arg(k).arg(level));
        // The closed picture lies on top.
        expect(vis(pairs[PresetSwitches + k].low) == (level == "0"),
               QString("switch P%1 shows its level").arg(k));
        // A reset may have whitened an LED; a red one always tells the truth.
        if (vis(pairs[PresetLeds + k].high) && !vis(pairs[PresetLeds + k].low))
            expect(level == "1", QString("LED P%1 red at level 0").arg(k));
    }
    expect(b.Lab_P->text() == QString::number(bitsValue()), "Lab_P shows the preset value");
    expect(b.Mot_P.isEmpty() || b.Mot_P == bits(), "Mot_P is the preset word");
    // Kept out of pairs, where a single picture showing would pass as well.
    expect(vis(b.tcw) && vis(b.tcr), "the TC LED is never touched");

    // Read-outs of the value.
    expect(
        b.Lab_n->text() == countLine,
        QString("Lab_n \"%1\" where the last step wrote \"%2\"").arg(b.Lab_n->text(), countLine));
    expect(f.ledValue() == (ledsSet ? b.Valeur_n : -1), "the Q LEDs show the value");
    expect(f.bitLabelValue() == b.Valeur_n, "Lab1..Lab4 show the value");
    expect(!ledsSet || f.ledValue() == f.bitLabelValue(), "the Q LEDs agree with Lab1..Lab4");
    expect(b.H_dec->text() == QString::number(b.Valeur_n), "H_dec shows the value");
    expect(f.digit() == digit,
           QString("the digit shows \"%1\" where \"%2\" was drawn").arg(f.digit(), digit));

    // Pulses.
    expect(b.Phase_CP == 0 || b.Phase_CP == 1, QString("Phase_CP is %1").arg(b.Phase_CP));
    expect(b.Phase_PL_MR == 0 || b.Phase_PL_MR == 1,
           QString("Phase_PL_MR is %1").arg(b.Phase_PL_MR));
    // A phase left at 1 would make the first tick of the next pulse count at once.
    expect(b.Timer2->isRunning() || b.Phase_CP == 0, "Phase_CP without a clock pulse");
    expect(b.Timer3->isRunning() || b.Timer4->isRunning() || b.Phase_PL_MR == 0,
           "Phase_PL_MR without a load or reset pulse");
    for (Timer *t : {b.Timer2, b.Timer3, b.Timer4})
        expect(!t->isRunning() || t->Interval() == 200, t->objectName() + " runs at 200 ms");
    expect(!vis(b.plr) || b.Timer3->isRunning(), "PL drawn at 1 without a load pulse");
    expect(!vis(b.mrr) || b.Timer4->isRunning(), "MR drawn at 1 without a reset pulse");

    if (!topLevel)
        return;

    // Between events no handler waits in a box, so the options are settled.
    const QList<OptionButton *> options = {b.man, b.Hz1, b.Hz2, b.Hz5, b.Hz10};
    // Parallel to options; the 0 holds the place of man, which has no rate.
    const int rates[] = {0, 1000, 500, 200, 100};
    int selected = -1, count = 0;
    for (int i = 0; i < options.size(); ++i)
        if (options[i]->Value()) {
            selected = i;
            ++count;
        }
    expect(count <= 1, "more than one clock option selected");
    if (b.Timer1->isRunning()) {
        // The position in rates is also the position in options: 500 gives 2, which is Hz2. An
        // interval not listed gives 5 and fails the next check.
        const int at = std::find(std::begin(rates), std::end(rates), b.Timer1->Interval()) - rates;
        expect(at >= 1 && at <= 4, QString("Timer1 runs at %1 ms").arg(b.Timer1->Interval()));
        // No selection is allowed with the clock running, because an option refused at CE 1 takes
        // over the selection and is then cleared itself.
        expect(selected < 0 || selected == at, "the selected option is not the clock's rate");
    } else {
        expect(selected <= 0, "a rate option selected while the clock is stopped");
    }

    int depth = 0;
    for (const QString &line : std::as_const(f.boxLog))
        depth = std::max(depth, line.mid(5).toInt());
    // The second level comes from the stop at a Timer1 tick while another box is open.
    expect(depth <= 2, QString("message boxes nested %1 deep").arg(depth));
    for (const QString &box : std::as_const(f.boxes))
        expect(box == MessageCe, "a box reads \"" + box + "\"");
    expect(vis(f.banc.get()), "the main window is hidden");
}

// Sometimes the user leaves a box open while time passes, once or twice.
void RandomRun::queueBoxActions()
{
    f.whileOpen.clear();
    // One time in eight two actions are queued; otherwise one in a third of the cases, else none.
    // That is 1/8, 7/24 and 7/12 of all calls.
    const int n = rng.bounded(8) == 0 ? 2 : rng.bounded(3) == 0 ? 1 : 0;
    for (int i = 0; i < n; ++i) {
        const int ms = rng.bounded(1501);
        f.whileOpen << [this, ms] {
            const QString outer = where;
            where = outer + QString(", box open %1 ms").arg(ms);
            f.advance(ms);
            // Not top level, because the handler that opened the box still waits.
            checkState(false);
            where = outer;
        };
    }
}

QString RandomRun::clickPanel()
{
    QWidget *panel = b.Picture1->inside();
    const QList<QWidget *> controls = panel->findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
    QRect area = panel->rect();
    // Mostly somewhere on a control, hidden or not: whatever lies on top
    // there takes the click.
    if (rng.bounded(4) != 0)
        area = controls[rng.bounded(int(controls.size()))]->geometry();
    // bounded(n) gives 0 to n - 1, so the point stays inside; it needs n above 0, hence the 1 for
    // a control with no width or height.
    const QPoint p(area.x() + rng.bounded(std::max(1, area.width())),
                   area.y() + rng.bounded(std::max(1, area.height())));
    return click(panel, p);
}

QString RandomRun::clickColumn()
{
    QWidget *column = b.Picture2->inside();
    const QList<OptionButton *> options = {b.man, b.Hz1, b.Hz2, b.Hz5, b.Hz10};
    QPoint p(rng.bounded(column->width()), rng.bounded(column->height()));
    if (rng.bounded(4) != 0) {
        OptionButton *o = options[rng.bounded(int(options.size()))];
        // The point is taken in the option's own coordinates and must be moved to the column's,
        // which childAt and clickAt use.
        p = o->mapTo(column, QPoint(rng.bounded(o->width()), rng.bounded(o->height())));
    }
    return click(column, p);
}

QString RandomRun::click(QWidget *container, QPoint point)
{
    // Asked before the click, which may swap the pictures. childAt skips hidden widgets and gives
    // null on bare ground, where the container itself is the target.
    QWidget *at = container->childAt(point);
    const QString target = at ? at->objectName() : container->objectName();
    queueBoxActions();
    // Read before the click, as the queue may be used up by then. It says only that time could
    // pass, which also takes a box to open.
    const bool timePassed = !f.whileOpen.isEmpty();
    const Before before = capture();
    const QString snapshotBefore = f.snapshot();
    where = QString("click on %1 at (%2, %3)").arg(target).arg(point.x()).arg(point.y());
    f.clickAt(container, point);
    checkClick(target, before, snapshotBefore, timePassed);
    return where;
}

void RandomRun::checkClick(const QString &target, const Before &bf, const QString &snapshotBefore,
                           bool timePassed)
{
    // The controls that act at CE 0 and answer with a box at CE 1. plr and mrr are not among them:
    // a click there must do nothing.
    static const QStringList refusing = {"hw",        "hr",         "upr",       "upw",
                                         "ImD0fermé", "ImD0ouvert", "ImD1fermé", "ImD1ouvert",
                                         "ImD2fermé", "ImD2ouvert", "ImD3fermé", "ImD3ouvert",
                                         "plw",       "mrw"};
    static const QStringList options = {"man", "Hz1", "Hz2", "Hz5", "Hz10"};
    // Includes boxes raised by ticks while the first was open.
    const int newBoxes = int(f.boxes.size()) - bf.boxes;

    if (target == "B_0" || target == "B_1") {
        expect(newBoxes == 0, "the CE switch is never refused");
        // B_0 is the picture of level 0, so a click on it gives 1.
        expect(b.Niveau_CE == (target == "B_0" ? 1 : 0), "the CE switch turns CE over");
        return;
    }
    expect(b.Niveau_CE == bf.ce, "CE changed by a click on " + target);
    if (bf.ce == 0)
        expect(newBoxes == 0, "a box while CE is 0");
    const bool option = options.contains(target);
    // Snapshots can be compared here because a click that opens no box lets no time pass.
    if (!refusing.contains(target) && !option) {
        expect(newBoxes == 0 && f.snapshot() == snapshotBefore, target + " takes no click");
        return;
    }
    if (bf.ce == 1) {
        // At least one rather than exactly one, because ticks inside the open box may add theirs.
        if (!option)
            expect(newBoxes >= 1, "a click on " + target + " at CE 1 shows no box");
        // Must hold even when time passed, as no tick may change the direction or the preset
        // levels.
        expect(b.Sens_comptage == bf.sens && bits() == bf.bits, "a refused click changed a level");
        if (!timePassed) {
            // Nothing changes, but a refused option clears the selection it took.
            QString cleared = snapshotBefore;
            // In a snapshot a selected option is marked with a star; turning stars into dots gives
            // the same panel with nothing selected.
            if (option)
                cleared.replace('*', '.');
            expect(f.snapshot() == snapshotBefore || f.snapshot() == cleared,
                   "a refused click on " + target + " changed something");
        }
        return;
    }
    if (target == "upr" || target == "upw")
        expect(b.Sens_comptage == (target == "upr" ? 0 : 1), "the Up/Dn switch turns over");
    else if (target.startsWith("ImD")) {
        // In "ImD2ouvert" character 3 is the 2, so Bit_P2 is checked; the open picture was
        // clicked, so the switch closes and the level is 0.
        const int k = target.at(3).digitValue();
        const QString want = target.contains("ouvert") ? "0" : "1";
        expect(*std::array{&b.Bit_P0, &b.Bit_P1, &b.Bit_P2, &b.Bit_P3}[k] == want,
               "the preset switch turns over");
    } else if (target == "plw")
        expect(b.Timer3->isRunning(), "PL starts the load pulse");
    else if (target == "mrw")
        expect(b.Timer4->isRunning(), "MR starts the reset pulse");
    else if (target == "hw")
        expect(b.Timer2->isRunning(), "CP starts the clock pulse");
    else if (target == "hr") {
        expect(b.Timer2->isRunning() && !b.Timer1->isRunning() && b.man->Value(),
               "CP at 1 selects \"Manuel\" and starts the clock pulse");
        // "Manuel" draws the switch at 0 only when the click selected it.
        expect(vis(b.hw) == !bf.man, "CP at 1 and \"Manuel\"");
    } else if (option) {
        const auto *o = b.findChild<OptionButton *>(target);
        if (target == "man" && o->Value() && !bf.man)
            expect(!b.Timer1->isRunning() && vis(b.hw), "\"Manuel\" stops the clock at 0");
        else if (target != "man" && o->Value())
            expect(b.Timer1->isRunning(), target + " runs the clock");
    }
    // Phases belong to the ticks. This line is reached only when CE was 0, where no box may open
    // and so no tick runs during the click.
    expect(b.Phase_CP == bf.phaseCp && b.Phase_PL_MR == bf.phasePlMr,
           "a click changed a tick counter");
}

QString RandomRun::advance()
{
    // Often short, to land between the ticks of pulses and clocks.
    const int ms = rng.bounded(2) ? rng.bounded(301) : rng.bounded(1501);
    // An advance can open boxes too, when Timer1 ticks at CE 1.
    queueBoxActions();
    where = QString("advance %1 ms").arg(ms);
    f.advance(ms);
    return where;
}

QWidget *RandomRun::window(const char *name) const
{
    // Searched anew at each call with no pointer kept, since a closed window may have been deleted
    // meanwhile. A hidden one counts as absent.
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String(name) && vis(w))
            return w;
    return nullptr;
}

QString RandomRun::menu()
{
    const QString before = f.snapshot();
    // Returns false when the window is not open; the cases below then open it, so a later draw can
    // find it.
    const auto ok = [this](const char *name) {
        QWidget *w = window(name);
        auto *button = w ? w->findChild<QPushButton *>("Command1") : nullptr;
        if (button)
            QTest::mouseClick(button, Qt::LeftButton);
        return button != nullptr;
    };
    // The platform's close key unloads a help or about window.
    const auto closeKey = [this](const char *name) {
        QWidget *w = window(name);
        if (w)
            w->close();
        return w != nullptr;
    };
    switch (rng.bounded(7)) {
    case 0:
        where = "menu \"Aide\"";
        b.hlp->trigger();
        break;
    case 1:
        where = "menu \"à propos\"";
        b.app->trigger();
        break;
    case 2:
        where = "\"OK\" of the help window";
        if (!ok("Aid_Cpt"))
            b.hlp->trigger();
        break;
    case 3:
        where = "\"OK\" of the about window";
        if (!ok("Inform"))
            b.app->trigger();
        break;
    case 4:
        where = "close key on the help window";
        if (!closeKey("Aid_Cpt"))
            b.hlp->trigger();
        break;
    case 5:
        where = "close key on the about window";
        if (!closeKey("Inform"))
            b.app->trigger();
        break;
    default:
        // Hides the panel; the help window's "OK" brings it back.
        where = "\"Fermer cette fenêtre\", then \"OK\" of the help window";
        b.ferm->trigger();
        QCoreApplication::processEvents();
        // The panel has to be back before the event ends, because checkState(true) calls a hidden
        // main window a fault.
        if (!vis(f.banc.get()))
            expect(ok("Aid_Cpt"), "no help window to bring the panel back");
        break;
    }
    // What the event loop would do next: queued checks, deferred deletes.
    QCoreApplication::processEvents();
    // processEvents can leave deferred deletes waiting, and a closed window would then live on
    // into later events.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    expect(f.snapshot() == before, "a menu changed the panel");
    return where;
}

QString RandomRun::event()
{
    // Out of 100: 40 panel clicks, 15 column clicks, 39 advances and 6 menu actions.
    const int kind = rng.bounded(100);
    QString what;
    if (kind < 40)
        what = clickPanel();
    else if (kind < 55)
        what = clickColumn();
    else if (kind < 94)
        what = advance();
    else
        what = menu();
    // Actions for boxes that never opened must not run in a later event.
    f.whileOpen.clear();
    checkState(true);
    return what;
}

} // namespace

namespace {

// The events asked for in all; 0 when SIMQUATRE_RANDOM_EVENTS is not a number
// above 0.
qint64 eventsAsked()
{
    if (!qEnvironmentVariableIsSet("SIMQUATRE_RANDOM_EVENTS"))
        return qint64(DefaultSeeds) * EventsPerSeed;
    // ok is false for text that is not a number and for one too large for 64 bits; both end as 0,
    // as do negative numbers.
    bool ok = false;
    const qint64 events = qEnvironmentVariable("SIMQUATRE_RANDOM_EVENTS").toLongLong(&ok);
    return ok && events > 0 ? events : 0;
}

// Qt Test gives a test function five minutes, all its rows together. A longer
// run gets the time per event that the default one has, unless
// QTEST_FUNCTION_TIMEOUT says otherwise. Qt Test reads it before the first
// test function, so it is set as the program starts.
const bool longRunTimeout = [] {
    const qint64 defaultEvents = qint64(DefaultSeeds) * EventsPerSeed;
    const qint64 events = eventsAsked();
    if (events <= defaultEvents || qEnvironmentVariableIsSet("QTEST_FUNCTION_TIMEOUT"))
        return false;
    // The figure is in milliseconds. For 400,000 events it gives 300,000 * 400,000 / 40,000 =
    // 3,000,000 ms, or 50 minutes. Multiplying before dividing keeps the fraction that integer
    // division would drop.
    return qputenv("QTEST_FUNCTION_TIMEOUT", QByteArray::number(300'000 * events / defaultEvents));
}();

} // namespace

// The rows split the events among seeds 1, 2, 3 and so on. Each row is a separate RandomRun, and
// it ends at the first event that leaves a fault, since model and panel may disagree from there
// on.
class tst_Random final : public QObject
{
    Q_OBJECT

private slots:
    void randomEvents_data();
    void randomEvents();
};

void tst_Random::randomEvents_data()
{
    QTest::addColumn<quint32>("seed");
    QTest::addColumn<int>("events");
    const qint64 total = eventsAsked();
    if (total == 0) {
        // A row of no events, which fails and says why.
        QTest::newRow("SIMQUATRE_RANDOM_EVENTS") << quint32(0) << 0;
        return;
    }
    quint32 seed = 1;
    // With 4,500 events asked for, seeds 1 and 2 get 2,000 each and seed 3 the last 500.
    for (qint64 left = total; left > 0; left -= EventsPerSeed, ++seed) {
        const int events = int(std::min<qint64>(left, EventsPerSeed));
        const QString name = events == EventsPerSeed
                                 ? QString("seed %1").arg(seed)
                                 : QString("seed %1, %2 events").arg(seed).arg(events);
        QTest::newRow(qPrintable(name)) << seed << events;
    }
}

void tst_Random::randomEvents()
{
    QFETCH(quint32, seed);
    QFETCH(int, events);
    QVERIFY2(events > 0, "SIMQUATRE_RANDOM_EVENTS must be a number of events above 0");
    RandomRun run(seed);
    QStringList recent;
    for (int i = 0; i < events; ++i) {
        recent << run.event();
        // Keeps the last six events, the current one included, for the failure message.
        if (recent.size() > 6)
            recent.removeFirst();
        const bool ok = run.faults.isEmpty();
        QVERIFY2(ok, ok ? ""
                        : qPrintable(QString("seed %1, event %2: %3\n  last events: %4")
                                         .arg(seed)
                                         .arg(i)
                                         .arg(run.faults.mid(0, 5).join("\n  "))
                                         .arg(recent.join(" | "))));
    }
}

QTEST_MAIN(tst_Random)
#include "tst_random.moc"
