/*
 * Collects what word lists, a WordNet database and two Festival lexicons say about words, and
 * files it under entries. Spellings become entries by way of folded(), so what different sources
 * say of one word meets under the same key. Each reader goes through its files line by line, adds
 * to the maps and sets of its own object, and passes over lines it cannot use. A reader returns
 * false when a file it needs cannot be opened. lemmasOf() reads no files: it answers from what
 * WordNetEvidence::read() has stored, so it has to be called after it.
 */
#include "ScoreEvidence.h"

#include "matching/Word.h"
#include "query/LetterFolding.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <span>
#include <sstream>

namespace dictionary {

namespace {

using lexorin32::Folding;

std::optional<std::string> folded(std::string_view text)
{
    return lexorin32::foldLetters(text, Folding::BaseLetters);
}

// The size a SCOWL file name ends in ("american-words.35"), or 0.
int sizeOf(const std::string& fileName)
{
    const std::size_t dot = fileName.rfind('.');
    if (dot == std::string::npos)
        return 0;
    int size = 0;
    const char* end = fileName.data() + fileName.size();
    const auto [at, error] = std::from_chars(fileName.data() + dot + 1, end, size);
    // The digits have to reach the end of the name: "words.35" gives 35, while "words.35x" and
    // "words.txt" give 0, which read() takes as a sign to skip the file.
    return error == std::errc() && at == end ? size : 0;
}

// The part of speech of an index or data file, and of a sense key's ss_type.
char partOf(std::string_view file)
{
    // The callers pass noun, verb, adj or adv only, so what is left at the end is adv.
    return file == "noun" ? 'n' : file == "verb" ? 'v' : file == "adj" ? 'a' : 'r';
}

// Gives the same letters as partOf(), so that counts filed by sense key are found again by part of
// speech.
char partOfSenseType(char type)
{
    switch (type) {
    case '1':
        return 'n';
    case '2':
        return 'v';
    case '4':
        return 'r';
    default: // 3 an adjective, 5 a satellite adjective
        return 'a';
    }
}

// A synset's word as its index writes it: small letters, without the
// adjective marker ("(a)", "(p)", "(ip)").
std::string indexSpelling(std::string word)
{
    // The '_' between words stays, because the result is compared with the lemma exactly as the
    // index line has it.
    if (const std::size_t paren = word.find('('); paren != std::string::npos)
        word.resize(paren);
    for (char& c : word)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return word;
}

// Knows small letters only, so the text has to be lowered first, as glossMarksOffensive() does.
bool isWordCharacter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
}

// The labels by which a gloss says its sense is offensive: "(vulgar slang)",
// "(ethnic slur) ..." or "offensive term for ...".
bool glossMarksOffensive(std::string gloss)
{
    for (char& c : gloss)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    static constexpr std::string_view labels[] = {"vulgar",      "obscene",     "offensive",
                                                  "ethnic slur", "disparaging", "derogatory"};
    static constexpr std::string_view kinds[] = {"term", "terms", "slang", "name"};
    for (std::string_view label : labels) {
        // Goes on to later occurrences, because the first may fail the tests below where another
        // passes.
        for (std::size_t at = gloss.find(label); at != std::string::npos;
             at = gloss.find(label, at + 1)) {
            const std::size_t end = at + label.size();
            // The label has to end here: "vulgarly" does not count as "vulgar".
            const bool boundaryAfter = end == gloss.size() || !isWordCharacter(gloss[end]);
            if (!boundaryAfter)
                continue;
            // Right after an opening bracket the label is enough by itself, whatever follows it,
            // as long as the bracket is closed somewhere later.
            if (at > 0 && gloss[at - 1] == '(') {
                const std::size_t close = gloss.find(')', end);
                if (close != std::string::npos)
                    return true;
            }
            // Outside brackets the label has to be a whole word followed by one of the kinds, so
            // "inoffensive term" does not count. The test of end against size() also keeps end + 1
            // within the range that compare() accepts without throwing.
            if ((at == 0 || !isWordCharacter(gloss[at - 1])) && end < gloss.size() &&
                gloss[end] == ' ') {
                for (std::string_view kind : kinds) {
                    // The kind has to be a whole word too. In "offensive terms" the kind "term" is
                    // followed by an s and fails, then "terms" fits; "offensive terminology" fits
                    // neither.
                    const std::size_t after = end + 1 + kind.size();
                    if (gloss.compare(end + 1, kind.size(), kind) == 0 &&
                        (after == gloss.size() || !isWordCharacter(gloss[after])))
                        return true;
                }
            }
        }
    }
    return false;
}

// The usage domains of offensive senses: obscenity/vulgarism, ethnic slur,
// disparagement.
bool isOffensiveDomain(std::string_view offset)
{
    // Offsets are byte positions in a data file, so these belong to one particular database and
    // would point elsewhere in another. They are compared as text, leading zero included.
    return offset == "07124340" || offset == "06718862" || offset == "06717170";
}

// Counts the words of a gloss: its runs of the letters A-Z, in capitals.
void countWords(std::string_view text, std::unordered_map<std::string, long>& counts)
{
    std::string word;
    // Runs one step past the end, where a blank stands in and closes a word that reaches the end
    // of the text. Anything but a letter separates, so "don't" counts as DON and T.
    for (std::size_t i = 0; i <= text.size(); ++i) {
        const char c = i < text.size() ? text[i] : ' ';
        if (c >= 'a' && c <= 'z')
            word += static_cast<char>(c - 'a' + 'A');
        else if (c >= 'A' && c <= 'Z')
            word += c;
        else if (!word.empty()) {
            ++counts[word];
            word.clear();
        }
    }
}

// What a data file's synset says of its words: whether all of them are
// marked offensive, or which ones (as the index spells them).
struct SynsetMarks
{
    bool all = false;
    std::vector<std::string> words;
};

} // namespace

// Drops the marks that join words before folding, so "at_home", "at-home" and "at home" share one
// entry. Text with nothing else in it gives no entry, so callers only have to test the optional;
// those who call folded() directly test for an empty result themselves.
std::optional<std::string> entryOf(std::string_view text)
{
    std::string kept;
    for (char c : text)
        if (c != '_' && c != '-' && c != '\'' && c != '.' && c != ' ')
            kept += c;
    auto entry = folded(kept);
    if (entry && entry->empty())
        return std::nullopt;
    return entry;
}

bool ScowlLists::read(const std::string& directory)
{
    std::size_t files = 0;
    std::error_code error;
    // With the error code, a directory that cannot be opened gives an empty range instead of an
    // exception. No file is counted then, and the result is false.
    for (const auto& file : std::filesystem::directory_iterator(directory, error)) {
        const std::string name = file.path().filename().string();
        const int size = sizeOf(name);
        if (size == 0 || name.rfind("special-", 0) == 0)
            continue;
        ++files;
        const bool properNameList = name.find("-proper-names.") != std::string::npos;
        std::ifstream in(file.path());
        for (std::string line; std::getline(in, line);) {
            // Leaves out forms such as "dog's" altogether, where entryOf() would make one word of
            // their letters.
            if (line.find('\'') != std::string::npos)
                continue;
            const auto entry = folded(line);
            if (!entry || entry->empty())
                continue;
            // The directory gives its files in no fixed order, so the smallest size is kept
            // whichever comes first: a word met in a list of size 50 and later in one of size 35
            // ends with 35.
            const auto [it, added] = smallestSize.try_emplace(*entry, size);
            if (!added && size < it->second)
                it->second = size;
            // The name has its size like any other word; this only adds a mark, which stays even
            // when an ordinary list has the word too.
            if (properNameList)
                properNames.insert(*entry);
        }
    }
    return files > 0;
}

// Four passes: data files, index files, exception lists, tag counts. The index pass needs the
// marks that the data pass leaves, so these two cannot change places. The first file that cannot
// be opened ends the reading with its name in `failed`; what was stored up to then stays in the
// object.
bool WordNetEvidence::read(const std::string& directory, std::string& failed)
{
    // The data files first: the marks of each synset, and the instances.
    std::unordered_map<std::string, SynsetMarks> marks; // by "FILE OFFSET"
    for (const char* file : {"noun", "verb", "adj", "adv"}) {
        const std::string name = directory + "/data." + file;
        std::ifstream in(name);
        if (!in) {
            failed = name;
            return false;
        }
        for (std::string line; std::getline(in, line);) {
            if (line.empty() || line[0] == ' ')
                continue; // the licence
            const std::size_t bar = line.find(" | ");
            std::istringstream fields(line.substr(0, bar));
            std::string offset, lexFile, type, countText;
            fields >> offset >> lexFile >> type >> countText;
            // The word count is hexadecimal: "0a" stands for ten words. The pointer count further
            // on is decimal.
            const unsigned long count = std::strtoul(countText.c_str(), nullptr, 16);
            std::vector<std::string> words(count);
            for (auto& word : words) {
                std::string lexId;
                fields >> word >> lexId;
            }
            std::size_t pointers = 0;
            fields >> pointers;
            SynsetMarks synset;
            if (bar != std::string::npos) {
                const std::string_view gloss = std::string_view(line).substr(bar + 3);
                // The gloss speaks for the synset as a whole; the pointers below can add marks for
                // single words.
                synset.all = glossMarksOffensive(std::string(gloss));
                countWords(gloss, glossWords);
            }
            bool instance = false;
            for (std::size_t i = 0; i < pointers; ++i) {
                std::string symbol, target, pos, ends;
                fields >> symbol >> target >> pos >> ends;
                instance = instance || symbol == "@i";
                if (symbol != ";u" || !isOffensiveDomain(target))
                    continue;
                // The first two hexadecimal digits number the word the pointer starts from,
                // counting from 1, and 00 stands for the whole synset. So "0200" marks words[1]
                // only, and a number past the last word is ignored.
                const unsigned long source = std::strtoul(ends.substr(0, 2).c_str(), nullptr, 16);
                if (source == 0)
                    synset.all = true;
                else if (source <= words.size())
                    synset.words.push_back(indexSpelling(words[source - 1]));
            }
            // A single instance pointer is enough to enter all the words of the synset.
            if (instance)
                for (const auto& word : words)
                    if (const auto entry = entryOf(indexSpelling(word)))
                        instances.insert(*entry);
            // Only synsets with a mark are kept, so the index pass takes a missing key as
            // unmarked. The file name is part of the key because an offset is unique only within
            // its own file.
            if (synset.all || !synset.words.empty())
                marks.emplace(std::string(file) + ' ' + offset, std::move(synset));
        }
    }

    // The index files: lemmas, collocations, and whether every sense of an
    // entry is marked.
    std::unordered_map<std::string, bool> everySenseMarked;
    for (const char* file : {"noun", "verb", "adj", "adv"}) {
        const std::string name = directory + "/index." + file;
        std::ifstream in(name);
        if (!in) {
            failed = name;
            return false;
        }
        const char part = partOf(file);
        auto& partLemmas = lemmas[part];
        for (std::string line; std::getline(in, line);) {
            if (line.empty() || line[0] == ' ')
                continue;
            std::istringstream fields(line);
            std::string lemma, pos, skip;
            std::size_t synsets = 0, pointers = 0, senses = 0, taggedSenses = 0;
            fields >> lemma >> pos >> synsets >> pointers;
            for (std::size_t i = 0; i < pointers; ++i)
                fields >> skip;
            fields >> senses >> taggedSenses;
            const auto entry = entryOf(lemma);
            // Tested after the two sense counts, so a line that breaks off or has no number where
            // one belongs has failed the stream by now and is left out.
            if (!fields || !entry)
                continue;
            partLemmas.insert(*entry);
            // Keeps collocations with at least one tagged sense whose joined letters have a usable
            // length. When several lemmas give the same entry, the first one read stays.
            if (taggedSenses > 0 && lemma.find('_') != std::string::npos && entry->size() >= 2 &&
                entry->size() <= lexorin32::MaxWordLength)
                phrases.emplace(*entry, lemma);
            // An entry starts as marked and goes on from the result of its earlier lines, in other
            // files or under another spelling. One unmarked sense therefore clears it for good: a
            // noun with all senses marked does not count once its verb has a plain one.
            bool marked = everySenseMarked.try_emplace(*entry, true).first->second;
            for (std::size_t i = 0; i < synsets; ++i) {
                std::string offset;
                fields >> offset;
                const auto it = marks.find(std::string(file) + ' ' + offset);
                // The sense counts as marked through the whole synset or through this very lemma;
                // a mark on another word of the same synset does not touch it.
                const bool senseMarked =
                    it != marks.end() &&
                    (it->second.all || std::find(it->second.words.begin(), it->second.words.end(),
                                                 lemma) != it->second.words.end());
                marked = marked && senseMarked;
            }
            everySenseMarked[*entry] = marked;
        }
    }
    // Waits for all four index files, since a later one can still clear an entry.
    for (const auto& [entry, marked] : everySenseMarked)
        if (marked)
            offensive.insert(entry);

    // lemmasOf() looks for nouns and verbs only, so the other exception lists are not needed.
    for (const char* file : {"noun", "verb"}) {
        const std::string name = directory + "/" + file + ".exc";
        std::ifstream in(name);
        if (!in) {
            failed = name;
            return false;
        }
        for (std::string line; std::getline(in, line);) {
            std::istringstream fields(line);
            std::string inflected, lemma;
            fields >> inflected;
            const auto entry = entryOf(inflected);
            if (!entry)
                continue;
            // A line can name several bases: "axes ax axis" files both under axes. A form that
            // stands on two lines collects the bases of both.
            while (fields >> lemma)
                if (const auto base = entryOf(lemma))
                    exceptions[{*entry, partOf(file)}].push_back(*base);
        }
    }

    const std::string counts = directory + "/cntlist.rev";
    std::ifstream in(counts);
    if (!in) {
        failed = counts;
        return false;
    }
    for (std::string line; std::getline(in, line);) {
        std::istringstream fields(line);
        std::string key;
        long number = 0, count = 0;
        fields >> key >> number >> count;
        const std::size_t percent = key.find('%');
        // Besides broken lines this turns away a key that ends in '%', since the character after
        // it is read below.
        if (!fields || percent == std::string::npos || percent + 1 >= key.size())
            continue;
        const auto entry = entryOf(key.substr(0, percent));
        if (!entry)
            continue;
        // A word has one line for each sense, so the counts add up: senses counted 5, 2 and 1
        // times give 8. One sum runs over all parts of speech, the other keeps them apart.
        tagged[*entry] += count;
        taggedAs[{*entry, partOfSenseType(key[percent + 1])}] += count;
    }
    return true;
}

// Joins the bases from the exception lists with those the endings lead to, and never gives the
// word itself. An exception does not stop the rules from being tried. The set drops a base found
// twice and puts the result in order of lemma, then part of speech. The word has to be in
// capitals, like the endings.
std::vector<Lemma> WordNetEvidence::lemmasOf(const std::string& word) const
{
    struct Rule
    {
        std::string_view ending, replacement;
        // A stem that takes -es (GOES, FIXES, WATCHES) ends so; the rule
        // alone would also make BEES a form of BE.
        bool sibilantStem = false;
    };
    // The rules overlap on purpose, and the known lemmas decide between them: BOXES gives BOXE by
    // the first and BOX by the third, and only BOX is a noun.
    static constexpr Rule nounRules[] = {{"S", ""},      {"SES", "S"},   {"XES", "X"},
                                         {"ZES", "Z"},   {"CHES", "CH"}, {"SHES", "SH"},
                                         {"MEN", "MAN"}, {"IES", "Y"}};
    // Two rules for one ending cover stems with and without a final E: LISTENED gives LISTENE and
    // LISTEN, and only the second is a verb.
    static constexpr Rule verbRules[] = {{"S", ""},   {"IES", "Y"}, {"ES", "E"},  {"ES", "", true},
                                         {"ED", "E"}, {"ED", ""},   {"ING", "E"}, {"ING", ""}};
    const auto takesEs = [](std::string_view stem) {
        for (const std::string_view end : {"S", "X", "Z", "CH", "SH", "O"})
            if (stem.ends_with(end))
                return true;
        return false;
    };
    std::set<std::pair<std::string, char>> found;
    for (const char part : {'n', 'v'}) {
        // A form can be listed as its own base, which is passed over here. Unlike the results of
        // the rules, the bases from the list are not checked against the known lemmas.
        if (const auto it = exceptions.find({word, part}); it != exceptions.end())
            for (const auto& lemma : it->second)
                if (lemma != word)
                    found.insert({lemma, part});
        const auto known = lemmas.find(part);
        if (known == lemmas.end())
            continue;
        for (const Rule& rule :
             part == 'n' ? std::span<const Rule>(nounRules) : std::span<const Rule>(verbRules)) {
            // At least one letter has to be left before the ending, so "S" is not taken for the
            // plural of nothing.
            if (word.size() <= rule.ending.size() || !word.ends_with(rule.ending))
                continue;
            std::string lemma = word.substr(0, word.size() - rule.ending.size());
            if (rule.sibilantStem && !takesEs(lemma))
                continue;
            lemma += rule.replacement;
            if (lemma != word && known->second.count(lemma) != 0)
                found.insert({lemma, part});
        }
    }
    std::vector<Lemma> result;
    for (const auto& [lemma, part] : found) {
        const auto it = taggedAs.find({lemma, part});
        // A base that was never counted in this part of speech is still given, with a count of 0.
        result.push_back({lemma, part, it == taggedAs.end() ? 0 : it->second});
    }
    return result;
}

bool FestivalLexicons::readPosLex(const std::string& fileName)
{
    std::ifstream in(fileName);
    if (!in)
        return false;
    // Each line: ("word" ((tag logprob) ...) () ), the log-probability of the
    // word among the words of its tag. A tag's rarest word stands for one
    // occurrence: counts follow in those units.
    struct Row
    {
        std::optional<std::string> entry;
        std::vector<std::pair<std::string, double>> tags;
    };
    std::vector<Row> rows;
    std::unordered_map<std::string, double> rarest;
    for (std::string line; std::getline(in, line);) {
        if (line.rfind("(\"", 0) != 0)
            continue;
        const std::size_t quote = line.find('"', 2);
        if (quote == std::string::npos)
            continue;
        Row row;
        // A row whose word gives no entry is kept all the same, because its tags still help to
        // find the rarest word of each tag.
        row.entry = folded(std::string_view(line).substr(2, quote - 2));
        if (row.entry && row.entry->empty())
            row.entry.reset();
        std::size_t at = line.find("((", quote);
        if (at == std::string::npos)
            continue;
        // Steps from the bracket around the whole list to that of the first tag. After each tag
        // the position moves to the next opening bracket, and the bracket that closes the list
        // ends the loop.
        ++at;
        while (at < line.size() && line[at] == '(') {
            const std::size_t blank = line.find(' ', at);
            const std::size_t close = line.find(')', at);
            // A tag without a blank before its closing bracket is broken; the tags read before it
            // are kept.
            if (blank == std::string::npos || close == std::string::npos || blank > close)
                break;
            std::string tag = line.substr(at + 1, blank - at - 1);
            const double logProbability = std::strtod(line.c_str() + blank + 1, nullptr);
            const auto [it, added] = rarest.try_emplace(tag, logProbability);
            if (!added && logProbability < it->second)
                it->second = logProbability;
            row.tags.emplace_back(std::move(tag), logProbability);
            at = close + 1;
            while (at < line.size() && line[at] == ' ')
                ++at;
        }
        rows.push_back(std::move(row));
    }
    // A second pass, since the rarest value of a tag is known only when all the rows have been
    // read.
    for (const Row& row : rows) {
        if (!row.entry)
            continue;
        double count = 0;
        // The difference of two logarithms is the logarithm of a ratio. With a tag's rarest at
        // -10, a word at -10 counts 1 and a word at -7.7 about 10; a word with several tags gets
        // the sum.
        for (const auto& [tag, logProbability] : row.tags)
            count += std::exp(logProbability - std::min(0.0, rarest[tag]));
        // Adds, because different spellings can fold to the same entry.
        wsjCount[*row.entry] += count;
    }
    return !rows.empty();
}

// Takes the word of each line and leaves the pronunciation unread; a word listed with several
// pronunciations is entered once. A file without a usable word gives false, just like one that
// cannot be opened.
bool FestivalLexicons::readCmu(const std::string& fileName)
{
    std::ifstream in(fileName);
    if (!in)
        return false;
    for (std::string line; std::getline(in, line);) {
        if (line.rfind("(\"", 0) != 0)
            continue;
        const std::size_t quote = line.find('"', 2);
        if (quote == std::string::npos)
            continue;
        if (const auto entry = folded(std::string_view(line).substr(2, quote - 2));
            entry && !entry->empty())
            pronounced.insert(*entry);
    }
    return !pronounced.empty();
}

} // namespace dictionary
