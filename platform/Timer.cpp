#include "platform/Timer.h"

#include "platform/TimeSource.h"

Timer::Timer(QObject *parent) : QObject(parent), m_source(&TimeSource::current()) {}

Timer::~Timer() { m_source->release(this); }

void Timer::setEnabled(bool enabled)
{
    if (enabled == m_enabled)
        return;
    m_enabled = enabled;
    rearm();
}

void Timer::setInterval(int intervalMs)
{
    m_interval = intervalMs;
    rearm();
}

void Timer::rearm()
{
    if (isRunning())
        m_source->start(this, m_interval);
    else
        m_source->stop(this);
}

void Timer::tick()
{
    if (isRunning())
        emit ticked();
}
