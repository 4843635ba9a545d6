#pragma once

#include <QColor>
#include <QFont>
#include <QPoint>
#include <QRect>
#include <QStringList>
#include <QtGlobal>

class QWidget;

// Places and sizes are written in twips, as the layout tables give them, and
// turned into pixels here alone: 15 twips to a pixel at 96 dots per inch.
constexpr int px(int twips) { return twips / 15; }
constexpr QPoint pixels(QPoint twips) { return QPoint(px(twips.x()), px(twips.y())); }
constexpr QRect pixels(QRect twips)
{
    return QRect(px(twips.x()), px(twips.y()), px(twips.width()), px(twips.height()));
}

// A colour written &H00BBGGRR&, or a system colour &H800000nn&, mapped to the
// classic Windows scheme so that the panel looks the same on every desktop.
QColor toQColor(quint32 value);

namespace SystemColour {
constexpr quint32 InactiveBorder = 0x8000000B;
constexpr quint32 ButtonFace = 0x8000000F;
constexpr quint32 ButtonText = 0x80000012;
constexpr quint32 CaptionText = 0x80000009;
constexpr quint32 HighlightText = 0x8000000E;
constexpr quint32 WindowBackground = 0x80000005;
constexpr quint32 WindowText = 0x80000008;
} // namespace SystemColour

// Sans stands for MS Sans Serif and Arial, Serif for Times New Roman.
enum class Face { Sans, Serif };
enum class FontStyle { Regular, Bold, Italic, BoldItalic };

// The families that stand in for a face, best first (Liberation stands in for
// the Windows faces): the first of them that is installed, or all of them if
// none is. Needs the application object.
const QStringList &fontFamilies(Face face);
// A font given in points at 96 dots per inch.
QFont makeFont(Face face, double points, FontStyle style = FontStyle::Regular);
// The default font of every control without one of its own.
QFont defaultFont();

// Fills the widget's background with a colour (it becomes opaque).
void setBackColour(QWidget *widget, quint32 colour);
void setForeColour(QWidget *widget, quint32 colour);
