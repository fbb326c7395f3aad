// Copies the words found list to the system clipboard as plain text: the
// selected entries when some are selected, else all of them, in list order.
#pragma once

#include <QObject>

struct MainForm;

class ClipboardExport : public QObject
{
    Q_OBJECT

public:
    // Connects WFL_To_Clipboard to copyWords().
    explicit ClipboardExport(MainForm& form, QObject* parent = nullptr);

    void copyWords();

private:
    MainForm& form;
};
