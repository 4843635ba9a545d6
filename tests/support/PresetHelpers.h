#pragma once

#include <QByteArray>
#include <QString>

class PanelFixture;

// Names and looks of the preset switches P0 to P3 and of the value, for the
// preset, load and reset tests. Words are written P3 first, like Mot_P.

// The closed (level 0) and open (level 1) pictures of one preset switch.
QByteArray closedSwitch(int input);
QByteArray openSwitch(int input);

// Clicks the preset switches whose level differs from the word.
void setPresets(PanelFixture &f, const QString &word);

// The levels the switches are drawn at, P3 first: '0' where the closed
// picture shows (it lies on top), '1' where only the open one does, '?'
// where neither does.
QString switchesDrawn(const PanelFixture &f);
// The levels the preset LEDs show, read the same way.
QString presetLeds(const PanelFixture &f);
// Bit_P3 to Bit_P0 joined.
QString presetLevels(const PanelFixture &f);

// The value as every read-out shows it: "LEDs/bit labels/H_dec/digit/Valeur_n",
// e.g. "6/6/6/6/6", or "0/0/0/ /0" after a reset.
QString valueLook(const PanelFixture &f);
// Everything of the counter a preset click must leave: the value look, the
// count line, the clock switch, the timers and the tick counters.
QString counterLook(const PanelFixture &f);
