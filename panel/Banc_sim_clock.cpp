// The clock input CP: the manual pulse, the count step and its redraw, and
// the automatic clock with its rate options.
#include "panel/Banc_sim.h"

#include "platform/OptionButton.h"
#include "platform/Picture.h"
#include "platform/Timer.h"

#include <QLabel>

// Steps the count by hand or by itself. A click on hw or hr arms Timer2, whose second tick makes
// one step; a rate option arms Timer1, which steps through Compte_auto. Both ways change Valeur_n
// in Pas_de_comptage and redraw it through Affiche. Which of hw and hr is visible is the clock's
// level, as no variable holds it. With CE at 1, clicks are refused.
void Banc_sim::hw_Click()
{
    if (Niveau_CE == 1) {
        Message_CE();
        return;
    }
    Timer2->setEnabled(true);
    Timer2->setInterval(200);
}

void Banc_sim::hr_Click()
{
    if (Niveau_CE == 1) {
        Message_CE();
        return;
    }
    man->setValue(true);
    hw_Click();
}

void Banc_sim::Timer2_Timer()
{
    Phase_CP += 1;
    Montre(hr, hw);
    if (Phase_CP != 2)
        return;
    Phase_CP = 0;
    Timer2->setEnabled(false);
    Montre(hw, hr);
    Pas_de_comptage();
    // This flip and the one after the redraw cancel out, so the pulse ends with hw shown.
    Bascule_horloge();
    if (Sens_comptage == 1)
        Affiche_compte();
    if (Sens_comptage == 0)
        Affiche_decompte();
    Bascule_horloge();
}

void Banc_sim::Pas_de_comptage()
{
    // Wraps over four bits: counting up, 15 goes to 0; counting down, 0 goes to 15.
    if (Sens_comptage == 1)
        Valeur_n = Valeur_n == 15 ? 0 : Valeur_n + 1;
    if (Sens_comptage == 0)
        Valeur_n = Valeur_n == 0 ? 15 : Valeur_n - 1;
}

void Banc_sim::Bascule_horloge()
{
    if (hw->Visible())
        Montre(hr, hw);
    else if (hr->Visible())
        Montre(hw, hr);
}

void Banc_sim::Compte_auto()
{
    Pas_de_comptage();
    Bascule_horloge();
    if (Sens_comptage == 1)
        Affiche_compte();
    if (Sens_comptage == 0)
        Affiche_decompte();
}

void Banc_sim::Affiche_compte() { Affiche(Valeur_n, " compte"); }

void Banc_sim::Affiche_decompte() { Affiche(Valeur_n, " décompte"); }

void Banc_sim::Affiche(int v, const QString &mot)
{
    Lab_n->setText(QString::number(v) + mot);
    Sorties(v);
    Chiffre(v);
}

void Banc_sim::man_Click()
{
    if (Niveau_CE == 1) {
        Message_CE();
        man->setValue(false);
        return;
    }
    Timer1->setInterval(0);
    Timer1->setEnabled(false);
    // Leaves the clock at rest on hw, since stopping Timer1 may catch it on hr.
    Montre(hw, hr);
}

void Banc_sim::Rate_Click(OptionButton *option, int intervalMs)
{
    if (Niveau_CE == 1) {
        Message_CE();
        option->setValue(false);
        return;
    }
    Timer1->setEnabled(true);
    Timer1->setInterval(intervalMs);
}

void Banc_sim::Hz1_Click() { Rate_Click(Hz1, 1000); }
void Banc_sim::Hz2_Click() { Rate_Click(Hz2, 500); }
void Banc_sim::Hz5_Click() { Rate_Click(Hz5, 200); }
void Banc_sim::Hz10_Click() { Rate_Click(Hz10, 100); }

void Banc_sim::Timer1_Timer()
{
    if (Niveau_CE == 1) {
        // Disabled first, so no tick of this run comes while the box is open.
        Timer1->setEnabled(false);
        for (OptionButton *rate : {Hz1, Hz2, Hz5, Hz10})
            rate->setValue(false);
        man->setValue(true);
        return;
    }
    // The count moves on every second tick. From hw, one tick shows hr and ends; the next returns
    // to hw, flips to hr again, and Compte_auto steps the count and flips back to hw.
    Bascule_horloge();
    if (hw->Visible()) {
        Bascule_horloge();
        Compte_auto();
    }
}
