// The About box: a fixed modal dialog, centred on the screen, with a banner
// carrying the program's name and version, the credits of the main
// dictionary in use (and of the meanings, where they are shown) and one
// button, Okay.
#pragma once

#include "DictionaryLanguage.h"

#include <QDialog>

class AboutBox : public QDialog
{
    Q_OBJECT

public:
    explicit AboutBox(QWidget* parent = nullptr,
                      const DictionaryLanguage& language = englishLanguage());
};
