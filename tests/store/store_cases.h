#pragma once
// Keys and values that have broken key-value stores before: quoting, spaces,
// multi-byte text, the empty key, bytes SQL cares about, an embedded NUL.
#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace gb::test {

inline const std::vector<std::string>& awkward_keys() {
    static const std::vector<std::string> keys = {
        "plain", "it's a \"quoted\" key",     "  spaces  around  ",         "gâteau 🍰 ケーキ",
        "",      "'; DROP TABLE entries; --", "percent % and underscore _", std::string("nul\0inside", 10),
    };
    return keys;
}

inline const std::vector<int>& sample_ints() {
    static const std::vector<int> v = {
        0, 1, -1, 42, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()};
    return v;
}

inline const std::vector<float>& sample_floats() {
    static const std::vector<float> v = {0.0f,
                                         -0.0f,
                                         0.1f,
                                         -3.5e-7f,
                                         1e30f,
                                         std::numeric_limits<float>::infinity(),
                                         std::numeric_limits<float>::denorm_min(),
                                         std::numeric_limits<float>::quiet_NaN()};
    return v;
}

inline const std::vector<std::string>& sample_strings() {
    static const std::vector<std::string> v = {
        "", "hello", "two\nlines", "crème brûlée 🍮", std::string("a\0b", 3), std::string(5000, 'x')};
    return v;
}

// "k" + 12 -> "k12", built by appending: GCC 12 at -O3 falsely warns about
// operator+ on a literal and a temporary string.
inline std::string numbered(std::string prefix, long long n) {
    prefix += std::to_string(n);
    return prefix;
}

// Equal as a round trip should be: -0.0 is not 0.0, and NaN matches NaN.
inline bool same_float(float a, float b) {
    return std::signbit(a) == std::signbit(b) && (a == b || (std::isnan(a) && std::isnan(b)));
}

}  // namespace gb::test
