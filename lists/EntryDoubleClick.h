// A double-click on an entry of a word list box opens that entry for editing.
#pragma once

#include <functional>

class QListWidget;
class QObject;

// Calls `edit` after a double-click on an entry of `list`, with every entry's
// selection as it was before the double-click. In a list where a click toggles
// the entry, the double-click's first press has toggled it (its second press
// arrives as the double-click and toggles nothing); a user who double-clicks
// means to edit, not to select, so that toggle is undone. A double-click on
// empty space, or on an empty list, calls nothing.
void onEntryDoubleClicked(QListWidget* list, QObject* receiver, std::function<void()> edit);
