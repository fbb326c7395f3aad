// The biggest user dictionary the program takes, for the start-up benchmarks.
#pragma once

#include <QByteArray>

#include <algorithm>

// 32,767 distinct words of capitals, in ascending order as the engine stores them.
inline QByteArray bigUserDictionary()
{
    QByteArray text;
    for (int i = 0; i < 32767; ++i) {
        QByteArray word = "QX";
        for (int n = i, k = 0; k < 4; ++k, n /= 26)
            word.append(char('A' + n % 26));
        std::reverse(word.begin() + 2, word.end());
        text += word + '\n';
    }
    return text;
}
