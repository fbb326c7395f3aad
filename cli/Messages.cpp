#include "Messages.h"

#include <cstdio>

namespace cli {

int fail(const std::string& message)
{
    std::fprintf(stderr, "lexorin-dict: %s\n", message.c_str());
    return BadUsage;
}

std::string_view usageText()
{
    return "usage: lexorin-dict build WORDLIST... OUTPUT | lexorin-dict search "
           "crosswords|anagrams|inwords QUERY [--main FILE] [--user FILE]";
}

} // namespace cli
