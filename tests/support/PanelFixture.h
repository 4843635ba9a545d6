#pragma once

#include "panel/Banc_sim.h"
#include "platform/VirtualClock.h"

#include <QList>
#include <QMap>
#include <QMetaType>
#include <QStringList>
#include <functional>
#include <memory>

class QWidget;
class PanelFixture;

// Something a test does to the panel, for _data() tables.
using Action = std::function<void(PanelFixture &)>;
Q_DECLARE_METATYPE(Action)

// Every picture's visibility ("+" shown, "-" hidden), every label's caption
// and visibility ("=text+"), every option's selection ("*" or "."), every
// timer's Enabled and Interval (":1/200") and every state variable
// ("=value"), by name.
using Look = QMap<QString, QString>;

// A fresh main window on a virtual clock, with the message box replaced by a
// recorder. Clicks are delivered as the toolkit would: at a point of the
// control's container, to whatever lies on top there.
class PanelFixture final
{
public:
    PanelFixture();
    ~PanelFixture();

    VirtualClock clock;
    std::unique_ptr<Banc_sim> banc;

    // Every box shown, as "title|text".
    QStringList boxes;
    // "open N" / "close N" as boxes open and close (N is the nesting depth).
    QStringList boxLog;
    // Run, one per box, while that box is open (e.g. advance the clock).
    QList<std::function<void()>> whileOpen;

    // The control's centre, delivered to the topmost control there.
    void click(const char *name);
    // A point of a container's coordinates.
    void clickAt(QWidget *container, QPoint point);
    void advance(int ms) { clock.advance(ms); }
    // A click on a pulse switch (hw, plw or mrw) and its two ticks.
    void pulse(const char *name = "hw");

    QWidget *control(const char *name) const;
    bool shown(const char *name) const;
    QString caption(const char *name) const;
    // The character the seven segments show: "0".."9", "A", "b", "C", "d",
    // "E", "F", " " for blank, "?" for anything else.
    QString digit() const;
    // The value on the output LEDs, or -1 where a pair does not show exactly
    // one picture.
    int ledValue() const;
    // The value the bit labels Lab1..Lab4 read, or -1.
    int bitLabelValue() const;
    // Every read-out of the value agrees with this.
    bool readoutsShow(int value) const;
    Look look() const;
    // The look as one text, to compare before and after something that must
    // change nothing.
    QString snapshot() const;

private:
    int m_depth = 0;
};

inline Look look(const PanelFixture &f) { return f.look(); }
// The level a pair of pictures is drawn at: 0 with only its level-0 picture
// shown, 1 with only its level-1 picture, -1 otherwise.
int drawnAt(const PanelFixture &f, const char *low, const char *high);
// The names whose entries differ between two looks.
QStringList changed(const Look &before, const Look &after);
// The names of `changes` that are not in `allowed`.
QStringList outside(const QStringList &changes, const QStringList &allowed);
