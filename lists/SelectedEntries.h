// Reading and removing the selected entries of a word list box.
#pragma once

#include <QStringList>

class QListWidget;

bool hasSelectedEntries(const QListWidget& list);

// The texts of the selected entries, from the top of the list downwards.
QStringList selectedEntries(const QListWidget& list);

// Removes every selected entry; the others keep their order. Returns how many
// entries were removed.
qsizetype removeSelectedEntries(QListWidget& list);
