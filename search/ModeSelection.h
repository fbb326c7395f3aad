// Selecting a search mode with the option buttons of Search_Mode: names the mode
// in the status bar and shows its example picture, loaded from its file.
#pragma once

#include <QObject>

struct MainForm;

class ModeSelection : public QObject
{
    Q_OBJECT

public:
    // Shows the built-in Crosswords picture and reacts to the option buttons.
    explicit ModeSelection(MainForm& form, QObject* parent = nullptr);

public slots:
    // The mode `index` (0 to 2) was selected; any other index changes nothing.
    void select(int index);

signals:
    // After the status text and the picture of a selection were set.
    void selected(int index);

private:
    MainForm& form;
};
