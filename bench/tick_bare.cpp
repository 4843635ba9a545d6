// 10 Hz yardstick: a bare Qt window doing the same kind of work as the panel
// with its automatic clock running, with Qt alone. Of the panel's size and
// place, with a menu bar and a large picture beneath four small ones (two of a
// switch's size, two of a LED's); each 100 ms tick changes the four small
// pictures and the text of one label.
//
//   bench_tick_bare over|outside [seconds] [pairs]
//
// Each small picture is one widget given its other pixmap; with "pairs", as
// the panel does it, two widgets at each place, one hidden as the other is
// shown.
#include "TickProbe.h"

#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QPainter>
#include <QPixmap>
#include <QTimer>
#include <array>
#include <cstring>

namespace {

QPixmap filled(QSize size, QColor fill, QColor mark)
{
    QPixmap pixmap(size);
    pixmap.fill(fill);
    QPainter painter(&pixmap);
    painter.setPen(mark);
    painter.drawRect(QRect(QPoint(0, 0), size).adjusted(0, 0, -1, -1));
    painter.drawLine(0, 0, size.width() - 1, size.height() - 1);
    return pixmap;
}

QLabel *picture(QWidget *parent, QPoint place, const QPixmap &pixmap)
{
    auto *label = new QLabel(parent);
    label->setPixmap(pixmap);
    label->setGeometry(QRect(place, pixmap.size()));
    // The pixmap covers the label: what lies beneath need not be painted
    // first (a complex clip on the large picture beneath would send its
    // painting through Qt's thread pool).
    label->setAttribute(Qt::WA_OpaquePaintEvent);
    return label;
}

// One place of the window whose picture changes at each tick.
struct Place
{
    std::array<QPixmap, 2> pixmaps;
    std::array<QLabel *, 2> widgets{}; // the second only with pairs
    int showing = 0;

    void change(bool pairs)
    {
        showing = 1 - showing;
        if (pairs) {
            widgets[1 - showing]->hide();
            widgets[showing]->show();
        } else {
            widgets[0]->setPixmap(pixmaps[showing]);
        }
    }
};

} // namespace

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    const bool pairs = argc > 3 && std::strcmp(argv[3], "pairs") == 0;
    QMainWindow window;
    window.setWindowTitle("Yardstick");
    QMenu *menu = window.menuBar()->addMenu("File");
    menu->addAction("Quit", &window, &QWidget::close);
    window.menuBar()->addAction("Help");

    auto *inside = new QWidget;
    window.setCentralWidget(inside);
    QLabel *background = picture(inside, {20, 38}, filled({455, 351}, Qt::white, Qt::darkBlue));
    const QPixmap switchUp = filled({46, 48}, Qt::lightGray, Qt::black);
    const QPixmap switchDown = filled({46, 48}, Qt::gray, Qt::black);
    const QPixmap ledOff = filled({12, 12}, Qt::white, Qt::black);
    const QPixmap ledOn = filled({12, 12}, Qt::red, Qt::black);
    std::array<Place, 4> places{
        {{{switchUp, switchDown}}, {{switchUp, switchDown}}, {{ledOff, ledOn}}, {{ledOff, ledOn}}}};
    const std::array<QPoint, 4> at{{{38, 48}, {38, 258}, {252, 238}, {276, 238}}};
    for (size_t i = 0; i < places.size(); ++i) {
        Place &p = places[i];
        p.widgets[0] = picture(background, at[i], p.pixmaps[0]);
        if (pairs) {
            p.widgets[1] = picture(background, at[i], p.pixmaps[1]);
            p.widgets[1]->hide();
        }
    }
    auto *count = new QLabel("0", inside);
    count->setGeometry(20, 396, 145, 25);

    // The panel's client area: 636 x 435 at 77, 84, below its menu bar.
    const int bar = window.menuBar()->sizeHint().height();
    window.setGeometry(77, 84 - bar, 636, 435 + bar);

    int ticks = 0;
    QTimer clock;
    clock.setTimerType(Qt::PreciseTimer);
    QObject::connect(&clock, &QTimer::timeout, &window, [&] {
        ++ticks;
        for (Place &p : places)
            p.change(pairs);
        count->setNum(ticks);
    });
    return runTickProbe(
        argc, argv, &window, [&] { clock.start(100); }, [&] { return ticks / 2 % 16; });
}
