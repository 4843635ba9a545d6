#pragma once

#include "support/PanelFixture.h"

#include <QList>
#include <QMap>
#include <QMetaType>
#include <QStringList>
#include <functional>

// Runs a panel's virtual clock one tick at a time and records, in ms of the
// virtual clock, when the value changes and when the clock switch rises and
// falls. Whatever a click changed between two runs is recorded at the time of
// the click, so a tick never takes the blame for it.
class ClockTrace final
{
public:
    explicit ClockTrace(PanelFixture &f);

    // Runs the clock up to the absolute time t, looking after every tick.
    void runTo(qint64 t);
    void run(qint64 ms) { runTo(m_f.clock.now() + ms); }

    QList<int> steps;
    QList<int> rises;
    QList<int> falls;

    // 0 when only hw shows, 1 when only hr shows, -1 otherwise.
    static int clockLevel(const PanelFixture &f);

private:
    void look();

    PanelFixture &m_f;
    int m_value;
    int m_level;
};
