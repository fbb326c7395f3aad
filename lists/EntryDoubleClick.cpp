/*
 * Passes a double-click on a list entry to the caller's edit, after flipping the entry's selection
 * back.
 */
#include "EntryDoubleClick.h"

#include <QListWidget>

void onEntryDoubleClicked(QListWidget* list, QObject* receiver, std::function<void()> edit)
{
    // With `receiver` as context, the connection ends when that object is destroyed.
    QObject::connect(list, &QListWidget::itemDoubleClicked, receiver,
                     [edit = std::move(edit)](QListWidgetItem* entry) {
                         entry->setSelected(!entry->isSelected());
                         edit();
                     });
}
