#pragma once

#include <QPixmap>
#include <QWidget>
#include <functional>

// An image control: shows its pixmap at the pixmap's own size, unstretched,
// and raises Click on a press and release of the left button inside it.
// Where siblings overlap, the one higher in the stacking order shows and
// takes the click; a hidden picture takes none.
class Picture final : public QWidget
{
    Q_OBJECT

public:
    Picture(QWidget *parent, const QString &name, QPoint place, const QImage &image);

    bool Visible() const { return !isHidden(); }
    void setVisible(bool visible) override;

    std::function<void()> onClick;

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    QPixmap m_pixmap;
    bool m_pressed = false;
};
