/*
 * Renames a damaged database and its companion files to one shared, unused name. The main file
 * goes first, and if that fails the companions stay untouched. Each companion is then moved or,
 * failing that, deleted.
 */
#include "platform/store/move_aside.h"

#include <ctime>
#include <string>
#include <string_view>

namespace gb {

namespace fs = std::filesystem;

namespace {

std::string timestamp() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
    return text;
}

fs::path with_suffix(const fs::path& p, std::string_view suffix) {
    fs::path out = p;
    out += suffix;
    return out;
}

// Links are not followed, so a dangling one counts as taken, as does a path whose status cannot be
// read.
bool taken(const fs::path& p) {
    std::error_code ec;
    return fs::symlink_status(p, ec).type() != fs::file_type::not_found;
}

fs::path free_name(const fs::path& file) {
    const fs::path base = with_suffix(with_suffix(file, ".corrupt-"), timestamp());
    fs::path name = base;
    // A leftover log also rules a name out, since the later rename could replace it. Suffixes are
    // added to base, giving -1 then -2, not -1-2.
    for (int n = 1; taken(name) || taken(with_suffix(name, "-wal")); ++n) {
        name = with_suffix(with_suffix(base, "-"), std::to_string(n));
    }
    return name;
}

}  // namespace

std::optional<fs::path> move_aside(const fs::path& file, std::error_code& ec) {
    ec.clear();
    const fs::path aside = free_name(file);
    fs::rename(file, aside, ec);
    if (ec) return std::nullopt;

    for (const std::string_view companion : {"-wal", "-shm"}) {
        const fs::path from = with_suffix(file, companion);
        if (!taken(from)) continue;
        std::error_code moved;
        fs::rename(from, with_suffix(aside, companion), moved);
        if (!moved) continue;
        // The shared-memory index is rebuilt from the log, so a stuck -shm is
        // harmless; a stuck -wal must go or it would leak into the new store.
        std::error_code removed;
        fs::remove(from, removed);
        // The main file has already moved by now and stays under its new name.
        if (removed && companion == "-wal") {
            ec = removed;
            return std::nullopt;
        }
    }
    return aside;
}

}  // namespace gb
