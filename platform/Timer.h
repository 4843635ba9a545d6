#pragma once

#include <QObject>

class TimeSource;

// A timer with Enabled and Interval: it ticks only while it is enabled and its
// interval is above 0. Setting Interval (above 0), or Enabled from false to
// true, starts the wait anew; setting Enabled to true again changes nothing.
class Timer final : public QObject
{
    Q_OBJECT

public:
    explicit Timer(QObject *parent = nullptr);
    ~Timer() override;

    bool Enabled() const { return m_enabled; }
    int Interval() const { return m_interval; }
    void setEnabled(bool enabled);
    void setInterval(int intervalMs);

    // Whether ticks are coming: enabled with an interval above 0.
    bool isRunning() const { return m_enabled && m_interval > 0; }

    // Called by the time source for each tick.
    void tick();

signals:
    void ticked();

private:
    void rearm();

    TimeSource *m_source;
    bool m_enabled = false;
    int m_interval = 0;
};
