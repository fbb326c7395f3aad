// The dictionaries a construction window fills grids from: the main and the
// user dictionary of a language, found and loaded as lexorin-dict finds and
// loads them (cli/Dictionaries.h), so that both see the same words.
#pragma once

#include "GridEngine.h"

#include <memory>
#include <optional>
#include <string>
#include <variant>

namespace cli {
class Dictionaries;
struct Language;
} // namespace cli

struct DictionaryFiles
{
    std::string language = "en";
    // Other files than the language's own, as lexorin-dict's --main and --user.
    std::optional<std::string> mainFile, userFile;
};

class DictionaryWords
{
public:
    // The dictionaries, or why the main dictionary cannot be read.
    static std::variant<std::shared_ptr<const DictionaryWords>, std::string>
    load(const DictionaryFiles& files);
    ~DictionaryWords();

    // Hands every word of one length to `each`, ascending, a word of both
    // dictionaries once.
    void forEachWord(std::size_t length,
                     const std::function<void(const DictionaryWord&)>& each) const;
    // As GridWords takes them.
    WordsOfLength wordsOfLength() const;

private:
    DictionaryWords() = default;
    std::unique_ptr<cli::Dictionaries> m_dictionaries;
};
