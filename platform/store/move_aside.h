#pragma once
// Moves a damaged save file out of the way instead of deleting it, so a
// player's progress can still be looked at later. SQLite's -wal and -shm files
// travel with it: a stale write-ahead log left beside a fresh database would be
// replayed into it.
#include <filesystem>
#include <optional>
#include <system_error>

namespace gb {

// Renames `file` to `<file>.corrupt-<local time>` (with a -N suffix if that
// name is taken), and its -wal/-shm to the same name plus -wal/-shm. Returns
// the new path of the main file, or nullopt with `ec` set if it could not be
// moved or a leftover -wal could be neither moved nor deleted.
std::optional<std::filesystem::path> move_aside(const std::filesystem::path& file, std::error_code& ec);

}  // namespace gb
