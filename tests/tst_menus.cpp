// The main window's menus: "Aide" and "à propos" open their windows at any
// time while the panel goes on working; "Fermer cette fenêtre" hides the
// panel, and the program ends rather than run on with no window on screen.
#include "support/PanelFixture.h"

#include "help/Aid_Cpt.h"
#include "help/Inform.h"
#include "panel/Application.h"
#include "platform/TextBox.h"
#include "platform/Timer.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolTip>

namespace {

using Step = Action;

const Step aide = [](PanelFixture &f) { f.banc->hlp->trigger(); };
const Step aPropos = [](PanelFixture &f) { f.banc->app->trigger(); };
const Step fermer = [](PanelFixture &f) { f.banc->ferm->trigger(); };
const Step aideOk = [](PanelFixture &) {
    QTest::mouseClick(Aid_Cpt::instance()->Command1, Qt::LeftButton);
};
const Step infoOk = [](PanelFixture &) {
    QTest::mouseClick(Inform::instance()->Command1, Qt::LeftButton);
};
// The platform's close key.
const Step aideFermee = [](PanelFixture &) { Aid_Cpt::instance()->close(); };
const Step infoFermee = [](PanelFixture &) { Inform::instance()->close(); };
const Step quitter = [](PanelFixture &f) { f.click("Command1"); };
// Transient things on screen that are no window of the program.
const Step menuOuvert = [](PanelFixture &f) { f.banc->fr->popup(QPoint(200, 200)); };
const Step menuFerme = [](PanelFixture &f) { f.banc->fr->hide(); };
// A tooltip goes as its window loses the focus: this one comes after.
const Step aideFermeeSousBulle = [](PanelFixture &) {
    Aid_Cpt::instance()->close();
    QToolTip::showText(QPoint(300, 300), "P0");
};
const Step boiteOuverte = [](PanelFixture &f) {
    auto *box =
        new QMessageBox(QMessageBox::NoIcon, "Simquatre", "CE", QMessageBox::Ok, f.banc.get());
    box->setWindowModality(Qt::NonModal);
    box->show();
};

// How many connections a signal has (QObject tells its subclasses only).
struct Connections : QObject
{
    static int of(const QObject *sender, const char *signal)
    {
        return (sender->*&Connections::receivers)(signal);
    }
};

// Counts the Show events a widget receives.
class ShowCounter final : public QObject
{
public:
    explicit ShowCounter(QWidget *watched) { watched->installEventFilter(this); }
    int shows = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        shows += event->type() == QEvent::Show;
        return false;
    }
};

int windowsNamed(const QString &name)
{
    int n = 0;
    for (QWidget *w : QApplication::topLevelWidgets())
        n += w->objectName() == name;
    return n;
}

} // namespace

Q_DECLARE_METATYPE(QList<Step>)

class tst_Menus final : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void menuItems_data();
    void menuItems();
    void clockCountsOn_data();
    void clockCountsOn();
    void fermerRoundTrip();
    void helpOkWiredOnce_data();
    void helpOkWiredOnce();
    void endsRatherThanRunningUnseen_data();
    void endsRatherThanRunningUnseen();
};

void tst_Menus::initTestCase()
{
    // As in the program: the main window decides when it ends, and the
    // program ends once none of its windows is left on screen.
    Prepare_application();
}

void tst_Menus::cleanup()
{
    delete Aid_Cpt::instance();
    delete Inform::instance();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void tst_Menus::menuItems_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<bool>("ce");
    QTest::addColumn<int>("times");
    QTest::newRow("Aide") << "hlp" << false << 1;
    QTest::newRow("Aide, CE 1") << "hlp" << true << 1;
    QTest::newRow("Aide while open") << "hlp" << false << 2;
    QTest::newRow("à propos") << "app" << false << 1;
    QTest::newRow("à propos, CE 1") << "app" << true << 1;
    QTest::newRow("à propos while open") << "app" << true << 2;
    QTest::newRow("Fermer cette fenêtre") << "ferm" << false << 1;
    QTest::newRow("Fermer cette fenêtre, CE 1") << "ferm" << true << 1;
}

// Each item does its one thing, with no message and no change to the panel.
void tst_Menus::menuItems()
{
    QFETCH(QString, item);
    QFETCH(bool, ce);
    QFETCH(int, times);
    PanelFixture f;
    f.click("ImD2fermé");
    if (ce)
        f.click("B_0");
    QCOMPARE(f.banc->Niveau_CE, int(ce));
    const QString before = f.snapshot();

    auto *action = f.banc->findChild<QAction *>(item);
    QVERIFY2(action, qPrintable(item));
    QWidget *opened = nullptr;
    QString text;
    for (int i = 0; i < times; ++i) {
        action->trigger();
        QWidget *now = item == "app" ? static_cast<QWidget *>(Inform::instance())
                                     : static_cast<QWidget *>(Aid_Cpt::instance());
        QVERIFY(now);
        if (opened)
            QCOMPARE(now, opened);
        opened = now;
        if (Aid_Cpt *help = Aid_Cpt::instance()) {
            if (i > 0)
                QCOMPARE(help->Text1->Text(), text);
            text = help->Text1->Text();
        }
    }
    QCoreApplication::processEvents();
    QVERIFY(opened->isVisible());
    QCOMPARE(windowsNamed(opened->objectName()), 1);
    QCOMPARE(f.banc->isVisible(), item != "ferm");
    QVERIFY2(f.boxes.isEmpty(), qPrintable(f.boxes.join("; ")));
    QCOMPARE(f.snapshot(), before);
    if (item == "hlp" || item == "ferm")
        QCOMPARE(text.count("\r\n"), 29);
}

void tst_Menus::clockCountsOn_data()
{
    QTest::addColumn<QList<Step>>("steps");
    QTest::newRow("help open") << QList<Step>{aide};
    QTest::newRow("about open") << QList<Step>{aPropos};
    QTest::newRow("help open and OK") << QList<Step>{aide, aideOk};
    QTest::newRow("about open and OK") << QList<Step>{aPropos, infoOk};
    QTest::newRow("help closed by key") << QList<Step>{aide, aideFermee};
    QTest::newRow("about closed by close box") << QList<Step>{aPropos, infoFermee};
    QTest::newRow("main window hidden") << QList<Step>{fermer};
    QTest::newRow("hidden, then help OK") << QList<Step>{fermer, aideOk};
    QTest::newRow("about open, hidden, help OK") << QList<Step>{aPropos, fermer, aideOk, infoOk};
}

// The 10 Hz clock counts once every 200 ms whatever the other windows do.
void tst_Menus::clockCountsOn()
{
    QFETCH(QList<Step>, steps);
    PanelFixture f;
    QTest::mouseClick(f.control("Hz10"), Qt::LeftButton);
    QVERIFY(f.banc->Timer1->isRunning());
    for (const Step &step : steps) {
        step(f);
        QCoreApplication::processEvents();
    }
    f.advance(1000);
    QCOMPARE(f.banc->Valeur_n, 5);
    QVERIFY(f.readoutsShow(5));
    QVERIFY(f.boxes.isEmpty());
}

// Hidden and shown again by the help window's "OK", the panel is as it was,
// and it went on counting meanwhile.
void tst_Menus::fermerRoundTrip()
{
    PanelFixture f;
    f.click("ImD1fermé");
    f.click("plw");
    f.advance(400); // loaded 2
    f.click("upr"); // counting down
    QTest::mouseClick(f.control("Hz5"), Qt::LeftButton);
    f.advance(300);
    f.banc->app->trigger();
    QPointer<Inform> about = Inform::instance();
    const QString before = f.snapshot();

    f.banc->ferm->trigger();
    QCoreApplication::processEvents();
    QVERIFY(f.banc->isHidden());
    QVERIFY(Aid_Cpt::instance() && Aid_Cpt::instance()->isVisible());
    QVERIFY(about && about->isVisible());
    QCOMPARE(f.snapshot(), before);

    f.advance(800); // two steps down while hidden
    QCOMPARE(f.banc->Valeur_n, 0);
    const QString hidden = f.snapshot();
    QTest::mouseClick(Aid_Cpt::instance()->Command1, Qt::LeftButton);
    QCoreApplication::processEvents();
    QVERIFY(f.banc->isVisible());
    QVERIFY(Aid_Cpt::instance() && Aid_Cpt::instance()->isHidden());
    QVERIFY(about && about->isVisible());
    QCOMPARE(f.snapshot(), hidden);
    f.advance(400);
    QCOMPARE(f.banc->Valeur_n, 15);
    QVERIFY(f.boxes.isEmpty());
}

void tst_Menus::helpOkWiredOnce_data()
{
    QTest::addColumn<QList<Step>>("before"); // then "Fermer cette fenêtre" and "OK"
    QTest::newRow("first help window") << QList<Step>{};
    QTest::newRow("help open") << QList<Step>{aide};
    QTest::newRow("help shown three times") << QList<Step>{aide, aide, aide};
    QTest::newRow("help OK") << QList<Step>{aide, aideOk};
    QTest::newRow("help closed by key, opened anew") << QList<Step>{aide, aideFermee, aide};
    QTest::newRow("hidden and back twice") << QList<Step>{fermer, aideOk, fermer, aideOk};
    QTest::newRow("hidden, back, help closed") << QList<Step>{fermer, aideOk, aideFermee};
}

// However often the help window was shown, and whether it is the first one
// or one made anew after a close, its "OK" is wired to the main window once:
// one click, one return of the main window.
void tst_Menus::helpOkWiredOnce()
{
    QFETCH(QList<Step>, before);
    PanelFixture f;
    for (const Step &step : before) {
        step(f);
        QCoreApplication::processEvents();
    }
    f.banc->ferm->trigger();
    QCoreApplication::processEvents();
    QVERIFY(f.banc->isHidden());
    Aid_Cpt *aide = Aid_Cpt::instance();
    QVERIFY(aide && aide->isVisible());
    QCOMPARE(Connections::of(aide, SIGNAL(okClicked())), 1);

    ShowCounter counter(f.banc.get());
    QTest::mouseClick(aide->Command1, Qt::LeftButton);
    QCoreApplication::processEvents();
    QVERIFY(aide->isHidden());
    QVERIFY(f.banc->isVisible());
    QCOMPARE(counter.shows, 1);
    QVERIFY(f.boxes.isEmpty());
}

void tst_Menus::endsRatherThanRunningUnseen_data()
{
    QTest::addColumn<QList<Step>>("steps");
    QTest::addColumn<int>("endsAfter"); // the step after which the program has ended

    QTest::newRow("hidden, help closed by key") << QList<Step>{fermer, aideFermee} << 2;
    QTest::newRow("hidden, help closed, about OK")
        << QList<Step>{aPropos, fermer, aideFermee, infoOk} << 4;
    QTest::newRow("hidden, help closed, about closed")
        << QList<Step>{aPropos, fermer, aideFermee, infoFermee} << 4;
    QTest::newRow("hidden, about OK, help closed")
        << QList<Step>{aPropos, fermer, infoOk, aideFermee} << 4;
    // A menu's popup, a tooltip or a message box on screen is no window of
    // the program: it keeps nothing running.
    QTest::newRow("hidden, menu open, help closed")
        << QList<Step>{fermer, menuOuvert, aideFermee} << 3;
    QTest::newRow("hidden, help closed, tooltip") << QList<Step>{fermer, aideFermeeSousBulle} << 2;
    QTest::newRow("hidden, message box open, help closed")
        << QList<Step>{fermer, boiteOuverte, aideFermee} << 3;
    // The main window is on screen again or never left it: only "Quitter"
    // ends the program.
    QTest::newRow("hidden, help OK") << QList<Step>{fermer, aideOk, quitter} << 3;
    QTest::newRow("about OK") << QList<Step>{aPropos, infoOk, quitter} << 3;
    QTest::newRow("help closed by key") << QList<Step>{aide, aideFermee, quitter} << 3;
    QTest::newRow("Quitter with help and about open") << QList<Step>{aide, aPropos, quitter} << 3;
    // Nor does one closing end it while a window is on screen.
    QTest::newRow("hidden, menu opened and closed, help OK")
        << QList<Step>{fermer, menuOuvert, menuFerme, aideOk, quitter} << 5;
    QTest::newRow("menu opened and closed") << QList<Step>{menuOuvert, menuFerme, quitter} << 3;
}

void tst_Menus::endsRatherThanRunningUnseen()
{
    QFETCH(QList<Step>, steps);
    QFETCH(int, endsAfter);
    PanelFixture f;
    QTest::mouseClick(f.control("Hz10"), Qt::LeftButton);

    // One step per turn of the event loop, so that whatever a step leaves
    // for later has run before the next; the automatic clock stops when the
    // program ends, and no step runs after that.
    int ran = 0;
    std::function<void()> next = [&] {
        if (!f.banc->Timer1->isRunning())
            return;
        if (ran == steps.size()) {
            QCoreApplication::exit(2); // still running after the last step
            return;
        }
        steps[ran++](f);
        QMetaObject::invokeMethod(
            f.banc.get(), [&] { next(); }, Qt::QueuedConnection);
    };
    QMetaObject::invokeMethod(
        f.banc.get(), [&] { next(); }, Qt::QueuedConnection);
    QTimer watchdog;
    watchdog.setSingleShot(true);
    connect(&watchdog, &QTimer::timeout, [] { QCoreApplication::exit(3); });
    watchdog.start(5000);

    QCOMPARE(QApplication::exec(), 0);
    QCOMPARE(ran, endsAfter);
    QVERIFY(f.banc->isHidden());
    for (Timer *t : f.banc->findChildren<Timer *>())
        QVERIFY2(!t->isRunning(), qPrintable(t->objectName()));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY2(!Aid_Cpt::instance(), "the help window ends with the program");
    QVERIFY2(!Inform::instance(), "the about window ends with the program");
    for (QWidget *w : QApplication::topLevelWidgets())
        QVERIFY2(!w->isVisible(), qPrintable(w->objectName() + " " + w->metaObject()->className()));
    QVERIFY(f.boxes.isEmpty());
    // Ended by the main window's own ending: its clock ticks no more.
    const QString ended = f.snapshot();
    f.advance(1000);
    QCOMPARE(f.snapshot(), ended);
}

QTEST_MAIN(tst_Menus)
#include "tst_menus.moc"
