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
#include <cfloat>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include <nlohmann/json.hpp>

namespace gb {

// Text nested deeper than `max_depth` arrays and objects, with a string
// longer than `max_string_bytes` between its quotes, or with a number written
// as a float whose magnitude passes `max_float`, is declined too.
struct PlainJsonLimits {
    int max_depth = 256;
    size_t max_string_bytes = SIZE_MAX;
    double max_float = DBL_MAX;
};

bool parse_plain_json(std::string_view text, nlohmann::json& out, PlainJsonLimits limits = {});

// Frees a document leaves first, without the copying nlohmann's own
// destructor does to spare the stack (at most `max_depth` levels deep).
void free_plain_json(nlohmann::json& doc);

}  // namespace gb
