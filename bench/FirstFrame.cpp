/*
 * Watches a window from inside its own process to find when its first frame is done. An event
 * filter notes the expose and the paint, and idle(), called whenever the event loop is about to
 * wait, acts once both are noted: it prints the figures and ends the loop. A timer and an alarm
 * limit how long this may take.
 */
#include "FirstFrame.h"

#include "BenchTable.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <cstdio>
#include <cstdlib>
#include <sys/resource.h>
#include <time.h>
#include <unistd.h>

namespace {

double ms(const timeval &t) { return double(t.tv_sec) * 1e3 + double(t.tv_usec) / 1e3; }

class FirstFrameWatch final : public QObject
{
public:
    // Needs the application object and its event dispatcher to exist already. The window, as
    // parent, owns the watch.
    FirstFrameWatch(QWidget *window, int timeoutMs) : QObject(window), m_window(window)
    {
        QTimer::singleShot(timeoutMs, this, [this] {
            if (m_done)
                return;
            std::printf("first-frame none exposed=%d painted=%d\n", int(m_exposed), int(m_painted));
            std::fflush(stdout);
            // _Exit flushes no stdio buffers, hence the fflush before it.
            std::_Exit(2);
        });
        // Unlike the timer, this needs no running event loop. 10000 ms gives 12 s, two seconds
        // after the timer.
        alarm(unsigned(timeoutMs / 1000 + 2));
        // Application-wide, so that an expose delivered during show() is seen.
        QCoreApplication::instance()->installEventFilter(this);
        connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, this,
                &FirstFrameWatch::idle);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // Before the native window exists windowHandle() is null, watched differs from it, and
        // isExposed() is not reached.
        if (event->type() == QEvent::Expose && watched == m_window->windowHandle()
            && m_window->windowHandle()->isExposed())
            m_exposed = true;
        else if (event->type() == QEvent::Paint && watched == m_window)
            m_painted = true;
        return false;
    }

private:
    // Painting and flushing of an expose happen before the loop waits again.
    void idle()
    {
        if (!m_exposed || !m_painted || m_done)
            return;
        m_done = true;
        // Read before printing, so that its cost stays out of the figures.
        timespec now{}, cpu{};
        clock_gettime(CLOCK_MONOTONIC, &now);
        clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &cpu);
        rusage usage{};
        getrusage(RUSAGE_SELF, &usage);
        alarm(0);
        const long long monoNs = (long long)now.tv_sec * 1000000000LL + now.tv_nsec;
        const double cpuMs = double(cpu.tv_sec) * 1e3 + double(cpu.tv_nsec) / 1e6;
        std::printf("first-frame mono_ns=%lld since_start_ms=%.1f cpu_ms=%.3f user_ms=%.3f "
                    "sys_ms=%.3f rss_kb=%ld\n",
                    monoNs, msSinceProcessStart(), cpuMs, ms(usage.ru_utime), ms(usage.ru_stime),
                    residentKb());
        std::fflush(stdout);
        QCoreApplication::instance()->removeEventFilter(this);
        QCoreApplication::exit(0);
    }

    QWidget *m_window;
    bool m_exposed = false;
    bool m_painted = false;
    bool m_done = false;
};

} // namespace

void reportFirstFrame(QWidget *window, int timeoutMs) { new FirstFrameWatch(window, timeoutMs); }
