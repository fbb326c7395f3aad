// The user dictionary: a changeable set of words kept in ascending order.
//
// The words lie one after another in a single text, each behind a byte that
// holds its length, and a sorted table of where each one starts: tens of
// thousands of words cost two allocations, not one or two each, and are read
// in order from contiguous memory.
#pragma once

#include "matching/Dictionary.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

namespace lexorin32 {

class UserDictionary final : public Dictionary
{
public:
    class Builder;
    class Words;

    bool contains(std::string_view word) const override;
    std::int32_t wordCount() const override;
    std::unique_ptr<WordCursor> find(const Matcher& matcher, std::string_view after) const override;

    // False when the text is no word or is already there.
    bool add(std::string_view word);
    // False when the word is not there.
    bool remove(std::string_view word);
    void clear();

    // The words, ascending, valid until the dictionary changes.
    Words words() const;
    std::string_view word(std::size_t index) const
    {
        const char* at = m_text.data() + m_starts[index];
        return {at + 1, static_cast<unsigned char>(*at)};
    }

private:
    // The index of the first word not less than `word`.
    std::size_t lowerBound(std::string_view word) const;
    void compact();

    std::string m_text;                  // each word behind its length byte
    std::vector<std::uint32_t> m_starts; // where each word's length byte is, by word order
    std::size_t m_unusedBytes = 0;       // of removed words, still in m_text
};

// Takes words in any order, as a file read line by line gives them, and makes
// the dictionary of them at the end: sorting once costs far less than keeping
// the order word by word.
class UserDictionary::Builder
{
public:
    // Words that are no words are left out; duplicates are dropped at the end.
    void add(std::string_view word);
    UserDictionary finish() &&;

private:
    UserDictionary m_dictionary;
    std::size_t m_textSize = 0; // of m_dictionary.m_text, which is kept longer
};

class UserDictionary::Words
{
public:
    class iterator
    {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = std::string_view;
        using difference_type = std::ptrdiff_t;
        using pointer = void;
        using reference = std::string_view;

        iterator() = default;
        iterator(const UserDictionary* dictionary, std::size_t index)
            : m_dictionary(dictionary), m_index(index)
        {}
        std::string_view operator*() const { return m_dictionary->word(m_index); }
        iterator& operator++()
        {
            ++m_index;
            return *this;
        }
        iterator operator++(int)
        {
            iterator before = *this;
            ++m_index;
            return before;
        }
        bool operator==(const iterator& other) const { return m_index == other.m_index; }

    private:
        const UserDictionary* m_dictionary = nullptr;
        std::size_t m_index = 0;
    };

    explicit Words(const UserDictionary& dictionary) : m_dictionary(dictionary) {}
    iterator begin() const { return {&m_dictionary, 0}; }
    iterator end() const { return {&m_dictionary, m_dictionary.m_starts.size()}; }
    bool operator==(const Words& other) const
    {
        return std::equal(begin(), end(), other.begin(), other.end());
    }

private:
    const UserDictionary& m_dictionary;
};

inline UserDictionary::Words UserDictionary::words() const
{
    return Words(*this);
}

} // namespace lexorin32
