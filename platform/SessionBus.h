#pragma once

// The D-Bus session bus, connected ahead. On X11 and Wayland, Qt's
// accessibility bridge connects to it at a window's first title or caption,
// and the building waits meanwhile: about 2 ms when no bus runs and libdbus
// first tries to launch one.

// Opens Qt's own connection to it on a thread of its own, where the
// accessibility bridge will ask for it; elsewhere does nothing. Call it once
// the application object exists.
void startConnectingSessionBus();
