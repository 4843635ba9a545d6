#include "platform/Look.h"

#include <QFontDatabase>
#include <QPalette>
#include <QWidget>
#include <cmath>

QColor toQColor(quint32 value)
{
    if (value & 0x80000000u) {
        switch (value & 0xFF) {
        case 0x05: // window background
        case 0x09: // title-bar text
        case 0x0E: // highlighted text
            return QColor(255, 255, 255);
        case 0x0B: // inactive border
        case 0x0F: // button face
            return QColor(212, 208, 200);
        case 0x08: // window text
        case 0x12: // button text
        default:
            return QColor(0, 0, 0);
        }
    }
    return QColor(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF);
}

namespace {

// The first installed family alone, or else the whole list. A font given
// several families has Qt ask the system for fallback families up front, at
// every font it loads; given one, Qt asks only if a glyph is missing.
QStringList firstInstalled(const QStringList &families)
{
    const QStringList installed = QFontDatabase::families();
    for (const QString &family : families)
        if (installed.contains(family, Qt::CaseInsensitive))
            return {family};
    return families;
}

} // namespace

const QStringList &fontFamilies(Face face)
{
    static const QStringList sans =
        firstInstalled({"Liberation Sans", "Arial", "Helvetica", "DejaVu Sans"});
    static const QStringList serif =
        firstInstalled({"Liberation Serif", "Times New Roman", "Times", "DejaVu Serif"});
    return face == Face::Serif ? serif : sans;
}

QFont makeFont(Face face, double points, FontStyle style)
{
    QFont font;
    font.setFamilies(fontFamilies(face));
    font.setStyleHint(face == Face::Serif ? QFont::Serif : QFont::SansSerif);
    font.setPixelSize(int(std::lround(points * 96.0 / 72.0)));
    font.setBold(style == FontStyle::Bold || style == FontStyle::BoldItalic);
    font.setItalic(style == FontStyle::Italic || style == FontStyle::BoldItalic);
    return font;
}

QFont defaultFont() { return makeFont(Face::Sans, 8.25); }

void setBackColour(QWidget *widget, quint32 colour)
{
    QPalette pal = widget->palette();
    pal.setColor(QPalette::Window, toQColor(colour));
    pal.setColor(QPalette::Base, toQColor(colour));
    pal.setColor(QPalette::Button, toQColor(colour));
    widget->setPalette(pal);
    widget->setAutoFillBackground(true);
}

void setForeColour(QWidget *widget, quint32 colour)
{
    QPalette pal = widget->palette();
    pal.setColor(QPalette::WindowText, toQColor(colour));
    pal.setColor(QPalette::Text, toQColor(colour));
    pal.setColor(QPalette::ButtonText, toQColor(colour));
    widget->setPalette(pal);
}
