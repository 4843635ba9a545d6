#pragma once

#include <QString>
#include <functional>

// The program's message box: application-modal, a single OK button, no icon.
// It returns when the box is closed; timer ticks go on while it is open.
// Tests replace the box with a hook of their own.
namespace MessageBox {

using Hook = std::function<void(const QString &title, const QString &text)>;

void show(const QString &title, const QString &text);

// An empty hook puts the real box back.
void setHook(Hook hook);

} // namespace MessageBox
