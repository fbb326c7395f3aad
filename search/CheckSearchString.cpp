/*
 * Folds the search string to capitals and tests it against the rules of the search mode.
 * firstBrokenRule() picks at most one rule, whose short text goes to the status line and whose
 * long one goes to a message box. The string is changed in place, so the caller keeps the capitals
 * even when the check fails.
 */
#include "CheckSearchString.h"

#include "Dialogs.h"
#include "SearchMode.h"
#include "StatusLine.h"

#include <algorithm>

namespace {

constexpr QChar wildcard = u'?';

// Only the 26 unaccented letters count; an accented capital is an illegal character.
bool isCapitalLetter(QChar c)
{
    return c >= u'A' && c <= u'Z';
}

struct BrokenRule
{
    const char16_t* status;
    const char16_t* message;
};

constexpr BrokenRule illegalCharacters{
    u"Search string contains illegal characters!",
    u"The search string contains illegal character(s)!  It should only contain characters A-Z "
    u"and the wildcard character (?) when using the CROSSWORDS search mode.  Don't include "
    u"spaces, hyphens (-) or apostrophes!"};
constexpr BrokenRule noLetter{
    u"You must enter at least one character of the alphabet!",
    u"You must enter at least one character of the alphabet within the search string when "
    u"using the CROSSWORDS search mode!"};
constexpr BrokenRule noWildcard{
    u"You must enter at least one wildcard character (?)!",
    u"You must enter at least one wildcard character (?) within the search string when using "
    u"the CROSSWORDS search mode!"};
constexpr BrokenRule wildcardOutsideCrosswords{
    u"Don't use wildcard characters (?)!",
    u"You may only enter wildcard characters (?) in a search string when using the CROSSWORDS "
    u"search mode!"};

// The first rule of `mode` that `text` breaks, or nullptr.
const BrokenRule* firstBrokenRule(const QString& text, int mode)
{
    const auto legal = [](QChar c) { return isCapitalLetter(c) || c == wildcard; };
    // Tested first and in every mode. An empty string passes here; CROSSWORDS mode then rejects it
    // for want of a letter, while other modes accept it.
    if (!std::all_of(text.begin(), text.end(), legal))
        return &illegalCharacters;
    const bool hasWildcard = text.contains(wildcard);
    if (mode == CrosswordsMode) {
        if (std::none_of(text.begin(), text.end(), isCapitalLetter))
            return &noLetter;
        if (!hasWildcard)
            return &noWildcard;
    } else if (hasWildcard) {
        return &wildcardOutsideCrosswords;
    }
    return nullptr;
}

} // namespace

bool Check_Search_String(QString& searchString, const int& mode, StatusLine& status,
                         Dialogs& dialogs)
{
    // Has to come before the test, which takes small letters for illegal characters.
    searchString = searchString.toUpper();
    const BrokenRule* broken = firstBrokenRule(searchString, mode);
    if (!broken)
        return true;
    status.setText(QString::fromUtf16(broken->status));
    dialogs.messageBox(QString::fromUtf16(broken->message),
                       QStringLiteral("Problem With Entered Search String"), Dialogs::StopOk);
    return false;
}
