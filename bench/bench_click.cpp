// Cost of one click to redraw: a click on the clock switch hw, the 400 ms of
// its pulse on a virtual clock (so only the handlers' work is timed), and a
// forced repaint of the whole window.
//
//   bench_click [clicks]    (default 1000)
#include "BenchPanel.h"
#include "BenchTable.h"

#include "panel/Banc_sim.h"
#include "platform/Picture.h"
#include "platform/VirtualClock.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTest>
#include <algorithm>
#include <vector>

namespace {

// Delivered as a click of the user would be: to the topmost control there.
void clickOn(QWidget *control)
{
    QWidget *container = control->parentWidget();
    const QPoint at = control->geometry().center();
    QWidget *target = container->childAt(at);
    if (!target)
        target = container;
    QTest::mouseClick(target, Qt::LeftButton, {}, target->mapFrom(container, at));
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    setupLikeMain();
    const int clicks = argc > 1 ? std::max(10, std::atoi(argv[1])) : 1000;

    VirtualClock clock;
    TimeSource::install(&clock);
    auto banc = showPanel();

    std::vector<double> total, handler, paint;
    int missed = 0;
    // The first tenth warms caches and is not kept.
    for (int i = -clicks / 10; i < clicks; ++i) {
        const int before = banc->Valeur_n;
        QElapsedTimer t;
        t.start();
        clickOn(banc->hw);
        clock.advance(400);
        const qint64 handled = t.nsecsElapsed();
        banc->repaint();
        const qint64 done = t.nsecsElapsed();
        if (banc->Valeur_n != (before + 1) % 16)
            ++missed;
        if (i < 0)
            continue;
        total.push_back(double(done) / 1e6);
        handler.push_back(double(handled) / 1e6);
        paint.push_back(double(done - handled) / 1e6);
    }

    BenchTable table(format("Click to redraw (%d clicks on hw, %s platform)", clicks,
                            qPrintable(QApplication::platformName())));
    const double mid = median(total);
    // "Well under a frame" taken as under a quarter of one.
    table.add("click, pulse and repaint: median", format("%.3f ms", mid),
              "well under 16.7 ms (one 60 Hz frame): < 4.2 ms", mid < 16.7 / 4);
    table.note("click, pulse and repaint: 95th percentile / worst",
               format("%.3f ms / %.3f ms", percentile(total, 0.95), percentile(total, 1.0)));
    table.note("of which click and pulse handlers: median", format("%.3f ms", median(handler)));
    table.note("of which repaint of the window: median", format("%.3f ms", median(paint)));
    table.add("clicks that did not count one step", format("%d", missed), "0", missed == 0);
    table.print();

    banc.reset();
    TimeSource::install(nullptr);
    return table.allMet() ? 0 : 1;
}
