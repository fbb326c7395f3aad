/*
 * Turns the engine's raw answers into one rating per word. The user dictionary is asked first and
 * a hit there ends the lookup, so the main dictionary's score and kind count only for words the
 * user has not added.
 */
#include "EntryRating.h"

#include "DictEngine.h"

bool mainDictionaryScored(DictEngine& engine)
{
    return engine.Dict_Is_Scored(DictEngine::MainDictionary) != 0;
}

std::optional<EntryRating> rateEntry(DictEngine& engine, const std::string& word)
{
    const std::int16_t userScore = engine.Dict_Word_Score(DictEngine::UserDictionary, word);
    if (userScore >= 0)
        return EntryRating{userScore, EntryRating::Word, true};
    const std::int16_t score = engine.Dict_Word_Score(DictEngine::MainDictionary, word);
    if (score < 0)
        return std::nullopt;
    // Asked only once the score has shown the word is there, since a kind of 0 is also the answer
    // for an absent word.
    const std::int16_t kind = engine.Dict_Word_Kind(DictEngine::MainDictionary, word);
    // A multi-word entry is never a name; should a file say both, it is a phrase.
    const EntryRating::Kind shown = (kind & DictEngine::MultiwordKind) ? EntryRating::Phrase
                                    : (kind & DictEngine::NameKind)    ? EntryRating::Name
                                                                       : EntryRating::Word;
    return EntryRating{score, shown, false};
}
