// The main window as a whole: its construction, the wiring of every control
// to its handler, and the end of the program.
#include "panel/Banc_sim.h"

#include "assets/Artwork.h"
#include "platform/Controls.h"
#include "platform/OptionButton.h"
#include "platform/Picture.h"
#include "platform/Timer.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QPushButton>

// Builds the main window, ties its controls to their handlers and ends the program. The setup
// functions leave their controls in member pointers that later steps use, so their order matters:
// the boxes come before what stands in them, the menus before the window is placed around its bar,
// and the controls and timers before the wiring. From then on signals drive the handlers, until
// "Quitter" or the close box leads to Termine.
Banc_sim::Banc_sim(QWidget *parent) : QMainWindow(parent)
{
    // The diagram is drawn meanwhile, and given to its box once every
    // control is built.
    Artwork::startDrawing();
    setupWindow();
    setupRightColumn();
    setupDigit();
    setupPanel();
    setupStacking();
    setupTabOrder();
    setupMenus();
    placeWindow();
    setupTimers();
    connectHandlers();
    Form_Load();
    Picture1->setPicture(Artwork::picture(Artwork::Schema));
}

Banc_sim::~Banc_sim() = default;

void Banc_sim::connectHandlers()
{
    // plr and mrr have no entry: while a load or reset pulse is drawn with them, a click on the
    // picture does not start another pulse.
    const std::pair<Picture *, void (Banc_sim::*)()> pictures[] = {
        {hw, &Banc_sim::hw_Click},
        {hr, &Banc_sim::hr_Click},
        {upr, &Banc_sim::upr_Click},
        {upw, &Banc_sim::upw_Click},
        {B_0, &Banc_sim::B_0_Click},
        {B_1, &Banc_sim::B_1_Click},
        {ImD0fermé, &Banc_sim::ImD0fermé_Click},
        {ImD0ouvert, &Banc_sim::ImD0ouvert_Click},
        {ImD1fermé, &Banc_sim::ImD1fermé_Click},
        {ImD1ouvert, &Banc_sim::ImD1ouvert_Click},
        {ImD2fermé, &Banc_sim::ImD2fermé_Click},
        {ImD2ouvert, &Banc_sim::ImD2ouvert_Click},
        {ImD3fermé, &Banc_sim::ImD3fermé_Click},
        {ImD3ouvert, &Banc_sim::ImD3ouvert_Click},
        {plw, &Banc_sim::plw_Click},
        {mrw, &Banc_sim::mrw_Click},
    };
    for (const auto &[picture, handler] : pictures)
        connect(picture, &Picture::clicked, this, handler);

    connect(man, &OptionButton::selected, this, &Banc_sim::man_Click);
    connect(Hz1, &OptionButton::selected, this, &Banc_sim::Hz1_Click);
    connect(Hz2, &OptionButton::selected, this, &Banc_sim::Hz2_Click);
    connect(Hz5, &OptionButton::selected, this, &Banc_sim::Hz5_Click);
    connect(Hz10, &OptionButton::selected, this, &Banc_sim::Hz10_Click);

    // Timer1 runs the automatic clock; Timer2, Timer3 and Timer4 time the manual clock, load and
    // reset pulses.
    connect(Timer1, &Timer::ticked, this, &Banc_sim::Timer1_Timer);
    connect(Timer2, &Timer::ticked, this, &Banc_sim::Timer2_Timer);
    connect(Timer3, &Timer::ticked, this, &Banc_sim::Timer3_Timer);
    connect(Timer4, &Timer::ticked, this, &Banc_sim::Timer4_Timer);

    connect(Command1, &QPushButton::clicked, this, &Banc_sim::Command1_Click);
    connect(ferm, &QAction::triggered, this, &Banc_sim::ferm_Click);
    connect(hlp, &QAction::triggered, this, &Banc_sim::hlp_Click);
    connect(app, &QAction::triggered, this, &Banc_sim::app_Click);
}

void Banc_sim::Command1_Click() { Termine(); }

void Banc_sim::closeEvent(QCloseEvent *event)
{
    event->accept();
    Termine();
}

void Banc_sim::Termine()
{
    for (Timer *t : {Timer1, Timer2, Timer3, Timer4})
        t->setEnabled(false);
    // This window is left out because Termine may be running inside its closeEvent; it is hidden
    // below instead.
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w != this)
            w->close();
    hide();
    // Hiding the last window does not end the event loop, since Prepare_application turns
    // quitOnLastWindowClosed off.
    QCoreApplication::quit();
}
