#include "platform/OptionButton.h"

OptionButton::OptionButton(QWidget *parent, const QString &name, const QString &caption)
    : QRadioButton(caption, parent)
{
    setObjectName(name);
    // Exclusivity is ours: Qt's own would not let code clear the selection.
    setAutoExclusive(false);
    connect(this, &QAbstractButton::clicked, this, [this] {
        if (m_userSelected) {
            m_userSelected = false;
            emit selected();
        }
    });
}

bool OptionButton::select()
{
    if (isChecked())
        return false;
    for (OptionButton *other : std::as_const(m_group))
        if (other != this)
            other->setChecked(false);
    setChecked(true);
    return true;
}

void OptionButton::setValue(bool value)
{
    if (!value) {
        setChecked(false);
        return;
    }
    if (select())
        emit selected();
}

void OptionButton::nextCheckState()
{
    // A click selects, it never clears.
    m_userSelected = select();
}
