#pragma once

// The system's font configuration, read ahead. Reading it is the longest
// step of Qt's font set-up and needs nothing of Qt, whose own font database
// can only start once the application object exists: begun first thing in
// main(), it is read while Qt connects to the display.

// Starts reading it on a thread of its own.
void startReadingFontConfiguration();

// Waits until it is read. Call it before anything uses a font: Qt reading it
// as well meanwhile would read it all a second time.
void finishReadingFontConfiguration();
