#include "support/PanelFixture.h"

#include "platform/MessageBox.h"
#include "platform/OptionButton.h"
#include "platform/Picture.h"
#include "platform/Timer.h"

#include <QAbstractButton>
#include <QLabel>
#include <QTest>

PanelFixture::PanelFixture()
{
    MessageBox::setHook([this](const QString &title, const QString &text) {
        boxes << title + "|" + text;
        ++m_depth;
        boxLog << QString("open %1").arg(m_depth);
        if (!whileOpen.isEmpty())
            whileOpen.takeFirst()();
        boxLog << QString("close %1").arg(m_depth);
        --m_depth;
    });
    banc = std::make_unique<Banc_sim>();
    banc->show();
}

PanelFixture::~PanelFixture()
{
    banc.reset();
    MessageBox::setHook({});
}

QWidget *PanelFixture::control(const char *name) const
{
    return banc->findChild<QWidget *>(QString::fromUtf8(name));
}

void PanelFixture::click(const char *name)
{
    QWidget *w = control(name);
    if (!w)
        qFatal("no control named %s", name);
    clickAt(w->parentWidget(), w->geometry().center());
}

void PanelFixture::pulse(const char *name)
{
    click(name);
    advance(400);
}

void PanelFixture::clickAt(QWidget *container, QPoint point)
{
    QWidget *target = container->childAt(point);
    if (!target)
        target = container;
    QTest::mouseClick(target, Qt::LeftButton, {}, target->mapFrom(container, point));
}

bool PanelFixture::shown(const char *name) const
{
    QWidget *w = control(name);
    if (auto *picture = qobject_cast<Picture *>(w))
        return picture->Visible();
    return w && !w->isHidden();
}

QString PanelFixture::caption(const char *name) const
{
    auto *label = qobject_cast<QLabel *>(control(name));
    return label ? label->text() : QString("<no label %1>").arg(name);
}

QString PanelFixture::digit() const
{
    static const char *const segs[] = {"a3", "b3", "c3", "d3", "e3", "f3", "g3"};
    unsigned lit = 0;
    for (int s = 0; s < 7; ++s)
        if (shown(segs[s]))
            lit |= 1u << s;
    static const std::pair<unsigned, const char *> glyphs[] = {
        {0x00, " "}, {0x3F, "0"}, {0x06, "1"}, {0x5B, "2"}, {0x4F, "3"}, {0x66, "4"},
        {0x6D, "5"}, {0x7D, "6"}, {0x07, "7"}, {0x7F, "8"}, {0x6F, "9"}, {0x77, "A"},
        {0x7C, "b"}, {0x39, "C"}, {0x5E, "d"}, {0x79, "E"}, {0x71, "F"}};
    for (const auto &[bits, text] : glyphs)
        if (bits == lit)
            return text;
    return "?";
}

int PanelFixture::ledValue() const
{
    int value = 0;
    for (int bit = 0; bit < 4; ++bit) {
        const QByteArray w = "q" + QByteArray::number(bit) + "w";
        const QByteArray r = "q" + QByteArray::number(bit) + "r";
        if (shown(w) == shown(r))
            return -1;
        if (shown(r))
            value |= 1 << bit;
    }
    return value;
}

int PanelFixture::bitLabelValue() const
{
    int value = 0;
    for (const char *name : {"Lab1", "Lab2", "Lab3", "Lab4"}) {
        const QString text = caption(name);
        if (text != "0" && text != "1")
            return -1;
        value = value * 2 + text.toInt();
    }
    return value;
}

bool PanelFixture::readoutsShow(int value) const
{
    static const char hex[] = "0123456789AbCdEF";
    return ledValue() == value && bitLabelValue() == value
           && caption("H_dec") == QString::number(value) && digit() == QString(hex[value]);
}

Look PanelFixture::look() const
{
    Look parts;
    for (Picture *p : banc->findChildren<Picture *>())
        parts[p->objectName()] = p->Visible() ? "+" : "-";
    for (QLabel *l : banc->findChildren<QLabel *>())
        parts[l->objectName()] = "=" + l->text() + (l->isHidden() ? "-" : "+");
    for (OptionButton *o : banc->findChildren<OptionButton *>())
        parts[o->objectName()] = o->Value() ? "*" : ".";
    for (Timer *t : banc->findChildren<Timer *>())
        parts[t->objectName()] = QString(":%1/%2").arg(int(t->Enabled())).arg(t->Interval());
    const Banc_sim &b = *banc;
    parts["Valeur_n"] = "=" + QString::number(b.Valeur_n);
    parts["Sens_comptage"] = "=" + QString::number(b.Sens_comptage);
    parts["Niveau_CE"] = "=" + QString::number(b.Niveau_CE);
    parts["Bit_P0"] = "=" + b.Bit_P0;
    parts["Bit_P1"] = "=" + b.Bit_P1;
    parts["Bit_P2"] = "=" + b.Bit_P2;
    parts["Bit_P3"] = "=" + b.Bit_P3;
    parts["Mot_P"] = "=" + b.Mot_P;
    parts["Phase_CP"] = "=" + QString::number(b.Phase_CP);
    parts["Phase_PL_MR"] = "=" + QString::number(b.Phase_PL_MR);
    return parts;
}

QString PanelFixture::snapshot() const
{
    QStringList parts;
    const Look all = look();
    for (auto it = all.cbegin(); it != all.cend(); ++it)
        parts << it.key() + it.value();
    return parts.join(' ');
}

int drawnAt(const PanelFixture &f, const char *low, const char *high)
{
    if (f.shown(low) && !f.shown(high))
        return 0;
    if (f.shown(high) && !f.shown(low))
        return 1;
    return -1;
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
