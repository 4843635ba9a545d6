// The panel's start: the state's start values and the start look; and the
// refusal of an input while CE is 1.
#include "panel/Banc_sim.h"

#include "platform/MessageBox.h"
#include "platform/Timer.h"

#include <QLabel>

void Banc_sim::Form_Load()
{
    Bit_P0 = "0";
    Bit_P1 = "0";
    Bit_P2 = "0";
    Bit_P3 = "0";
    Phase_PL_MR = 0;
    Sens_comptage = 1;
    Niveau_CE = 0;
    Label8->setText("0");
    Valeur_n = 0;
    Phase_CP = 0;
    Montre(plw, plr);
    Montre(hw, hr);
    Montre(upr, upw);
    Montre(mrw, mrr);
    for (Timer *t : {Timer1, Timer2, Timer3, Timer4})
        t->setEnabled(false);
    decomptage->setVisible(false);
    comptage->setVisible(true);
    for (QLabel *l : {Lab1, Lab2, Lab3, Lab4, H_dec})
        l->setText("0");
    Lab_n->setText(QString::number(Valeur_n));
    Efface_chiffre();
    Chiffre_0();
}

void Banc_sim::Message_CE()
{
    MessageBox::show("Simquatre",
                     "Le circuit est invalidé. CE = 1.\r\nPour valider mettre CE à zéro");
}
