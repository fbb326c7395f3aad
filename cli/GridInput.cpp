#include "GridInput.h"

#include "GridWords.h"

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
                     std::move(std::get<lexorin32::WordIndex>(loaded))};
}

} // namespace cli
