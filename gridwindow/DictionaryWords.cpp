#include "DictionaryWords.h"

#include "Dictionaries.h"
#include "Languages.h"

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

const lexorin32::Dictionary& DictionaryWords::main() const
{
    return m_dictionaries->main();
}

const lexorin32::Dictionary* DictionaryWords::user() const
{
    return m_dictionaries->user();
}
