// search MODE QUERY [OPTION...]: checks the arguments, then hands them to the
// mode's search.
#include "Commands.h"
#include "Messages.h"
#include "SearchModes.h"

namespace cli {

int searchCommand(Arguments arguments)
{
    auto parsed = parseSearchRequest(arguments);
    if (const auto* refused = std::get_if<std::string>(&parsed))
        return fail(*refused);
    const auto& request = std::get<SearchRequest>(parsed);
    return request.mode == SearchRequest::Mode::Phrases ? searchPhrases(request)
                                                        : searchWords(request);
}

} // namespace cli
