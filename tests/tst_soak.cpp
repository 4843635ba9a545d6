// An hour of the fastest automatic clock: every tick and every count step
// comes, and the program's memory does not grow while it runs.
#include "support/PanelFixture.h"

#include "platform/Timer.h"

#include <QCoreApplication>
#include <QFile>
#include <QLabel>
#include <QTest>

namespace {

// Resident memory in kB, from the kernel's view of this process.
qint64 residentKb()
{
    QFile status("/proc/self/status");
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLongLong();
    return -1;
}

} // namespace

class tst_Soak final : public QObject
{
    Q_OBJECT

private slots:
    void tenHertzForAnHour();
};

void tst_Soak::tenHertzForAnHour()
{
    constexpr qint64 Hour = 3600 * 1000;
    constexpr qint64 WarmUp = 60 * 1000;
    constexpr qint64 Slice = 10 * 1000;

    PanelFixture f;
    Banc_sim &b = *f.banc;
    int ticks = 0, steps = 0, last = b.Valeur_n;
    // Connected after the panel's own handler: it sees what each tick did.
    QObject::connect(b.Timer1, &Timer::ticked, &b, [&] {
        ++ticks;
        if (b.Valeur_n != last)
            ++steps;
        last = b.Valeur_n;
    });

    f.click("Hz10");
    QVERIFY(b.Timer1->isRunning());
    // The event loop runs between slices, so repaints and deferred work
    // happen as they would on screen.
    const auto run = [&](qint64 until) {
        while (f.clock.now() < until) {
            f.advance(std::min(Slice, until - f.clock.now()));
            QCoreApplication::processEvents();
        }
    };
    // A first minute fills the caches that are built once.
    run(WarmUp);
    const qint64 before = residentKb();
    run(Hour);
    const qint64 after = residentKb();

    QCOMPARE(ticks, 36000);
    QCOMPARE(steps, 18000);
    QCOMPARE(b.Valeur_n, 18000 % 16);
    QVERIFY(f.readoutsShow(18000 % 16));
    QCOMPARE(f.caption("Lab_n"), QString("%1 compte").arg(18000 % 16));
    QVERIFY(f.boxes.isEmpty());

    QVERIFY(before > 0 && after > 0);
    qInfo("resident memory %lld kB after the first minute, %lld kB after the hour", before, after);
#if defined(__SANITIZE_ADDRESS__)
    // Freed memory waits in the sanitizer's quarantine, so resident memory
    // grows regardless; the leak checker covers this build instead.
    QSKIP("resident memory is not meaningful under AddressSanitizer");
#else
    QVERIFY2(after - before <= 2048, qPrintable(QString("grew by %1 kB").arg(after - before)));
#endif
}

QTEST_MAIN(tst_Soak)
#include "tst_soak.moc"
