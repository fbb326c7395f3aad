/*
 * Turns an entry's rating into the words shown for it and into a yes or no for "rare". Both
 * functions go through scoredRating(), which gives nothing when the main dictionary has no scores,
 * and share the same lower limit, so they agree on what is rare.
 */
#include "EntryStanding.h"

#include "EntryRating.h"

#include <optional>

namespace {

constexpr int commonScore = 65;
constexpr int lessCommonScore = 40;

std::optional<EntryRating> scoredRating(DictEngine& engine, const QString& word)
{
    if (!mainDictionaryScored(engine))
        return std::nullopt;
    return rateEntry(engine, word.toStdString());
}

QString kindName(EntryRating::Kind kind)
{
    switch (kind) {
    case EntryRating::Name:
        return QStringLiteral("name");
    case EntryRating::Phrase:
        return QStringLiteral("phrase");
    default:
        return QStringLiteral("word");
    }
}

} // namespace

QString entryStanding(DictEngine& engine, const QString& word)
{
    const auto rating = scoredRating(engine, word);
    if (!rating)
        return {};
    // Comes before the score is looked at, so a user word gets no grade.
    if (rating->userWord)
        return QStringLiteral("user word");
    const QString kind = kindName(rating->kind);
    // Each limit belongs to the higher grade: 65 is common, 64 and 40 are less common, 39 is rare.
    if (rating->score >= commonScore)
        return QStringLiteral("common ") + kind;
    if (rating->score >= lessCommonScore)
        return QStringLiteral("less common ") + kind;
    return QStringLiteral("rare ") + kind;
}

bool isRareEntry(DictEngine& engine, const QString& word)
{
    const auto rating = scoredRating(engine, word);
    return rating && !rating->userWord && rating->score < lessCommonScore;
}
