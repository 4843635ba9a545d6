#include "BenchPanel.h"

#include "assets/Artwork.h"
#include "panel/Banc_sim.h"

#include <QApplication>
#include <QEventLoop>
#include <QTest>
#include <QTimer>

void setupLikeMain()
{
    QApplication::setApplicationName("Simquatre");
    QApplication::setWindowIcon(Artwork::franceIcon());
    QApplication::setQuitOnLastWindowClosed(false);
}

std::unique_ptr<Banc_sim> showPanel()
{
    auto banc = std::make_unique<Banc_sim>();
    banc->show();
    if (!QTest::qWaitForWindowExposed(banc.get()))
        qWarning("the main window was never exposed");
    return banc;
}

void runEventLoopFor(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec();
}
