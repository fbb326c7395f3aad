// Entering a word the user typed into one of the sorted lists.
#pragma once

class QListWidget;
class QString;

// Inserts the word at its sorted place and scrolls it into view, so the user
// sees where it went even in a long list. The entry is not selected.
void addTypedEntry(QListWidget& list, const QString& word);
