#include "platform/TimeSource.h"

#include "platform/Timer.h"

#include <QHash>
#include <QTimer>

namespace {

// Real time: one precise QTimer per timer, created on its first start and
// kept, stopped between runs, until the timer goes.
class RealTimeSource final : public TimeSource
{
public:
    void start(Timer *timer, int intervalMs) override
    {
        QTimer *&qt = m_timers[timer];
        if (!qt) {
            qt = new QTimer(timer);
            qt->setTimerType(Qt::PreciseTimer);
            QObject::connect(qt, &QTimer::timeout, timer, [timer] { timer->tick(); });
        }
        qt->start(intervalMs);
    }

    void stop(Timer *timer) override
    {
        if (QTimer *qt = m_timers.value(timer))
            qt->stop();
    }

    void release(Timer *timer) override { delete m_timers.take(timer); }

private:
    QHash<Timer *, QTimer *> m_timers;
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
