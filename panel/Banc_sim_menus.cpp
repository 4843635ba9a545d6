// The menu bar and its items.
#include "panel/Banc_sim.h"

#include "help/Aid_Cpt.h"
#include "help/Inform.h"

#include <QMenuBar>

namespace {

// The help window's "OK" brings the main window back. Shown windows may be
// new ones (the first, or one made anew after a close): wire each, once.
void Relie_aide(Aid_Cpt *aide, Banc_sim *banc)
{
    QObject::connect(aide, &Aid_Cpt::okClicked, banc, &QWidget::show, Qt::UniqueConnection);
}

} // namespace

// The menu items work at any time, also while CE is 1: they touch no state.
void Banc_sim::hlp_Click() { Relie_aide(Aid_Cpt::Show(), this); }

void Banc_sim::app_Click() { Inform::Show(); }

// With the main window hidden, "Quitter" and its close box are out of reach:
// the help window comes up, and its "OK" is the way back.
void Banc_sim::ferm_Click()
{
    hide();
    Relie_aide(Aid_Cpt::Show(), this);
}

void Banc_sim::setupMenus()
{
    fr = menuBar()->addMenu("Fichier");
    fr->setObjectName("fr");
    ferm = fr->addAction("Fermer cette fenêtre");
    ferm->setObjectName("ferm");
    hlp = menuBar()->addAction("Aide");
    hlp->setObjectName("hlp");
    app = menuBar()->addAction("à propos");
    app->setObjectName("app");
}
