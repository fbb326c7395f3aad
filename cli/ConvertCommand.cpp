// convert IN OUT [--to FORMAT]: a puzzle file in another of the four formats
// (text, ipuz, .puz, .xd), with the readers and writers of gridfiles/.
#include "Commands.h"
#include "GridInput.h"
#include "LineOutput.h"
#include "Messages.h"

#include "gridfiles/PuzzleFile.h"

#include <string>
#include <string_view>
#include <vector>

namespace cli {

namespace {

// `format` may be empty only while the arguments are being parsed. A request that
// parseConvertRequest returns has it set, and convertCommand dereferences it without a check.
struct ConvertRequest
{
    std::string input, output;
    std::optional<gridfiles::Format> format; // --to, else by OUT's extension
};

// Gives the request, or the text of a refusal. Options may stand before, between or after the two
// file names. After a bare "--" everything is a file name, so "-- --odd.puz out.xd" reads a file
// called "--odd.puz". A single "-" is no option either and stays positional.
std::variant<ConvertRequest, std::string> parseConvertRequest(Arguments arguments)
{
    ConvertRequest request;
    std::vector<std::string> positional;
    bool options = true;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view argument = arguments[i];
        if (options && argument == "--") {
            options = false;
            continue;
        }
        if (options && argument.starts_with("--")) {
            std::string value;
            if (argument == "--to") {
                // Checked before the index moves on, since a trailing "--to" has no argument
                // behind it to read.
                if (i + 1 == arguments.size())
                    return std::string("--to needs a value: text, ipuz, puz or xd");
                value = arguments[++i];
            } else if (argument.starts_with("--to=")) {
                // The five characters of "--to=" are cut off: "--to=puz" leaves "puz".
                value = std::string(argument.substr(5));
            } else {
                return unknownOption(argument);
            }
            // A later --to replaces an earlier one, but each is checked as it comes, so a bad name
            // is refused even when a good one follows.
            request.format = gridfiles::formatNamed(value);
            if (!request.format)
                return "--to takes text, ipuz, puz or xd, not '" + shown(value) + "'";
            continue;
        }
        positional.emplace_back(argument);
    }
    if (positional.size() < 2)
        return std::string(
            "convert needs the file to read and the file to write (see lexorin-dict --help)");
    if (positional.size() > 2)
        return "unexpected argument '" + shown(positional[2]) + "' after the file to write";
    request.input = positional[0];
    request.output = positional[1];
    // Only without --to does the file name decide, so "--to xd" holds whatever the extension of
    // the output.
    if (!request.format)
        request.format = gridfiles::formatForFileName(request.output);
    if (!request.format)
        return "the output " + shown(request.output) + " names no file";
    return request;
}

// Commas between the parts and "and" before the last: "a", "a and b", "a, b and c". No parts give
// an empty text.
std::string joined(const std::vector<std::string>& parts)
{
    std::string text;
    for (std::size_t i = 0; i < parts.size(); ++i)
        text += (i == 0 ? "" : i + 1 == parts.size() ? " and " : ", ") + parts[i];
    return text;
}

} // namespace

int convertCommand(Arguments arguments)
{
    auto parsed = parseConvertRequest(arguments);
    if (const auto* refused = std::get_if<std::string>(&parsed))
        return fail(*refused);
    const auto& request = std::get<ConvertRequest>(parsed);

    auto read = gridfiles::readPuzzleFile(request.input);
    if (const auto* failure = std::get_if<gridfiles::Failure>(&read))
        return fail(unreadableGrid(request.input, *failure));
    // These names refer into `read`, which has to live as long as they are used.
    const auto& [puzzle, format, warnings] = std::get<gridfiles::PuzzleRead>(read);
    for (const std::string& warning : warnings)
        say(shown(request.input) + ": " + warning);

    const gridfiles::Format to = *request.format;
    const auto lost = gridfiles::lostInFormat(puzzle, to);
    // For standard output the whole file is made in memory first, so a puzzle the format cannot
    // hold is refused before a byte is written.
    if (request.output == "-") {
        auto bytes = gridfiles::puzzleBytes(puzzle, to);
        if (const auto* failure = std::get_if<gridfiles::Failure>(&bytes)) {
            say("cannot write the " + std::string(gridfiles::formatName(to)) +
                " file: " + failure->reason);
            return OutputFailed;
        }
        LineOutput out;
        out.write(std::get<std::string>(bytes));
        if (out.finish() != 0)
            return OutputFailed;
    } else if (const auto failure = gridfiles::writePuzzleFile(request.output, puzzle, to)) {
        say("cannot write " + shown(request.output) + ": " + failure->reason);
        return OutputFailed;
    }
    // Said only after the file was written: an output that failed has already returned with its
    // own message.
    if (!lost.empty())
        say("the " + std::string(gridfiles::formatName(to)) + " file leaves out " + joined(lost));
    return 0;
}

} // namespace cli
