#include "platform/Controls.h"

#include "platform/Look.h"

#include <QBitmap>
#include <QFontMetrics>
#include <QPaintEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace {

// Paints the box's back colour and its picture at the inside's top-left.
class Inside final : public QWidget
{
public:
    explicit Inside(QWidget *parent) : QWidget(parent) {}

    void setPicture(const QImage &picture)
    {
        m_picture = picture;
        update();
    }

protected:
    void paintEvent(QPaintEvent *event) override
    {
        if (m_picture.isNull())
            return;
        // Qt's raster engine splits a blend of many rows across a pool of
        // threads, which it starts on first use and keeps for 30 s: in bands
        // of fewer rows, the picture is drawn on this thread alone.
        constexpr int Band = 64;
        QPainter painter(this);
        for (const QRect &area : event->region()) {
            const QRect part = area & m_picture.rect();
            for (int y = part.top(); y <= part.bottom(); y += Band) {
                const QRect band(part.left(), y, part.width(),
                                 std::min(Band, part.bottom() + 1 - y));
                painter.drawImage(band.topLeft(), m_picture, band);
            }
        }
    }

private:
    QImage m_picture;
};

// The stand-in faces run a little wider than the originals: a caption that
// its fixed-size box would cut is set tighter, its letters closer in steps
// of SpacingStep, no further than it needs to fit, and by 14 % of its width
// at most. Spacing keeps the font's own glyphs and engine, where a condensed
// stretch would load a font of its own.
qreal spacingToFit(const QFont &font, const QString &caption, int width)
{
    const qreal advance = QFontMetricsF(font).horizontalAdvance(caption);
    if (qRound(advance) <= width || caption.isEmpty())
        return 0;
    // Qt adds the spacing after every letter, the last one included.
    const int letters = int(caption.size());
    const int most = int(advance * 0.14 / letters / SpacingStep);
    int steps = std::clamp(int(std::ceil((advance - width - 0.5) / letters / SpacingStep)), 1,
                           std::max(most, 1));
    auto fits = [&](int n) {
        QFont tighter = font;
        tighter.setLetterSpacing(QFont::AbsoluteSpacing, -n * SpacingStep);
        return QFontMetrics(tighter).horizontalAdvance(caption) <= width;
    };
    // From the estimate, whichever way the rounding of the advance goes.
    while (steps < most && !fits(steps))
        ++steps;
    while (steps > 1 && fits(steps - 1))
        --steps;
    return -steps * SpacingStep;
}

} // namespace

PictureBox::PictureBox(QWidget *parent, const QString &name, QRect placeTwips, quint32 backColour,
                       Border border)
    : QFrame(parent)
{
    setObjectName(name);
    setGeometry(pixels(placeTwips));
    if (border == Sunken3D) {
        setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
    } else {
        setFrameStyle(QFrame::Box | QFrame::Plain);
        setLineWidth(1);
        setForeColour(this, SystemColour::WindowText);
    }
    setBackColour(this, backColour);
    const int b = border == Sunken3D ? 2 : 1;
    m_inside = new Inside(this);
    m_inside->setObjectName(name + "_inside");
    m_inside->setGeometry(rect().adjusted(b, b, -b, -b));
    setBackColour(m_inside, backColour);
    setFocusPolicy(Qt::TabFocus);
}

void PictureBox::setPicture(const QImage &picture)
{
    static_cast<Inside *>(m_inside)->setPicture(picture);
}

Line::Line(QWidget *parent, const QString &name, QPoint fromTwips, QPoint toTwips) : QWidget(parent)
{
    setObjectName(name);
    const QPoint a = pixels(fromTwips);
    const QPoint b = pixels(toTwips);
    const QRect box = QRect(a, b).normalized();
    setGeometry(box);
    m_from = a - box.topLeft();
    m_to = b - box.topLeft();
    // The mask is the line's own pixels, so clicks elsewhere in its bounding
    // box reach what lies beneath.
    QImage shape(box.size(), QImage::Format_ARGB32);
    shape.fill(Qt::transparent);
    {
        QPainter p(&shape);
        p.setPen(QPen(Qt::black, 1));
        p.drawLine(m_from, m_to);
    }
    setMask(QBitmap::fromImage(shape.createAlphaMask()));
    // It paints every pixel of its mask: Qt then leaves those pixels out of
    // the repaint of whatever changes beneath, and the line is not redrawn.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void Line::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setPen(QPen(toQColor(SystemColour::WindowText), 1));
    p.drawLine(m_from, m_to);
}

QLabel *makeLabel(QWidget *parent, const QString &name, QRect placeTwips, const QString &caption,
                  const LabelLook &look)
{
    auto *label = new QLabel(caption, parent);
    label->setObjectName(name);
    label->setGeometry(pixels(placeTwips));
    QFont font = look.font;
    const qreal spacing = spacingToFit(font, caption, label->width());
    if (spacing != 0)
        font.setLetterSpacing(QFont::AbsoluteSpacing, spacing);
    label->setFont(font);
    label->setAlignment(look.align | Qt::AlignTop);
    label->setWordWrap(false);
    label->setTextFormat(Qt::PlainText);
    label->setMargin(0);
    setBackColour(label, look.back);
    setForeColour(label, look.fore);
    return label;
}

QPushButton *makeButton(QWidget *parent, const QString &name, QRect placeTwips,
                        const QString &caption, const QFont &font)
{
    auto *button = new QPushButton(caption, parent);
    button->setObjectName(name);
    button->setGeometry(pixels(placeTwips));
    button->setFont(font);
    button->setAutoDefault(false);
    return button;
}
