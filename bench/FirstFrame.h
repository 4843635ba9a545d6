#pragma once

class QWidget;

// Start-up probe: once the window has been exposed and painted and the event
// loop is about to wait, that is once its first frame is on screen, prints
//   first-frame mono_ns=<CLOCK_MONOTONIC> since_start_ms=<from /proc/self/stat> rss_kb=<VmRSS>
// and ends the event loop. Call before window->show().
void reportFirstFrame(QWidget *window);
