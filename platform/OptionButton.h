#pragma once

#include <QList>
#include <QRadioButton>
#include <functional>

// An option button of an exclusive group. Selecting it, by the user or by
// setValue(true) while it is not selected, clears the others and raises
// Click; setValue(false) clears it and raises nothing. Selecting the option
// that is already selected raises nothing.
class OptionButton final : public QRadioButton
{
    Q_OBJECT

public:
    OptionButton(QWidget *parent, const QString &name, const QString &caption);

    bool Value() const { return isChecked(); }
    void setValue(bool value);

    // The buttons that share this one's frame.
    void setGroup(const QList<OptionButton *> &group) { m_group = group; }

    std::function<void()> onClick;

protected:
    void nextCheckState() override;

private:
    // Returns whether this changed the selection.
    bool select();

    QList<OptionButton *> m_group;
    bool m_userSelected = false;
};
