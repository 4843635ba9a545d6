#include "assets/Artwork.h"
#include "panel/Banc_sim.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QApplication::setApplicationName("Simquatre");
    QApplication::setWindowIcon(Artwork::franceIcon());
    // The main window decides when the program ends.
    QApplication::setQuitOnLastWindowClosed(false);

    Banc_sim banc;
    banc.show();
    return QApplication::exec();
}
