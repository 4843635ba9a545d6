#pragma once

#include <QList>
#include <QRadioButton>

// An option button of an exclusive group. Selecting it, by the user or by
// setValue(true) while it is not selected, clears the others and emits
// selected(); setValue(false) clears it and emits nothing. Selecting the
// option that is already selected emits nothing.
class OptionButton final : public QRadioButton
{
    Q_OBJECT

public:
    OptionButton(QWidget *parent, const QString &name, const QString &caption);

    bool Value() const { return isChecked(); }
    void setValue(bool value);

    // The buttons that share this one's frame.
    void setGroup(const QList<OptionButton *> &group) { m_group = group; }

signals:
    void selected();

protected:
    void nextCheckState() override;

private:
    // Returns whether this changed the selection.
    bool select();

    QList<OptionButton *> m_group;
    bool m_userSelected = false;
};
