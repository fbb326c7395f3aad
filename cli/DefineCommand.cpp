// define WORD... [--wordnet DIR] [--language en]: the meanings of words from
// WordNet, each word with its parts of speech and numbered senses. The meanings
// are English: another language (--language or LEXORIN_LANGUAGE) is refused
// rather than give the meaning of an English word spelled alike. Exit status: 0 when some word
// was found; 1 when none was (a line on stderr for each word not found); 2 when
// WordNet is not installed or the arguments are wrong.
#include "Commands.h"
#include "Languages.h"
#include "Messages.h"

#include "DefinitionText.h"
#include "WordNet.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

namespace cli {

int defineCommand(Arguments arguments)
{
    std::string directory = definitions::WordNet::DefaultDirectory;
    std::vector<std::string> words;
    bool usable = true;
    const char* environment = std::getenv("LEXORIN_LANGUAGE");
    std::string language = environment && environment[0] ? environment : "en";
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view argument = arguments[i];
        if (argument.rfind("--language=", 0) == 0)
            language = argument.substr(11);
        else if (argument != "--wordnet" && argument != "--language")
            words.emplace_back(arguments[i]);
        else if (i + 1 < arguments.size())
            (argument == "--wordnet" ? directory : language) = arguments[++i];
        else
            usable = false;
    }
    if (words.empty() || !usable)
        return fail("define needs words: define WORD... [--wordnet DIR]");
    if (!findLanguage(language))
        return fail("unknown language '" + language + "': define knows en only");
    if (language != "en")
        return fail("define gives English meanings only, not for language '" + language + "'");

    definitions::WordNet wordNet(directory);
    if (!wordNet.installed())
        return fail("the definitions are not installed: WordNet's files (Debian package "
                    "wordnet-base) are missing from " +
                    directory);

    bool anyFound = false;
    for (const std::string& word : words) {
        const auto meanings = wordNet.meanings(word);
        if (meanings.empty()) {
            // Reported, but the other words go on.
            fail("no definition of '" + word + "'");
            continue;
        }
        const std::string text = (anyFound ? "\n" : "") + definitions::fullText(word, meanings);
        std::fwrite(text.data(), 1, text.size(), stdout);
        anyFound = true;
    }
    if (std::fflush(stdout) != 0)
        return 1;
    return anyFound ? 0 : 1;
}

} // namespace cli
