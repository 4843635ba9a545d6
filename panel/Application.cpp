#include "panel/Application.h"

#include "assets/Artwork.h"
#include "platform/Style.h"

#include <QApplication>

void Prepare_application()
{
    QApplication::setApplicationName("Simquatre");
    QApplication::setStyle(new Style);
    QApplication::setWindowIcon(Artwork::franceIcon());
    // The program ends with "Quitter", the main window's close box, or when
    // none of its windows is left on screen.
    QApplication::setQuitOnLastWindowClosed(false);
}
