// The value's read-outs: output LEDs, bit labels, decimal value, and the
// seven-segment hexadecimal digit; and the drawing of a pair of pictures.
#include "panel/Banc_sim.h"

#include "platform/Picture.h"

#include <QLabel>
#include <array>

void Banc_sim::Sorties(int v)
{
    Affiche_sorties(v);
    H_dec->setText(QString::number(v));
}

void Banc_sim::Affiche_sorties(int v)
{
    const std::array<QLabel *, 4> labels = {Lab4, Lab3, Lab2, Lab1};
    for (int bit = 0; bit < 4; ++bit) {
        const int niveau = v >> bit & 1;
        Montre(Voyants_Q[bit], niveau);
        labels[bit]->setText(QString::number(niveau));
    }
}

void Banc_sim::Sorties_0() { Sorties(0); }
void Banc_sim::Sorties_1() { Sorties(1); }
void Banc_sim::Sorties_2() { Sorties(2); }
void Banc_sim::Sorties_3() { Sorties(3); }
void Banc_sim::Sorties_4() { Sorties(4); }
void Banc_sim::Sorties_5() { Sorties(5); }
void Banc_sim::Sorties_6() { Sorties(6); }
void Banc_sim::Sorties_7() { Sorties(7); }
void Banc_sim::Sorties_8() { Sorties(8); }
void Banc_sim::Sorties_9() { Sorties(9); }
void Banc_sim::Sorties_10() { Sorties(10); }
void Banc_sim::Sorties_11() { Sorties(11); }
void Banc_sim::Sorties_12() { Sorties(12); }
void Banc_sim::Sorties_13() { Sorties(13); }
void Banc_sim::Sorties_14() { Sorties(14); }
void Banc_sim::Sorties_15() { Sorties(15); }

namespace {

// Lit segments of each character, bit 0 for a up to bit 6 for g.
enum : unsigned { A = 1, B = 2, C = 4, D = 8, E = 16, F = 32, G = 64 };
constexpr std::array<unsigned, 16> glyphs = {
    A | B | C | D | E | F,     // 0
    B | C,                     // 1
    A | B | D | E | G,         // 2
    A | B | C | D | G,         // 3
    B | C | F | G,             // 4
    A | C | D | F | G,         // 5
    A | C | D | E | F | G,     // 6
    A | B | C,                 // 7
    A | B | C | D | E | F | G, // 8
    A | B | C | D | F | G,     // 9
    A | B | C | E | F | G,     // A
    C | D | E | F | G,         // b
    A | D | E | F,             // C
    B | C | D | E | G,         // d
    A | D | E | F | G,         // E
    A | E | F | G,             // F
};

} // namespace

void Banc_sim::Chiffre(int v)
{
    const std::array<Picture *, 7> segments = {a3, b3, c3, d3, e3, f3, g3};
    for (int s = 0; s < 7; ++s)
        segments[s]->setVisible(glyphs[v] >> s & 1);
}

void Banc_sim::Efface_chiffre()
{
    for (Picture *segment : {a3, b3, c3, d3, e3, f3, g3})
        segment->setVisible(false);
}

void Banc_sim::Chiffre_0() { Chiffre(0); }
void Banc_sim::Chiffre_1() { Chiffre(1); }
void Banc_sim::Chiffre_2() { Chiffre(2); }
void Banc_sim::Chiffre_3() { Chiffre(3); }
void Banc_sim::Chiffre_4() { Chiffre(4); }
void Banc_sim::Chiffre_5() { Chiffre(5); }
void Banc_sim::Chiffre_6() { Chiffre(6); }
void Banc_sim::Chiffre_7() { Chiffre(7); }
void Banc_sim::Chiffre_8() { Chiffre(8); }
void Banc_sim::Chiffre_9() { Chiffre(9); }
void Banc_sim::Chiffre_A() { Chiffre(10); }
void Banc_sim::Chiffre_B() { Chiffre(11); }
void Banc_sim::Chiffre_C() { Chiffre(12); }
void Banc_sim::Chiffre_D() { Chiffre(13); }
void Banc_sim::Chiffre_E() { Chiffre(14); }
void Banc_sim::Chiffre_F() { Chiffre(15); }

void Banc_sim::Montre(Picture *visible, Picture *cachee)
{
    cachee->setVisible(false);
    visible->setVisible(true);
}

void Banc_sim::Montre(const Paire_niveau &paire, int niveau)
{
    if (niveau == 1)
        Montre(paire.un, paire.zero);
    else
        Montre(paire.zero, paire.un);
}
