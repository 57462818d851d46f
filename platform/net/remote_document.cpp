/*
 * Turns a JSON text into typed values within fixed limits, and writes such values back as JSON.
 * The checks on the whole document run in order: byte count, bracket depth, parsing, root type,
 * number of keys; failing one refuses it all. After that each key stands alone and is stored,
 * given its previous value or left out, with the reason noted. ok is set only at the end, which
 * tells a refused document from one whose keys were all dropped.
 */
#include "platform/net/remote_document.h"

#include <nlohmann/json.hpp>

#include <climits>

namespace gb {

namespace {

// The deepest nesting, without parsing: a hostile document must not reach
// the parser with a thousand open brackets.
bool nesting_within(std::string_view text, int max_depth) {
    // Quotes and backslashes are tracked so that brackets inside strings do not count. With a
    // limit of 2, {"a":[1]} passes and {"a":[[1]]} stops at the third opening bracket. Surplus
    // closing brackets can take the depth below zero; the parser refuses such text afterwards.
    int depth = 0;
    bool in_string = false, escaped = false;
    for (char c : text) {
        if (in_string) {
            if (escaped) escaped = false;
            else if (c == '\\') escaped = true;
            else if (c == '"') in_string = false;
            continue;
        }
        if (c == '"') in_string = true;
        else if (c == '{' || c == '[') {
            if (++depth > max_depth) return false;
        } else if (c == '}' || c == ']') {
            --depth;
        }
    }
    return true;
}

bool has_control_characters(const std::string& s) {
    // Read as unsigned char, the bytes of UTF-8 text from 0x80 up pass.
    for (unsigned char c : s)
        if (c < 0x20 || c == 0x7f) return true;
    return false;
}

const char* type_name(const MemoryRemoteConfig::Value& v) {
    // The numbers follow the order of the alternatives in MemoryRemoteConfig::Value, so reordering
    // those changes these texts.
    switch (v.index()) {
        case 0: return "a boolean";
        case 1: return "an integer";
        default: return "a string";
    }
}

// The value as one of the three kinds, or the reason it is none of them.
bool convert(const nlohmann::json& j, const RemoteDocumentLimits& limits, MemoryRemoteConfig::Value& out,
             std::string& why) {
    if (j.is_boolean()) {
        out = j.get<bool>();
        return true;
    }
    if (j.is_number_integer()) {
        // The parser keeps non-negative integers as unsigned, so each kind is compared in its own
        // type: 2147483647 passes, 2147483648 and -2147483649 do not. A number written 1.0 is a
        // float and gets the last reason below.
        if (j.is_number_unsigned() ? j.get<uint64_t>() > static_cast<uint64_t>(INT_MAX)
                                   : (j.get<int64_t>() < INT_MIN || j.get<int64_t>() > INT_MAX)) {
            why = "an integer out of range";
            return false;
        }
        out = static_cast<int>(j.get<int64_t>());
        return true;
    }
    if (j.is_string()) {
        const auto& s = j.get_ref<const std::string&>();
        if (s.size() > limits.max_string_length) {
            why = "a string of " + std::to_string(s.size()) + " bytes (at most " +
                  std::to_string(limits.max_string_length) + ")";
            return false;
        }
        if (has_control_characters(s)) {
            why = "a string with control characters";
            return false;
        }
        out = s;
        return true;
    }
    why = std::string("not a boolean, integer or string but ") + j.type_name();
    return false;
}

}  // namespace

RemoteDocument read_remote_document(std::string_view text, const RemoteValues& types, const RemoteValues& previous,
                                    const RemoteDocumentLimits& limits) {
    RemoteDocument doc;
    if (text.size() > limits.max_bytes) {
        doc.problem = "the document has " + std::to_string(text.size()) + " bytes (at most " +
                      std::to_string(limits.max_bytes) + ")";
        return doc;
    }
    if (!nesting_within(text, limits.max_depth)) {
        doc.problem = "the document nests deeper than " + std::to_string(limits.max_depth) + " levels";
        return doc;
    }
    nlohmann::json root = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (root.is_discarded()) {
        doc.problem = "the document is not valid JSON";
        return doc;
    }
    if (!root.is_object()) {
        doc.problem = std::string("the document is ") + root.type_name() + ", not an object";
        return doc;
    }
    if (root.size() > limits.max_keys) {
        doc.problem = "the document has " + std::to_string(root.size()) + " keys (at most " +
                      std::to_string(limits.max_keys) + ")";
        return doc;
    }
    for (auto& [key, value] : root.items()) {
        std::string why;
        MemoryRemoteConfig::Value v;
        if (key.empty() || key.size() > limits.max_key_length || has_control_characters(key)) {
            doc.ignored.push_back("a key of " + std::to_string(key.size()) + " bytes: not a usable name");
            continue;  // a name nobody reads; no previous value to keep
        }
        bool fits = convert(value, limits, v, why);
        if (fits) {
            // A key the defaults do not know has no type to keep and is taken as it comes.
            auto t = types.find(key);
            if (t != types.end() && t->second.index() != v.index()) {
                why = std::string(type_name(v)) + " where " + type_name(t->second) + " belongs";
                fits = false;
            }
        }
        if (fits) {
            doc.values[key] = std::move(v);
            continue;
        }
        doc.ignored.push_back("\"" + key + "\": " + why);
        // If "speed" was 5 in the previous document and now comes as a string where an integer
        // belongs, 5 stays. Without a previous value the key is simply not set.
        if (auto p = previous.find(key); p != previous.end()) doc.values[key] = p->second;
    }
    doc.ok = true;
    return doc;
}

std::string write_remote_document(const RemoteValues& values) {
    nlohmann::json root = nlohmann::json::object();
    // C++17 does not let a lambda capture a structured binding by name, hence k = key. The visit
    // assigns the held type itself, so a boolean is written as true or false and not as a number.
    for (auto& [key, v] : values) std::visit([&, k = key](auto& x) { root[k] = x; }, v);
    return root.dump(2) + "\n";
}

}  // namespace gb
