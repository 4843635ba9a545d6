// The panel's layout: the window's place, every control with its place,
// size, caption, colours and font, the pairs of pictures, the stacking order,
// the tab order and the timers.
#include "panel/Banc_sim.h"

#include "assets/Artwork.h"
#include "platform/Controls.h"
#include "platform/Look.h"
#include "platform/OptionButton.h"
#include "platform/Picture.h"
#include "platform/Timer.h"

#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QMenuBar>

namespace {

// Creates the panel's controls and gives them their places, looks and order. Places and sizes are
// written in twips, relative to the container that holds the control. setupWindow makes the two
// boxes that the next functions fill: Picture2 takes the clock options, read-outs and digit,
// Picture1 the switches, LEDs and captions. The pictures of the preset switches, preset LEDs and
// output LEDs are gathered in arrays of pairs, which handlers index by input and switch by level.
// Stacking and tab order come after, as they need the controls they list.
constexpr quint32 Peche = 0x00C0E0FF;
// Colours are 0x00BBGGRR, blue in the high byte and red in the low one, the reverse of the usual
// web order.
constexpr quint32 Bleu = 0x00FF0000;
constexpr quint32 Rouge = 0x000000FF;

// The faces of the panel's captions besides the window's own, defaultFont().
QFont sansBold() { return makeFont(Face::Sans, 8.25, FontStyle::Bold); }
// These are functions and not constants because a QFont needs the application object, which does
// not exist yet when a program's constants are set up.
QFont sans975() { return makeFont(Face::Sans, 9.75); }
QFont sansBold12() { return makeFont(Face::Sans, 12, FontStyle::Bold); }
QFont sansBold135() { return makeFont(Face::Sans, 13.5, FontStyle::Bold); }
QFont serifBold12() { return makeFont(Face::Serif, 12, FontStyle::Bold); }

// The first title or caption makes Qt's accessibility bridge wait for the
// session bus, which another thread is connecting meanwhile. Setting up the
// captions' fonts and drawing the small pictures ask nothing of the bridge:
// done before, they fill that wait.
void prepareBeforeCaptions()
{
    // The height is thrown away: asking for it is what makes Qt load the font now.
    for (const QFont &font :
         {defaultFont(), sansBold(), sans975(), sansBold12(), sansBold135(), serifBold12()})
        QFontMetrics(font).height();
    Artwork::picture(Artwork::Boite0); // draws every small picture
}

Picture *image(QWidget *parent, const char *name, int leftTwips, int topTwips, int numero)
{
    // The name goes through fromUtf8 because some hold an accent, as "ImD0fermé" does.
    return new Picture(parent, QString::fromUtf8(name), QPoint(leftTwips, topTwips),
                       Artwork::picture(numero));
}

} // namespace

void Banc_sim::setupWindow()
{
    setObjectName("Banc_sim");
    // The native window first, while the diagram's thread fills the font
    // database that the fonts below wait for.
    create();
    prepareBeforeCaptions();
    setWindowTitle("Compteur/décompteur");
    setWindowIcon(Artwork::franceIcon());
    setFont(defaultFont());

    auto *inside = new QWidget(this);
    inside->setObjectName("Banc_sim_inside");
    setBackColour(inside, SystemColour::InactiveBorder);
    setCentralWidget(inside);

    Label3 = makeLabel(inside, "Label3", QRect(690, 120, 5955, 405),
                       "Compteur Décompteur binaire programmable 4516",
                       {0x000000C0, SystemColour::ButtonFace, sansBold12()});
    Picture1 = new PictureBox(inside, "Picture1", QRect(300, 570, 6825, 5265), 0x00C0E0FF,
                              PictureBox::Sunken3D);
    Picture2 = new PictureBox(inside, "Picture2", QRect(7260, 570, 1995, 5265),
                              SystemColour::ButtonFace, PictureBox::Sunken3D);
    Lab_n = makeLabel(inside, "Lab_n", QRect(300, 5940, 2175, 375), QString(),
                      {0x000000FF, SystemColour::ButtonFace, sansBold135(), Qt::AlignHCenter});
    Command1 = makeButton(inside, "Command1", QRect(2520, 5970, 4245, 345), "Quitter", sans975());
}

void Banc_sim::setupRightColumn()
{
    QWidget *col = Picture2->inside();

    Frame1 = new QGroupBox("Horloge", col);
    Frame1->setObjectName("Frame1");
    Frame1->setGeometry(pixels(QRect(300, 30, 1335, 1635)));
    setBackColour(Frame1, SystemColour::ButtonFace);
    // The options share left edge, width and height; only the top differs, 240 twips from one rate
    // to the next and 300 below "Manuel".
    auto option = [this](const char *name, int top, const char *caption) {
        auto *o = new OptionButton(Frame1, name, caption);
        o->setGeometry(pixels(QRect(180, top, 975, 255)));
        return o;
    };
    man = option("man", 270, "Manuel");
    Hz1 = option("Hz1", 570, "1 Hz");
    Hz2 = option("Hz2", 810, "2 Hz");
    Hz5 = option("Hz5", 1050, "5 Hz");
    Hz10 = option("Hz10", 1290, "10Hz");
    // Built once the five options exist, since the list copies their pointers; each option gets
    // the whole list, itself included.
    const QList<OptionButton *> group = {man, Hz1, Hz2, Hz5, Hz10};
    for (OptionButton *o : group)
        o->setGroup(group);

    const QFont times = serifBold12();
    // Among this column's labels, blue text is a fixed caption and red text a value that changes.
    const LabelLook caption{Bleu, Peche, times, Qt::AlignHCenter};
    const LabelLook readout{Rouge, Peche, times, Qt::AlignHCenter};
    Label20 = makeLabel(col, "Label20", QRect(300, 1710, 1305, 285), "Binaire", caption);
    Label15 = makeLabel(col, "Label15", QRect(300, 2010, 315, 285), "Q3", caption);
    Label17 = makeLabel(col, "Label17", QRect(630, 2010, 315, 285), "Q2", caption);
    Label18 = makeLabel(col, "Label18", QRect(960, 2010, 315, 285), "Q1", caption);
    Label19 = makeLabel(col, "Label19", QRect(1290, 2010, 315, 285), "Q0", caption);
    // Lab1 stands under Q3 and Lab4 under Q0: the label numbers rise as the output numbers fall. A
    // caption and its read-out share a left edge (300, 630, 960, 1290), so move them together.
    Lab1 = makeLabel(col, "Lab1", QRect(300, 2310, 315, 285), QString(), readout);
    Lab2 = makeLabel(col, "Lab2", QRect(630, 2310, 315, 285), QString(), readout);
    Lab3 = makeLabel(col, "Lab3", QRect(960, 2310, 315, 285), QString(), readout);
    Lab4 = makeLabel(col, "Lab4", QRect(1290, 2310, 315, 285), QString(), readout);
    Label10 = makeLabel(col, "Label10", QRect(300, 2760, 1305, 285), "Décimal", caption);
    H_dec = makeLabel(col, "H_dec", QRect(300, 3060, 1305, 285), QString(), readout);
    Label9 = makeLabel(col, "Label9", QRect(270, 3570, 1305, 285), "Hexadécimal", caption);
}

void Banc_sim::setupDigit()
{
    // The boxes are nested, Picture4 in Picture3 in Picture2, so a place is counted from the box
    // around it: moving Picture3 moves the whole digit.
    Picture3 = new PictureBox(Picture2->inside(), "Picture3", QRect(60, 3900, 1800, 1200), Peche,
                              PictureBox::Single);
    Picture4 = new PictureBox(Picture3->inside(), "Picture4", QRect(450, 30, 855, 1110),
                              SystemColour::WindowBackground, PictureBox::Single);
    QWidget *digit = Picture4->inside();
    // The letters follow the usual seven-segment order: a on top, b and c down the right, d at the
    // bottom, e and f up the left, g across the middle.
    a3 = image(digit, "a3", 210, 90, Artwork::SegmentHorizontal);
    b3 = image(digit, "b3", 630, 120, Artwork::SegmentVertical);
    c3 = image(digit, "c3", 630, 540, Artwork::SegmentVertical);
    d3 = image(digit, "d3", 195, 870, Artwork::SegmentHorizontal);
    e3 = image(digit, "e3", 90, 525, Artwork::SegmentVertical);
    f3 = image(digit, "f3", 90, 120, Artwork::SegmentVertical);
    g3 = image(digit, "g3", 180, 480, Artwork::SegmentHorizontal);
}

void Banc_sim::setupPanel()
{
    QWidget *panel = Picture1->inside();
    using namespace Artwork;

    // The two pictures of a pair share one place, and Montre shows one and hides the other; moving
    // a control means changing both lines.
    plw = image(panel, "plw", 870, 510, Boite0);
    plr = image(panel, "plr", 870, 510, Boite1);
    hw = image(panel, "hw", 870, 1290, Boite0);
    hr = image(panel, "hr", 870, 1290, Boite1);
    B_0 = image(panel, "B_0", 870, 2070, BoiteB0);
    B_1 = image(panel, "B_1", 870, 2070, BoiteB1);
    upr = image(panel, "upr", 870, 2940, BoiteC0);
    upw = image(panel, "upw", 870, 2940, BoiteC1);
    mrw = image(panel, "mrw", 840, 3870, BoiteA0);
    mrr = image(panel, "mrr", 840, 3870, BoiteA1);

    // The open picture stands 60 twips to the right of the closed one, as 3990 to 3930 for P0; the
    // four switches are 360 twips apart.
    ImD0fermé = image(panel, "ImD0fermé", 3930, 1020, InterFerme);
    ImD0ouvert = image(panel, "ImD0ouvert", 3990, 1020, InterOuvert);
    ImD1fermé = image(panel, "ImD1fermé", 4290, 1020, InterFerme);
    ImD1ouvert = image(panel, "ImD1ouvert", 4350, 1020, InterOuvert);
    ImD2fermé = image(panel, "ImD2fermé", 4650, 1020, InterFerme);
    ImD2ouvert = image(panel, "ImD2ouvert", 4710, 1020, InterOuvert);
    ImD3fermé = image(panel, "ImD3fermé", 5010, 1020, InterFerme);
    ImD3ouvert = image(panel, "ImD3ouvert", 5070, 1020, InterOuvert);

    p0w = image(panel, "p0w", 4110, 2460, VoyantEteint);
    p0r = image(panel, "p0r", 4110, 2460, VoyantAllume);
    p1w = image(panel, "p1w", 4470, 2460, VoyantEteint);
    p1r = image(panel, "p1r", 4470, 2460, VoyantAllume);
    p2w = image(panel, "p2w", 4830, 2460, VoyantEteint);
    p2r = image(panel, "p2r", 4830, 2460, VoyantAllume);
    p3w = image(panel, "p3w", 5220, 2460, VoyantEteint);
    p3r = image(panel, "p3r", 5220, 2460, VoyantAllume);
    q0w = image(panel, "q0w", 4080, 4140, VoyantEteint);
    q0r = image(panel, "q0r", 4080, 4140, VoyantAllume);
    q1w = image(panel, "q1w", 4440, 4140, VoyantEteint);
    q1r = image(panel, "q1r", 4440, 4140, VoyantAllume);
    q2w = image(panel, "q2w", 4800, 4140, VoyantEteint);
    q2r = image(panel, "q2r", 4800, 4140, VoyantAllume);
    q3w = image(panel, "q3w", 5160, 4140, VoyantEteint);
    q3r = image(panel, "q3r", 5160, 4140, VoyantAllume);
    tcw = image(panel, "tcw", 5940, 2820, VoyantEteint);
    tcr = image(panel, "tcr", 5940, 2820, VoyantAllume);
    Image2 = image(panel, "Image2", 2040, 1560, SymboleHorloge);
    // Filled only now that the pictures exist, as the arrays copy the pointers. In a pair the
    // level 0 picture comes first, and the index is the input number: Preset_Click(2, 1) shows
    // Voyants_P[2].un, which is p2r, and Inters_P[2].un, which is ImD2ouvert.
    Voyants_Q = {{{q0w, q0r}, {q1w, q1r}, {q2w, q2r}, {q3w, q3r}}};
    Voyants_P = {{{p0w, p0r}, {p1w, p1r}, {p2w, p2r}, {p3w, p3r}}};
    Inters_P = {{{ImD0fermé, ImD0ouvert},
                 {ImD1fermé, ImD1ouvert},
                 {ImD2fermé, ImD2ouvert},
                 {ImD3fermé, ImD3ouvert}}};

    const QFont sans = defaultFont();
    const QFont bold = sansBold();
    Lab_P = makeLabel(panel, "Lab_P", QRect(5640, 1170, 345, 315), "0",
                      {Rouge, SystemColour::ButtonFace, sansBold12(), Qt::AlignHCenter});
    Label8 =
        makeLabel(panel, "Label8", QRect(2370, 2190, 255, 225), QString(),
                  {SystemColour::ButtonText, SystemColour::ButtonFace, sans, Qt::AlignHCenter});
    // One label names all four outputs, so the spaces and the font alone set each name over its
    // LED; changing either shifts them.
    Label4 = makeLabel(panel, "Label4", QRect(4020, 3330, 1605, 225), "Q0   Q1  Q2  Q3",
                       {SystemColour::ButtonText, 0x00FFFFFF, sans975()});
    Label5 = makeLabel(panel, "Label5", QRect(1590, 420, 1875, 315), "Chargement parallèle",
                       {Bleu, SystemColour::CaptionText, sans});
    Label6 = makeLabel(panel, "Label6", QRect(3300, 1350, 645, 225), "parallèles",
                       {SystemColour::ButtonText, SystemColour::HighlightText, sans});
    Label7 = makeLabel(panel, "Label7", QRect(1950, 1320, 675, 225), "Horloge",
                       {Bleu, SystemColour::HighlightText, sans});
    Label2 =
        makeLabel(panel, "Label2", QRect(1590, 1320, 315, 225), "CP",
                  {SystemColour::ButtonText, SystemColour::CaptionText, bold, Qt::AlignHCenter});
    Label1 =
        makeLabel(panel, "Label1", QRect(1050, 270, 285, 225), "PL",
                  {SystemColour::ButtonText, SystemColour::CaptionText, bold, Qt::AlignHCenter});
    // Both captions start at the same place; upr_Click and upw_Click show one and hide the other,
    // to match Sens_comptage.
    comptage = makeLabel(panel, "comptage", QRect(1620, 3330, 885, 225), "Comptage",
                         {Bleu, SystemColour::HighlightText, sans});
    decomptage = makeLabel(panel, "decomptage", QRect(1620, 3330, 1005, 285), "Décomptage",
                           {Bleu, SystemColour::HighlightText, sans});

    Line4 = new Line(panel, "Line4", {810, 1170}, {1080, 1200});
    Line2 = new Line(panel, "Line2", {840, 1980}, {1080, 1980});
    Line1 = new Line(panel, "Line1", {840, 1980}, {1050, 1980});
}

void Banc_sim::setupStacking()
{
    // Topmost first: where two controls overlap, the earlier one shows and
    // takes the click.
    const QList<QWidget *> order = {
        Image2,     Lab_P,      Label4,    Label8,    Label7,    Label6,    Label5,     plw,
        decomptage, comptage,   Label2,    Label1,    Line4,     Line2,     Line1,      hr,
        hw,         plr,        upw,       upr,       mrw,       mrr,       B_0,        B_1,
        tcw,        tcr,        q1w,       q2w,       q3w,       q0w,       q1r,        q2r,
        q3r,        q0r,        ImD1fermé, ImD0fermé, ImD3fermé, ImD2fermé, ImD3ouvert, ImD2ouvert,
        ImD1ouvert, ImD0ouvert, p0w,       p3w,       p2w,       p1w,       p0r,        p3r,
        p2r,        p1r};
    // raise() puts a widget above its siblings, so the list is walked from its end and Image2,
    // raised last, comes out on top. The widgets listed all stand in Picture1's inner widget; one
    // added there but left out of the list ends below them all.
    for (auto it = order.crbegin(); it != order.crend(); ++it)
        (*it)->raise();
}

void Banc_sim::setupTabOrder()
{
    const QList<QWidget *> order = {Picture1, Picture2, Hz10,     Hz5,      Hz2,
                                    Hz1,      man,      Picture3, Picture4, Command1};
    // setTabOrder places the second widget just after the first, so the chain has to be built from
    // the front.
    for (int i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);
    // Tab passes over a widget without a focus policy, so those get TabFocus, which does not take
    // the focus on a click; the others keep their own.
    for (QWidget *w : order)
        if (w->focusPolicy() == Qt::NoFocus)
            w->setFocusPolicy(Qt::TabFocus);
    Picture1->setFocus();
}

void Banc_sim::setupTimers()
{
    Timer1 = new Timer(this);
    Timer2 = new Timer(this);
    Timer3 = new Timer(this);
    Timer4 = new Timer(this);
    Timer1->setObjectName("Timer1");
    Timer2->setObjectName("Timer2");
    Timer3->setObjectName("Timer3");
    Timer4->setObjectName("Timer4");
    // Laid out enabled with an interval of 0: no tick before Form_Load.
    for (Timer *t : {Timer1, Timer2, Timer3, Timer4})
        t->setEnabled(true);
}

// Places the window so that its client area (below the menu bar) has its
// top-left corner at the fixed screen place, at its fixed size.
void Banc_sim::placeWindow()
{
    const QRect inside = pixels(QRect(1155, 1260, 9540, 6525));
    // The size hint is used since the bar has not been laid out before the window is shown; it
    // depends on the menus, so setupMenus runs earlier.
    const int bar = menuBar()->sizeHint().height();
    // With a bar of 22 pixels the window starts 22 higher and is 22 taller, which leaves the
    // central widget exactly the rectangle in inside.
    setGeometry(inside.x(), inside.y() - bar, inside.width(), inside.height() + bar);
}
