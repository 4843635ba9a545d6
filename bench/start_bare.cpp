// Start-up probe of a bare Qt window (a main window with one label), the
// yardstick for the panel's start-up.
#include "FirstFrame.h"

#include <QApplication>
#include <QLabel>
#include <QMainWindow>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QMainWindow window;
    window.setCentralWidget(new QLabel("Simquatre"));
    // The panel's place and size, so that both paint as many pixels and find
    // the mouse pointer in the same place.
    window.setGeometry(77, 66, 636, 453);
    reportFirstFrame(&window);
    window.show();
    return QApplication::exec();
}
