#include "platform/TimeSource.h"

#include "platform/Timer.h"

#include <QHash>
#include <QObject>
#include <QSocketNotifier>
#include <QTimer>

#ifdef Q_OS_LINUX
#include <cstdint>
#include <sys/timerfd.h>
#include <unistd.h>
#endif

namespace {

// The ticks of one timer on real time, kept (stopped between runs) until the
// timer goes. On Linux a kernel timer read by the event loop: it wakes the
// loop on the microsecond, where a QTimer rounds each wait up to the next
// millisecond (and the GLib loop rounds again), so that a step of the slow
// rates could come 2 ms late. Elsewhere, or if the kernel timer cannot be
// made, a precise QTimer.
class Ticker final : public QObject
{
public:
    explicit Ticker(Timer *timer) : QObject(timer)
    {
#ifdef Q_OS_LINUX
        m_fd = timerfd_create(CLOCK_MONOTONIC, TFD_NONBLOCK | TFD_CLOEXEC);
        if (m_fd >= 0) {
            m_notifier = new QSocketNotifier(m_fd, QSocketNotifier::Read, this);
            m_notifier->setEnabled(false);
            connect(m_notifier, &QSocketNotifier::activated, timer, [this, timer] {
                std::uint64_t expired = 0;
                // Nothing to read after a stop or a new start: no tick is due.
                if (read(m_fd, &expired, sizeof expired) == sizeof expired && expired > 0)
                    timer->tick();
            });
            return;
        }
#endif
        m_qtimer = new QTimer(this);
        m_qtimer->setTimerType(Qt::PreciseTimer);
        connect(m_qtimer, &QTimer::timeout, timer, &Timer::tick);
    }

    ~Ticker() override
    {
#ifdef Q_OS_LINUX
        if (m_fd >= 0) {
            delete m_notifier;
            close(m_fd);
        }
#endif
    }

    void start(int intervalMs)
    {
        if (m_qtimer) {
            m_qtimer->start(intervalMs);
            return;
        }
#ifdef Q_OS_LINUX
        // Setting the kernel timer also forgets the expiries not yet read.
        itimerspec every{};
        every.it_interval.tv_sec = intervalMs / 1000;
        every.it_interval.tv_nsec = long(intervalMs % 1000) * 1000000L;
        every.it_value = every.it_interval;
        timerfd_settime(m_fd, 0, &every, nullptr);
        m_notifier->setEnabled(true);
#endif
    }

    void stop()
    {
        if (m_qtimer) {
            m_qtimer->stop();
            return;
        }
#ifdef Q_OS_LINUX
        const itimerspec none{};
        timerfd_settime(m_fd, 0, &none, nullptr);
        m_notifier->setEnabled(false);
#endif
    }

private:
    QTimer *m_qtimer = nullptr;
#ifdef Q_OS_LINUX
    int m_fd = -1;
    QSocketNotifier *m_notifier = nullptr;
#endif
};

class RealTimeSource final : public TimeSource
{
public:
    void start(Timer *timer, int intervalMs) override
    {
        Ticker *&ticker = m_tickers[timer];
        if (!ticker)
            ticker = new Ticker(timer);
        ticker->start(intervalMs);
    }

    void stop(Timer *timer) override
    {
        if (Ticker *ticker = m_tickers.value(timer))
            ticker->stop();
    }

    void release(Timer *timer) override { delete m_tickers.take(timer); }

private:
    QHash<Timer *, Ticker *> m_tickers;
};

TimeSource *installed = nullptr;

} // namespace

TimeSource::~TimeSource() = default;

TimeSource &TimeSource::current()
{
    static RealTimeSource real;
    return installed ? *installed : static_cast<TimeSource &>(real);
}

void TimeSource::install(TimeSource *source) { installed = source; }
