#include "help/OkButton.h"

#include "platform/Look.h"

#include <QList>
#include <QPalette>
#include <QPushButton>
#include <QStyleOptionButton>

namespace {

// The style keeps a picture of each button it paints and finds it again by
// the button's size, state and palette. A window made anew brings palettes of
// its own, equal in colours but new to the style, so that each one would
// leave a picture more in the style's cache. Buttons of equal colours show
// the style one palette instead, and it finds its picture again.
class OkButton final : public QPushButton
{
public:
    explicit OkButton(QWidget *parent) : QPushButton("OK", parent) {}

protected:
    void initStyleOption(QStyleOptionButton *option) const override
    {
        QPushButton::initStyleOption(option);
        const QPalette::ColorGroup group = option->palette.currentColorGroup();
        option->palette = shared(option->palette);
        option->palette.setCurrentColorGroup(group);
    }

private:
    static QPalette shared(const QPalette &palette)
    {
        static QList<QPalette> known; // one for each set of colours
        for (const QPalette &p : known)
            if (p == palette)
                return p;
        known.append(palette);
        return palette;
    }
};

} // namespace

QPushButton *makeOkButton(QWidget *parent, QRect placeTwips)
{
    auto *button = new OkButton(parent);
    button->setObjectName("Command1");
    button->setGeometry(pixels(placeTwips));
    button->setFont(defaultFont());
    button->setAutoDefault(false);
    return button;
}
