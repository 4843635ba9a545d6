// CPU time and wake-ups of the program standing idle, then with the 10 Hz
// automatic clock running for a few seconds, then idle again once "Manuel"
// has stopped it. (bench_tenhz compares the 10 Hz clock with a bare window.)
// Exits with status 1 if an idle phase had a wake-up.
//
//   bench_idle [seconds per idle phase]    (default 10)
//
// Qt arms cache-trimming timers of its own at start-up when the fonts loaded
// pass its font cache's floor (this panel's do, a bare window's do not); they
// fire at 10, 20 and 30 s and then stop. The first phase covers them, so that
// the idle phases after it show the program's own wake-ups.
//
// A watcher thread takes the figures while the event loop waits, and only
// then ends the phase, so that measuring wakes the loop no more than once
// and that wake falls outside the figures.
#include "BenchPanel.h"
#include "BenchTable.h"

#include "panel/Banc_sim.h"
#include "platform/OptionButton.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QEventLoop>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <fstream>
#include <pthread.h>
#include <string>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <thread>
#include <time.h>
#include <unistd.h>

namespace {

std::atomic<long> loopWaits{0};
pid_t mainTid = 0;
pthread_t mainThread;

double clockMs(clockid_t id)
{
    timespec t{};
    clock_gettime(id, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

long switchesOf(const rusage &r) { return r.ru_nvcsw + r.ru_nivcsw; }

// Each time a thread of this process went to wait, and so was woken again:
// its voluntary context switches.
long threadWakeUps(pid_t tid)
{
    std::ifstream status("/proc/self/task/" + std::to_string(tid) + "/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("voluntary_ctxt_switches:", 0) == 0)
            return std::stol(line.substr(line.find(':') + 1));
    return -1;
}

// Taken on the watcher thread; "others" leaves the watcher itself out.
struct Sample
{
    double wallMs, mainCpuMs, othersCpuMs;
    long mainWakeUps, othersSwitches, waits;
};

Sample sample()
{
    clockid_t mainClock;
    pthread_getcpuclockid(mainThread, &mainClock);
    rusage self{}, watcher{};
    getrusage(RUSAGE_SELF, &self);
    getrusage(RUSAGE_THREAD, &watcher);
    return {clockMs(CLOCK_MONOTONIC),
            clockMs(mainClock),
            clockMs(CLOCK_PROCESS_CPUTIME_ID) - clockMs(CLOCK_THREAD_CPUTIME_ID),
            threadWakeUps(mainTid),
            switchesOf(self) - switchesOf(watcher),
            loopWaits.load()};
}

struct Phase
{
    double seconds;
    double cpuPercent;     // every thread but the watcher, share of one core
    double mainCpuPercent; // the event-loop thread
    long mainWakeUps;      // of the event-loop thread
    long processSwitches;  // of every thread but the watcher
    long waits;            // times the event loop went to wait again
};

Phase measure(int seconds)
{
    QEventLoop loop;
    Phase phase{};
    std::thread watcher([&] {
        // By then the loop has gone to wait.
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        const Sample a = sample();
        std::this_thread::sleep_for(std::chrono::seconds(seconds));
        const Sample b = sample();
        const double wall = b.wallMs - a.wallMs;
        phase = {wall / 1e3,
                 // Two clocks subtracted may dip just below zero.
                 std::max(0.0, 100.0 * (b.othersCpuMs - a.othersCpuMs) / wall),
                 100.0 * (b.mainCpuMs - a.mainCpuMs) / wall, b.mainWakeUps - a.mainWakeUps,
                 b.othersSwitches - a.othersSwitches, b.waits - a.waits};
        QMetaObject::invokeMethod(
            &loop, [&loop] { loop.quit(); }, Qt::QueuedConnection);
    });
    loop.exec();
    watcher.join();
    return phase;
}

void addPhase(BenchTable &table, const std::string &what, const Phase &p, bool idle)
{
    const std::string span = format(" in %.0f s", p.seconds);
    if (idle)
        table.add(what + ": wake-ups of the event-loop thread" + span, format("%ld", p.mainWakeUps),
                  "0", p.mainWakeUps == 0);
    else
        table.note(what + ": wake-ups of the event-loop thread" + span,
                   format("%ld (%.1f per s)", p.mainWakeUps, p.mainWakeUps / p.seconds));
    table.note(what + ": event-loop waits / context switches of the process" + span,
               format("%ld / %ld", p.waits, p.processSwitches));
    table.note(what + ": CPU, share of one core", format("%.3f %%", p.cpuPercent));
    table.note(what + ": of which the event-loop thread", format("%.3f %%", p.mainCpuPercent));
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    setupLikeMain();
    const int seconds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 10;
    mainTid = pid_t(syscall(SYS_gettid));
    mainThread = pthread_self();
    QObject::connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock,
                     [] { ++loopWaits; });

    auto banc = showPanel();
    const Phase startUp = measure(32);
    const Phase idle = measure(seconds);

    banc->Hz10->setValue(true);
    const Phase running = measure(3);

    banc->man->setValue(true);
    const Phase stopped = measure(seconds);

    BenchTable table(
        format("Idle wake-ups and CPU (%s platform)", qPrintable(QApplication::platformName())));
    table.note(
        format("first %.0f s after start: wake-ups of the event-loop thread (Qt's cache timers)",
               startUp.seconds),
        format("%ld", startUp.mainWakeUps));
    addPhase(table, "idle, no timer running", idle, true);
    addPhase(table, "\"10Hz\" clock running", running, false);
    addPhase(table, "idle again after \"Manuel\"", stopped, true);
    table.print();
    banc.reset();
    return table.allMet() ? 0 : 1;
}
