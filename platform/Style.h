#pragma once

#include <QPixmap>
#include <QProxyStyle>

// The application's style: the platform's own, with two of Fusion's pictures
// made by code rather than read from image files, as reading one first looks
// through every image format plugin: the arrows of a menu bar or toolbar
// extension (every menu bar asks for them when it is made) and the frame of
// a group box.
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

    mutable QPixmap m_groupBoxFrame; // made on first use
};
