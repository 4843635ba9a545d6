#pragma once

#include <memory>

class Banc_sim;

// Sets up the application as app/main.cpp does; call first, after the
// QApplication is made.
void setupLikeMain();
// The main window, shown and on screen.
std::unique_ptr<Banc_sim> showPanel();
// Runs the event loop for the given time, ended by one precise timer.
void runEventLoopFor(int ms);
