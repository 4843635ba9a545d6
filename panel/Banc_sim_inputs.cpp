// The level switches (Up/Dn, CE, the presets P0 to P3) and the load and
// reset pulses, which share one tick counter.
#include "panel/Banc_sim.h"

#include "platform/Picture.h"
#include "platform/Timer.h"

#include <QLabel>
#include <array>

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
    const std::array<std::pair<Picture *, Picture *>, 4> switches = {{{ImD0fermé, ImD0ouvert},
                                                                      {ImD1fermé, ImD1ouvert},
                                                                      {ImD2fermé, ImD2ouvert},
                                                                      {ImD3fermé, ImD3ouvert}}};
    const std::array<std::pair<Picture *, Picture *>, 4> leds = {
        {{p0w, p0r}, {p1w, p1r}, {p2w, p2r}, {p3w, p3r}}};
    const std::array<QString *, 4> bits = {&Bit_P0, &Bit_P1, &Bit_P2, &Bit_P3};

    const auto [ferme, ouvert] = switches[bit];
    const auto [blanc, rouge] = leds[bit];
    if (niveau == 1) {
        Montre(ouvert, ferme);
        Montre(rouge, blanc);
    } else {
        Montre(ferme, ouvert);
        Montre(blanc, rouge);
    }
    *bits[bit] = QString::number(niveau);
    Evalue_P();
}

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
    for (QChar c : mot)
        valeur = valeur * 2 + (c == u'1' ? 1 : 0);
    return valeur;
}

} // namespace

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

    const std::array<std::pair<Picture *, Picture *>, 4> leds = {
        {{q0w, q0r}, {q1w, q1r}, {q2w, q2r}, {q3w, q3r}}};
    const std::array<QLabel *, 4> labels = {Lab4, Lab3, Lab2, Lab1};
    const std::array<const QString *, 4> bits = {&Bit_P0, &Bit_P1, &Bit_P2, &Bit_P3};
    for (int i = 0; i < 4; ++i) {
        const auto [blanc, rouge] = leds[i];
        if (*bits[i] == "1") {
            Montre(rouge, blanc);
            labels[i]->setText("1");
        } else {
            Montre(blanc, rouge);
            labels[i]->setText("0");
        }
    }
    Mot_P = Bit_P3 + Bit_P2 + Bit_P1 + Bit_P0;
    Charge_P();
    H_dec->setText(QString::number(Valeur_n));
}

void Banc_sim::Charge_P()
{
    const int n = Valeur_mot(Mot_P);
    Chiffre(n);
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
    for (auto [blanc, rouge] : {std::pair{p0w, p0r}, {p1w, p1r}, {p2w, p2r}, {p3w, p3r}})
        Montre(blanc, rouge);
    if (Phase_PL_MR == 2) {
        Phase_PL_MR = 0;
        Timer4->setEnabled(false);
        Montre(mrw, mrr);
    }
    Efface_chiffre();
}
