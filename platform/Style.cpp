#include "platform/Style.h"

#include <QGroupBox>
#include <QGuiApplication>
#include <QIcon>
#include <QPainter>
#include <QStyleOption>
#include <QWidget>
#include <algorithm>
#include <qdrawutil.h>

namespace {

// Two chevrons pointing right (or down), 16 x 16 on a transparent ground.
QPixmap chevrons(const QColor &colour, bool down, bool mirrored)
{
    QImage image(16, 16, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter p(&image);
        for (int chevron : {3, 8})
            for (int i = 0; i < 4; ++i) {
                // Each arm is 2 px thick, meeting at the tip (chevron + 3, 7..8).
                const QRect upper(chevron + i, 4 + i, 2, 1);
                const QRect lower(chevron + i, 11 - i, 2, 1);
                p.fillRect(upper, colour);
                p.fillRect(lower, colour);
            }
    }
    if (mirrored)
        image = image.mirrored(true, false);
    if (down)
        image = image.transformed(QTransform().rotate(90));
    return QPixmap::fromImage(image);
}

} // namespace

QIcon Style::standardIcon(StandardPixmap standardIcon, const QStyleOption *option,
                          const QWidget *widget) const
{
    if (standardIcon != SP_ToolBarHorizontalExtensionButton
        && standardIcon != SP_ToolBarVerticalExtensionButton)
        return QProxyStyle::standardIcon(standardIcon, option, widget);
    const QPalette palette = widget ? widget->palette() : QGuiApplication::palette();
    const Qt::LayoutDirection direction =
        option ? option->direction
               : (widget ? widget->layoutDirection() : QGuiApplication::layoutDirection());
    const bool down = standardIcon == SP_ToolBarVerticalExtensionButton;
    return QIcon(
        chevrons(palette.color(QPalette::ButtonText), down, !down && direction == Qt::RightToLeft));
}

void Style::drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                          const QWidget *widget) const
{
    if (element == PE_FrameGroupBox && baseStyle()->name() == QLatin1String("fusion")) {
        // Where and how Fusion draws it: below the title (if any), stretched
        // from its 6-px borders.
        constexpr int margin = 3;
        const auto *box = qobject_cast<const QGroupBox *>(widget);
        const int top = box && !box->isCheckable() && box->title().isEmpty()
                            ? margin
                            : std::max(pixelMetric(PM_ExclusiveIndicatorHeight, option, widget),
                                       option->fontMetrics.height())
                                  + margin;
        qDrawBorderPixmap(painter, option->rect.adjusted(0, top, 0, 0), QMargins(6, 6, 6, 6),
                          groupBoxFrame());
        return;
    }
    QProxyStyle::drawPrimitive(element, option, painter, widget);
}

// Fusion's group box frame as its PNG holds it, 98 x 38: a 6-px border of
// these corners and edges around a uniform middle. Made from this table, as
// reading any image file first looks through every image format plugin.
const QPixmap &Style::groupBoxFrame() const
{
    if (!m_groupBoxFrame.isNull())
        return m_groupBoxFrame;
    constexpr int Border = 6, Middle = Border, Last = 2 * Border;
    static constexpr quint32 nine[Last + 1][Last + 1] = {
        {0x00000000, 0x00000000, 0x00000000, 0x00000000, 0x00000000, 0x00000000, 0x00000000,
         0x00000000, 0x00000000, 0x00000000, 0x00000000, 0x00000000, 0x00000000},
        {0x00000000, 0x0d272727, 0x345d5d5d, 0x346c6c6c, 0x32757575, 0x32757575, 0x32757575,
         0x32757575, 0x32757575, 0x32757575, 0x346c6c6c, 0x37666666, 0x0c151515},
        {0x00000000, 0x39626262, 0x1f5a5a5a, 0x0a000000, 0x08000000, 0x07000000, 0x07000000,
         0x07000000, 0x07000000, 0x08000000, 0x0a000000, 0x1e5e5e5e, 0x355b5b5b},
        {0x00000000, 0x346c6c6c, 0x09000000, 0x03000000, 0x03000000, 0x03000000, 0x03000000,
         0x03000000, 0x03000000, 0x03000000, 0x03000000, 0x09000000, 0x346c6c6c},
        {0x00000000, 0x32757575, 0x08000000, 0x03000000, 0x03000000, 0x03000000, 0x03000000,
         0x03000000, 0x03000000, 0x03000000, 0x03000000, 0x08000000, 0x32757575},
        {0x00000000, 0x32757575, 0x07000000, 0x03000000, 0x03000000, 0x03000000, 0x03000000,
         0x03000000, 0x03000000, 0x03000000, 0x03000000, 0x07000000, 0x32757575},
        {0x00000000, 0x32757575, 0x07000000, 0x03000000, 0x03000000, 0x03000000, 0x03000000,
         0x03000000, 0x03000000, 0x03000000, 0x03000000, 0x07000000, 0x32757575},
        {0x00000000, 0x32757575, 0x07000000, 0x03000000, 0x03000000, 0x03000000, 0x03000000,
         0x03000000, 0x03000000, 0x03000000, 0x03000000, 0x07000000, 0x32757575},
        {0x00000000, 0x32757575, 0x07000000, 0x03000000, 0x03000000, 0x03000000, 0x03000000,
         0x03000000, 0x03000000, 0x03000000, 0x03000000, 0x07000000, 0x32757575},
        {0x00000000, 0x32757575, 0x08000000, 0x03000000, 0x03000000, 0x03000000, 0x03000000,
         0x03000000, 0x03000000, 0x03000000, 0x03000000, 0x08000000, 0x32757575},
        {0x00000000, 0x346c6c6c, 0x09000000, 0x03000000, 0x03000000, 0x03000000, 0x03000000,
         0x03000000, 0x03000000, 0x03000000, 0x03000000, 0x09000000, 0x346c6c6c},
        {0x00000000, 0x355b5b5b, 0x1e5e5e5e, 0x0a000000, 0x08000000, 0x07000000, 0x07000000,
         0x07000000, 0x07000000, 0x08000000, 0x0a000000, 0x1f5a5a5a, 0x39626262},
        {0x00000000, 0x0c151515, 0x37666666, 0x346c6c6c, 0x32757575, 0x32757575, 0x32757575,
         0x32757575, 0x32757575, 0x32757575, 0x346c6c6c, 0x345d5d5d, 0x0d272727},
    };
    QImage frame(98, 38, QImage::Format_ARGB32);
    const auto from = [](int at, int size) {
        return at < Border ? at : at >= size - Border ? at - (size - Last - 1) : Middle;
    };
    for (int y = 0; y < frame.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(frame.scanLine(y));
        for (int x = 0; x < frame.width(); ++x)
            line[x] = nine[from(y, frame.height())][from(x, frame.width())];
    }
    m_groupBoxFrame = QPixmap::fromImage(frame);
    return m_groupBoxFrame;
}
