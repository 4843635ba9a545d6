#pragma once

// Sets up the application before its main window is made: its name, its
// icon, and that the main window alone decides when the program ends.
void Prepare_application();
