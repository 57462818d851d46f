/*
 * Turns the packaged JSON file into the two addresses the game may contact. The file is read whole
 * and parsed without exceptions, then each key goes through one shared check that gives back
 * either the address as written or an empty string. A refused value does not stop the reading: it
 * adds a line to the caller's list and the other key is still read.
 */
#include "platform/net/network_settings.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <system_error>

namespace gb {

namespace {

std::string lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
    return s;
}

bool to_this_machine(const std::string& url) {
    for (const char* prefix : {"http://127.0.0.1:", "http://127.0.0.1/", "http://localhost:", "http://localhost/",
                               "http://[::1]:", "http://[::1]/"})
        if (lower(url).rfind(prefix, 0) == 0) return true;
    return false;
}

bool has_space_or_control(const std::string& url) {
    // The unsigned char parameter matters: bytes above 0x7f would be negative as a signed char and
    // count as control characters.
    return std::any_of(url.begin(), url.end(), [](unsigned char c) { return c <= 0x20 || c == 0x7f; });
}

// The value of `key` if it is an acceptable address, else empty.
std::string address(const nlohmann::json& root, const char* key, bool secure_only, const std::string& where,
                    std::vector<std::string>& problems) {
    auto it = root.find(key);
    if (it == root.end()) return {};
    if (!it->is_string()) {
        problems.push_back(where + ": \"" + key + "\" is not a string; ignored");
        return {};
    }
    std::string url = it->get<std::string>();
    // An empty string means not configured, so unlike a value of the wrong type it is not
    // reported.
    if (url.empty()) return {};
    std::string l = lower(url);
    // The size tests ask for at least one character after the scheme, whose length is 8 or 7, so a
    // bare scheme is refused.
    bool https = l.rfind("https://", 0) == 0 && l.size() > 8;
    bool http = l.rfind("http://", 0) == 0 && l.size() > 7;
    if (has_space_or_control(url) || !(https || (http && (!secure_only || to_this_machine(url))))) {
        problems.push_back(where + ": \"" + key + "\" must be " +
                           (secure_only ? "an https address" : "an http or https address") + "; ignored");
        return {};
    }
    return url;
}

}  // namespace

NetworkSettings read_network_settings(const std::filesystem::path& file, std::vector<std::string>& problems) {
    NetworkSettings s;
    std::error_code ec;
    if (!std::filesystem::exists(file, ec)) return s;
    std::ifstream in(file, std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // With exceptions off, bad text gives a discarded value. An empty file ends up there too.
    nlohmann::json root = nlohmann::json::parse(text, nullptr, false);
    if (root.is_discarded() || !root.is_object()) {
        problems.push_back(file.string() + ": not a JSON object; the game stays offline");
        return s;
    }
    // Remote values steer ads and links, so they never travel in the clear.
    s.remote_config_url = address(root, "remoteConfigUrl", true, file.string(), problems);
    s.probe_url = address(root, "probeUrl", false, file.string(), problems);
    return s;
}

}  // namespace gb
