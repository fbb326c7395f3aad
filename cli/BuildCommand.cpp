// build WORDLIST... OUTPUT: compiles word lists into one "Main.Dic" and counts,
// per list, what it kept and skipped. A list that is mostly not text, or an
// output that is one of the lists, is refused.
#include "Commands.h"
#include "LineOutput.h"
#include "Messages.h"
#include "WordListMerge.h"

#include "AtomicFile.h"
#include "MainDicFormat.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>
#include <sys/stat.h>
#include <variant>
#include <vector>

namespace cli {

namespace {

// Both names lead to the same file (through links, or as hard links).
bool sameFile(const std::string& a, const std::string& b)
{
    struct stat sa
    {
    }, sb{};
    return ::stat(a.c_str(), &sa) == 0 && ::stat(b.c_str(), &sb) == 0 && sa.st_dev == sb.st_dev &&
           sa.st_ino == sb.st_ino;
}

// The word lists and the output: every argument but the first "--", which
// ends the options (none is known yet), so that a file may be named "--x". The
// reason when an option is given.
std::variant<std::vector<std::string>, std::string> filesOf(Arguments arguments)
{
    std::vector<std::string> files;
    bool optionsEnded = false;
    for (const std::string_view argument : arguments) {
        if (optionsEnded || argument.substr(0, 2) != "--")
            files.emplace_back(argument);
        else if (argument == "--")
            optionsEnded = true;
        else
            return unknownOption(argument);
    }
    return files;
}

int percent(std::size_t part, std::size_t whole)
{
    return whole == 0 ? 0 : static_cast<int>((100 * part + whole / 2) / whole);
}

} // namespace

int buildCommand(Arguments arguments)
{
    auto files = filesOf(arguments);
    if (const auto* refused = std::get_if<std::string>(&files))
        return fail(*refused);
    std::vector<std::string>& wordLists = std::get<std::vector<std::string>>(files);
    if (wordLists.size() < 2)
        return fail("build needs word lists and an output file: build WORDLIST... OUTPUT");
    const std::string output = wordLists.back();
    wordLists.pop_back();

    for (const auto& list : wordLists)
        if (sameFile(list, output))
            return fail("the output " + shown(output) + " is the word list " + shown(list) +
                        " itself");
    WordListMerge merge;
    for (const auto& list : wordLists) {
        if (!merge.add(list))
            return fail("cannot read word list " + shown(list));
        const auto& read = merge.counts().back().read;
        if (read.mostlyNotText())
            return fail("word list " + shown(list) + " is mostly not text (" +
                        std::to_string(percent(read.binaryBytes, read.bytes)) +
                        "% of it in lines with control characters)");
        if (read.words == 0)
            return fail("no valid word in " + shown(list));
    }

    const auto bytes = lexorin32::encodeMainDic(merge.words());
    // The dictionary is written whole before the report, whatever becomes of it.
    int error = 0;
    if (!lexorin32::writeFileAtomically(output, bytes.data(), bytes.size(), &error))
        return fail("cannot write " + shown(output) + ": " + std::strerror(error));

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
        std::printf("%s: %d%% of the lines skipped\n", name,
                    percent(c.read.lines() - c.kept, c.read.lines()));
    }
    std::printf("%zu words written to %s\n", merge.words().size(), output.c_str());
    return finishStandardOutput();
}

} // namespace cli
