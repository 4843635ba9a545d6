/*
 * Builds the about window, a coloured card carrying labels and an OK button, and keeps one
 * instance of it. Its text is all set in the constructor, so Show has no loading step and just
 * makes the window or brings back the hidden one. OK hides it and emits okClicked; a close unloads
 * it, and the next Show builds another.
 */
#include "help/Inform.h"

#include "assets/Artwork.h"
#include "help/OkButton.h"
#include "platform/Controls.h"
#include "platform/Look.h"

namespace {

// Separate from the help window's pointer of the same name, so both windows can be loaded
// together.
QPointer<SingleWindow> loaded;

// The low byte is red: FF red, C0 green, 80 blue.
constexpr quint32 Carte = 0x0080C0FF; // the card's light orange

QLabel *etiquette(QWidget *carte, const char *name, QRect place, const QString &caption,
                  const QFont &font, Qt::Alignment align)
{
    return makeLabel(carte, name, place, caption, {SystemColour::ButtonText, Carte, font, align});
}

} // namespace

Inform::Inform() : SingleWindow(loaded, Qt::Window)
{
    setObjectName("Inform");
    setWindowTitle("Info");
    setWindowIcon(Artwork::franceIcon());
    setFont(defaultFont());
    setBackColour(this, SystemColour::ButtonFace);

    Picture1 =
        new PictureBox(this, "Picture1", QRect(0, 0, 5175, 3285), Carte, PictureBox::Sunken3D);
    // The labels and the button are children of this inner widget, so their places count from the
    // card and not from the window.
    QWidget *carte = Picture1->inside();
    const Qt::Alignment centre = Qt::AlignHCenter;
    Label1 = etiquette(carte, "Label1", QRect(90, 120, 4935, 375), "HEF 4516 B",
                       makeFont(Face::Serif, 18, FontStyle::Bold), centre);
    Label2 = etiquette(carte, "Label2", QRect(360, 510, 4335, 255), QString(29, QChar('_')),
                       defaultFont(), centre);
    Label8 = etiquette(carte, "Label8", QRect(360, 720, 4335, 255), QString(), defaultFont(),
                       Qt::AlignLeft);
    Label4 = etiquette(carte, "Label4", QRect(360, 960, 4335, 495), "Réalisé en C++ avec Qt - 2001",
                       makeFont(Face::Serif, 12, FontStyle::BoldItalic), centre);
    Label3 = etiquette(carte, "Label3", QRect(360, 1440, 4335, 255), QString(), defaultFont(),
                       Qt::AlignLeft);
    Label7 = etiquette(carte, "Label7", QRect(360, 1740, 4335, 405), "Les auteurs de Simquatre",
                       makeFont(Face::Serif, 18, FontStyle::Bold), centre);
    Label5 =
        etiquette(carte, "Label5", QRect(270, 2220, 4605, 435), "Contact : par le site du projet",
                  makeFont(Face::Sans, 12, FontStyle::Italic), centre);
    Label6 =
        etiquette(carte, "Label6", QRect(360, 2760, 4335, 255), QString(), defaultFont(), centre);
    Command1 = makeOkButton(carte, QRect(1950, 2670, 1215, 495));
    // A command button keeps the system's button face: the card's colour
    // would otherwise reach it through the palette.
    setBackColour(Command1, SystemColour::ButtonFace);
    // Label6 spans 2760 to 3015 twips down the card and the button 2670 to 3165, so the button
    // must stay on top or the label would cover its middle.
    Command1->raise();

    setTabOrder(Picture1, Command1);
    Picture1->setFocus();
    connect(Command1, &QPushButton::clicked, this, &Inform::Command1_Click);

    // The card is 3285 twips high, which leaves a strip of 75 below it in the window's own colour.
    setGeometry(pixels(QRect(615, 585, 5175, 3360)));
}

Inform *Inform::Show()
{
    return static_cast<Inform *>(showLoaded(loaded, []() -> SingleWindow * { return new Inform; }));
}

Inform *Inform::instance() { return static_cast<Inform *>(loaded.data()); }

void Inform::Command1_Click()
{
    hide();
    emit okClicked();
}
