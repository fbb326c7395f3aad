// Compiling fixture word lists with the engine's own writer. Kept apart from
// the rest of the fixture so that a test of the shared library alone can do
// without the engine's internals.
#include "TempDirTest.h"

#include "format/MainDicFormat.h"

#include <algorithm>

void TempDirTest::writeMainDic(const std::string& name, std::vector<std::string> words)
{
    std::sort(words.begin(), words.end());
    words.erase(std::unique(words.begin(), words.end()), words.end());
    const auto bytes = lexorin32::encodeMainDic(words);
    writeFile(name, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}
