#pragma once

#include "panel/Banc_sim.h"
#include "platform/VirtualClock.h"

#include <QList>
#include <QStringList>
#include <functional>
#include <memory>

class QWidget;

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
    // A text of every visibility, caption, option, timer and state variable,
    // to compare before and after something that must change nothing.
    QString snapshot() const;

private:
    int m_depth = 0;
};
