// The help and about windows on their own: the help text, the looks and
// places, and how Show, "OK" and a close with the close key load and unload
// them.
#include "assets/Artwork.h"
#include "help/Aid_Cpt.h"
#include "help/Inform.h"
#include "platform/Controls.h"
#include "platform/Look.h"
#include "platform/TextBox.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QMap>
#include <QPointer>
#include <QProxyStyle>
#include <QPushButton>
#include <QSignalSpy>
#include <QStyleFactory>
#include <QStyleOption>
#include <QTest>
#include <QTextBlock>
#include <QTextDocumentFragment>
#include <QTextLayout>

namespace {

// One expected line, with its outer spaces held as numbers so that they can be read and checked
// apart from the words.
struct Ligne
{
    int before;
    // UTF-8. An empty string is a blank line; a null pointer marks a line whose exact words are
    // not compared, only their form.
    const char *text;
    int after;
};

// The help text, line by line: leading spaces, text, trailing spaces.
const Ligne aide[29] = {
    {0, "", 0},
    {28, "COMPTEUR/DECOMPTEUR PROGRAMMABLE", 1},
    {1, "", 0},
    {2, "Un voyant blanc indique un niveau bas (0). Un voyant rouge indique un niveau haut (1).",
     0},
    {2,
     "Le comptage à partir de zéro s'effectue en cliquant sur l'horloge CP pour incrémenter le "
     "compteur.",
     0},
    {2, "L'impulsion Horloge (CP) agit sur le front montant.", 0},
    {2, "Le commutateur Up/Dn doit être sur 'Comptage'.", 1},
    {2, "En cliquant dessus, la commutation est faite pour le 'Décomptage'.", 0},
    {0, "", 0},
    {2,
     "En comptage automatique,cliquer sur 1 Hz ou 2 Hz ou 5 Hz ou 10 Hz suivant la vitesse "
     "voulue.",
     0},
    {2, "L'arrêt se fait en cliquant sur Manuel.", 0},
    {0, "", 0},
    {2, "Il est possible de prédéterminer la position de départ à une valeur différente de zéro",
     0},
    {2, "par un chargement parallèle (PL).", 0},
    {2,
     "Cliquer sur les interrupteurs P0, P1, P2, P3 au dessus des voyants suivant la valeur de "
     "départ",
     0},
    {2, "à charger.", 0},
    {2, "Par exemple: P3 (fermé = 0) P2 (ouvert = 1) P1 (fermé =1 ) P0 (ouvert =0 ):", 0},
    {2, "en binaire P3 P2 P1 P0 ---> 0110  soit 6 en décimal.", 0},
    {2, "Cliquer ensuite sur le commutateur PL pour charger ce nombre dans les registres.", 0},
    {2, "Les sorties Q indiquent la valeur de départ: Q3 Q2 Q1 Q0 ---> 0110.", 0},
    {2, "Le comptage ou le décomptage démarre à partir de cette valeur.", 0},
    {0, "", 0},
    {2, "Une remise à zéro se fait en cliquant sur le commutateur 'C' (MR).", 0},
    {0, "", 0},
    {2, "Voir sur les sites:", 0},
    {2, nullptr, 0}, // a web address
    {2, nullptr, 0}, // a web address
    {4, "Chapitres sur les compteurs.", 0},
    {2, nullptr, 0}, // "Ou sur le site <address>."
};

// The text ends with a line break, so split() returns an empty last piece: "a\r\nb\r\n" gives "a",
// "b" and "". Just that one piece is dropped, so a surplus blank line at the end would still be
// counted.
QStringList helpLines(const QString &text)
{
    QStringList lines = text.split("\r\n");
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

// A web address as plain text: no spaces, nothing but the address.
bool isAddress(const QString &s)
{
    // The length asks for at least 13 characters, so a bare scheme, 7 or 8 characters long, does
    // not pass as an address.
    return (s.startsWith("https://") || s.startsWith("http://")) && !s.contains(' ')
           && s.size() > 12;
}

QRect inParent(const QWidget *w) { return w->geometry(); }

// The button as it is painted on screen.
QImage buttonImage(QWidget *button)
{
    // One fixed format without transparency, so that colours read from two different buttons can
    // be compared directly.
    return button->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// Used to find the face colour of a button, which covers more pixels than its outline or caption.
// On a tie the lowest colour value wins, because the map is walked in key order and a later colour
// needs a strictly higher count. An empty image gives black.
QColor commonestColour(const QImage &image)
{
    QMap<QRgb, int> counts;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            ++counts[image.pixel(x, y)];
    QRgb best = 0;
    int most = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        if (it.value() > most) {
            best = it.key();
            most = it.value();
        }
    }
    return QColor(best);
}

// The program's style, noting the palette of each button face it paints.
class FaceRecorder final : public QProxyStyle
{
public:
    // A proxy style takes ownership of the style it wraps. It therefore gets a fresh one created
    // by name; wrapping the application's own style object would have it deleted along with this
    // recorder.
    FaceRecorder() : QProxyStyle(QStyleFactory::create(QApplication::style()->name())) {}
    // mutable because drawPrimitive() is const in QStyle and still has to add to the list.
    mutable QList<qint64> palettes;

    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget) const override
    {
        // This element is the face of a push button. Equal cache keys mean that the palettes share
        // the same data, which is stricter than having equal colours.
        if (element == PE_PanelButtonCommand)
            palettes << option->palette.cacheKey();
        // The painting still goes to the wrapped style, so the recorder does not change what is
        // drawn.
        QProxyStyle::drawPrimitive(element, option, painter, widget);
    }
};

} // namespace

// The two windows are single instances reached through static Show() and instance(), so they would
// outlive a test. The tests rely on cleanup() to remove them, and on their own explicit delivery
// of deferred deletes where they check that a closed window is really destroyed.
class tst_Help final : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void helpTextLines_data();
    void helpTextLines();
    void helpTextWhole();
    void helpWindowLook();
    void helpTextShowsWhole();
    void helpTextCannotBeChanged();
    void helpShowAgainKeepsTheSameWindow();
    void helpCloseKeyUnloads();

    void aboutWindowLook();
    void aboutLabels_data();
    void aboutLabels();
    void aboutShowAgainAndCloseBox();
    void aboutOkHasTheButtonFace();
    void aboutIconIsDrawnOnce();

    void okHidesThenTellsOnce_data();
    void okHidesThenTellsOnce();
    void okLooksTheSameToTheStyleInEveryWindow_data();
    void okLooksTheSameToTheStyleInEveryWindow();

    void controlsKeepTheirPlaceWhenEnlarged();
};

// Several tests close the last open window, on which Qt would otherwise ask the application to
// quit in the middle of the run.
void tst_Help::initTestCase() { QApplication::setQuitOnLastWindowClosed(false); }

// Runs after every test function and every data row, so that a moved, hidden or selected-in window
// is not handed to the next one; the checks of first places need a new window. Deleting a null
// pointer does nothing, so a test may leave either window unmade.
void tst_Help::cleanup()
{
    delete Aid_Cpt::instance();
    delete Inform::instance();
}

void tst_Help::helpTextLines_data()
{
    QTest::addColumn<int>("index");
    // One row per line, so a wrong line is reported by its number and does not hide the others.
    // The names count from 1, the index from 0.
    for (int i = 0; i < 29; ++i)
        QTest::addRow("line %d", i + 1) << i;
}

void tst_Help::helpTextLines()
{
    QFETCH(int, index);
    Aid_Cpt::Show();
    const QStringList lines = helpLines(Aid_Cpt::instance()->Text1->Text());
    // Checked first, because the index below is valid only when all 29 lines are there.
    QCOMPARE(lines.size(), 29);
    const QString line = lines[index];
    const Ligne &want = aide[index];
    // The line must start with the wanted spaces and have no further one. The size test comes
    // first so that a line made only of spaces, such as the third with its single space, is not
    // read past its end.
    QVERIFY2(line.startsWith(QString(want.before, ' '))
                 && (line.size() == want.before || line[want.before] != ' '),
             qPrintable(QString("leading spaces of \"%1\"").arg(line)));
    // Blank lines have an empty, not a null, text and are compared here too. Indexes 25, 26 and 28
    // go on to the checks of form below.
    if (want.text) {
        QCOMPARE(line, QString(want.before, ' ') + QString::fromUtf8(want.text)
                           + QString(want.after, ' '));
        return;
    }
    const QString rest = line.mid(want.before);
    // The last line wraps its address in a sentence. "Ou sur le site " is 15 characters long, so
    // mid(15) leaves the address with its full stop, and chopped(1) takes the full stop away.
    if (index == 28) {
        QVERIFY2(rest.startsWith("Ou sur le site ") && rest.endsWith('.'), qPrintable(line));
        const QString address = rest.mid(15).chopped(1);
        QVERIFY2(isAddress(address) && !address.endsWith(' '), qPrintable(address));
    } else {
        QVERIFY2(isAddress(rest), qPrintable(line));
    }
}

void tst_Help::helpTextWhole()
{
    Aid_Cpt::Show();
    const QString text = Aid_Cpt::instance()->Text1->Text();
    // One break per line, the last line included.
    QCOMPARE(text.count("\r\n"), 29);
    QVERIFY(text.endsWith("\r\n"));
    QString rest = text;
    // Removes complete pairs only, so a lone carriage return or line feed stays in the text and
    // fails the check of each character below, as a tab would.
    rest.remove("\r\n");
    for (QChar c : rest)
        QVERIFY2(c >= ' ', qPrintable(QString("control character U+%1").arg(c.unicode(), 4, 16)));
    // The box shows the same text with plain line breaks.
    QString shown = text;
    shown.replace("\r\n", "\n");
    QCOMPARE(Aid_Cpt::instance()->Text1->toPlainText(), shown);
}

void tst_Help::helpWindowLook()
{
    Aid_Cpt::Show();
    Aid_Cpt *w = Aid_Cpt::instance();
    QVERIFY(w->isVisible());
    QVERIFY(!w->parentWidget());
    QVERIFY(!w->isModal());
    QCOMPARE(w->windowTitle(), QString("Aide Compteur-Décompteur programmable"));
    // geometry() leaves out the window frame, so this is the place and size of the inner area. The
    // global position in the next check must agree with it.
    QCOMPARE(w->geometry(), QRect(99, 58, 615, 534));
    QCOMPARE(w->mapToGlobal(QPoint(0, 0)), QPoint(99, 58));

    const Qt::WindowFlags flags = w->windowFlags();
    QVERIFY(flags & Qt::WindowTitleHint);
    // This flag replaces the platform's default set of title bar parts with the ones named, so the
    // missing buttons below are missing on purpose.
    QVERIFY(flags & Qt::CustomizeWindowHint);
    QVERIFY(!(flags & Qt::WindowSystemMenuHint));
    QVERIFY(!(flags & Qt::WindowCloseButtonHint));
    QVERIFY(!(flags & Qt::WindowMinimizeButtonHint));
    QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
    QVERIFY(!(flags & Qt::MSWindowsFixedSizeDialogHint));
    // A window of fixed size would have equal minimum and maximum sizes.
    QVERIFY(w->minimumSize() != w->maximumSize()); // sizable

    // No icon: in particular not the application's France icon.
    const QImage icon =
        w->windowIcon().pixmap(16, 16).toImage().convertToFormat(QImage::Format_ARGB32);
    // A window without an icon gives an empty image and the loops do nothing; an icon that is
    // there must be transparent in every pixel.
    for (int y = 0; y < icon.height(); ++y)
        for (int x = 0; x < icon.width(); ++x)
            QCOMPARE(qAlpha(icon.pixel(x, y)), 0);
    QCOMPARE(w->palette().color(QPalette::Window), toQColor(SystemColour::ButtonFace));
    // Without it the palette colour above would be set but not necessarily painted.
    QVERIFY(w->autoFillBackground());

    TextBox *t = w->Text1;
    QCOMPARE(inParent(t), QRect(4, 0, 609, 497));
    QVERIFY(t->isVisible());
    QVERIFY(t->isReadOnly());
    // With both scroll bars off, text that did not fit would be out of sight; helpTextShowsWhole()
    // checks that it does fit.
    QCOMPARE(t->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    QCOMPARE(t->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    QCOMPARE(t->frameShadow(), QFrame::Sunken);
    QCOMPARE(t->palette().color(QPalette::Base), QColor(255, 255, 192));
    QCOMPARE(t->palette().color(QPalette::Text), QColor(0, 0, 192));
    // 9.75 points at 96 dots per inch are 9.75 * 96 / 72 = 13 pixels.
    QCOMPARE(t->font().pixelSize(), 13);
    // The family is compared with what makeFont() returns and not with a fixed name, so the test
    // follows whatever font that function picks for the face.
    QCOMPARE(t->font().family(), makeFont(Face::Sans, 9.75).family());
    QVERIFY(!t->font().bold() && !t->font().italic());

    QPushButton *ok = w->Command1;
    QCOMPARE(ok->objectName(), QString("Command1"));
    QCOMPARE(ok->text(), QString("OK"));
    QCOMPARE(inParent(ok), QRect(290, 500, 37, 31));
    QCOMPARE(ok->font().pixelSize(), defaultFont().pixelSize());
    // Centred 3 px under the text box.
    QCOMPARE(ok->geometry().center().x(), t->geometry().center().x());
    // The box ends at 0 + 497 and the button starts at 500.
    QCOMPARE(ok->y() - (t->y() + t->height()), 3);
    // First in the tab order, holding the focus; the text box comes next.
    QCOMPARE(w->focusWidget(), ok);
    QCOMPARE(ok->nextInFocusChain(), t);
}

void tst_Help::helpTextShowsWhole()
{
    Aid_Cpt::Show();
    TextBox *t = Aid_Cpt::instance()->Text1;
    QTextDocument *doc = t->document();
    // Every line fits the box's width (none wraps) and all fit its height.
    int lines = 0;
    // One block is one line of the text, and its layout has more than one line when the text
    // wraps. The break at the end of the text adds an empty last block.
    for (QTextBlock b = doc->begin(); b.isValid(); b = b.next()) {
        QVERIFY(b.layout());
        QVERIFY2(b.layout()->lineCount() <= 1, qPrintable(QString("wraps: \"%1\"").arg(b.text())));
        lines += b.layout()->lineCount();
    }
    // Guards against passing on a document that was never laid out: its blocks would report no
    // lines at all and satisfy the wrap check above.
    QVERIFY(lines >= 29);
    // The 29 lines, with the document's margin above, fit the box's height.
    qreal bottom = doc->documentMargin();
    // Stops before the empty block that follows the last break, as it has nothing to show and may
    // lie below the edge.
    for (QTextBlock b = doc->begin(); b.blockNumber() < 29; b = b.next())
        bottom += doc->documentLayout()->blockBoundingRect(b).height();
    QVERIFY2(
        bottom <= t->viewport()->height(),
        qPrintable(QString("line 29 ends at %1 of %2").arg(bottom).arg(t->viewport()->height())));
}

void tst_Help::helpTextCannotBeChanged()
{
    Aid_Cpt::Show();
    TextBox *t = Aid_Cpt::instance()->Text1;
    const QString text = t->Text();
    const QString shown = t->toPlainText();
    // Gives the paste attempts below something to insert; with an empty clipboard they would prove
    // nothing.
    QApplication::clipboard()->setText("collé");
    t->setFocus();
    QTest::keyClicks(t, "abc");
    QTest::keyClick(t, Qt::Key_Delete);
    QTest::keyClick(t, Qt::Key_Backspace);
    QTest::keyClick(t, Qt::Key_Return);
    QTest::keyClick(t, Qt::Key_V, Qt::ControlModifier);
    // Called directly as well, because a menu or other code could paste without going through the
    // keys.
    t->paste();
    QCOMPARE(t->Text(), text);
    // Both are compared because Text() and the displayed document are read separately and either
    // could change without the other.
    QCOMPARE(t->toPlainText(), shown);

    // It can still be selected and copied.
    QTest::keyClick(t, Qt::Key_A, Qt::ControlModifier);
    QVERIFY(t->textCursor().hasSelection());
    QTest::keyClick(t, Qt::Key_C, Qt::ControlModifier);
    // The selection is taken through its fragment, whose plain text has ordinary line breaks, as
    // the clipboard's has; selectedText() would give Unicode paragraph separators instead. The
    // copy has also replaced the word put on the clipboard earlier.
    QCOMPARE(QApplication::clipboard()->text(), t->textCursor().selection().toPlainText());
    QVERIFY(QApplication::clipboard()->text().contains("COMPTEUR/DECOMPTEUR PROGRAMMABLE"));
}

// Show, OK, Show: one window, its text neither doubled nor rebuilt (a rebuilt
// text would lose the selection and the place the user gave the window).
void tst_Help::helpShowAgainKeepsTheSameWindow()
{
    Aid_Cpt::Show();
    // The pointer turns null if the window is destroyed, so the check after the click tells a
    // hidden window from a deleted one.
    QPointer<Aid_Cpt> first = Aid_Cpt::instance();
    const QString text = first->Text1->Text();
    // A selection from 10 to 40 serves as a marker. Setting the text again would reset the cursor,
    // even if the new text were identical.
    QTextCursor c = first->Text1->textCursor();
    c.setPosition(10);
    c.setPosition(40, QTextCursor::KeepAnchor);
    first->Text1->setTextCursor(c);
    // Moved away from its first place, so that a Show which placed the window again would be
    // noticed.
    first->move(first->pos() + QPoint(30, 20));
    const QPoint moved = first->pos();

    QTest::mouseClick(first->Command1, Qt::LeftButton);
    QVERIFY(first);
    QVERIFY(first->isHidden());
    Aid_Cpt::Show();
    Aid_Cpt::Show(); // while open: the same window comes up
    QCOMPARE(Aid_Cpt::instance(), first.data());
    QVERIFY(first->isVisible());
    QCOMPARE(first->Text1->Text(), text);
    QCOMPARE(first->Text1->textCursor().anchor(), 10);
    QCOMPARE(first->Text1->textCursor().position(), 40);
    QCOMPARE(first->pos(), moved);

    int windows = 0;
    // topLevelWidgets() lists hidden windows too, so a second window left behind unseen would also
    // be counted.
    for (QWidget *w : QApplication::topLevelWidgets())
        windows += qobject_cast<QWidget *>(w) && w->objectName() == "Aid_Cpt";
    QCOMPARE(windows, 1);
}

void tst_Help::helpCloseKeyUnloads()
{
    Aid_Cpt::Show();
    QPointer<Aid_Cpt> first = Aid_Cpt::instance();
    const QString text = first->Text1->Text();
    // Moved first, so that the geometry check at the end can tell a new window at its first place
    // from one that remembers the old position.
    first->move(first->pos() + QPoint(30, 20));
    QVERIFY(first->close());
    // instance() must be empty as soon as close() returns, before the object itself is gone; a
    // Show in between then makes a new window and does not revive the dying one.
    QVERIFY(!Aid_Cpt::instance());
    // A deferred delete waits for the event loop, which does not run inside a test function.
    // Delivering these events by hand destroys the window here.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY2(!first, "a closed help window is destroyed");

    Aid_Cpt::Show();
    QVERIFY(Aid_Cpt::instance());
    QCOMPARE(Aid_Cpt::instance()->Text1->Text(), text);
    QCOMPARE(Aid_Cpt::instance()->geometry(), QRect(99, 58, 615, 534));
}

void tst_Help::aboutWindowLook()
{
    Inform::Show();
    Inform *w = Inform::instance();
    QVERIFY(w->isVisible());
    QVERIFY(!w->parentWidget());
    QVERIFY(!w->isModal());
    QCOMPARE(w->windowTitle(), QString("Info"));
    QCOMPARE(w->geometry(), QRect(41, 39, 345, 224));
    QCOMPARE(w->mapToGlobal(QPoint(0, 0)), QPoint(41, 39));
    const Qt::WindowFlags flags = w->windowFlags();
    QVERIFY(!(flags & Qt::CustomizeWindowHint)); // the platform's full title bar
    QVERIFY(w->minimumSize() != w->maximumSize());
    // Compares the drawn pixels; that it is the same icon object, not an equal copy, is checked in
    // aboutIconIsDrawnOnce().
    QCOMPARE(w->windowIcon().pixmap(32, 32).toImage(),
             Artwork::franceIcon().pixmap(32, 32).toImage());
    QCOMPARE(w->palette().color(QPalette::Window), toQColor(SystemColour::ButtonFace));

    PictureBox *card = w->Picture1;
    QCOMPARE(card->geometry(), QRect(0, 0, 345, 219));
    QCOMPARE(card->frameShadow(), QFrame::Sunken);
    // The labels and the button are children of inside(), not of the card itself, so positions and
    // colours on the card refer to that widget.
    QCOMPARE(card->inside()->palette().color(QPalette::Window), QColor(255, 192, 128));

    QPushButton *ok = w->Command1;
    QCOMPARE(ok->text(), QString("OK"));
    QCOMPARE(ok->parentWidget(), card->inside());
    QCOMPARE(ok->geometry(), QRect(130, 178, 81, 33));
    // It lies over Label6, which it partly covers.
    const QPoint overlap(ok->x() + 2, w->Label6->y() + 2);
    // The point is (132, 186), two pixels in from the button's left edge and two below the label's
    // top. It must lie in both for the next check to say anything about which is on top.
    QVERIFY(w->Label6->geometry().contains(overlap));
    // childAt() returns the topmost child, so the label must not cover the button or take its
    // clicks.
    QCOMPARE(card->inside()->childAt(overlap), ok);
    // Focus on the card first, the button next; labels take none.
    QCOMPARE(w->focusWidget(), card);
    QWidget *next = card->nextInFocusChain();
    // The focus chain also contains widgets that take no focus, such as the labels. They are
    // passed over to reach the one that the Tab key would go to next.
    while (next != ok && next->focusPolicy() == Qt::NoFocus)
        next = next->nextInFocusChain();
    QCOMPARE(next, ok);
    for (QLabel *l : card->findChildren<QLabel *>())
        QCOMPARE(l->focusPolicy(), Qt::NoFocus);
}

void tst_Help::aboutLabels_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("place"); // pixels, inside the card
    // Stored as int and turned back into a Face in aboutLabels().
    QTest::addColumn<int>("face");    // Face
    QTest::addColumn<int>("pixelSize");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<bool>("italic");
    QTest::addColumn<bool>("centred");
    QTest::addColumn<QString>("caption"); // "*" where the text is ours to choose

    // The sizes in the rows are pixels, so they can be compared directly with the pixelSize() of
    // the label's font.
    const int serif = int(Face::Serif), sans = int(Face::Sans);
    QTest::newRow("Label1") << "Label1" << QRect(6, 8, 329, 25) << serif << 24 << true << false
                            << true << "HEF 4516 B";
    QTest::newRow("Label2") << "Label2" << QRect(24, 34, 289, 17) << sans << 11 << false << false
                            << true << QString(29, '_');
    QTest::newRow("Label8") << "Label8" << QRect(24, 48, 289, 17) << sans << 11 << false << false
                            << false << "";
    QTest::newRow("Label4") << "Label4" << QRect(24, 64, 289, 33) << serif << 16 << true << true
                            << true << "*";
    QTest::newRow("Label3") << "Label3" << QRect(24, 96, 289, 17) << sans << 11 << false << false
                            << false << "";
    QTest::newRow("Label7") << "Label7" << QRect(24, 116, 289, 27) << serif << 24 << true << false
                            << true << "*";
    QTest::newRow("Label5") << "Label5" << QRect(18, 148, 307, 29) << sans << 16 << false << true
                            << true << "*";
    // The button covers part of this label, so its place and alignment are checked although it
    // shows no text.
    QTest::newRow("Label6") << "Label6" << QRect(24, 184, 289, 17) << sans << 11 << false << false
                            << true << "";
}

void tst_Help::aboutLabels()
{
    QFETCH(QString, name);
    QFETCH(QRect, place);
    QFETCH(int, face);
    QFETCH(int, pixelSize);
    QFETCH(bool, bold);
    QFETCH(bool, italic);
    QFETCH(bool, centred);
    QFETCH(QString, caption);

    Inform::Show();
    QWidget *card = Inform::instance()->Picture1->inside();
    // Found by object name, so the names set on the labels are part of what this test holds fixed.
    auto *label = card->findChild<QLabel *>(name);
    QVERIFY2(label, qPrintable(name));
    QCOMPARE(label->parentWidget(), card);
    QCOMPARE(label->geometry(), place);
    // The size passed here does not matter, as only the family is compared; the pixel size has its
    // own check.
    QCOMPARE(label->font().family(), makeFont(Face(face), 1).family());
    QCOMPARE(label->font().pixelSize(), pixelSize);
    QCOMPARE(label->font().bold(), bold);
    QCOMPARE(label->font().italic(), italic);
    QCOMPARE(bool(label->alignment() & Qt::AlignHCenter), centred);
    // Each label fills its own background. It has to use the card's colour, or it would stand out
    // as a box on the card.
    QCOMPARE(label->palette().color(QPalette::Window), QColor(255, 192, 128));
    QCOMPARE(label->palette().color(QPalette::WindowText), toQColor(SystemColour::ButtonText));
    QVERIFY(label->autoFillBackground());
    QCOMPARE(label->frameShape(), QFrame::NoFrame);
    if (caption != "*") {
        QCOMPARE(label->text(), caption);
        return;
    }
    // Ours to choose: one short line that fits its box, and no e-mail address.
    QVERIFY(!label->text().isEmpty());
    QVERIFY(!label->text().contains('\n'));
    QVERIFY(!label->text().contains('@'));
    // Measured with the label's own font, so a longer text or a larger font that would be cut off
    // at the edge fails here.
    QVERIFY2(QFontMetrics(label->font()).horizontalAdvance(label->text()) <= label->width(),
             qPrintable(label->text()));
    if (name == "Label4")
        QCOMPARE(label->text(), QString("Réalisé en C++ avec Qt - 2001"));
}

// "OK" hides the window where the user left it; the close box unloads it and
// the next Show puts a new one at its first place.
void tst_Help::aboutShowAgainAndCloseBox()
{
    Inform::Show();
    QPointer<Inform> first = Inform::instance();
    // Moved so that hiding and closing can be told apart: after "OK" the window must come back
    // here, and after a close at its first place.
    first->move(first->pos() + QPoint(50, 40));
    const QPoint moved = first->pos();
    QTest::mouseClick(first->Command1, Qt::LeftButton);
    QVERIFY(first && first->isHidden());
    Inform::Show();
    // A second Show on an open window must neither make another one nor move it.
    Inform::Show();
    QCOMPARE(Inform::instance(), first.data());
    QVERIFY(first->isVisible());
    QCOMPARE(first->pos(), moved);

    QVERIFY(first->close());
    QVERIFY(!Inform::instance());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY2(!first, "a closed about window is destroyed");
    Inform::Show();
    QVERIFY(Inform::instance());
    QCOMPARE(Inform::instance()->geometry(), QRect(41, 39, 345, 224));
    QCOMPARE(Inform::instance()->Label1->text(), QString("HEF 4516 B"));
}

// The about window's "OK" lies on the orange card but is painted as the help
// window's "OK" is: in the system's grey button face, with no orange at all,
// not even at its corners.
void tst_Help::aboutOkHasTheButtonFace()
{
    // Both windows are shown together so that the two buttons are painted by the same style under
    // the same conditions.
    Aid_Cpt::Show();
    Inform::Show();
    const QImage help = buttonImage(Aid_Cpt::instance()->Command1);
    const QImage about = buttonImage(Inform::instance()->Command1);
    const QColor card(255, 192, 128);
    for (int y = 0; y < about.height(); ++y) {
        for (int x = 0; x < about.width(); ++x) {
            const QColor c = about.pixelColor(x, y);
            // Tested before the check for grey, which would refuse this colour as well, so that
            // the message names the card showing through.
            QVERIFY2(c != card, qPrintable(QString("card orange at %1,%2").arg(x).arg(y)));
            // Grey: the button face and its lighter and darker shades, the
            // black caption and its anti-aliasing.
            const int spread =
                qMax(c.red(), qMax(c.green(), c.blue())) - qMin(c.red(), qMin(c.green(), c.blue()));
            // The spread is the distance between the strongest and the weakest channel. A pure
            // grey has 0, the card's 255, 192, 128 has 127, and 16 leaves room for slightly tinted
            // shades.
            QVERIFY2(spread <= 16, qPrintable(QString("%1 at %2,%3").arg(c.name()).arg(x).arg(y)));
        }
    }
    // The outermost corner is where the background behind a button with rounded corners would
    // show.
    QCOMPARE(about.pixelColor(0, 0), toQColor(SystemColour::ButtonFace));
    QCOMPARE(about.pixelColor(0, 0), help.pixelColor(0, 0));
    // The same outline and the same face halfway down its left edge.
    QCOMPARE(commonestColour(about), commonestColour(help));
    // The buttons differ in size, so the row is taken from each one's own height: 33 / 2 = 16 and
    // 31 / 2 = 15. Four pixels in lies past the outline and on the face.
    QCOMPARE(about.pixelColor(4, about.height() / 2), help.pixelColor(4, help.height() / 2));
}

// Every about window, also one made anew after a close, shows the one France
// icon of the program rather than a copy drawn for it.
void tst_Help::aboutIconIsDrawnOnce()
{
    // Copies of an icon share its data and its cache key, while an icon drawn again gets another
    // key even when it looks the same.
    const qint64 icon = Artwork::franceIcon().cacheKey();
    QCOMPARE(Artwork::franceIcon().cacheKey(), icon);
    Inform::Show();
    QCOMPARE(Inform::instance()->windowIcon().cacheKey(), icon);
    QVERIFY(Inform::instance()->close());
    // Destroys the first window, so that the next Show has to set the icon on a new one.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    Inform::Show();
    QCOMPARE(Inform::instance()->windowIcon().cacheKey(), icon);
}

void tst_Help::okHidesThenTellsOnce_data()
{
    QTest::addColumn<bool>("about");
    QTest::newRow("help") << false;
    QTest::newRow("about") << true;
}

// Alone, with no main window: "OK" hides the window, then says so, once a
// click; the window made anew after a close says so in the same way.
void tst_Help::okHidesThenTellsOnce()
{
    QFETCH(bool, about);
    // The return type is written out because the two branches return pointers to different
    // classes, from which a lambda cannot deduce one type.
    auto show = [about]() -> SingleWindow * {
        if (about)
            return Inform::Show();
        return Aid_Cpt::Show();
    };
    for (const char *window : {"first", "made anew"}) {
        SingleWindow *w = show();
        // The repeated Show on an open window must not connect "OK" a second time, or one click
        // would be told twice.
        show();
        auto *ok = w->findChild<QPushButton *>("Command1");
        QVERIFY(ok);
        QSignalSpy told(w, &SingleWindow::okClicked);
        int hiddenWhenTold = 0;
        // Adds 1 for each signal that arrives while the window is already hidden. Being equal to
        // the number of clicks below proves that hiding comes before telling.
        connect(w, &SingleWindow::okClicked, this, [&] { hiddenWhenTold += w->isHidden(); });
        for (int click = 1; click <= 2; ++click) {
            QTest::mouseClick(ok, Qt::LeftButton);
            QVERIFY2(w->isHidden(), window);
            QCOMPARE(told.count(), click);
            QCOMPARE(hiddenWhenTold, click);
            // Brings the same window back for the next click, since "OK" has only hidden it; w, ok
            // and the spy stay valid.
            show();
        }
        QVERIFY(w->close());
        QCOMPARE(told.count(), 2); // a close is no "OK"
        // Destroys the window, and its connection with it, so the next pass gets one made anew
        // with counters that start at 0.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// Uses the same two rows, one for each window.
void tst_Help::okLooksTheSameToTheStyleInEveryWindow_data() { okHidesThenTellsOnce_data(); }

// The style keeps what it painted under the palette it was given: each window
// made anew must give it the same one for its "OK", or each would leave one
// more picture behind in the style's cache.
void tst_Help::okLooksTheSameToTheStyleInEveryWindow()
{
    QFETCH(bool, about);
    // Setting a style on a widget does not hand over ownership. The recorder therefore lives
    // outside the loop, where it collects the keys of all the windows and outlasts each button
    // that uses it.
    FaceRecorder style;
    for (int window = 0; window < 3; ++window) {
        // The cast gives both branches of the conditional one common pointer type.
        SingleWindow *w = about ? static_cast<SingleWindow *>(Inform::Show()) : Aid_Cpt::Show();
        auto *ok = w->findChild<QPushButton *>("Command1");
        ok->setStyle(&style);
        // Paints the button once into a picture that is thrown away; what counts is the palette
        // noted on the way.
        ok->grab();
        // One face per grab, so after the third window the list holds three entries. Without this
        // check the comparison below could pass on an old entry.
        QCOMPARE(style.palettes.size(), window + 1);
        QCOMPARE(style.palettes.last(), style.palettes.first());
        QVERIFY(w->close());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

void tst_Help::controlsKeepTheirPlaceWhenEnlarged()
{
    Aid_Cpt::Show();
    Inform::Show();
    QList<QPair<QWidget *, QRect>> places;
    // Notes every descendant, down to the parts inside the text box and the card, before either
    // window changes size.
    for (QWidget *top :
         {static_cast<QWidget *>(Aid_Cpt::instance()), static_cast<QWidget *>(Inform::instance())})
        for (QWidget *c : top->findChildren<QWidget *>())
            places << qMakePair(c, c->geometry());
    // The two ways of enlarging are split between the windows: a plain resize for one, maximizing
    // for the other.
    Aid_Cpt::instance()->resize(900, 700);
    Inform::instance()->showMaximized();
    // Delivers the pending resize and layout events; before that, a control that moves with its
    // window might still be at its old place.
    QCoreApplication::processEvents();
    for (const auto &[c, place] : places)
        QVERIFY2(c->geometry() == place, qPrintable(c->objectName()));
}

QTEST_MAIN(tst_Help)
#include "tst_help.moc"
