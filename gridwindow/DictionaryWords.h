// The dictionaries a construction window fills grids from: the main and the
// user dictionary of a language, found and loaded as lexorin-dict finds and
// loads them (cli/Dictionaries.h), so that both see the same words.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <variant>

namespace cli {
class Dictionaries;
} // namespace cli
namespace lexorin32 {
class Dictionary;
} // namespace lexorin32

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

    const lexorin32::Dictionary& main() const;
    // Null when there is no user dictionary.
    const lexorin32::Dictionary* user() const;
    // A user dictionary file that is there but was left out (as lexorin-dict
    // says on stderr): its name, shown, and why ("it is not a regular file");
    // both empty when it was read or there is none.
    struct LeftOut
    {
        std::string file, why;
    };
    const LeftOut& userLeftOut() const { return m_userLeftOut; }

private:
    DictionaryWords() = default;
    std::unique_ptr<cli::Dictionaries> m_dictionaries;
    LeftOut m_userLeftOut;
};
