/*
 * Measures what a window's ticking clock costs the whole process, with the mouse pointer resting
 * over the window or away from it. The run first puts the pointer in place and checks it, then
 * starts the clock and enters an event loop. Meanwhile a watcher thread sleeps, takes a sample at
 * each end of the span and then ends the loop. The figures printed are differences between the two
 * samples, with the watcher's own share taken out. Last, the window's count is compared with the
 * time that passed.
 */
#include "TickProbe.h"

#include <QApplication>
#include <QCursor>
#include <QEventLoop>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fstream>
#include <map>
#include <string>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <thread>
#include <time.h>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;

double ms(const timeval &t) { return double(t.tv_sec) * 1e3 + double(t.tv_usec) / 1e3; }

double clockMs(clockid_t id)
{
    timespec t{};
    clock_gettime(id, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

struct ThreadSwitches
{
    std::string name;
    long switches = 0;
};

// Every thread's context switches, voluntary and not, by thread id.
std::map<long, ThreadSwitches> threadSwitches()
{
    std::map<long, ThreadSwitches> threads;
    DIR *dir = opendir("/proc/self/task");
    if (!dir)
        return threads;
    // One entry per thread, named by its id. A thread that ends before its status file is opened
    // stays in the map with no name and 0 switches.
    while (dirent *entry = readdir(dir)) {
        if (entry->d_name[0] == '.')
            continue;
        std::ifstream status(std::string("/proc/self/task/") + entry->d_name + "/status");
        ThreadSwitches t;
        for (std::string line; std::getline(status, line);) {
            // rfind() with position 0 tests only the start of the line, so "voluntary" does not
            // match inside "nonvoluntary" and each line is added once.
            if (line.rfind("Name:", 0) == 0)
                t.name = line.substr(line.find_first_not_of(" \t", 5));
            else if (line.rfind("voluntary_ctxt_switches:", 0) == 0
                     || line.rfind("nonvoluntary_ctxt_switches:", 0) == 0)
                t.switches += std::stol(line.substr(line.find(':') + 1));
        }
        threads[std::atol(entry->d_name)] = t;
    }
    closedir(dir);
    return threads;
}

// Taken on the watcher thread, which leaves itself out.
struct Sample
{
    double wallMs, cpuMs, userMs, sysMs;
    long voluntary, involuntary;
    std::map<long, ThreadSwitches> threads;
};

Sample sample()
{
    rusage self{}, watcher{};
    getrusage(RUSAGE_SELF, &self);
    getrusage(RUSAGE_THREAD, &watcher);
    // The values fill Sample by position, so they must keep the order of its members.
    Sample s{clockMs(CLOCK_MONOTONIC),
             clockMs(CLOCK_PROCESS_CPUTIME_ID) - clockMs(CLOCK_THREAD_CPUTIME_ID),
             ms(self.ru_utime) - ms(watcher.ru_utime),
             ms(self.ru_stime) - ms(watcher.ru_stime),
             self.ru_nvcsw - watcher.ru_nvcsw,
             self.ru_nivcsw - watcher.ru_nivcsw,
             threadSwitches()};
    s.threads.erase(long(syscall(SYS_gettid)));
    return s;
}

void runEventLoopFor(int ms)
{
    QEventLoop loop;
    // A precise timer, as Qt's default coarse one may be off by 5 %.
    QTimer::singleShot(ms, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec();
}

int fail(const char *why)
{
    std::printf("tick-probe failed: %s\n", why);
    std::fflush(stdout);
    return 3;
}

} // namespace

int runTickProbe(int argc, char *argv[], QWidget *window, const std::function<void()> &startClock,
                 const std::function<int()> &value)
{
    if (argc < 2 || (std::strcmp(argv[1], "over") != 0 && std::strcmp(argv[1], "outside") != 0))
        return fail("usage: probe over|outside [seconds]");
    const bool over = std::strcmp(argv[1], "over") == 0;
    // Text that is no number reads as 0 and so becomes the minimum of 0.5 s.
    const double seconds = argc > 2 ? std::max(0.5, std::atof(argv[2])) : 3.0;

    window->show();
    // The window must be on screen before its position is used to place the pointer.
    if (!QTest::qWaitForWindowExposed(window, 5000))
        return fail("the window was never exposed");

    const QRect screen = window->screen()->geometry();
    // On a 1920 by 1080 screen at the origin, bottomRight() is 1919,1079 and the outside target
    // 1909,1069.
    const QPoint target =
        over ? window->mapToGlobal(window->rect().center()) : screen.bottomRight() - QPoint(10, 10);
    if (!over && window->frameGeometry().contains(target))
        return fail("no place on the screen outside the window");
    QCursor::setPos(window->screen(), target);
    // Gives the enter or leave event time to arrive, which underMouse() below depends on.
    runEventLoopFor(300);
    // On xcb this asks the X server where the pointer is.
    const QPoint at = QCursor::pos(window->screen());
    if (at != target)
        return fail(qPrintable(QString("the pointer is at %1,%2, not at %3,%4")
                                   .arg(at.x())
                                   .arg(at.y())
                                   .arg(target.x())
                                   .arg(target.y())));
    if (window->underMouse() != over)
        return fail(over ? "the window did not see the pointer enter"
                         : "the window still has the pointer");

    const int firstValue = value();
    startClock();
    const Clock::time_point started = Clock::now();
    Sample a{}, b{};
    QEventLoop loop;
    // Halfway between two ticks of the 100 ms clock, so that the span holds
    // exactly ten ticks a second.
    const auto first = started + std::chrono::milliseconds(550);
    // Rounded to whole ticks: 2.56 s becomes 26 ticks, 2600 ms, so both ends lie halfway between
    // ticks.
    const auto last = first + std::chrono::milliseconds(std::lround(seconds * 10) * 100);
    std::thread watcher([&] {
        std::this_thread::sleep_until(first);
        a = sample();
        std::this_thread::sleep_until(last);
        b = sample();
        // Queued, so that quit() runs on the loop's own thread, and posted after the second
        // sample, so that this wake-up is not measured.
        QMetaObject::invokeMethod(
            &loop, [&loop] { loop.quit(); }, Qt::QueuedConnection);
    });
    loop.exec();
    // After the join, a and b can be read here without a lock.
    watcher.join();
    // Count steps come each 200 ms from the start of the clock.
    const auto ran = std::chrono::duration<double, std::milli>(Clock::now() - started).count();
    // Adding 16 keeps the difference positive when the count wraps: from 15 to 2 is 3 steps. For a
    // run of 3560 ms, 17 steps are due, which is 1 modulo 16.
    const int steps = (value() - firstValue + 16) % 16;
    const int due = int(ran / 200) % 16;

    std::printf("tick-load wall_ms=%.3f cpu_ms=%.3f user_ms=%.3f sys_ms=%.3f voluntary=%ld "
                "involuntary=%ld\n",
                b.wallMs - a.wallMs, b.cpuMs - a.cpuMs, b.userMs - a.userMs, b.sysMs - a.sysMs,
                b.voluntary - a.voluntary, b.involuntary - a.involuntary);
    // Goes by the threads alive at the second sample. One that started during the span has no
    // earlier entry and counts from 0.
    for (const auto &[tid, t] : b.threads) {
        const auto before = a.threads.find(tid);
        const long n = t.switches - (before == a.threads.end() ? 0 : before->second.switches);
        // On Linux the main thread's id equals the process id.
        if (n > 0)
            std::printf("thread %s %ld\n", tid == getpid() ? "event-loop" : t.name.c_str(), n);
    }
    std::printf("pointer x=%d y=%d over=%d\n", at.x(), at.y(), int(window->underMouse()));
    std::printf("count steps=%d due=%d (modulo 16)\n", steps, due);
    std::printf("platform %s\n", qPrintable(QGuiApplication::platformName()));
    std::fflush(stdout);
    // One step either way: the last one may be just due.
    const int off = (steps - due + 16) % 16;
    if (off > 1 && off < 15)
        return fail("the count did not step five times a second");
    return 0;
}
