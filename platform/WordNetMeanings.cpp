/*
 * Looks a word up in WordNet and shortens its meanings to plain text.
 */
#include "WordNetMeanings.h"

#include "DefinitionText.h"
#include "WordNet.h"

WordNetMeanings::WordNetMeanings() : WordNetMeanings(definitions::WordNet::DefaultDirectory) {}

WordNetMeanings::WordNetMeanings(const std::string& directory)
    : wordNet(std::make_unique<definitions::WordNet>(directory))
{}

// Defined here because the unique_ptr needs the complete WordNet type to delete it.
WordNetMeanings::~WordNetMeanings() = default;

QString WordNetMeanings::summary(const QString& word)
{
    const std::string key = word.toStdString();
    return QString::fromStdString(definitions::shortText(key, wordNet->meanings(key)));
}
