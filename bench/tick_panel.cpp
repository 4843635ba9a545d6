// 10 Hz probe of the real program: started as app/main.cpp starts it, then
// "10Hz" selected as a click on it would.
#include "TickProbe.h"

#include "panel/Application.h"
#include "panel/Banc_sim.h"
#include "platform/OptionButton.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    Prepare_application();
    Banc_sim banc;
    return runTickProbe(
        argc, argv, &banc, [&] { banc.Hz10->setValue(true); }, [&] { return banc.Valeur_n; });
}
