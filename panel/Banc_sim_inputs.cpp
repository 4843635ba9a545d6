// The level switches (Up/Dn, CE, the presets P0 to P3) and the load and
// reset pulses, which share one tick counter.
#include "panel/Banc_sim.h"

#include "platform/Picture.h"
#include "platform/Timer.h"

#include <QLabel>
#include <array>

// Sets the counter's level inputs and runs its load and reset pulses. The handlers refuse a click
// while CE is 1, save those of the CE switch itself. A preset click only stores a level as "0" or
// "1" and shows the resulting value; the count takes it when the second tick of Timer3 calls
// Charge_P. Timer4 sets the count to 0 on both its ticks.
void Banc_sim::upr_Click()
{
    if (Niveau_CE == 1) {
        Message_CE();
        return;
    }
    Montre(upw, upr);
    decomptage->setVisible(true);
    comptage->setVisible(false);
    Sens_comptage = 0;
}

void Banc_sim::upw_Click()
{
    if (Niveau_CE == 1) {
        Message_CE();
        return;
    }
    Montre(upr, upw);
    comptage->setVisible(true);
    decomptage->setVisible(false);
    Sens_comptage = 1;
}

void Banc_sim::B_0_Click()
{
    if (!B_0->Visible())
        return;
    Montre(B_1, B_0);
    Niveau_CE = 1;
    Label8->setText(QString::number(Niveau_CE));
}

void Banc_sim::B_1_Click()
{
    if (!B_1->Visible())
        return;
    Montre(B_0, B_1);
    Niveau_CE = 0;
    Label8->setText(QString::number(Niveau_CE));
}

void Banc_sim::Preset_Click(int bit, int niveau)
{
    if (Niveau_CE == 1) {
        Message_CE();
        return;
    }
    Montre(Inters_P[bit], niveau);
    Montre(Voyants_P[bit], niveau);
    Bit_P(bit) = QString::number(niveau);
    Evalue_P();
}

// A closed switch is level 0, so a click on it opens it and gives 1.
void Banc_sim::ImD0fermé_Click() { Preset_Click(0, 1); }
void Banc_sim::ImD0ouvert_Click() { Preset_Click(0, 0); }
void Banc_sim::ImD1fermé_Click() { Preset_Click(1, 1); }
void Banc_sim::ImD1ouvert_Click() { Preset_Click(1, 0); }
void Banc_sim::ImD2fermé_Click() { Preset_Click(2, 1); }
void Banc_sim::ImD2ouvert_Click() { Preset_Click(2, 0); }
void Banc_sim::ImD3fermé_Click() { Preset_Click(3, 1); }
void Banc_sim::ImD3ouvert_Click() { Preset_Click(3, 0); }

namespace {

// The preset word read as binary, P3 first ("0110" is 6). Every word of four
// levels decodes; the levels are only ever "0" or "1".
int Valeur_mot(const QString &mot)
{
    int valeur = 0;
    // Each character doubles what came before and adds its own level: "0110" gives 0, 1, 3, then
    // 6.
    for (QChar c : mot)
        valeur = valeur * 2 + (c == u'1' ? 1 : 0);
    return valeur;
}

} // namespace

QString &Banc_sim::Bit_P(int input)
{
    // input must lie in 0 to 3, as it indexes the array directly.
    const std::array<QString *, 4> bits = {&Bit_P0, &Bit_P1, &Bit_P2, &Bit_P3};
    return *bits[input];
}

void Banc_sim::Evalue_P()
{
    Mot_P = Bit_P3 + Bit_P2 + Bit_P1 + Bit_P0;
    Lab_P->setText(QString::number(Valeur_mot(Mot_P)));
}

void Banc_sim::plw_Click()
{
    if (Niveau_CE == 1) {
        Message_CE();
        return;
    }
    Timer3->setEnabled(true);
    Timer3->setInterval(200);
}

void Banc_sim::Timer3_Timer()
{
    Phase_PL_MR += 1;
    if (Phase_PL_MR == 1)
        Montre(plr, plw);
    if (Phase_PL_MR != 2)
        return;
    Phase_PL_MR = 0;
    Timer3->setEnabled(false);
    Montre(plw, plr);

    // The preset levels go to the outputs as they stand, P0 to P3.
    int niveaux = 0;
    // P0 is bit 0: with P1 and P2 at "1", niveaux is 2 + 4 = 6, the value Valeur_mot finds in
    // "0110".
    for (int input = 0; input < 4; ++input)
        niveaux |= (Bit_P(input) == "1" ? 1 : 0) << input;
    Affiche_sorties(niveaux);
    Mot_P = Bit_P3 + Bit_P2 + Bit_P1 + Bit_P0;
    // Reads Mot_P, so the word is rebuilt first; it sets Valeur_n, which the next line shows.
    Charge_P();
    H_dec->setText(QString::number(Valeur_n));
}

void Banc_sim::Charge_P()
{
    const int n = Valeur_mot(Mot_P);
    Chiffre(n);
    // The next count step starts from here: after a load of 6, counting up gives 7.
    Valeur_n = n;
}

void Banc_sim::mrw_Click()
{
    if (Niveau_CE == 1) {
        Message_CE();
        return;
    }
    Timer4->setEnabled(true);
    Timer4->setInterval(200);
}

void Banc_sim::Timer4_Timer()
{
    Phase_PL_MR += 1;
    Montre(mrr, mrw);
    Montre(hw, hr);
    Valeur_n = 0;
    Sorties_0();
    // Only the LEDs go to 0; Bit_P0 to Bit_P3 and the switches keep their levels for the next
    // load.
    for (const Paire_niveau &voyant : Voyants_P)
        Montre(voyant, 0);
    if (Phase_PL_MR == 2) {
        Phase_PL_MR = 0;
        Timer4->setEnabled(false);
        Montre(mrw, mrr);
    }
    Efface_chiffre();
}
