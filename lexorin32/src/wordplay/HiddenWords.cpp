/*
 * Joins the phrase's folded letters into one string while collecting its whole words in a set,
 * then cuts runs of the allowed lengths from that string and, when asked, from its reverse.
 * Forward runs stand first, by position and then length; reversed ones follow in alphabetical
 * order.
 */
#include "wordplay/HiddenWords.h"

#include <algorithm>
#include <unordered_set>

namespace lexorin32 {

std::vector<HiddenRun> hiddenRuns(std::string_view phrase, Folding folding, std::size_t minLength,
                                  std::size_t maxLength, bool backwards)
{
    std::string letters;
    std::unordered_set<std::string> words;
    std::string word;
    for (std::size_t at = 0; at < phrase.size();) {
        const FoldedCharacter f = foldCharacter(phrase, at, folding);
        at += f.bytes;
        if (f.folds) {
            letters.append(f.letters, f.count);
            word.append(f.letters, f.count);
            continue;
        }
        if (!word.empty())
            words.insert(std::move(word));
        // A moved-from string has unspecified contents, so it is emptied before the next word.
        word.clear();
    }
    // A phrase that ends in a letter leaves its last word still open here.
    if (!word.empty())
        words.insert(std::move(word));

    std::vector<HiddenRun> runs;
    std::unordered_set<std::string> forwards;
    // A minimum of zero would let empty runs through.
    minLength = std::max<std::size_t>(minLength, 1);
    const auto each = [&](const std::string& text, bool reversed) {
        for (std::size_t from = 0; from < text.size(); ++from)
            for (std::size_t n = minLength; n <= maxLength && from + n <= text.size(); ++n) {
                std::string run = text.substr(from, n);
                // With lengths 2 to 3, "no on" gives NOO, OO and OON forwards; its reverse, NOON
                // again, adds nothing.
                if (words.count(run) != 0 || (reversed && forwards.count(run) != 0))
                    continue;
                // Reversed runs skip the insert, so their repeats stay until the sort below.
                if (reversed || forwards.insert(run).second)
                    runs.push_back({std::move(run), reversed});
            }
    };
    each(letters, false);
    if (backwards) {
        std::string reversed(letters.rbegin(), letters.rend());
        const std::size_t forwardRuns = runs.size();
        each(reversed, true);
        // A reversed run that comes twice is one run.
        std::sort(runs.begin() + static_cast<std::ptrdiff_t>(forwardRuns), runs.end(),
                  [](const HiddenRun& a, const HiddenRun& b) { return a.letters < b.letters; });
        runs.erase(std::unique(runs.begin() + static_cast<std::ptrdiff_t>(forwardRuns), runs.end(),
                               [](const HiddenRun& a, const HiddenRun& b) {
                                   return a.letters == b.letters;
                               }),
                   runs.end());
    }
    return runs;
}

} // namespace lexorin32
