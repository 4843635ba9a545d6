#include "panel/Banc_sim.h"

// Filled in with the help and about windows.
void Banc_sim::hlp_Click() {}
void Banc_sim::app_Click() {}
void Banc_sim::ferm_Click() {}
void Banc_sim::Fenetre_secondaire_cachee() {}
