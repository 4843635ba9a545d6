#pragma once

#include <QMainWindow>
#include <QString>
#include <array>

class QAction;
class QGroupBox;
class QLabel;
class QMenu;
class QPushButton;
class Line;
class OptionButton;
class Picture;
class PictureBox;
class Timer;

// Two pictures at one place of the panel: `zero` shows level 0, `un` level 1.
struct Paire_niveau
{
    Picture *zero = nullptr;
    Picture *un = nullptr;
};

// The counter's front panel: the main window, with the whole state of the
// simulated HEF 4516 B, its inputs, pulses, automatic clock and read-outs.
// One instance, created at start-up.
//
// Its state, handlers and controls are public, as a form's are: each handler
// and control is reachable by its own name, so tests drive and read the panel
// exactly where a person would, and no accessor stands between them.
class Banc_sim final : public QMainWindow
{
public:
    explicit Banc_sim(QWidget *parent = nullptr);
    ~Banc_sim() override;

    // ---- State ----
    int Valeur_n = 0;
    int Sens_comptage = 1;
    int Niveau_CE = 0;
    QString Bit_P0, Bit_P1, Bit_P2, Bit_P3;
    QString Mot_P;
    int Phase_CP = 0;
    int Phase_PL_MR = 0;

    // ---- Start-up and refusal ----
    void Form_Load();
    void Message_CE();

    // ---- Handlers ----
    void Command1_Click();
    void hw_Click();
    void hr_Click();
    void Timer2_Timer();
    void man_Click();
    void Hz1_Click();
    void Hz2_Click();
    void Hz5_Click();
    void Hz10_Click();
    void Timer1_Timer();
    void upr_Click();
    void upw_Click();
    void B_0_Click();
    void B_1_Click();
    void ImD0fermé_Click();
    void ImD0ouvert_Click();
    void ImD1fermé_Click();
    void ImD1ouvert_Click();
    void ImD2fermé_Click();
    void ImD2ouvert_Click();
    void ImD3fermé_Click();
    void ImD3ouvert_Click();
    void plw_Click();
    void Timer3_Timer();
    void mrw_Click();
    void Timer4_Timer();
    void hlp_Click();
    void app_Click();
    void ferm_Click();

    // ---- Read-outs ----
    void Sorties_0();
    void Sorties_1();
    void Sorties_2();
    void Sorties_3();
    void Sorties_4();
    void Sorties_5();
    void Sorties_6();
    void Sorties_7();
    void Sorties_8();
    void Sorties_9();
    void Sorties_10();
    void Sorties_11();
    void Sorties_12();
    void Sorties_13();
    void Sorties_14();
    void Sorties_15();
    void Efface_chiffre();
    void Chiffre_0();
    void Chiffre_1();
    void Chiffre_2();
    void Chiffre_3();
    void Chiffre_4();
    void Chiffre_5();
    void Chiffre_6();
    void Chiffre_7();
    void Chiffre_8();
    void Chiffre_9();
    void Chiffre_A();
    void Chiffre_B();
    void Chiffre_C();
    void Chiffre_D();
    void Chiffre_E();
    void Chiffre_F();

    // ---- Count step and presets ----
    void Bascule_horloge();
    void Compte_auto();
    void Affiche_compte();
    void Affiche_decompte();
    void Evalue_P();
    void Charge_P();

    // Ends the program at once, with every window: no further tick runs.
    void Termine();

    // ---- Controls ----
    QLabel *Label3;
    PictureBox *Picture1;
    PictureBox *Picture2;
    QLabel *Lab_n;
    QPushButton *Command1;
    Timer *Timer1;
    Timer *Timer2;
    Timer *Timer3;
    Timer *Timer4;

    QGroupBox *Frame1;
    OptionButton *man;
    OptionButton *Hz1;
    OptionButton *Hz2;
    OptionButton *Hz5;
    OptionButton *Hz10;
    QLabel *Label20;
    QLabel *Label15;
    QLabel *Label17;
    QLabel *Label18;
    QLabel *Label19;
    QLabel *Lab1;
    QLabel *Lab2;
    QLabel *Lab3;
    QLabel *Lab4;
    QLabel *Label10;
    QLabel *H_dec;
    QLabel *Label9;
    PictureBox *Picture3;
    PictureBox *Picture4;
    Picture *a3;
    Picture *b3;
    Picture *c3;
    Picture *d3;
    Picture *e3;
    Picture *f3;
    Picture *g3;

    Picture *plw;
    Picture *plr;
    Picture *hw;
    Picture *hr;
    Picture *B_0;
    Picture *B_1;
    Picture *upr;
    Picture *upw;
    Picture *mrw;
    Picture *mrr;
    Picture *ImD0fermé;
    Picture *ImD0ouvert;
    Picture *ImD1fermé;
    Picture *ImD1ouvert;
    Picture *ImD2fermé;
    Picture *ImD2ouvert;
    Picture *ImD3fermé;
    Picture *ImD3ouvert;
    Picture *p0w;
    Picture *p0r;
    Picture *p1w;
    Picture *p1r;
    Picture *p2w;
    Picture *p2r;
    Picture *p3w;
    Picture *p3r;
    Picture *q0w;
    Picture *q0r;
    Picture *q1w;
    Picture *q1r;
    Picture *q2w;
    Picture *q2r;
    Picture *q3w;
    Picture *q3r;
    Picture *tcw;
    Picture *tcr;
    Picture *Image2;
    QLabel *Lab_P;
    QLabel *Label8;
    QLabel *Label4;
    QLabel *Label5;
    QLabel *Label6;
    QLabel *Label7;
    QLabel *Label2;
    QLabel *Label1;
    QLabel *comptage;
    QLabel *decomptage;
    Line *Line4;
    Line *Line2;
    Line *Line1;

    // The pairs of the output LEDs Q0..Q3, the preset LEDs P0..P3 and the
    // preset switches P0..P3 (closed at 0, open at 1), by input.
    std::array<Paire_niveau, 4> Voyants_Q;
    std::array<Paire_niveau, 4> Voyants_P;
    std::array<Paire_niveau, 4> Inters_P;

    QMenu *fr;
    QAction *ferm;
    QAction *hlp;
    QAction *app;

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    // Layout, one container at a time.
    void setupWindow();
    void setupRightColumn();
    void setupDigit();
    void setupPanel();
    void setupStacking();
    void setupTabOrder();
    void setupMenus();
    void placeWindow();
    void setupTimers();
    void connectHandlers();

    // Shared bodies of the table-driven families.
    void Sorties(int v);
    // The output LEDs and bit labels for the four levels of v.
    void Affiche_sorties(int v);
    void Chiffre(int v);
    void Affiche(int v, const QString &mot);
    void Pas_de_comptage();
    void Rate_Click(OptionButton *option, int intervalMs);
    void Preset_Click(int bit, int niveau);
    // The preset input P0..P3.
    QString &Bit_P(int input);
    // Shows one picture of a pair and hides the other.
    static void Montre(Picture *visible, Picture *cachee);
    // Draws a pair at a level.
    static void Montre(const Paire_niveau &paire, int niveau);
};
