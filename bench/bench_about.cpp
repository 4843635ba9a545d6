// Memory over many about windows: opened from its menu item and closed with
// its close box (which unloads it), again and again. Resident memory after
// the first cycle and after the last must stay within 1 MB of each other;
// the program exits with 1 when it does not.
//
//   bench_about [cycles]    (default 200)
#include "BenchPanel.h"
#include "BenchTable.h"

#include "help/Inform.h"
#include "panel/Banc_sim.h"

#include <QAction>
#include <QApplication>
#include <QTest>
#include <algorithm>
#include <cstdlib>

namespace {

// One cycle, as a person would: "à propos", the window on screen and
// painted, its close box, and the closed window deleted.
bool openAndClose(Banc_sim &banc)
{
    banc.app->trigger();
    Inform *about = Inform::instance();
    if (!about || !QTest::qWaitForWindowExposed(about))
        return false;
    QCoreApplication::processEvents();
    about->close();
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return !Inform::instance();
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    setupLikeMain();
    const int cycles = argc > 1 ? std::max(2, std::atoi(argv[1])) : 200;
    auto banc = showPanel();

    int failed = 0;
    failed += !openAndClose(*banc);
    const long first = residentKb();
    for (int i = 1; i < cycles; ++i)
        failed += !openAndClose(*banc);
    const long last = residentKb();

    const long growth = last - first;
    const bool met = growth <= 1024 && failed == 0;
    BenchTable table(format("About window opened and closed (%d cycles, %s platform)", cycles,
                            qPrintable(QApplication::platformName())));
    table.note("resident memory after the first cycle", format("%ld kB", first));
    table.note(format("resident memory after cycle %d", cycles), format("%ld kB", last));
    table.add("growth from the first cycle to the last", format("%ld kB", growth),
              "within 1 MB (1024 kB)", growth <= 1024);
    table.note("growth per cycle", format("%.1f kB", double(growth) / (cycles - 1)));
    if (failed)
        table.note("cycles that did not show or unload the window", format("%d", failed));
    table.print();

    banc.reset();
    return met ? 0 : 1;
}
