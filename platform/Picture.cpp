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
}

void Picture::setVisible(bool visible)
{
    if (!visible)
        m_pressed = false;
    QWidget::setVisible(visible);
}

void Picture::paintEvent(QPaintEvent *) { QPainter(this).drawPixmap(0, 0, m_pixmap); }

void Picture::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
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
