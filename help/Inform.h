#pragma once

#include "help/SingleWindow.h"

class QLabel;
class QPushButton;
class PictureBox;

// The about window: the chip's name, a credits line and the authors, on a
// light orange card. One instance, created on first Show; "OK" hides it, a
// close unloads it.
class Inform final : public SingleWindow
{
    Q_OBJECT

public:
    // Makes the window if needed, then shows it; returns it.
    static Inform *Show();
    // The loaded window, or nullptr.
    static Inform *instance();

    void Command1_Click();

    PictureBox *Picture1;
    QLabel *Label1;
    QLabel *Label2;
    QLabel *Label8;
    QLabel *Label4;
    QLabel *Label3;
    QLabel *Label7;
    QLabel *Label5;
    QLabel *Label6;
    QPushButton *Command1;

private:
    Inform();
};
