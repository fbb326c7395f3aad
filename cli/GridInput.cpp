#include "GridInput.h"

#include "GridWords.h"
#include "Messages.h"

namespace cli {

std::variant<GridInput, std::string> readGridInput(Arguments arguments, bool fill)
{
    auto parsed = parseGridRequest(arguments, fill);
    if (auto* refused = std::get_if<std::string>(&parsed))
        return std::move(*refused);
    auto& request = std::get<GridRequest>(parsed);
    auto read = readGridFile(request.file);
    if (auto* refused = std::get_if<std::string>(&read))
        return std::move(*refused);
    auto& file = std::get<GridFile>(read);
    auto loaded = gridWords(request, file);
    if (auto* refused = std::get_if<std::string>(&loaded))
        return std::move(*refused);
    return GridInput{std::move(request), std::move(file),
                     lexorin32::GridSession(std::move(std::get<lexorin32::WordIndex>(loaded)))};
}

std::string noEntryTwice(const GridFile& file, std::pair<std::size_t, std::size_t> slots)
{
    std::string entry;
    for (const int q : file.slots[slots.first].squares)
        entry.push_back(file.grid.squares[static_cast<std::size_t>(q)]);
    return "no fill: " + file.slots[slots.first].name() + " and " +
           file.slots[slots.second].name() + " are both " + entry + ", and no entry may come twice";
}

} // namespace cli
