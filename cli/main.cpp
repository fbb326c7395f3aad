// lexorin-dict: searches the dictionaries from scripts and terminals, compiles
// word lists into main dictionaries, and gives the meanings of words. Each
// command lives in a file of its own (Commands.h); this file only picks one by
// its name.
#include "Commands.h"
#include "LineOutput.h"
#include "Messages.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

struct Command
{
    std::string_view name;
    int (*run)(cli::Arguments);
};

constexpr Command commands[] = {
    {"build", cli::buildCommand}, {"search", cli::searchCommand}, {"define", cli::defineCommand},
    {"grid", cli::gridCommand},   {"fill", cli::fillCommand},     {"convert", cli::convertCommand},
    {"solve", cli::solveCommand}, {"hidden", cli::hiddenCommand}, {"sounds", cli::soundsCommand},
};

} // namespace

int main(int argc, char* argv[])
{
    // A reader that goes away (`| head`) then shows up as a failed write, which
    // the output ends quietly, instead of a signal.
    std::signal(SIGPIPE, SIG_IGN);

    const cli::Arguments all(argv, static_cast<std::size_t>(argc));
    for (std::size_t i = 1; i < all.size(); ++i) {
        const std::string_view argument = all[i];
        if (argument == "--")
            break; // what follows is no option
        if (argument == "--help") {
            std::fputs(cli::usageText().data(), stdout);
            return cli::finishStandardOutput();
        }
        if (argument == "--version") {
            std::puts("lexorin-dict " LEXORIN_VERSION);
            return cli::finishStandardOutput();
        }
    }
    // --language before the command stands for the whole run, as the
    // environment's language does.
    std::size_t first = 1;
    if (first < all.size() && std::string_view(all[first]).rfind("--language", 0) == 0) {
        const std::string_view argument = all[first];
        std::string code;
        if (argument == "--language" && first + 1 < all.size())
            code = all[first + 1], first += 2;
        else if (argument.rfind("--language=", 0) == 0)
            code = std::string(argument.substr(11)), first += 1;
        else
            return cli::fail("--language needs a value");
        if (code.empty())
            return cli::fail("--language needs a value");
        ::setenv("LEXORIN_LANGUAGE", code.c_str(), 1);
    }
    if (all.size() < first + 1)
        return cli::fail("missing command: build, search, define, grid, fill, convert, solve, "
                         "hidden or sounds (see lexorin-dict --help)");
    for (const Command& command : commands)
        if (all[first] == command.name)
            return command.run(all.subspan(first + 1));
    return cli::fail("unknown command '" + cli::shown(all[first]) +
                     "': build, search, define, grid, fill, convert, solve, hidden or sounds "
                     "(see lexorin-dict --help)");
}
