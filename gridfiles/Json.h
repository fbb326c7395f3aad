// JSON as the ipuz reader takes it: depth first bounded, then parsed.
// nlohmann's parser and what works on its values afterwards (comparing,
// writing back) recurse once per level of nesting: 100,000 arrays inside
// each other would overflow the stack, so the nesting is counted first, over
// the bytes, and deeper documents are refused unparsed. Internal to gridfiles.
#pragma once

#include <nlohmann/json.hpp>

#include <string>
#include <string_view>
#include <variant>

namespace gridfiles {

// Keys keep their order, so that a document written back reads as it did.
using Json = nlohmann::ordered_json;

// More than any ipuz document needs (cells with styles nest 6 deep).
inline constexpr int MaxJsonDepth = 64;

// The document, or why it is none: "too deeply nested ...", or where the
// JSON is broken.
std::variant<Json, std::string> parseJson(std::string_view text);

// The member `key` of an object; nothing when `value` is no object or has no
// such member. (operator[] on a const object asserts on a missing key.)
const Json* member(const Json& value, const char* key);

} // namespace gridfiles
