// First, simple dictionary tool: "build" copies the valid words of a list.
#include <algorithm>
#include <fstream>
#include <iostream>
#include <set>
#include <string>

int main(int argc, char* argv[])
{
    if (argc != 4 || std::string(argv[1]) != "build") {
        std::cerr << "usage: lexorin-dict build WORDLIST OUTPUT\n";
        return 2;
    }
    std::ifstream in(argv[2]);
    if (!in) {
        std::cerr << "lexorin-dict: cannot read " << argv[2] << "\n";
        return 2;
    }
    // Sorts the words and keeps one of each; as they go in after the change to capitals, "apple"
    // and "Apple" become a single APPLE.
    std::set<std::string> words;
    std::string line;
    while (std::getline(in, line)) {
        // getline takes off the line feed but leaves the carriage return of a CR LF line, which
        // would fail the letter test.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (line.empty() || line.size() > 32 || !std::all_of(line.begin(), line.end(), [](char c) {
                return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
            }))
            continue;
        // Just letters are left here, so anything from 'a' upwards is a small letter: 'c' becomes
        // 'A' + 2, which is 'C'.
        for (char& c : line)
            if (c >= 'a')
                c = static_cast<char>(c - 'a' + 'A');
        words.insert(line);
    }
    std::ofstream out(argv[3], std::ios::trunc);
    for (const auto& w : words)
        out << w << '\n';
    std::cout << words.size() << " words\n";
    return out ? 0 : 2;
}
