// lexorin-dict: searches the dictionaries from scripts and terminals, and
// compiles word lists into main dictionaries. Each command lives in a file of
// its own (Commands.h); this file only picks one by its name.
#include "Commands.h"
#include "Messages.h"

#include <string>
#include <string_view>

namespace {

struct Command
{
    std::string_view name;
    int (*run)(cli::Arguments);
};

constexpr Command commands[] = {
    {"build", cli::buildCommand},
    {"search", cli::searchCommand},
};

} // namespace

int main(int argc, char* argv[])
{
    const cli::Arguments all(argv, static_cast<std::size_t>(argc));
    if (all.size() >= 2)
        for (const Command& command : commands)
            if (all[1] == command.name)
                return command.run(all.subspan(2));
    return cli::fail(std::string(cli::usageText()));
}
