#include "FirstFrame.h"

#include "BenchTable.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QEvent>
#include <QWidget>
#include <QWindow>
#include <cstdio>
#include <time.h>

namespace {

class FirstFrameWatch final : public QObject
{
public:
    explicit FirstFrameWatch(QWidget *window) : QObject(window), m_window(window)
    {
        // Application-wide, so that an expose delivered during show() is seen.
        QCoreApplication::instance()->installEventFilter(this);
        connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, this,
                &FirstFrameWatch::idle);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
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
        timespec now{};
        clock_gettime(CLOCK_MONOTONIC, &now);
        const long long monoNs = (long long)now.tv_sec * 1000000000LL + now.tv_nsec;
        std::printf("first-frame mono_ns=%lld since_start_ms=%.1f rss_kb=%ld\n", monoNs,
                    msSinceProcessStart(), residentKb());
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

void reportFirstFrame(QWidget *window) { new FirstFrameWatch(window); }
