#include "platform/Look.h"

#include <QPalette>
#include <QWidget>
#include <cmath>

QRect twipsRect(int left, int top, int width, int height)
{
    return QRect(px(left), px(top), px(width), px(height));
}

QColor vbColour(quint32 value)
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

QFont vbFont(Face face, double points, int style)
{
    QFont font;
    switch (face) {
    case Face::Sans:
        font.setFamilies({"Liberation Sans", "Arial", "Helvetica", "DejaVu Sans"});
        font.setStyleHint(QFont::SansSerif);
        break;
    case Face::Serif:
        font.setFamilies({"Liberation Serif", "Times New Roman", "Times", "DejaVu Serif"});
        font.setStyleHint(QFont::Serif);
        break;
    }
    font.setPixelSize(int(std::lround(points * 96.0 / 72.0)));
    font.setBold(style & Bold);
    font.setItalic(style & Italic);
    return font;
}

QFont defaultFont() { return vbFont(Face::Sans, 8.25); }

void setBackColour(QWidget *widget, quint32 colour)
{
    QPalette pal = widget->palette();
    pal.setColor(QPalette::Window, vbColour(colour));
    pal.setColor(QPalette::Base, vbColour(colour));
    pal.setColor(QPalette::Button, vbColour(colour));
    widget->setPalette(pal);
    widget->setAutoFillBackground(true);
}

void setForeColour(QWidget *widget, quint32 colour)
{
    QPalette pal = widget->palette();
    pal.setColor(QPalette::WindowText, vbColour(colour));
    pal.setColor(QPalette::Text, vbColour(colour));
    pal.setColor(QPalette::ButtonText, vbColour(colour));
    widget->setPalette(pal);
}
