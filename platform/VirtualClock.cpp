#include "platform/VirtualClock.h"

#include "platform/Timer.h"

#include <algorithm>
#include <limits>

VirtualClock::VirtualClock() { TimeSource::install(this); }

VirtualClock::~VirtualClock() { TimeSource::install(nullptr); }

void VirtualClock::start(Timer *timer, int intervalMs)
{
    stop(timer);
    m_entries.append({timer, m_now + intervalMs, intervalMs, ++m_armCount});
}

void VirtualClock::stop(Timer *timer)
{
    m_entries.removeIf([timer](const Entry &e) { return e.timer == timer; });
}

void VirtualClock::release(Timer *timer) { stop(timer); }

int VirtualClock::indexOfNext(qint64 until) const
{
    int best = -1;
    for (int i = 0; i < m_entries.size(); ++i) {
        const Entry &e = m_entries[i];
        if (e.due > until)
            continue;
        if (best < 0 || e.due < m_entries[best].due
            || (e.due == m_entries[best].due && e.armed < m_entries[best].armed))
            best = i;
    }
    return best;
}

qint64 VirtualClock::nextDue() const
{
    const int i = indexOfNext(std::numeric_limits<qint64>::max());
    return i < 0 ? -1 : m_entries[i].due;
}

void VirtualClock::fire(int index)
{
    Entry &e = m_entries[index];
    m_now = std::max(m_now, e.due);
    e.due += e.interval;
    Timer *timer = e.timer;
    // The tick may start, stop or destroy timers, or advance the clock.
    if (m_watcher)
        m_watcher(timer, [timer] { timer->tick(); });
    else
        timer->tick();
}

void VirtualClock::advance(qint64 ms)
{
    const qint64 target = m_now + ms;
    for (int i = indexOfNext(target); i >= 0; i = indexOfNext(target))
        fire(i);
    m_now = std::max(m_now, target);
}

bool VirtualClock::advanceToNextTick(qint64 maxMs)
{
    const int i = indexOfNext(m_now + maxMs);
    if (i < 0) {
        m_now += maxMs;
        return false;
    }
    fire(i);
    return true;
}
