// define WORD... [--wordnet DIR]: the meanings of words from WordNet, each word
// with its parts of speech and numbered senses. Exit status: 0 when some word
// was found; 1 when none was (a line on stderr for each word not found); 2 when
// WordNet is not installed or the arguments are wrong.
#include "Commands.h"
#include "Messages.h"

#include "DefinitionText.h"
#include "LetterFolding.h"
#include "WordNet.h"

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

namespace cli {

namespace {

// The word as WordNet spells it: its accented letters folded, as the
// dictionary's entries are (épée is EPEE), everything else left as typed.
std::string lookupForm(std::string_view word)
{
    std::string form;
    for (std::size_t at = 0; at < word.size();) {
        if (static_cast<unsigned char>(word[at]) < 0x80) {
            form += word[at++];
            continue;
        }
        const auto f = lexorin32::foldCharacter(word, at, lexorin32::Folding::BaseLetters);
        if (f.folds)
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
    bool usable = true;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        if (std::string_view(arguments[i]) != "--wordnet")
            words.emplace_back(arguments[i]);
        else if (i + 1 < arguments.size())
            directory = arguments[++i];
        else
            usable = false;
    }
    if (words.empty() || !usable)
        return fail("define needs words: define WORD... [--wordnet DIR]");

    definitions::WordNet wordNet(directory);
    if (!wordNet.installed())
        return fail("the definitions are not installed: WordNet's files (Debian package "
                    "wordnet-base) are missing from " +
                    directory);

    bool anyFound = false;
    for (const std::string& word : words) {
        const auto meanings = wordNet.meanings(lookupForm(word));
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
