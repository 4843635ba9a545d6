#include "help/SingleWindow.h"

#include <QCloseEvent>

SingleWindow::SingleWindow(QPointer<SingleWindow> &loaded, Qt::WindowFlags flags)
    : QWidget(nullptr, flags), m_loaded(loaded)
{
    setAttribute(Qt::WA_DeleteOnClose);
}

SingleWindow *SingleWindow::showLoaded(QPointer<SingleWindow> &loaded, SingleWindow *(*make)())
{
    if (!loaded)
        loaded = make();
    if (loaded->isVisible()) {
        // Already open, perhaps behind another window: bring it up.
        loaded->raise();
        loaded->activateWindow();
    }
    loaded->show();
    return loaded;
}

void SingleWindow::closeEvent(QCloseEvent *event)
{
    // Unloaded at once: the next Show makes a new window, even before this
    // one is deleted.
    if (m_loaded == this)
        m_loaded = nullptr;
    QWidget::closeEvent(event);
}
