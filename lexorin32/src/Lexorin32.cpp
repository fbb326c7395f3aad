// First, simple engine: words in sorted vectors, linear scans. To be replaced
// by the indexed engine.
#include <lexorin32/Lexorin32.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <fstream>
#include <optional>
#include <vector>

namespace {

bool isWord(const std::string& w)
{
    if (w.empty() || w.size() > 32)
        return false;
    return std::all_of(w.begin(), w.end(), [](char c) { return c >= 'A' && c <= 'Z'; });
}

struct State
{
    std::array<std::optional<std::vector<std::string>>, 2> dicts;
    int current = -1;
    std::size_t position = 0;
};

State& state()
{
    static State s;
    return s;
}

std::vector<std::string>* dict(std::uint8_t d)
{
    if (d > 1 || !state().dicts[d])
        return nullptr;
    return &*state().dicts[d];
}

std::array<int, 26> counts(const std::string& s, bool& ok)
{
    std::array<int, 26> c{};
    ok = true;
    for (char ch : s) {
        if (ch < 'A' || ch > 'Z')
            ok = false;
        else
            ++c[static_cast<std::size_t>(ch - 'A')];
    }
    return c;
}

template <typename Match> std::string next(Match match)
{
    State& s = state();
    if (s.current < 0)
        return {};
    auto* words = dict(static_cast<std::uint8_t>(s.current));
    if (!words)
        return {};
    while (s.position < words->size()) {
        const std::string& w = (*words)[s.position++];
        if (match(w))
            return w;
    }
    return {};
}

} // namespace

std::int16_t Dict_Load(std::uint8_t d, const std::string& fileName)
{
    if (d > 1)
        return 0;
    std::ifstream in(fileName);
    if (!in)
        return 0;
    std::vector<std::string> words;
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        std::transform(line.begin(), line.end(), line.begin(), [](char c) {
            return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
        });
        if (isWord(line))
            words.push_back(line);
    }
    std::sort(words.begin(), words.end());
    words.erase(std::unique(words.begin(), words.end()), words.end());
    if (words.empty())
        return 0;
    state().dicts[d] = std::move(words);
    return 1;
}

std::uint8_t Dict_Create(std::uint8_t d)
{
    if (d > 1)
        return 0;
    state().dicts[d] = std::vector<std::string>{};
    return 1;
}

void Dict_Start(std::uint8_t d)
{
    state().current = d <= 1 ? d : -1;
    state().position = 0;
}

std::string Dict_Get_Word()
{
    return next([](const std::string&) { return true; });
}

std::string Dict_Search_Crosswords(const std::string& p)
{
    return next([&](const std::string& w) {
        if (w.size() != p.size())
            return false;
        for (std::size_t i = 0; i < w.size(); ++i)
            if (p[i] != '?' && p[i] != w[i])
                return false;
        return true;
    });
}

std::string Dict_Search_Anagrams(const std::string& letters)
{
    bool ok = true;
    const auto want = counts(letters, ok);
    if (!ok || letters.empty())
        return {};
    return next([&](const std::string& w) {
        bool wok = true;
        return w.size() == letters.size() && counts(w, wok) == want;
    });
}

std::string Dict_Search_Inwords(const std::string& letters)
{
    bool ok = true;
    const auto have = counts(letters, ok);
    if (!ok || letters.empty())
        return {};
    return next([&](const std::string& w) {
        bool wok = true;
        const auto need = counts(w, wok);
        for (std::size_t i = 0; i < 26; ++i)
            if (need[i] > have[i])
                return false;
        return true;
    });
}

std::int16_t Dict_Word_Exist(std::uint8_t d, const std::string& word)
{
    auto* words = dict(d);
    return words && std::binary_search(words->begin(), words->end(), word) ? 1 : 0;
}

std::int16_t Dict_Add_Word(std::uint8_t d, const std::string& word)
{
    auto* words = dict(d);
    if (d != 1 || !words || !isWord(word))
        return 0;
    auto it = std::lower_bound(words->begin(), words->end(), word);
    if (it != words->end() && *it == word)
        return 0;
    words->insert(it, word);
    return 1;
}

std::int16_t Dict_Delete_Word(std::uint8_t d, const std::string& word)
{
    auto* words = dict(d);
    if (d != 1 || !words)
        return 0;
    auto it = std::lower_bound(words->begin(), words->end(), word);
    if (it == words->end() || *it != word)
        return 0;
    words->erase(it);
    return 1;
}

void Dict_Empty(std::uint8_t d)
{
    if (auto* words = dict(d); words && d == 1)
        words->clear();
}

std::int32_t Dict_Count_Words(std::uint8_t d)
{
    auto* words = dict(d);
    return words ? static_cast<std::int32_t>(words->size()) : 0;
}

std::int16_t Dict_Save(std::uint8_t d, const std::string& fileName)
{
    auto* words = dict(d);
    if (d != 1 || !words)
        return 0;
    std::ofstream out(fileName, std::ios::trunc);
    for (const auto& w : *words)
        out << w << '\n';
    return out ? 1 : 0;
}

void Dict_Delete(std::uint8_t d)
{
    if (d <= 1)
        state().dicts[d].reset();
}
