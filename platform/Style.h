#pragma once

#include <QPixmap>
#include <QProxyStyle>

// The application's style: the platform's own, with two of Fusion's pictures
// come by without reading image files the usual way, which loads every image
// format plugin to ask whether it knows the file: the arrows of a menu bar
// or toolbar extension (every menu bar asks for them when it is made) are
// drawn by code, and the frame of a group box is read as the PNG it is.
class Style final : public QProxyStyle
{
    Q_OBJECT

public:
    Style() = default;

    QIcon standardIcon(StandardPixmap standardIcon, const QStyleOption *option = nullptr,
                       const QWidget *widget = nullptr) const override;
    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget = nullptr) const override;

private:
    const QPixmap &groupBoxFrame() const;

    mutable QPixmap m_groupBoxFrame; // read on first use
};
