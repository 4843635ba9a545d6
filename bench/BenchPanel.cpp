#include "BenchPanel.h"

#include "panel/Application.h"
#include "panel/Banc_sim.h"

#include <QApplication>
#include <QEventLoop>
#include <QTest>
#include <QTimer>

void setupLikeMain() { Prepare_application(); }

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
