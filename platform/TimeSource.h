#pragma once

class Timer;

// Where timers get their ticks from. The program runs on real time; tests
// install a virtual clock so that every timing case is exact and instant.
class TimeSource
{
public:
    virtual ~TimeSource();

    // Starts the wait anew: the next tick comes intervalMs from now, then one
    // every intervalMs, until stop().
    virtual void start(Timer *timer, int intervalMs) = 0;
    // No tick until the next start(); what start() needs is kept.
    virtual void stop(Timer *timer) = 0;
    // The timer is being destroyed: forget it and free what it held.
    virtual void release(Timer *timer) = 0;

    // The source new timers use; the real one unless a test installed another.
    static TimeSource &current();
    // nullptr puts the real source back.
    static void install(TimeSource *source);
};
