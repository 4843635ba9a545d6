#pragma once

#include "platform/TimeSource.h"

#include <QList>
#include <functional>

// A time source that stands still until advanced. advance() fires every tick
// that falls due, in time order; ticks due at the same instant fire in the
// order their timers were armed. A tick may itself advance the clock (a
// message box that stays open while time passes); the outer advance then
// carries on from there. It installs itself while it lives, and must outlive
// the timers made meanwhile.
class VirtualClock final : public TimeSource
{
public:
    VirtualClock();
    ~VirtualClock() override;

    qint64 now() const { return m_now; }
    void advance(qint64 ms);
    // Advances to the next due tick, if any is due within maxMs; returns
    // whether one fired.
    bool advanceToNextTick(qint64 maxMs);
    // When the next tick falls due, or -1 if no timer runs.
    qint64 nextDue() const;

    // Runs around every tick, to look at the panel before and after the tick's
    // handlers: it is given the timer and must call runTick() once. Ticks that
    // fire inside a tick (while a message box is open) nest. An empty watcher
    // takes it away.
    using Watcher = std::function<void(Timer *timer, const std::function<void()> &runTick)>;
    void setWatcher(Watcher watcher) { m_watcher = std::move(watcher); }

    void start(Timer *timer, int intervalMs) override;
    void stop(Timer *timer) override;
    void release(Timer *timer) override;

private:
    struct Entry
    {
        Timer *timer;
        qint64 due;
        int interval;
        quint64 armed;
    };
    int indexOfNext(qint64 until) const;
    void fire(int index);

    QList<Entry> m_entries;
    Watcher m_watcher;
    qint64 m_now = 0;
    quint64 m_armCount = 0;
};
