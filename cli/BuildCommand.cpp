// build WORDLIST... OUTPUT: compiles word lists into one "Main.Dic" and counts,
// per list, what it kept and skipped.
#include "Commands.h"
#include "Messages.h"
#include "WordListMerge.h"

#include "AtomicFile.h"
#include "MainDicFormat.h"

#include <cstdio>
#include <string>
#include <vector>

namespace cli {

int buildCommand(Arguments arguments)
{
    if (arguments.size() < 2)
        return fail("build needs word lists and an output file: build WORDLIST... OUTPUT");
    const std::vector<std::string> wordLists(arguments.begin(), arguments.end() - 1);
    const std::string output = arguments.back();

    WordListMerge merge;
    for (const auto& list : wordLists) {
        if (!merge.add(list))
            return fail("cannot read word list " + list);
        if (merge.counts().back().read.words == 0)
            return fail("no valid word in " + list);
    }

    const auto bytes = lexorin32::encodeMainDic(merge.words());
    if (!lexorin32::writeFileAtomically(output, bytes.data(), bytes.size()))
        return fail("cannot write " + output);

    // Per list, every line in one count, so the counts add up to its lines.
    for (const auto& c : merge.counts()) {
        const char* name = c.fileName.c_str();
        std::printf("%s: %zu words kept\n", name, c.kept);
        std::printf("%s: %zu lines skipped: duplicate\n", name, c.duplicates);
        std::printf("%s: %zu lines skipped: not only letters A-Z\n", name, c.read.notLetters);
        std::printf("%s: %zu lines skipped: longer than %zu letters\n", name, c.read.tooLong,
                    lexorin32::MaxWordLength);
        std::printf("%s: %zu lines skipped: empty\n", name, c.read.empty);
        std::printf("%s: %zu lines skipped: one letter other than A, I or O\n", name,
                    c.singleLetters);
    }
    std::printf("%zu words written to %s\n", merge.words().size(), output.c_str());
    return 0;
}

} // namespace cli
