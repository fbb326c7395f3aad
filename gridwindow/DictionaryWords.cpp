#include "DictionaryWords.h"

#include "Dictionaries.h"
#include "Languages.h"

#include "matching/QueryMatcher.h"

std::variant<std::shared_ptr<const DictionaryWords>, std::string>
DictionaryWords::load(const DictionaryFiles& files)
{
    cli::SearchRequest request;
    request.language = cli::findLanguage(files.language);
    if (!request.language)
        return "unknown language '" + files.language + "'";
    request.mainFile = files.mainFile;
    request.userFile = files.userFile;
    auto loaded = cli::Dictionaries::load(request);
    if (auto* refused = std::get_if<std::string>(&loaded))
        return std::move(*refused);
    std::shared_ptr<DictionaryWords> words(new DictionaryWords);
    words->m_dictionaries =
        std::make_unique<cli::Dictionaries>(std::move(std::get<cli::Dictionaries>(loaded)));
    return std::shared_ptr<const DictionaryWords>(std::move(words));
}

DictionaryWords::~DictionaryWords() = default;

void DictionaryWords::forEachWord(std::size_t length,
                                  const std::function<void(const DictionaryWord&)>& each) const
{
    const lexorin32::QueryMatcher sized(std::nullopt, std::nullopt, length, length);
    m_dictionaries->forEachMatch(sized, [&](std::string_view word, lexorin32::EntryInfo info) {
        each({word, info.score, info.isName(), info.isMultiword()});
        return true;
    });
}

WordsOfLength DictionaryWords::wordsOfLength() const
{
    return [this](std::size_t length, const std::function<void(const DictionaryWord&)>& each) {
        forEachWord(length, each);
    };
}
