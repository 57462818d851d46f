/*
 * Parses plain JSON in one forward pass over the text, and frees such documents. parse_plain_json
 * runs a PlainReader, whose value method picks the reader for an item by its first character;
 * object and array call value again for what they hold, one level deeper. They all share the
 * cursor p_, which each successful call leaves just past its item. There is no recovery: one false
 * goes up through all the callers and ends the parse.
 */
#include "platform/data/plain_json.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <string>

namespace gb {

namespace {

using nlohmann::json;

bool is_digit(char c) { return c >= '0' && c <= '9'; }

class PlainReader {
public:
    PlainReader(std::string_view text, PlainJsonLimits limits)
        : p_(text.data()), end_(text.data() + text.size()), limits_(limits) {}

    // Text such as `1 2` is declined here, because the cursor stops at the 2, short of end_.
    bool document(json& out) {
        if (!value(out, 0)) return false;
        skip_space();
        return p_ == end_;
    }

private:
    void skip_space() {
        while (p_ != end_ && (*p_ == ' ' || *p_ == '\n' || *p_ == '\r' || *p_ == '\t')) ++p_;
    }

    bool value(json& out, int depth) {
        skip_space();
        if (p_ == end_) return false;
        switch (*p_) {
            case '{':
                return object(out, depth + 1);
            case '[':
                return array(out, depth + 1);
            case '"': {
                std::string s;
                if (!string(s)) return false;
                out = std::move(s);
                return true;
            }
            case 't':
                return literal("true", out, json(true));
            case 'f':
                return literal("false", out, json(false));
            case 'n':
                return literal("null", out, json(nullptr));
            default:
                // Takes every other character too, so a stray one is declined there for not being
                // a digit, such as the closing bracket in `[1,]`.
                return number(out);
        }
    }

    bool literal(std::string_view word, json& out, json v) {
        if (static_cast<size_t>(end_ - p_) < word.size() || std::string_view(p_, word.size()) != word) return false;
        p_ += word.size();
        out = std::move(v);
        return true;
    }

    bool object(json& out, int depth) {
        // The outermost container arrives with depth 1, so a max_depth of 64 takes 64 nested
        // levels and declines the 65th. This also bounds the recursion.
        if (depth > limits_.max_depth) return false;
        ++p_;
        out = json(json::value_t::object);
        auto& members = *out.get_ptr<json::object_t*>();
        skip_space();
        if (p_ != end_ && *p_ == '}') {
            ++p_;
            return true;
        }
        for (;;) {
            skip_space();
            if (p_ == end_ || *p_ != '"') return false;
            std::string key;
            if (!string(key)) return false;
            skip_space();
            if (p_ == end_ || *p_ != ':') return false;
            ++p_;
            // An equal key gives the same slot, which value then overwrites: {"a":1,"a":2} ends
            // with 2.
            if (!value(members[std::move(key)], depth)) return false;
            skip_space();
            if (p_ == end_) return false;
            if (*p_ == ',') {
                ++p_;
                continue;
            }
            if (*p_ != '}') return false;
            ++p_;
            return true;
        }
    }

    bool array(json& out, int depth) {
        if (depth > limits_.max_depth) return false;
        ++p_;
        out = json(json::value_t::array);
        auto& items = *out.get_ptr<json::array_t*>();
        skip_space();
        if (p_ != end_ && *p_ == ']') {
            ++p_;
            return true;
        }
        for (;;) {
            // The element is made first and filled in place. Nothing else is added to items while
            // value runs, so the reference from back() stays good.
            items.emplace_back();
            if (!value(items.back(), depth)) return false;
            skip_space();
            if (p_ == end_) return false;
            if (*p_ == ',') {
                ++p_;
                continue;
            }
            if (*p_ != ']') return false;
            ++p_;
            return true;
        }
    }

    bool string(std::string& s) {
        const char* start = ++p_;
        // Start of the plain bytes not yet copied. They are appended in one go at an escape or at
        // the closing quote: `ab\ncd` gives ab, then the newline, then cd.
        const char* run = p_;
        for (;;) {
            if (p_ == end_) return false;
            const auto c = static_cast<unsigned char>(*p_);
            if (c == '"') {
                // Counts bytes as written, so an escape such as \n counts as two.
                if (static_cast<size_t>(p_ - start) > limits_.max_string_bytes) return false;
                s.append(run, p_);
                ++p_;
                return true;
            }
            if (c < 0x20 || c >= 0x80) return false;
            if (c != '\\') {
                ++p_;
                continue;
            }
            s.append(run, p_);
            if (++p_ == end_) return false;
            switch (*p_) {
                case '"': s += '"'; break;
                case '\\': s += '\\'; break;
                case '/': s += '/'; break;
                case 'b': s += '\b'; break;
                case 'f': s += '\f'; break;
                case 'n': s += '\n'; break;
                case 'r': s += '\r'; break;
                case 't': s += '\t'; break;
                default: return false;  // \u and the invalid ones
            }
            run = ++p_;
        }
    }

    // -?(0|[1-9][0-9]*)(.[0-9]+)?([eE][+-]?[0-9]+)?, typed as nlohmann types it.
    bool number(json& out) {
        const char* start = p_;
        const bool negative = *p_ == '-';
        if (negative) ++p_;
        if (p_ == end_ || !is_digit(*p_)) return false;
        // After a leading 0 no further digit is taken. In 01 the 1 is left to the caller, which
        // finds no comma, bracket or end there and declines.
        if (*p_ == '0')
            ++p_;
        else
            while (p_ != end_ && is_digit(*p_)) ++p_;
        // A point or an exponent makes the value a float even when it is whole: 1e2 is stored as
        // 100.0, not as the integer 100.
        bool integral = true;
        if (p_ != end_ && *p_ == '.') {
            integral = false;
            if (++p_ == end_ || !is_digit(*p_)) return false;
            while (p_ != end_ && is_digit(*p_)) ++p_;
        }
        if (p_ != end_ && (*p_ == 'e' || *p_ == 'E')) {
            integral = false;
            if (++p_ != end_ && (*p_ == '+' || *p_ == '-')) ++p_;
            if (p_ == end_ || !is_digit(*p_)) return false;
            while (p_ != end_ && is_digit(*p_)) ++p_;
        }
        if (integral) {
            // One that does not fit nlohmann reads as a float: left to it.
            if (negative) {
                std::int64_t v = 0;
                auto r = std::from_chars(start, p_, v);
                if (r.ec != std::errc() || r.ptr != p_) return false;
                out = v;
            } else {
                std::uint64_t v = 0;
                auto r = std::from_chars(start, p_, v);
                if (r.ec != std::errc() || r.ptr != p_) return false;
                out = v;
            }
            return true;
        }
        double d = 0;
        auto r = std::from_chars(start, p_, d);
        // Out of range (an overflow nlohmann reports, an underflow it rounds): left to it.
        if (r.ec != std::errc() || r.ptr != p_ || !(std::fabs(d) <= limits_.max_float)) return false;
        out = d;
        return true;
    }

    const char* p_;
    const char* end_;
    PlainJsonLimits limits_;
};

}  // namespace

bool parse_plain_json(std::string_view text, json& out, PlainJsonLimits limits) {
    return PlainReader(text, limits).document(out);
}

// Uses one call per nesting level, so the document must be of bounded depth. On a string, number,
// boolean or null it does nothing.
void free_plain_json(json& doc) {
    // Children first: nlohmann then finds only empty containers and plain
    // values to free, with nothing to move aside.
    if (auto* members = doc.get_ptr<json::object_t*>()) {
        for (auto& [key, v] : *members) free_plain_json(v);
        members->clear();
    } else if (auto* items = doc.get_ptr<json::array_t*>()) {
        for (auto& v : *items) free_plain_json(v);
        items->clear();
    }
}

}  // namespace gb
