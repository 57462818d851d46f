#include "platform/store/sqlite_store.h"

#include <sqlite3.h>

#include <cstdio>
#include <initializer_list>
#include <optional>
#include <string>
#include <system_error>
#include <utility>

#include "platform/store/move_aside.h"
#include "platform/store/store_file.h"

namespace gb {

namespace fs = std::filesystem;

namespace {

// Appending rather than chaining operator+ on literals, which GCC 12 at -O3
// warns about (falsely) under -Werror.
std::string join(std::initializer_list<std::string_view> parts) {
    std::string out;
    for (std::string_view part : parts) out += part;
    return out;
}

// One whole line per event, in one call, so it cannot interleave with others.
void say(std::initializer_list<std::string_view> parts) {
    const std::string line = join({"store: ", join(parts), "\n"});
    std::fputs(line.c_str(), stderr);
}

std::string quoted(const fs::path& p) {
    return join({"'", p.native(), "'"});
}

// An empty string_view may carry a null pointer, which SQLite would bind as
// NULL rather than as the empty key or the empty string.
int bind_text(sqlite3_stmt* stmt, int index, std::string_view text) {
    return sqlite3_bind_text64(stmt, index, text.empty() ? "" : text.data(), text.size(), SQLITE_STATIC,
                               SQLITE_UTF8);
}

}  // namespace

SqliteStore::SqliteStore(const fs::path& folder) : file_(folder / kFileName) {
    open();
}

void SqliteStore::open() {
    constexpr const char* in_memory = "saving to memory only until the game quits";

    std::error_code ec;
    fs::create_directories(file_.parent_path(), ec);
    if (ec) {
        say({"cannot create the folder for ", quoted(file_), " (", ec.message(), "); ", in_memory});
        return;
    }

    StoreFile opened = open_store_file(file_);
    std::string damage;
    if (opened.status == StoreFile::Status::damaged) {
        damage = join({quoted(file_), " was unreadable (", opened.reason, ")"});
        std::error_code moved;
        const std::optional<fs::path> aside = move_aside(file_, moved);
        if (!aside) {
            say({damage, " and could not be moved aside (", moved.message(), "); ", in_memory});
            return;
        }
        damage += join({"; moved it to ", quoted(*aside)});
        opened = open_store_file(file_);
    }

    if (opened.status != StoreFile::Status::ok) {
        const std::string cannot = join({"cannot open ", quoted(file_), " (", opened.reason, ")"});
        say({damage, damage.empty() ? "" : ", but ", cannot, "; ", in_memory});
        return;
    }
    if (!damage.empty()) say({damage, " and started an empty store"});

    cache_ = std::move(opened.rows);
    db_ = std::move(opened.db);
    put_ = std::move(opened.put);
    erase_ = std::move(opened.erase);
}

// A write the disk refused (full, yanked, read-only) is still kept in memory so
// the game sees its own writes; the player is told once rather than per write.
void SqliteStore::check_step(int rc) {
    if (rc == SQLITE_DONE || write_failure_reported_) return;
    write_failure_reported_ = true;
    say({"could not save to ", quoted(file_), " (", sqlite3_errmsg(db_.get()),
         "); keeping changes in memory"});
}

void SqliteStore::write(std::string_view key, MemoryStore::Value value) {
    if (sqlite3_stmt* s = put_.get()) {
        bind_text(s, 1, key);
        if (const int* i = std::get_if<int>(&value)) {
            sqlite3_bind_int(s, 2, static_cast<int>(StoredType::integer));
            sqlite3_bind_int(s, 3, *i);
        } else if (const float* f = std::get_if<float>(&value)) {
            sqlite3_bind_int(s, 2, static_cast<int>(StoredType::real));
            sqlite3_bind_double(s, 3, static_cast<double>(*f));
        } else {
            sqlite3_bind_int(s, 2, static_cast<int>(StoredType::text));
            bind_text(s, 3, std::get<std::string>(value));
        }
        // Autocommit: this one statement is the whole transaction, committed
        // and synced to the log before step returns.
        const int rc = sqlite3_step(s);
        sqlite3_reset(s);
        check_step(rc);
    }
    cache_.put(key, std::move(value));
}

int SqliteStore::get_int(std::string_view key, int fallback) {
    return cache_.get_int(key, fallback);
}

float SqliteStore::get_float(std::string_view key, float fallback) {
    return cache_.get_float(key, fallback);
}

std::string SqliteStore::get_string(std::string_view key, std::string_view fallback) {
    return cache_.get_string(key, fallback);
}

bool SqliteStore::has_key(std::string_view key) {
    return cache_.has_key(key);
}

void SqliteStore::set_int(std::string_view key, int value) {
    write(key, value);
}

void SqliteStore::set_float(std::string_view key, float value) {
    write(key, value);
}

void SqliteStore::set_string(std::string_view key, std::string_view value) {
    write(key, std::string(value));
}

void SqliteStore::remove(std::string_view key) {
    if (sqlite3_stmt* s = erase_.get()) {
        bind_text(s, 1, key);
        const int rc = sqlite3_step(s);
        sqlite3_reset(s);
        check_step(rc);
    }
    cache_.remove(key);
}

void SqliteStore::flush() {
    // TRUNCATE leaves a zero-length log behind. If a reader blocks it, the
    // writes are still safe in the log and the next flush tries again.
    if (db_) sqlite3_wal_checkpoint_v2(db_.get(), nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
}

}  // namespace gb
