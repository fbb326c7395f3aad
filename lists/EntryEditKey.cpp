/*
 * Gives a list its own F2 shortcut, which calls the caller's edit.
 */
#include "EntryEditKey.h"

#include <QListWidget>
#include <QShortcut>

void onEntryEditKey(QListWidget* list, QObject* receiver, std::function<void()> edit)
{
    auto* key = new QShortcut(QKeySequence(Qt::Key_F2), list);
    // Works just while the list itself has the focus, so other lists in the window can have their
    // own F2.
    key->setContext(Qt::WidgetShortcut);
    QObject::connect(key, &QShortcut::activated, receiver, [list, edit = std::move(edit)] {
        if (list->currentItem())
            edit();
    });
}
