#pragma once

#include <QPointer>
#include <QWidget>

// What the help and about windows share: one of each is loaded at a time,
// made by the first Show and brought up by the next ones; a close with the
// close key or the close box unloads it, so that the next Show makes a new
// one at its first place. Such a window knows nothing of the program's other
// windows: it tells what happens by signals, and whoever shows it wires what
// follows.
class SingleWindow : public QWidget
{
    Q_OBJECT

signals:
    // "OK" was clicked; the window is hidden by then.
    void okClicked();

protected:
    // loaded: where the window's class keeps its loaded window.
    explicit SingleWindow(QPointer<SingleWindow> &loaded, Qt::WindowFlags flags);

    // Shows the loaded window, modeless and without owner; make() makes and
    // loads it first when there is none.
    static SingleWindow *showLoaded(QPointer<SingleWindow> &loaded, SingleWindow *(*make)());

    void closeEvent(QCloseEvent *event) override;

private:
    QPointer<SingleWindow> &m_loaded;
};
