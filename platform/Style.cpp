#include "platform/Style.h"

#include <QGroupBox>
#include <QGuiApplication>
#include <QIcon>
#include <QImageReader>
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
    if (element == PE_FrameGroupBox && baseStyle()->name() == QLatin1String("fusion")
        && !groupBoxFrame().isNull()) {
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
                          m_groupBoxFrame);
        return;
    }
    QProxyStyle::drawPrimitive(element, option, painter, widget);
}

// Fusion's group box frame, read as PNG without asking the plugins first.
const QPixmap &Style::groupBoxFrame() const
{
    if (m_groupBoxFrame.isNull()) {
        QImageReader reader(":/qt-project.org/styles/commonstyle/images/fusion_groupbox.png",
                            "png");
        reader.setAutoDetectImageFormat(false);
        m_groupBoxFrame = QPixmap::fromImage(reader.read());
    }
    return m_groupBoxFrame;
}
