#pragma once

#include <QPixmap>
#include <QWidget>

// An image control: shows its pixmap at the pixmap's own size, unstretched,
// and emits clicked() on a press and release of the left button inside it.
// Where siblings overlap, the one higher in the stacking order shows and
// takes the click; a hidden picture takes none.
class Picture final : public QWidget
{
    Q_OBJECT

public:
    Picture(QWidget *parent, const QString &name, QPoint placeTwips, const QImage &image);

    bool Visible() const { return !isHidden(); }
    void setVisible(bool visible) override;

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    QPixmap m_pixmap;
    bool m_pressed = false;
};
