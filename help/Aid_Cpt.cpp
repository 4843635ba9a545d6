/*
 * Builds the help window and fills its text box, one window at a time. Show hands the file's
 * pointer to SingleWindow, which calls the maker if that pointer is empty and otherwise brings
 * back the same window. The maker runs Form_Load before the window is first shown, so the text is
 * there from the start. OK merely hides the window and keeps it for the next Show, while a close
 * empties the pointer and deletes it.
 */
#include "help/Aid_Cpt.h"

#include "help/OkButton.h"
#include "platform/Look.h"
#include "platform/TextBox.h"

#include <QPushButton>

namespace {
// The base class keeps a reference to this variable and clears it on close, so it must outlive the
// window. Being a QPointer, it also turns null if the window is deleted some other way.
QPointer<SingleWindow> loaded;
}

Aid_Cpt::Aid_Cpt()
    : SingleWindow(loaded, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName("Aid_Cpt");
    setWindowTitle("Aide Compteur-Décompteur programmable");
    // No icon of its own, not even the application's: a blank one, made once
    // for every help window.
    static const QIcon none = [] {
        // Made inside the constructor because a QPixmap needs the application object to exist. Its
        // pixels are undefined until filled.
        QPixmap blank(16, 16);
        blank.fill(Qt::transparent);
        return QIcon(blank);
    }();
    setWindowIcon(none);
    setFont(defaultFont());
    setBackColour(this, SystemColour::ButtonFace);

    Command1 = makeOkButton(this, QRect(4350, 7500, 555, 465));
    Text1 = new TextBox(this, "Text1", QRect(60, 0, 9135, 7455));
    Text1->setFont(makeFont(Face::Sans, 9.75));
    setBackColour(Text1, 0x00C0FFFF);
    setForeColour(Text1, 0x00C00000);
    setTabOrder(Command1, Text1);
    Command1->setFocus();
    connect(Command1, &QPushButton::clicked, this, &Aid_Cpt::Command1_Click);

    // In twips like the children: the text ends at 7455, the button runs from 7500 to 7965, and
    // the height of 8010 leaves 45 beneath.
    setGeometry(pixels(QRect(1485, 870, 9225, 8010)));
}

Aid_Cpt *Aid_Cpt::Show()
{
    // The cast holds because this pointer is given no other kind of window. The lambda captures
    // nothing, since showLoaded takes a plain function pointer.
    return static_cast<Aid_Cpt *>(showLoaded(loaded, []() -> SingleWindow * {
        auto *aide = new Aid_Cpt;
        aide->Form_Load();
        return aide;
    }));
}

Aid_Cpt *Aid_Cpt::instance() { return static_cast<Aid_Cpt *>(loaded.data()); }

void Aid_Cpt::Form_Load()
{
    Text1->setVisible(true);
    Remplit_aide();
}

// The first setText replaces the contents and the later ones append to what they read back, so
// their order is the order of the page, and a second call starts afresh instead of doubling the
// text.
void Aid_Cpt::Remplit_aide()
{
    // Line ends are CR LF; the spaces inside the strings are part of the text.
    Text1->setText("\r\n"
                   "                            COMPTEUR/DECOMPTEUR PROGRAMMABLE \r\n"
                   " \r\n");
    Text1->setText(Text1->Text()
                   + "  Un voyant blanc indique un niveau bas (0). Un voyant rouge indique un "
                     "niveau haut (1).\r\n");
    Text1->setText(Text1->Text()
                   + "  Le comptage à partir de zéro s'effectue en cliquant sur l'horloge CP pour "
                     "incrémenter le compteur.\r\n"
                     "  L'impulsion Horloge (CP) agit sur le front montant.\r\n"
                     "  Le commutateur Up/Dn doit être sur 'Comptage'. \r\n"
                     "  En cliquant dessus, la commutation est faite pour le 'Décomptage'.\r\n"
                     "\r\n");
    Text1->setText(Text1->Text()
                   + "  En comptage automatique,cliquer sur 1 Hz ou 2 Hz ou 5 Hz ou 10 Hz suivant "
                     "la vitesse voulue.\r\n"
                     "  L'arrêt se fait en cliquant sur Manuel.\r\n"
                     "\r\n");
    Text1->setText(Text1->Text()
                   + "  Il est possible de prédéterminer la position de départ à une valeur "
                     "différente de zéro\r\n"
                     "  par un chargement parallèle (PL).\r\n"
                     "  Cliquer sur les interrupteurs P0, P1, P2, P3 au dessus des voyants suivant "
                     "la valeur de départ\r\n"
                     "  à charger.\r\n");
    Text1->setText(Text1->Text()
                   + "  Par exemple: P3 (fermé = 0) P2 (ouvert = 1) P1 (fermé =1 ) P0 (ouvert =0 "
                     "):\r\n");
    // P3 to P0 weigh 8, 4, 2 and 1, so 0110 is 4 + 2 = 6. The Q outputs quoted next must show the
    // same four bits.
    Text1->setText(Text1->Text() + "  en binaire P3 P2 P1 P0 ---> 0110  soit 6 en décimal.\r\n");
    Text1->setText(Text1->Text()
                   + "  Cliquer ensuite sur le commutateur PL pour charger ce nombre dans les "
                     "registres.\r\n"
                     "  Les sorties Q indiquent la valeur de départ: Q3 Q2 Q1 Q0 ---> 0110.\r\n");
    Text1->setText(Text1->Text()
                   + "  Le comptage ou le décomptage démarre à partir de cette valeur.\r\n"
                     "\r\n");
    Text1->setText(Text1->Text()
                   + "  Une remise à zéro se fait en cliquant sur le commutateur 'C' (MR).\r\n"
                     "\r\n");
    Text1->setText(Text1->Text()
                   + "  Voir sur les sites:\r\n"
                     "  https://fr.wikipedia.org/wiki/Logique_séquentielle\r\n"
                     "  https://fr.wikipedia.org/wiki/Bascule_(circuit_logique)\r\n");
    // No line end here: the following line therefore starts with four spaces.
    Text1->setText(Text1->Text() + "  ");
    Text1->setText(Text1->Text() + "  Chapitres sur les compteurs.\r\n");
    Text1->setText(Text1->Text() + "  Ou sur le site https://www.universalis.fr.\r\n");
}

void Aid_Cpt::Command1_Click()
{
    // Hiding sends no close event, so the window stays loaded. It is off the screen before the
    // signal's receivers run.
    hide();
    emit okClicked();
}
