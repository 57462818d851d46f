#pragma once
// Opens and checks store.sqlite3, and reads everything in it. Kept apart from
// SqliteStore so the store itself only decides what to do when this fails.
//
// Layout: one table,
//   entries(key TEXT PRIMARY KEY, type INTEGER, value, sum INTEGER)
// where type is a StoredType and value has no declared affinity, so SQLite
// keeps ints as INTEGER, floats as REAL and strings as TEXT.
#include <cstdint>
#include <filesystem>
#include <string_view>
#include <string>

#include "platform/store/memory_store.h"
#include "platform/store/sqlite_handles.h"

namespace gb {

enum class StoredType : int { integer = 0, real = 1, text = 2 };

struct StoreFile {
    enum class Status {
        ok,
        damaged,   // the file is there but unusable: move it aside and start over
        unusable,  // nothing wrong with the file as far as we know; leave it be
    };

    Status status = Status::unusable;
    std::string reason;  // for the one line on stderr when status != ok

    sqlite::Db db;
    sqlite::Stmt put;    // ?1 key, ?2 type, ?3 value, ?4 sum; insert or replace
    sqlite::Stmt erase;  // ?1 key
    MemoryStore rows;    // what the file held at open
};

StoreFile open_store_file(const std::filesystem::path& file);

// The checksum kept with each row, over its key, type and value; a row whose
// sum does not match is damage SQLite's page checks cannot see.
uint32_t row_checksum(std::string_view key, const MemoryStore::Value& value);

// Opens the file only to read it, for a folder or disk that refuses writes:
// the same checks, all rows, and no statements to change it (db is closed
// again). Never creates anything beside the file; a WAL file without its log
// is read as it stands.
StoreFile read_store_file(const std::filesystem::path& file);

}  // namespace gb
