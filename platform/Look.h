#pragma once

#include <QColor>
#include <QFont>
#include <QRect>
#include <QtGlobal>

class QWidget;

// Twips to pixels: 15 twips to a pixel at 96 dots per inch.
constexpr int px(int twips) { return twips / 15; }
QRect twipsRect(int left, int top, int width, int height);

// A colour written &H00BBGGRR&, or a system colour &H800000nn&, mapped to the
// classic Windows scheme so that the panel looks the same on every desktop.
QColor vbColour(quint32 value);

namespace Couleur {
constexpr quint32 InactiveBorder = 0x8000000B;
constexpr quint32 ButtonFace = 0x8000000F;
constexpr quint32 ButtonText = 0x80000012;
constexpr quint32 CaptionText = 0x80000009;
constexpr quint32 HighlightText = 0x8000000E;
constexpr quint32 WindowBackground = 0x80000005;
constexpr quint32 WindowText = 0x80000008;
} // namespace Couleur

// Sans stands for MS Sans Serif and Arial, Serif for Times New Roman.
enum class Face { Sans, Serif };
enum FontStyle { Regular = 0, Bold = 1, Italic = 2 };

// A font given in points at 96 dots per inch, picked by family with
// fallbacks (Liberation stands in for the Windows faces).
QFont vbFont(Face face, double points, int style = Regular);
// The default font of every control without one of its own.
QFont defaultFont();

// Fills the widget's background with a colour (it becomes opaque).
void setBackColour(QWidget *widget, quint32 colour);
void setForeColour(QWidget *widget, quint32 colour);
