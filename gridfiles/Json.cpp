/*
 * Turns text into a JSON value in two passes and looks up members in the result. The first pass
 * measures over the raw bytes how deep the brackets nest, and only text within the limit reaches
 * nlohmann's parser. Exceptions of the parser end here and become messages.
 */
#include "Json.h"

namespace gridfiles {

namespace {

// The deepest nesting of arrays and objects, counting only brackets outside
// strings; stops counting past `limit`.
int nesting(std::string_view text, int limit)
{
    int depth = 0, deepest = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            // Skips the escaped byte too, so the quote in \" does not end the string.
            if (c == '\\')
                ++i;
            else if (c == '"')
                inString = false;
            continue;
        }
        if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            deepest = std::max(deepest, ++depth);
            if (deepest > limit)
                return deepest;
        } else if ((c == ']' || c == '}') && depth > 0) {
            // A stray closing bracket leaves depth at 0: "]][" measures 1, and the parser is left
            // to refuse it.
            --depth;
        }
    }
    return deepest;
}

} // namespace

std::variant<Json, std::string> parseJson(std::string_view text)
{
    if (nesting(text, MaxJsonDepth) > MaxJsonDepth)
        return "too deeply nested: more than " + std::to_string(MaxJsonDepth) +
               " arrays and objects inside each other";
    try {
        return Json::parse(text);
    } catch (const Json::parse_error& e) {
        // e.byte counts from 1; nlohmann's own message names the token.
        std::string what = e.what();
        const auto at = what.find("syntax error");
        const std::string detail = at == std::string::npos ? std::string() : ": " + what.substr(at);
        return "no valid JSON at byte " + std::to_string(e.byte) + detail;
    } catch (const Json::exception&) {
        return std::string("no valid JSON");
    }
}

// The pointer leads into `value` itself, so it holds only while that object lives and is not
// changed.
const Json* member(const Json& value, const char* key)
{
    if (!value.is_object())
        return nullptr;
    const auto it = value.find(key);
    return it == value.end() ? nullptr : &*it;
}

} // namespace gridfiles
