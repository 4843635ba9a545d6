#include "panel/Application.h"

#include "assets/Artwork.h"
#include "panel/Banc_sim.h"
#include "platform/FontConfig.h"
#include "platform/SessionBus.h"
#include "platform/Style.h"

#include <QApplication>
#include <QEvent>
#include <QMetaObject>

namespace {

// Ends the program, through the main window's own ending, once none of its
// windows is left on screen: the main window hidden by "Fermer cette
// fenêtre" and the help and about windows hidden or closed.
class Gardien_fenetres final : public QObject
{
public:
    explicit Gardien_fenetres(QObject *parent) : QObject(parent)
    {
        setObjectName("Gardien_fenetres");
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if ((event->type() == QEvent::Hide || event->type() == QEvent::Close)
            && watched->isWidgetType() && Fenetre_du_programme(static_cast<QWidget *>(watched)))
            Verifie_plus_tard();
        return false;
    }

private:
    // Menus' popups, tooltips and the message box come and go with a window
    // of the program: only plain windows count.
    static bool Fenetre_du_programme(const QWidget *w)
    {
        return w->isWindow() && w->windowType() == Qt::Window;
    }

    // Once the current event is over: the help window's "OK" hides it before
    // it shows the main window again.
    void Verifie_plus_tard()
    {
        if (m_attente)
            return;
        m_attente = true;
        QMetaObject::invokeMethod(
            this,
            [this] {
                m_attente = false;
                Verifie();
            },
            Qt::QueuedConnection);
    }

    static void Verifie()
    {
        Banc_sim *banc = nullptr;
        for (QWidget *w : QApplication::topLevelWidgets()) {
            if (Fenetre_du_programme(w) && w->isVisible())
                return;
            if (auto *b = dynamic_cast<Banc_sim *>(w))
                banc = b;
        }
        if (banc)
            banc->Termine();
    }

    bool m_attente = false;
};

} // namespace

void Prepare_application()
{
    // Connected while the windows are built, where the accessibility bridge
    // would otherwise wait for it.
    startConnectingSessionBus();
    finishReadingFontConfiguration();
    // First, so that the diagram is drawn while the windows are built.
    Artwork::startDrawing();
    QApplication::setApplicationName("Simquatre");
    QApplication::setStyle(new Style);
    QApplication::setWindowIcon(Artwork::franceIcon());
    // The program ends with "Quitter", the main window's close box, or when
    // none of its windows is left on screen; the watcher sees to the last.
    QApplication::setQuitOnLastWindowClosed(false);
    if (!qApp->findChild<QObject *>("Gardien_fenetres", Qt::FindDirectChildrenOnly))
        qApp->installEventFilter(new Gardien_fenetres(qApp));
}
