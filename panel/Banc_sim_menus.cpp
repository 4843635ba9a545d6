#include "panel/Banc_sim.h"

#include "help/Aid_Cpt.h"
#include "help/Inform.h"

// The menu items work at any time, also while CE is 1: they touch no state.
void Banc_sim::hlp_Click() { Aid_Cpt::Show(); }

void Banc_sim::app_Click() { Inform::Show(); }

// With the main window hidden, "Quitter" and its close box are out of reach:
// the help window comes up, and its "OK" is the way back.
void Banc_sim::ferm_Click()
{
    hide();
    Aid_Cpt::Show();
}
