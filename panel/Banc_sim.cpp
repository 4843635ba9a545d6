#include "panel/Banc_sim.h"

#include "assets/Artwork.h"
#include "platform/Controls.h"
#include "platform/Look.h"
#include "platform/Timer.h"

#include <QApplication>
#include <QCloseEvent>
#include <QMenuBar>

Banc_sim::Banc_sim(QWidget *parent) : QMainWindow(parent)
{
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
}

Banc_sim::~Banc_sim() = default;

void Banc_sim::setupWindow()
{
    setObjectName("Banc_sim");
    setWindowTitle("Compteur/décompteur");
    setWindowIcon(Artwork::franceIcon());
    setFont(defaultFont());

    auto *inside = new QWidget(this);
    inside->setObjectName("Banc_sim_inside");
    setBackColour(inside, SystemColour::InactiveBorder);
    setCentralWidget(inside);

    Label3 = makeLabel(
        inside, "Label3", QRect(690, 120, 5955, 405),
        "Compteur Décompteur binaire programmable 4516",
        {0x000000C0, SystemColour::ButtonFace, makeFont(Face::Sans, 12, FontStyle::Bold)});
    Picture1 = new PictureBox(inside, "Picture1", QRect(300, 570, 6825, 5265), 0x00C0E0FF,
                              PictureBox::Sunken3D, Artwork::picture(Artwork::Schema));
    Picture2 = new PictureBox(inside, "Picture2", QRect(7260, 570, 1995, 5265),
                              SystemColour::ButtonFace, PictureBox::Sunken3D);
    Lab_n = makeLabel(inside, "Lab_n", QRect(300, 5940, 2175, 375), QString(),
                      {0x000000FF, SystemColour::ButtonFace,
                       makeFont(Face::Sans, 13.5, FontStyle::Bold), Qt::AlignHCenter});
    Command1 = makeButton(inside, "Command1", QRect(2520, 5970, 4245, 345), "Quitter",
                          makeFont(Face::Sans, 9.75));
}

void Banc_sim::setupTimers()
{
    Timer1 = new Timer(this);
    Timer2 = new Timer(this);
    Timer3 = new Timer(this);
    Timer4 = new Timer(this);
    Timer1->setObjectName("Timer1");
    Timer2->setObjectName("Timer2");
    Timer3->setObjectName("Timer3");
    Timer4->setObjectName("Timer4");
    // Laid out enabled with an interval of 0: no tick before Form_Load.
    for (Timer *t : {Timer1, Timer2, Timer3, Timer4})
        t->setEnabled(true);
}

// Places the window so that its client area (below the menu bar) has its
// top-left corner at the fixed screen place, at its fixed size.
void Banc_sim::placeWindow()
{
    const QRect inside = pixels(QRect(1155, 1260, 9540, 6525));
    const int bar = menuBar()->sizeHint().height();
    setGeometry(inside.x(), inside.y() - bar, inside.width(), inside.height() + bar);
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
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w != this)
            w->close();
    hide();
    QCoreApplication::quit();
}
