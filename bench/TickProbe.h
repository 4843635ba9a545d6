#pragma once

#include <functional>

class QWidget;

// The 10 Hz probes' common run, for a window that changes some pictures ten
// times a second once startClock() has been called:
//   probe over|outside [seconds]
// shows the window, rests the mouse pointer at its centre or outside it on
// the screen, checks that the pointer is there, starts the clock, skips the
// first half second and then measures the whole process (all threads) for the
// given seconds (default 3), between two instants halfway between ticks.
// value() is the window's count, 0 to 15, one step each second tick; it is
// read on the event-loop thread, when the clock starts and when it has run,
// to check that it ran at its rate. Prints
//   tick-load wall_ms=.. cpu_ms=.. user_ms=.. sys_ms=.. voluntary=.. involuntary=..
//   thread <name> <context switches>     (one line per thread that switched;
//                                         the main thread as event-loop)
//   pointer x=.. y=.. over=0|1
//   count steps=.. due=.. (modulo 16)
//   platform <Qt platform name>
// and returns the process's exit status: 0, or 3 if the pointer or the clock
// were not as they should be (then it says why).
int runTickProbe(int argc, char *argv[], QWidget *window, const std::function<void()> &startClock,
                 const std::function<int()> &value);
