#pragma once

#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QPushButton>

// Small builders for the toolkit's plain controls. Every place is given in
// twips, from the top-left corner of the container's inside.

// A picture box: a frame with a back colour, an optional picture (given by
// setPicture()) drawn unstretched at the top-left corner of its inside, and a
// border that is either sunken 3D (2 px) or a thin single line (1 px). Child controls go
// into inside(), whose coordinates start within the border.
class PictureBox final : public QFrame
{
    Q_OBJECT

public:
    enum Border { Sunken3D, Single };

    PictureBox(QWidget *parent, const QString &name, QRect placeTwips, quint32 backColour,
               Border border);

    QWidget *inside() const { return m_inside; }
    void setPicture(const QImage &picture);

private:
    QWidget *m_inside;
};

// A straight 1-px line between two points of a container. It takes
// the mouse only on its own pixels.
class Line final : public QWidget
{
    Q_OBJECT

public:
    Line(QWidget *parent, const QString &name, QPoint fromTwips, QPoint toTwips);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QPoint m_from, m_to; // in the widget's own pixels
};

struct LabelLook
{
    quint32 fore;
    quint32 back;
    QFont font;
    Qt::Alignment align = Qt::AlignLeft;
};

// How much closer, in pixels, each step sets the letters of a caption that
// is too wide for its box.
constexpr qreal SpacingStep = 0.125;

// An opaque, borderless label of fixed size, its caption on one line, its
// letters set closer by whole steps if it would not fit otherwise.
QLabel *makeLabel(QWidget *parent, const QString &name, QRect placeTwips, const QString &caption,
                  const LabelLook &look);

QPushButton *makeButton(QWidget *parent, const QString &name, QRect placeTwips,
                        const QString &caption, const QFont &font);
