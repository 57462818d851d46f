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

SqliteStore::~SqliteStore() {
    // The last chance this run to save what a refusing disk kept in memory.
    if (!unsaved_.empty()) write_through();
}

namespace {
constexpr const char* kKeeping = "keeping changes in memory and saving them as soon as it takes writes";
constexpr auto kRetryEvery = std::chrono::seconds(2);
}  // namespace

void SqliteStore::open() {
    std::error_code ec;
    fs::create_directories(file_.parent_path(), ec);
    if (ec) {
        say({"cannot create the folder for ", quoted(file_), " (", ec.message(), "); ", kKeeping});
        write_failure_reported_ = true;
        return;
    }

    StoreFile opened = open_store_file(file_);
    std::string damage;
    if (opened.status == StoreFile::Status::damaged) {
        damage = join({quoted(file_), " was unreadable (", opened.reason, ")"});
        std::error_code moved;
        const std::optional<fs::path> aside = move_aside(file_, moved);
        if (!aside) {
            say({damage, " and could not be moved aside (", moved.message(), "); ", kKeeping});
            write_failure_reported_ = true;
            return;
        }
        damage += join({"; moved it to ", quoted(*aside)});
        opened = open_store_file(file_);
    }

    if (opened.status != StoreFile::Status::ok) {
        const std::string cannot = join({"cannot open ", quoted(file_), " for writing (", opened.reason, ")"});
        write_failure_reported_ = true;
        // Merely unwritable: show what it holds; the file stays exactly where it is.
        if (damage.empty()) {
            StoreFile readable = read_store_file(file_);
            if (readable.status == StoreFile::Status::ok) {
                cache_ = std::move(readable.rows);
                read_only_ = true;
                say({cannot, "; showing what it holds, ", kKeeping});
                return;
            }
        }
        say({damage, damage.empty() ? "" : ", but ", cannot, "; ", kKeeping});
        return;
    }
    if (!damage.empty()) say({damage, " and started an empty store"});

    cache_ = std::move(opened.rows);
    db_ = std::move(opened.db);
    put_ = std::move(opened.put);
    erase_ = std::move(opened.erase);
}

// A later chance to write: the folder came back, the mount is writable, the
// disk has room. The file's rows join the cache except where this run has
// newer values of its own, so neither side is lost.
bool SqliteStore::open_for_writing() {
    std::error_code ec;
    fs::create_directories(file_.parent_path(), ec);
    if (ec) return false;
    StoreFile opened = open_store_file(file_);
    if (opened.status != StoreFile::Status::ok) return false;
    opened.rows.for_each([&](const std::string& key, const MemoryStore::Value& v) {
        if (!unsaved_.contains(key)) cache_.put(key, v);
    });
    db_ = std::move(opened.db);
    put_ = std::move(opened.put);
    erase_ = std::move(opened.erase);
    read_only_ = false;
    return true;
}

void SqliteStore::report_failure(std::string_view why) {
    if (write_failure_reported_) return;
    write_failure_reported_ = true;
    say({"could not save to ", quoted(file_), " (", why, "); ", kKeeping});
}

// Writes the cache's value of `key` (or its absence) to the file, as one
// committed transaction. False, with the reason reported once, when the disk refuses.
bool SqliteStore::store_row(std::string_view key) {
    const MemoryStore::Value* value = cache_.value(key);
    sqlite3_stmt* s = value ? put_.get() : erase_.get();
    if (!s) return false;
    bind_text(s, 1, key);
    if (value) {
        if (const int* i = std::get_if<int>(value)) {
            sqlite3_bind_int(s, 2, static_cast<int>(StoredType::integer));
            sqlite3_bind_int(s, 3, *i);
        } else if (const float* f = std::get_if<float>(value)) {
            sqlite3_bind_int(s, 2, static_cast<int>(StoredType::real));
            sqlite3_bind_double(s, 3, static_cast<double>(*f));
        } else {
            sqlite3_bind_int(s, 2, static_cast<int>(StoredType::text));
            bind_text(s, 3, std::get<std::string>(*value));
        }
        sqlite3_bind_int64(s, 4, static_cast<sqlite3_int64>(row_checksum(key, *value)));
    }
    // Autocommit: this one statement is the whole transaction, committed
    // to the log before step returns (synced at the next checkpoint).
    const int rc = sqlite3_step(s);
    sqlite3_reset(s);
    sqlite3_clear_bindings(s);
    if (rc == SQLITE_DONE) return true;
    report_failure(sqlite3_errmsg(db_.get()));
    return false;
}

bool SqliteStore::write_through() {
    if (unsaved_.empty()) return true;
    if (!db_ && !open_for_writing()) return false;
    // One transaction for the lot: a log page per key would not fit a disk
    // that has only just found room. A key counts as saved once it commits.
    if (sqlite3_exec(db_.get(), "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK) {
        report_failure(sqlite3_errmsg(db_.get()));
        return false;
    }
    bool all = true;
    for (const std::string& key : unsaved_)
        if (!(all = store_row(key))) break;
    if (!all || sqlite3_exec(db_.get(), "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK) {
        report_failure(sqlite3_errmsg(db_.get()));
        if (!sqlite3_get_autocommit(db_.get())) sqlite3_exec(db_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        return false;
    }
    unsaved_.clear();
    if (write_failure_reported_) say({"saved the changes kept in memory to ", quoted(file_)});
    write_failure_reported_ = false;
    return true;
}

void SqliteStore::retry_now_and_then() {
    const auto now = std::chrono::steady_clock::now();
    if (now < next_retry_) return;
    next_retry_ = now + kRetryEvery;
    write_through();
}

void SqliteStore::settle(std::string_view key) {
    if (db_ && store_row(key)) {
        if (auto it = unsaved_.find(key); it != unsaved_.end()) unsaved_.erase(it);
    } else {
        unsaved_.emplace(key);
    }
    if (!unsaved_.empty()) retry_now_and_then();
}

// A write the disk refused (full, yanked, read-only) is still kept in memory so
// the game sees its own writes, and stays listed as unsaved until it is on disk.
void SqliteStore::write(std::string_view key, MemoryStore::Value value) {
    cache_.put(key, std::move(value));
    settle(key);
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
    cache_.remove(key);
    settle(key);
}

void SqliteStore::flush() {
    write_through();
    // TRUNCATE leaves a zero-length log behind. If a reader blocks it, the
    // writes are still safe in the log and the next flush tries again.
    if (db_) sqlite3_wal_checkpoint_v2(db_.get(), nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
}

}  // namespace gb
