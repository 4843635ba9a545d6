#pragma once

class QWidget;

// Start-up probe: once the window has been exposed and painted and the event
// loop is about to wait, that is once its first frame is on screen, prints
//   first-frame mono_ns=<CLOCK_MONOTONIC> since_start_ms=<from /proc/self/stat>
//               cpu_ms=<user+sys, all threads> user_ms=.. sys_ms=.. rss_kb=<VmRSS>
// (on one line) and ends the event loop. If no frame has come within
// timeoutMs, prints "first-frame none" and ends the process with status 2;
// a loop that never returns to wait is ended by SIGALRM a little later.
// Call before window->show().
void reportFirstFrame(QWidget *window, int timeoutMs = 10000);
