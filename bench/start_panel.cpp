// Start-up probe of the real program: the same start as app/main.cpp.
#include "FirstFrame.h"

#include "panel/Application.h"
#include "panel/Banc_sim.h"
#include "platform/FontConfig.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    startReadingFontConfiguration();
    QApplication application(argc, argv);
    Prepare_application();

    Banc_sim banc;
    reportFirstFrame(&banc);
    banc.show();
    return QApplication::exec();
}
