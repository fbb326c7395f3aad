/*
 * Adds a word to a list, which then owns the item.
 */
#include "TypedEntry.h"

#include <QListWidget>

void addTypedEntry(QListWidget& list, const QString& word)
{
    auto* item = new QListWidgetItem(word);
    list.addItem(item);
    list.scrollToItem(item);
}
