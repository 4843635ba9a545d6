#include "platform/MessageBox.h"

#include <QMessageBox>

namespace {
MessageBox::Hook hook;
}

void MessageBox::show(const QString &title, const QString &text)
{
    if (hook) {
        // Copy: the hook may replace itself while it runs.
        Hook current = hook;
        current(title, text);
        return;
    }
    QMessageBox box(QMessageBox::NoIcon, title, text, QMessageBox::Ok);
    box.setWindowModality(Qt::ApplicationModal);
    box.setDefaultButton(QMessageBox::Ok);
    box.exec();
}

void MessageBox::setHook(Hook newHook) { hook = std::move(newHook); }
