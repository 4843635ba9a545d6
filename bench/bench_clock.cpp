// Accuracy of the automatic clock on real time: the time of every change of
// Valeur_n while "10Hz" and then "1 Hz" run, the period of each count step
// (its median and the one farthest from the nominal period), and the drift
// (steps counted minus steps due). Exits with status 1 if a figure misses.
//
//   bench_clock [steps at 10Hz] [steps at 1 Hz] [csv of every step]
//   (defaults 300 and 30)
#include "BenchPanel.h"
#include "BenchTable.h"

#include "panel/Banc_sim.h"
#include "platform/OptionButton.h"
#include "platform/Timer.h"

#include <QApplication>
#include <QElapsedTimer>
#include <cmath>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

struct RateRun
{
    const char *caption;
    double idealMs;           // between two count steps
    std::vector<double> atMs; // each change of Valeur_n, from the selection
    double endMs = 0;         // when counting stopped
};

// Selects the rate, lets it run for steps and a half periods, and records the
// time of each change of the value as the clock tick makes it.
void runRate(Banc_sim &banc, OptionButton *option, RateRun &run, int steps)
{
    QElapsedTimer clock;
    // Connected after the panel's own handler, so it sees the tick's step.
    int last = banc.Valeur_n;
    const QMetaObject::Connection watch = QObject::connect(banc.Timer1, &Timer::ticked, [&] {
        const double at = double(clock.nsecsElapsed()) / 1e6;
        if (banc.Valeur_n != last)
            run.atMs.push_back(at);
        last = banc.Valeur_n;
    });
    clock.start();
    option->setValue(true);
    runEventLoopFor(int(std::lround((steps + 0.5) * run.idealMs)));
    run.endMs = double(clock.nsecsElapsed()) / 1e6;
    banc.man->setValue(true);
    QObject::disconnect(watch);
}

void addRate(BenchTable &table, const RateRun &run)
{
    std::vector<double> periods;
    double last = 0;
    for (double at : run.atMs) {
        periods.push_back(at - last);
        last = at;
    }
    if (periods.empty()) {
        table.add(format("\"%s\": count steps", run.caption), "none", "some", false);
        return;
    }
    double worst = periods.front();
    for (double p : periods)
        if (std::fabs(p - run.idealMs) > std::fabs(worst - run.idealMs))
            worst = p;
    const double mid = median(periods);
    const long counted = long(run.atMs.size());
    const long due = long(std::floor(run.endMs / run.idealMs));
    const long drift = counted - due;
    const double lag = run.atMs.back() - double(counted) * run.idealMs;

    table.note(format("\"%s\": count steps", run.caption),
               format("%ld in %.1f s", counted, run.endMs / 1e3));
    table.add(format("\"%s\": median step period", run.caption), format("%.2f ms", mid),
              format("%.0f ± 2 ms", run.idealMs), std::fabs(mid - run.idealMs) <= 2.0);
    table.add(format("\"%s\": worst step period", run.caption), format("%.2f ms", worst),
              format("%.0f ± 2 ms", run.idealMs), std::fabs(worst - run.idealMs) <= 2.0);
    table.add(format("\"%s\": drift, steps counted − steps due", run.caption),
              format("%+ld", drift), "at most 1 step", std::labs(drift) <= 1);
    table.note(format("\"%s\": last step against its ideal time", run.caption),
               format("%+.2f ms", lag));
}

void writeSteps(const char *path, const std::vector<RateRun> &runs)
{
    FILE *out = std::fopen(path, "w");
    if (!out) {
        std::fprintf(stderr, "cannot write %s\n", path);
        return;
    }
    std::fprintf(out, "rate,step,at_ms,period_ms\n");
    for (const RateRun &run : runs) {
        double last = 0;
        for (size_t i = 0; i < run.atMs.size(); ++i) {
            std::fprintf(out, "%s,%zu,%.3f,%.3f\n", run.caption, i + 1, run.atMs[i],
                         run.atMs[i] - last);
            last = run.atMs[i];
        }
    }
    std::fclose(out);
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    setupLikeMain();
    const int steps10 = argc > 1 ? std::max(1, std::atoi(argv[1])) : 300;
    const int steps1 = argc > 2 ? std::max(1, std::atoi(argv[2])) : 30;

    auto banc = showPanel();
    runEventLoopFor(500);

    std::vector<RateRun> runs{{"10Hz", 200.0, {}}, {"1 Hz", 2000.0, {}}};
    runRate(*banc, banc->Hz10, runs[0], steps10);
    runEventLoopFor(300);
    runRate(*banc, banc->Hz1, runs[1], steps1);

    BenchTable table(format("Automatic clock on real time (%s platform)",
                            qPrintable(QApplication::platformName())));
    for (const RateRun &run : runs)
        addRate(table, run);
    table.print();
    if (argc > 3)
        writeSteps(argv[3], runs);
    banc.reset();
    return table.allMet() ? 0 : 1;
}
