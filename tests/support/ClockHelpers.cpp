#include "support/ClockHelpers.h"

#include "platform/OptionButton.h"
#include "platform/Picture.h"
#include "platform/Timer.h"

#include <QLabel>

ClockTrace::ClockTrace(PanelFixture &f) : m_f(f), m_value(f.banc->Valeur_n), m_level(clockLevel(f))
{
}

int ClockTrace::clockLevel(const PanelFixture &f)
{
    const bool w = f.shown("hw");
    const bool r = f.shown("hr");
    if (w == r)
        return -1;
    return r ? 1 : 0;
}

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

Look look(const PanelFixture &f)
{
    Look parts;
    for (Picture *p : f.banc->findChildren<Picture *>())
        parts[p->objectName()] = p->isHidden() ? "hidden" : "shown";
    for (QLabel *l : f.banc->findChildren<QLabel *>())
        parts[l->objectName()] = l->text() + (l->isHidden() ? " (hidden)" : "");
    for (OptionButton *o : f.banc->findChildren<OptionButton *>())
        parts[o->objectName()] = o->Value() ? "selected" : "";
    for (Timer *t : f.banc->findChildren<Timer *>())
        parts[t->objectName()] = QString("%1/%2").arg(t->Enabled()).arg(t->Interval());
    const Banc_sim &b = *f.banc;
    parts["Valeur_n"] = QString::number(b.Valeur_n);
    parts["Sens_comptage"] = QString::number(b.Sens_comptage);
    parts["Niveau_CE"] = QString::number(b.Niveau_CE);
    parts["Bit_P0"] = b.Bit_P0;
    parts["Bit_P1"] = b.Bit_P1;
    parts["Bit_P2"] = b.Bit_P2;
    parts["Bit_P3"] = b.Bit_P3;
    parts["Mot_P"] = b.Mot_P;
    parts["Phase_CP"] = QString::number(b.Phase_CP);
    parts["Phase_PL_MR"] = QString::number(b.Phase_PL_MR);
    return parts;
}

QStringList changed(const Look &before, const Look &after)
{
    QStringList names;
    for (auto it = after.cbegin(); it != after.cend(); ++it)
        if (before.value(it.key()) != it.value())
            names << it.key();
    return names;
}

QStringList outside(const QStringList &changes, const QStringList &allowed)
{
    QStringList names;
    for (const QString &name : changes)
        if (!allowed.contains(name))
            names << name;
    return names;
}
