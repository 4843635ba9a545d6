#pragma once

#include <QWidget>

class QPushButton;
class TextBox;

// The help window: a fixed French text on how to work the panel, and "OK",
// which brings the main window back. One instance, created on first Show;
// "OK" hides it, a close with the close key unloads it.
class Aid_Cpt final : public QWidget
{
public:
    // Creates and loads the window if needed, then shows it, modeless and
    // without owner.
    static void Show();
    // The loaded window, or nullptr.
    static Aid_Cpt *instance();

    void Form_Load();
    void Remplit_aide();
    void Command1_Click();

    QPushButton *Command1;
    TextBox *Text1;

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    Aid_Cpt();
};
