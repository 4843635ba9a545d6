#pragma once

#include <QRect>

class QPushButton;
class QWidget;

// The "OK" command button of the help and about windows, named Command1, in
// the default font; its place is given in twips.
QPushButton *makeOkButton(QWidget *parent, QRect placeTwips);
