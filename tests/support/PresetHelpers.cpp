#include "support/PresetHelpers.h"

#include "support/PanelFixture.h"

#include "platform/Timer.h"

#include <QTest>

QByteArray closedSwitch(int input) { return "ImD" + QByteArray::number(input) + "fermé"; }

QByteArray openSwitch(int input) { return "ImD" + QByteArray::number(input) + "ouvert"; }

void setPresets(PanelFixture &f, const QString &word)
{
    for (int input = 0; input < 4; ++input) {
        const QChar want = word.at(3 - input);
        if (switchesDrawn(f).at(3 - input) != want)
            f.click(want == u'1' ? closedSwitch(input) : openSwitch(input));
    }
    if (switchesDrawn(f) != word)
        qFatal("could not set the presets to %s", qPrintable(word));
}

namespace {

QString levels(const PanelFixture &f, const char *low, const char *high)
{
    QString word;
    for (int input = 3; input >= 0; --input) {
        const QByteArray l = QByteArray(low).replace('#', QByteArray::number(input));
        const QByteArray h = QByteArray(high).replace('#', QByteArray::number(input));
        word += f.shown(l) ? u'0' : f.shown(h) ? u'1' : u'?';
    }
    return word;
}

} // namespace

QString switchesDrawn(const PanelFixture &f) { return levels(f, "ImD#fermé", "ImD#ouvert"); }

QString presetLeds(const PanelFixture &f) { return levels(f, "p#w", "p#r"); }

QString presetLevels(const PanelFixture &f)
{
    const Banc_sim &b = *f.banc;
    return b.Bit_P3 + b.Bit_P2 + b.Bit_P1 + b.Bit_P0;
}

QString valueLook(const PanelFixture &f)
{
    return QString("%1/%2/%3/%4/%5")
        .arg(f.ledValue())
        .arg(f.bitLabelValue())
        .arg(f.caption("H_dec"), f.digit())
        .arg(f.banc->Valeur_n);
}

QString counterLook(const PanelFixture &f)
{
    const Banc_sim &b = *f.banc;
    QString timers;
    for (const Timer *t : {b.Timer1, b.Timer2, b.Timer3, b.Timer4})
        timers += QString(" %1/%2").arg(t->Enabled()).arg(t->Interval());
    return QString("%1 [%2] CP%3%4 phases %5,%6")
        .arg(valueLook(f), f.caption("Lab_n"))
        .arg(drawnAt(f, "hw", "hr"))
        .arg(timers)
        .arg(b.Phase_CP)
        .arg(b.Phase_PL_MR);
}
