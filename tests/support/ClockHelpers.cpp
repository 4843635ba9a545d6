#include "support/ClockHelpers.h"

#include "platform/OptionButton.h"
#include "platform/Picture.h"
#include "platform/Timer.h"

#include <QLabel>

ClockTrace::ClockTrace(PanelFixture &f) : m_f(f), m_value(f.banc->Valeur_n), m_level(clockLevel(f))
{
}

int ClockTrace::clockLevel(const PanelFixture &f) { return drawnAt(f, "hw", "hr"); }

void ClockTrace::look()
{
    const int now = int(m_f.clock.now());
    if (m_f.banc->Valeur_n != m_value) {
        m_value = m_f.banc->Valeur_n;
        steps << now;
    }
    const int level = clockLevel(m_f);
    if (level != m_level) {
        m_level = level;
        if (level == 1)
            rises << now;
        else if (level == 0)
            falls << now;
    }
}

void ClockTrace::runTo(qint64 t)
{
    look();
    for (;;) {
        const qint64 due = m_f.clock.nextDue();
        if (due < 0 || due > t)
            break;
        m_f.clock.advanceToNextTick(due - m_f.clock.now());
        look();
    }
    if (t > m_f.clock.now())
        m_f.clock.advance(t - m_f.clock.now());
}
