// define WORD... [--wordnet DIR] [--language en]: the meanings of words from
// WordNet, each word with its parts of speech and numbered senses. The meanings
// are English: another language (--language or LEXORIN_LANGUAGE) is refused
// rather than give the meaning of a foreign word spelled alike. Exit status: 0 when some word
// was found; NothingFound when none was (a line on stderr for each word not
// found); BadUsage when no file of WordNet is usable or the arguments are
// wrong. A database file that is there but unusable is left out with a line on
// stderr. Each word's block is written as soon as it is found, so that a reader
// that goes away (`| head`) ends the lookups.
#include "Commands.h"
#include "Languages.h"
#include "LineOutput.h"
#include "Messages.h"

#include "DefinitionText.h"
#include "WordNet.h"
#include "query/LetterFolding.h"

#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

namespace cli {

namespace {

// The word as WordNet spells it: its accented letters folded, as the
// dictionary's entries are (épée, also written with combining accents, is
// EPEE), everything else left as typed.
std::string lookupForm(std::string_view word)
{
    std::string form;
    for (std::size_t at = 0; at < word.size();) {
        const auto f = lexorin32::foldCharacter(word, at, lexorin32::Folding::BaseLetters);
        if (static_cast<unsigned char>(word[at]) < 0x80)
            form += word[at]; // in its own case, its diacritics taken off
        else if (f.folds)
            form.append(f.letters, f.count);
        else
            form.append(word.substr(at, f.bytes));
        at += f.bytes;
    }
    return form;
}

} // namespace

int defineCommand(Arguments arguments)
{
    std::string directory = definitions::WordNet::DefaultDirectory;
    std::vector<std::string> words;
    const char* environment = std::getenv("LEXORIN_LANGUAGE");
    std::string language = environment && environment[0] ? environment : "en";
    bool optionsEnded = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view argument = arguments[i];
        if (optionsEnded || argument.substr(0, 2) != "--")
            words.emplace_back(argument);
        else if (argument == "--")
            optionsEnded = true;
        else if (argument.starts_with("--language="))
            language = argument.substr(11);
        else if (argument != "--wordnet" && argument != "--language")
            return fail(unknownOption(argument));
        else if (i + 1 < arguments.size())
            (argument == "--wordnet" ? directory : language) = arguments[++i];
        else
            return fail(std::string(argument) + " needs a value: define WORD... [--wordnet DIR]");
    }
    if (words.empty())
        return fail("define needs words: define WORD... [--wordnet DIR]");
    if (!findLanguage(language))
        return fail("unknown language '" + shown(language) + "': define knows en only");
    if (language != "en")
        return fail("define gives English meanings only, not for language '" + language + "'");

    definitions::WordNet wordNet(directory);
    const bool installed = wordNet.installed();
    for (const auto& file : wordNet.leftOut())
        say("WordNet file " + shown(file.path) + " left out: " + file.reason);
    if (!installed)
        return fail("the definitions are not installed: WordNet's files (Debian package "
                    "wordnet-base) are missing from " +
                    shown(directory));

    LineOutput out;
    bool anyFound = false;
    for (const std::string& word : words) {
        const auto meanings = wordNet.meanings(lookupForm(word));
        if (meanings.empty()) {
            // Reported, but the other words go on.
            say("no definition of '" + shown(word) + "'");
            continue;
        }
        if (!out.write((anyFound ? "\n" : "") + definitions::fullText(word, meanings)) ||
            !out.flush())
            return out.finish(); // the reader went away (0), or the output failed
        anyFound = true;
    }
    const int status = out.finish();
    return status != 0 ? status : anyFound ? 0 : NothingFound;
}

} // namespace cli
