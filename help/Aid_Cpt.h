#pragma once

#include "help/SingleWindow.h"

class QPushButton;
class TextBox;

// The help window: a fixed French text on how to work the panel, and "OK",
// which hides it and says so (the main window comes back on that). One
// instance, created on first Show; a close with the close key unloads it.
class Aid_Cpt final : public SingleWindow
{
    Q_OBJECT

public:
    // Makes and loads the window if needed, then shows it; returns it.
    static Aid_Cpt *Show();
    // The loaded window, or nullptr.
    static Aid_Cpt *instance();

    void Form_Load();
    void Remplit_aide();
    void Command1_Click();

    QPushButton *Command1;
    TextBox *Text1;

private:
    Aid_Cpt();
};
