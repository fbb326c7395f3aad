// The rules a search string must satisfy before it is searched in a mode.
#pragma once

#include <QString>

class Dialogs;
class StatusLine;

// Converts `searchString` to capitals in place, whatever the outcome, then tests
// the rules of `mode` (0 Crosswords, 1 Anagrams, 2 In-Words) in order. At the
// first broken rule it shows the rule's short text in `status` and its
// explanation in a modal message box, and answers false; otherwise true.
bool Check_Search_String(QString& searchString, const int& mode, StatusLine& status,
                         Dialogs& dialogs);
