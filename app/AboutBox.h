// The About box: a fixed modal dialog, centred on the screen, with a banner
// carrying the program's name and version and one button, Okay.
#pragma once

#include <QDialog>

class AboutBox : public QDialog
{
    Q_OBJECT

public:
    explicit AboutBox(QWidget* parent = nullptr);
};
