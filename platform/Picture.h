#pragma once

#include <QPixmap>
#include <QWidget>

// An image control: shows its pixmap at the pixmap's own size, unstretched,
// and emits clicked() on a press and release of the left button inside it.
// Where siblings overlap, the one higher in the stacking order shows and
// takes the click; a hidden picture takes none.
//
// Visible is the picture's own: to Qt the widget stays shown throughout.
// Hidden, it paints nothing, so what lies beneath shows through, and it is
// transparent for the mouse, so clicks reach what lies beneath.
class Picture final : public QWidget
{
    Q_OBJECT

public:
    Picture(QWidget *parent, const QString &name, QPoint placeTwips, const QImage &image);

    bool Visible() const { return m_visible; }
    void setVisible(bool visible) override;

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    QPixmap m_pixmap;
    bool m_visible = true;
    bool m_pressed = false;
};
