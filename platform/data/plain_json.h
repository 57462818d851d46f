#pragma once
// A quick reader for plain JSON: ASCII strings with the common escapes,
// numbers that fit their type, nothing after the value but whitespace. For
// such text it gives exactly the document nlohmann::json::parse gives (value
// types included: 1 unsigned, -1 integer, 1.0 float; the last of equal keys
// wins), in less time, as it keeps no token text for messages.
//
// Anything else (a \u escape, a byte past ASCII, a byte-order mark, a number
// too large, any error) returns false, with `out` in no particular state: the
// caller parses the text with nlohmann, whose messages name the place.
#include <string_view>

#include <nlohmann/json.hpp>

namespace gb {

bool parse_plain_json(std::string_view text, nlohmann::json& out);

}  // namespace gb
