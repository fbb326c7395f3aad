/*
 * Finds a language, loads its dictionaries through cli::Dictionaries and keeps them for the
 * window. load() gives either the finished object or a message saying why not. When a user file is
 * named but no user dictionary came of it, the file and the reason are kept for userLeftOut().
 */
#include "DictionaryWords.h"

#include "DefaultFiles.h"
#include "Dictionaries.h"
#include "Languages.h"
#include "Messages.h"

#include "userdictionary/UserDicFile.h"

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
    // The constructor is private, which rules out std::make_shared here.
    std::shared_ptr<DictionaryWords> words(new DictionaryWords);
    words->m_dictionaries =
        std::make_unique<cli::Dictionaries>(std::move(std::get<cli::Dictionaries>(loaded)));
    // The loader says it only on stderr, which a window started from a menu
    // has nobody read: the window tells it.
    const auto userFile = files.userFile ? files.userFile : cli::userDic(*request.language);
    if (userFile && !words->user()) {
        // The file is opened again only to learn its status. A missing one is not reported: having
        // no user dictionary is an ordinary case.
        const auto status =
            lexorin32::RegularFile::open(*userFile, lexorin32::MaxUserDicSize).status();
        static const std::string tooLarge =
            "it is larger than " + std::to_string(lexorin32::MaxUserDicSize >> 20) + " MiB";
        if (status != lexorin32::RegularFile::Status::Missing)
            if (const char* why = cli::unreadableBecause(status, tooLarge))
                words->m_userLeftOut = {cli::shown(*userFile), why};
    }
    return std::shared_ptr<const DictionaryWords>(std::move(words));
}

// Defined here, where cli::Dictionaries is a complete type: the unique_ptr needs that to delete
// it, and the header only declares the class.
DictionaryWords::~DictionaryWords() = default;

const lexorin32::Dictionary& DictionaryWords::main() const
{
    return m_dictionaries->main();
}

const lexorin32::Dictionary* DictionaryWords::user() const
{
    return m_dictionaries->user();
}
