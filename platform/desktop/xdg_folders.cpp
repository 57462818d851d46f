/*
 * Finds the pictures folder from the environment and the user-dirs.dirs file. pictures_dir() picks
 * the source; pictures_from_user_dirs() works only on the text and home path it is given, so it
 * can be used without touching the disk. Paths are normalised as text, and nothing here checks
 * that the folder exists.
 */
#include "platform/desktop/xdg_folders.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace gb::xdg {

namespace fs = std::filesystem;

namespace {

constexpr size_t kMaxUserDirsBytes = 64 * 1024;

// Makes an unset variable and an empty one look the same to the callers.
std::string env(const char* name) {
    const char* v = std::getenv(name);
    return v ? v : "";
}

// The quoted value of a user-dirs.dirs line, shell-style escapes removed.
bool unquote(std::string_view v, std::string& out) {
    while (!v.empty() && (v.back() == ' ' || v.back() == '\t' || v.back() == '\r')) v.remove_suffix(1);
    // The size test keeps a lone quote from serving as both the opening and the closing one.
    if (v.size() < 2 || v.front() != '"' || v.back() != '"') return false;
    v = v.substr(1, v.size() - 2);
    out.clear();
    for (size_t i = 0; i < v.size(); ++i) {
        // A backslash is dropped and the character after it kept as it is, so \" gives a plain
        // quote. A quote without a backslash inside the value makes the line unusable.
        if (v[i] == '\\' && i + 1 < v.size()) {
            out += v[++i];
            continue;
        }
        if (v[i] == '"') return false;
        out += v[i];
    }
    return true;
}

std::string read_small_file(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return {};
    std::string text(kMaxUserDirsBytes, '\0');
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    // Cuts the buffer to what was read. A file shorter than the limit sets the stream's fail bit,
    // so gcount() is what tells the length; a longer file is cut off at the limit.
    text.resize(static_cast<size_t>(in.gcount()));
    return text;
}

}  // namespace

// A later usable line replaces an earlier one, as it would in a shell, while an unusable line
// leaves the earlier result alone.
fs::path pictures_from_user_dirs(std::string_view text, const fs::path& home) {
    fs::path found;
    std::istringstream lines{std::string(text)};
    std::string line;
    while (std::getline(lines, line)) {
        std::string_view l = line;
        while (!l.empty() && (l.front() == ' ' || l.front() == '\t')) l.remove_prefix(1);
        constexpr std::string_view kKey = "XDG_PICTURES_DIR=";
        if (l.rfind(kKey, 0) != 0) continue;
        std::string value;
        if (!unquote(l.substr(kKey.size()), value)) continue;
        // The character after "$HOME" must be a slash or the end, so "$HOMEWORK/a" is not taken
        // for a path in the home folder.
        if (value.rfind("$HOME", 0) == 0 && (value.size() == 5 || value[5] == '/')) {
            // The leading slashes have to go: joining a path with an absolute one discards the
            // left side, so home / "/Pictures" would be "/Pictures".
            std::string rest = value.substr(5);
            while (!rest.empty() && rest.front() == '/') rest.erase(0, 1);
            found = rest.empty() ? home : home / rest;
        } else if (!value.empty() && value.front() == '/') {
            found = value;
        }  // anything else is not a path xdg-user-dirs writes: ignored
    }
    return found.empty() ? found : found.lexically_normal();
}

fs::path pictures_dir(std::string& error) {
    // Answers before HOME is looked at, so an absolute value works without a home folder.
    if (std::string direct = env("XDG_PICTURES_DIR"); !direct.empty() && direct.front() == '/')
        return fs::path(direct).lexically_normal();
    std::string home = env("HOME");
    if (home.empty() || home.front() != '/') {
        error = "there is no home folder (HOME is not set) to find the pictures folder in";
        return {};
    }
    std::string config = env("XDG_CONFIG_HOME");
    fs::path config_dir =
        !config.empty() && config.front() == '/' ? fs::path(config) : fs::path(home) / ".config";
    // A file that cannot be opened reads as empty text, which has no usable line and leads to the
    // default below.
    fs::path from_file = pictures_from_user_dirs(read_small_file(config_dir / "user-dirs.dirs"), home);
    if (!from_file.empty()) return from_file;
    return (fs::path(home) / "Pictures").lexically_normal();
}

}  // namespace gb::xdg
