#include "platform/Picture.h"

#include "platform/Look.h"

#include <QMouseEvent>
#include <QPainter>

Picture::Picture(QWidget *parent, const QString &name, QPoint placeTwips, const QImage &image)
    : QWidget(parent), m_pixmap(QPixmap::fromImage(image))
{
    setObjectName(name);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setGeometry(QRect(pixels(placeTwips), image.size()));
    // Shown to Qt once and for all, also under a parent that is on screen
    // already.
    QWidget::setVisible(true);
}

// A widget shown or hidden under the mouse pointer makes Qt work out the
// widget under the pointer again, which costs a round trip to the X server
// each time: a running clock would pay it several times a tick.
void Picture::setVisible(bool visible)
{
    if (visible == m_visible)
        return;
    m_visible = visible;
    if (!visible)
        m_pressed = false;
    // Opaque only while it paints: hidden, Qt paints what lies beneath here.
    setAttribute(Qt::WA_OpaquePaintEvent, visible);
    setAttribute(Qt::WA_TransparentForMouseEvents, !visible);
    update();
}

void Picture::paintEvent(QPaintEvent *)
{
    if (m_visible)
        QPainter(this).drawPixmap(0, 0, m_pixmap);
}

void Picture::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && m_visible)
        m_pressed = true;
}

void Picture::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton || !m_pressed)
        return;
    m_pressed = false;
    if (rect().contains(event->position().toPoint()))
        emit clicked();
}
