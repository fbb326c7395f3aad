// F2 on the current entry of a word list box opens that entry for editing,
// the keyboard's way to the edit that a double-click opens.
#pragma once

#include <functional>

class QListWidget;
class QObject;

// Calls `edit` when F2 is pressed in `list` while it has a current entry.
void onEntryEditKey(QListWidget* list, QObject* receiver, std::function<void()> edit);
