// The menu bar and its items.
#include "panel/Banc_sim.h"

#include "help/Aid_Cpt.h"
#include "help/Inform.h"

#include <QMenuBar>
#include <QMetaObject>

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

void Banc_sim::Fenetre_secondaire_cachee()
{
    // Looked at once the current event is over: the help window's "OK" hides
    // the help window before it shows this one again.
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (isVisible())
                return;
            const Aid_Cpt *aide = Aid_Cpt::instance();
            const Inform *info = Inform::instance();
            if ((aide && aide->isVisible()) || (info && info->isVisible()))
                return;
            // Nothing of the program is left on screen: end it rather than
            // run on unseen.
            Termine();
        },
        Qt::QueuedConnection);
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
