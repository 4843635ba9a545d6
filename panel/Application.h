#pragma once

// Sets up the application before its main window is made: its name, its
// icon, and when the program ends: with the main window's own ending
// ("Quitter" or its close box), or as soon as none of its windows is left on
// screen.
void Prepare_application();
