// build [--language L] [--phrases LIST]... [--offensive LIST]... WORDLIST...
// OUTPUT: compiles word lists (and lists of phrases; lists of offensive
// entries flag theirs) into one "Main.Dic" by the rules of a language
// (English unless --language or LEXORIN_LANGUAGE says otherwise) and counts,
// per list, what it kept and skipped. A list that is mostly not text, or an output that is one of
// the lists, is refused. An output that cannot be written is left as it was
// (OutputFailed).
#include "Commands.h"
#include "LineOutput.h"
#include "Messages.h"
#include "WordListMerge.h"

#include "files/AtomicFile.h"
#include "format/MainDicFormat.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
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

// Every language build knows, installed or not.
std::vector<const Language*> allLanguages()
{
    std::vector<const Language*> all;
    for (const Language& language : languages())
        all.push_back(&language);
    return all;
}

std::string unknownLanguage(std::string_view code)
{
    return "unknown language '" + shown(code) + "': build knows " + codesOf(allLanguages());
}

// A list given to build, and whether it holds phrases or offensive entries.
struct List
{
    std::string fileName;
    bool phrases = false;
    bool offensive = false;
};

// The lists and the output, in order; "--" ends the options, so that a file
// may be named "--x". The reason when an option is unknown or lacks its value.
// --language sets `language`; it stays null when none is given.
std::variant<std::vector<List>, std::string> listsOf(Arguments arguments, const Language*& language)
{
    std::vector<List> lists;
    bool optionsEnded = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view argument = arguments[i];
        if (optionsEnded || argument.substr(0, 2) != "--") {
            lists.push_back({std::string(argument), false});
        } else if (argument == "--") {
            optionsEnded = true;
        } else if (argument == "--language") {
            if (i + 1 == arguments.size())
                return std::string("--language needs a value");
            language = findLanguage(arguments[++i]);
            if (!language)
                return unknownLanguage(arguments[i]);
        } else if (argument.starts_with("--language=")) {
            language = findLanguage(argument.substr(11));
            if (!language)
                return unknownLanguage(argument.substr(11));
        } else if (argument == "--phrases") {
            if (i + 1 == arguments.size())
                return std::string("--phrases needs a list of phrases");
            lists.push_back({std::string(arguments[++i]), true});
        } else if (argument.starts_with("--phrases=")) {
            lists.push_back({std::string(argument.substr(10)), true});
        } else if (argument == "--offensive") {
            if (i + 1 == arguments.size())
                return std::string("--offensive needs a list of offensive entries");
            lists.push_back({std::string(arguments[++i]), false, true});
        } else if (argument.starts_with("--offensive=")) {
            lists.push_back({std::string(argument.substr(12)), false, true});
        } else {
            return unknownOption(argument);
        }
    }
    return lists;
}

// Why the output could not be written, in words: the file is there but no
// regular file, or its folder is missing; else as the system says it.
std::string whyNotWritten(const std::string& output, int error)
{
    struct stat st
    {};
    if (::stat(output.c_str(), &st) == 0 && !S_ISREG(st.st_mode))
        return S_ISDIR(st.st_mode) ? "a folder" : "not a regular file";
    if (error == ENOENT)
        return "no such folder";
    if (error == ENOTDIR)
        return "a part of its path is no folder";
    if (error == ELOOP)
        return "its symbolic links lead round in a circle or too far";
    return std::strerror(error);
}

int percent(std::size_t part, std::size_t whole)
{
    return whole == 0 ? 0 : static_cast<int>((100 * part + whole / 2) / whole);
}

} // namespace

int buildCommand(Arguments arguments)
{
    const Language* language = nullptr;
    auto parsed = listsOf(arguments, language);
    if (const auto* refused = std::get_if<std::string>(&parsed))
        return fail(*refused);
    // The environment's language only when none is given.
    if (!language) {
        language = environmentLanguage();
        if (!language)
            return fail(unknownLanguage(std::getenv("LEXORIN_LANGUAGE")) + " (LEXORIN_LANGUAGE)");
    }
    std::vector<List>& lists = std::get<std::vector<List>>(parsed);
    const bool anyWordList = std::any_of(lists.begin(), lists.end() - (lists.empty() ? 0 : 1),
                                         [](const List& list) { return !list.offensive; });
    if (lists.size() < 2 || lists.back().phrases || lists.back().offensive || !anyWordList)
        return fail("build needs word lists and an output file: build WORDLIST... OUTPUT");
    const std::string output = lists.back().fileName;
    lists.pop_back();

    for (const auto& list : lists)
        if (sameFile(list.fileName, output))
            return fail("the output " + shown(output) + " is the word list " +
                        shown(list.fileName) + " itself");
    WordListMerge merge(*language);
    std::vector<std::string> offensiveLists;
    for (const auto& list : lists) {
        if (list.offensive) {
            if (!merge.addOffensive(list.fileName))
                return fail("cannot read list of offensive entries " + shown(list.fileName));
            offensiveLists.push_back(list.fileName);
            continue;
        }
        if (!merge.add(list.fileName, list.phrases))
            return fail("cannot read word list " + shown(list.fileName));
        const WordListCounts& counts = merge.counts().back();
        if (counts.read.mostlyNotText())
            return fail("word list " + shown(list.fileName) + " is mostly not text (" +
                        std::to_string(percent(counts.read.binaryBytes, counts.read.bytes)) +
                        "% of it in lines with control characters)");
        if (counts.kept == 0 && counts.duplicates == 0)
            return fail("no valid word in " + shown(list.fileName));
    }

    const MergedEntries entries = merge.finish();
    const auto bytes = lexorin32::encodeMainDic(entries.words, entries.infos, entries.scored);
    // The dictionary is written whole before the report, whatever becomes of it.
    int error = 0;
    if (!lexorin32::writeFileAtomically(output, bytes.data(), bytes.size(), &error)) {
        say("cannot write " + shown(output) + ": " + whyNotWritten(output, error));
        return OutputFailed;
    }

    // Per list, every line in one count, so the counts add up to its lines.
    for (const auto& c : merge.counts()) {
        const char* name = c.fileName.c_str();
        std::printf("%s: %zu %s kept\n", name, c.kept, c.phrases ? "phrases" : "words");
        std::printf("%s: %zu lines skipped: duplicate\n", name, c.duplicates);
        std::printf("%s: %zu lines skipped: not only letters A-Z\n", name, c.notLetters);
        std::printf("%s: %zu lines skipped: longer than %zu letters\n", name,
                    c.read.tooLong + c.tooLong, lexorin32::MaxWordLength);
        std::printf("%s: %zu lines skipped: empty\n", name, c.read.empty);
        if (c.phrases)
            std::printf("%s: %zu lines skipped: fewer than two letters\n", name, c.singleLetters);
        else if (language->english)
            std::printf("%s: %zu lines skipped: one letter other than A, I or O\n", name,
                        c.singleLetters);
        else
            std::printf("%s: %zu lines skipped: one letter\n", name, c.singleLetters);
        std::printf("%s: %zu lines skipped: malformed score\n", name, c.badScores);
        std::printf("%s: %zu scores given\n", name, c.scores);
        std::printf("%s: %d%% of the lines skipped\n", name,
                    percent(c.lines() - c.kept, c.lines()));
    }
    if (!offensiveLists.empty())
        std::printf("%zu entries flagged offensive\n", merge.offensiveFlagged());
    std::printf("%zu entries written to %s\n", entries.words.size(), output.c_str());
    return finishStandardOutput();
}

} // namespace cli
