#include "platform/store/store_file.h"

#include <sqlite3.h>

#include <cctype>
#include <cmath>
#include <cstring>
#include <limits>
#include <string_view>
#include <utility>

namespace gb {

namespace fs = std::filesystem;

namespace {

using Status = StoreFile::Status;

// Only these codes mean the bytes on disk are bad; anything else (locked,
// read-only, disk full, I/O error) may pass, and must not cost the player a save.
Status classify(int rc) {
    const int primary = rc & 0xff;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB ? Status::damaged : Status::unusable;
}

StoreFile fail(Status status, std::string reason) {
    StoreFile out;
    out.status = status;
    out.reason = std::move(reason);
    return out;
}

StoreFile fail_db(sqlite3* db, int rc, std::string_view doing) {
    std::string reason(doing);
    reason += ": ";
    reason += db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
    return fail(classify(rc), std::move(reason));
}

int prepare(sqlite3* db, const char* sql, sqlite::Stmt& out) {
    sqlite3_stmt* raw = nullptr;
    int rc = sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, &raw, nullptr);
    out.reset(raw);
    return rc;
}

// Runs a statement that returns at most one text row and hands that row back.
int query_text(sqlite3* db, const char* sql, std::string& first_row, int& row_count) {
    sqlite::Stmt stmt;
    int rc = prepare(db, sql, stmt);
    if (rc != SQLITE_OK) return rc;
    row_count = 0;
    while ((rc = sqlite3_step(stmt.get())) == SQLITE_ROW) {
        if (row_count++ == 0) {
            const unsigned char* text = sqlite3_column_text(stmt.get(), 0);
            first_row = text ? reinterpret_cast<const char*>(text) : "";
        }
    }
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

void load_value(sqlite3_stmt* row, MemoryStore& into);

// Rows this build does not understand (an unknown type, an int that does not
// fit) are skipped rather than guessed at; the file keeps them untouched.
// False when the row carries a checksum its key and value do not match: a
// flipped bit that SQLite's own checks cannot see (a coin balance of 4321
// turned 4833).
bool load_row(sqlite3_stmt* row, MemoryStore& into) {
    MemoryStore one;
    load_value(row, one);
    if (sqlite3_column_count(row) < 4 || sqlite3_column_type(row, 3) == SQLITE_NULL) {
        // Written before rows carried sums: taken as it is.
        one.for_each([&](const std::string& key, const MemoryStore::Value& v) { into.put(key, v); });
        return true;
    }
    const sqlite3_int64 stored = sqlite3_column_int64(row, 3);
    bool ok = true;
    bool seen = false;
    one.for_each([&](const std::string& key, const MemoryStore::Value& v) {
        seen = true;
        ok = static_cast<sqlite3_int64>(row_checksum(key, v)) == stored;
        if (ok) into.put(key, v);
    });
    // A summed row was understood when it was written; one that no longer
    // reads (its type or its value's kind flipped) is damaged.
    return seen && ok;
}

void load_value(sqlite3_stmt* row, MemoryStore& into) {
    const auto* key_bytes = static_cast<const char*>(sqlite3_column_blob(row, 0));
    std::string_view key(key_bytes ? key_bytes : "", static_cast<size_t>(sqlite3_column_bytes(row, 0)));
    const int value_type = sqlite3_column_type(row, 2);

    switch (static_cast<StoredType>(sqlite3_column_int(row, 1))) {
        case StoredType::integer: {
            if (value_type != SQLITE_INTEGER) return;
            sqlite3_int64 v = sqlite3_column_int64(row, 2);
            if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max()) return;
            into.put(key, static_cast<int>(v));
            return;
        }
        case StoredType::real:
            // SQLite turns a bound NaN into NULL.
            if (value_type == SQLITE_NULL) {
                into.put(key, std::numeric_limits<float>::quiet_NaN());
                return;
            }
            if (value_type != SQLITE_FLOAT && value_type != SQLITE_INTEGER) return;
            into.put(key, static_cast<float>(sqlite3_column_double(row, 2)));
            return;
        case StoredType::text: {
            if (value_type != SQLITE_TEXT) return;
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, 2));
            into.put(key, std::string(text ? text : "", static_cast<size_t>(sqlite3_column_bytes(row, 2))));
            return;
        }
    }
}

// "file:" URI of a path, so that mode=ro and immutable=1 can be asked for.
std::string file_uri(const fs::path& file) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out = "file:";
    for (unsigned char c : file.native()) {
        if (std::isalnum(c) || c == '/' || c == '.' || c == '-' || c == '_' || c == '~') {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 15];
        }
    }
    return out;
}

// The file's checks and rows, on a connection opened by the caller.
// `new_file`: the file was missing or empty before it was opened.
StoreFile check_and_read(sqlite::Db db, bool writable, bool new_file = false);

}  // namespace

uint32_t row_checksum(std::string_view key, const MemoryStore::Value& value) {
    // FNV-1a over the type, the key and the value's bytes.
    uint32_t h = 2166136261u;
    auto mix = [&](const void* data, size_t n) {
        const auto* p = static_cast<const unsigned char*>(data);
        for (size_t i = 0; i < n; ++i) h = (h ^ p[i]) * 16777619u;
    };
    const unsigned char type = static_cast<unsigned char>(value.index());
    mix(&type, 1);
    mix(key.data(), key.size());
    mix("", 1);
    if (const int* i = std::get_if<int>(&value)) {
        const uint32_t u = static_cast<uint32_t>(*i);
        const unsigned char b[4] = {static_cast<unsigned char>(u), static_cast<unsigned char>(u >> 8),
                                    static_cast<unsigned char>(u >> 16), static_cast<unsigned char>(u >> 24)};
        mix(b, 4);
    } else if (const float* f = std::get_if<float>(&value)) {
        uint32_t bits = 0x7fc00000u;  // every NaN alike: SQLite keeps none of their bits
        if (!std::isnan(*f)) std::memcpy(&bits, f, 4);
        const unsigned char b[4] = {static_cast<unsigned char>(bits), static_cast<unsigned char>(bits >> 8),
                                    static_cast<unsigned char>(bits >> 16), static_cast<unsigned char>(bits >> 24)};
        mix(b, 4);
    } else {
        const std::string& text = std::get<std::string>(value);
        mix(text.data(), text.size());
    }
    return h;
}

StoreFile read_store_file(const fs::path& file) {
    std::error_code ec;
    const fs::file_status st = fs::status(file, ec);
    if (!fs::exists(st)) return fail(Status::unusable, "no file to read");
    if (!fs::is_regular_file(st)) return fail(Status::damaged, "not a regular file");

    // A WAL file needs its shared-memory index; where that cannot be made (a
    // read-only folder) and no log is waiting, the file alone is the whole
    // truth and may be read as immutable.
    const fs::path wal = fs::path(file) += "-wal";
    const bool log_waiting = fs::exists(wal, ec) && fs::file_size(wal, ec) > 0;
    StoreFile out;
    for (const char* query : {"?mode=ro", "?mode=ro&immutable=1"}) {
        if (query[8] == '&' && log_waiting) break;
        sqlite3* raw = nullptr;
        const int rc = sqlite3_open_v2((file_uri(file) + query).c_str(), &raw,
                                       SQLITE_OPEN_READONLY | SQLITE_OPEN_URI | SQLITE_OPEN_NOMUTEX, nullptr);
        sqlite::Db db(raw);
        if (rc != SQLITE_OK) {
            out = fail_db(db.get(), rc, "open to read");
            continue;
        }
        out = check_and_read(std::move(db), false);
        if (out.status == Status::ok) break;
    }
    out.db.reset();
    return out;
}

StoreFile open_store_file(const fs::path& file) {
    std::error_code ec;
    const fs::file_status st = fs::status(file, ec);
    if (fs::exists(st) && !fs::is_regular_file(st)) return fail(Status::damaged, "not a regular file");
    const bool new_file = !fs::exists(st) || fs::file_size(file, ec) == 0;

    sqlite3* raw = nullptr;
    int rc = sqlite3_open_v2(file.c_str(), &raw,
                             SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
    sqlite::Db db(raw);
    if (rc != SQLITE_OK) return fail_db(db.get(), rc, "open");
    return check_and_read(std::move(db), true, new_file);
}

namespace {

StoreFile check_and_read(sqlite::Db db, bool writable, bool new_file) {
    int rc = SQLITE_OK;
    // Until the file has passed the checks below, closing must not fold in or
    // delete a -wal beside it: that log belongs with the file if it is moved aside.
    sqlite3_db_config(db.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    // Another copy of the game holding the write lock is worth a short wait.
    sqlite3_busy_timeout(db.get(), 2000);

    // Checks first, changes after: a file that turns out not to be ours is
    // moved aside exactly as it was found. quick_check is the first read, so
    // garbage shows up here as "not a database".
    std::string verdict;
    int rows = 0;
    rc = query_text(db.get(), "PRAGMA quick_check", verdict, rows);
    if (rc != SQLITE_OK) return fail_db(db.get(), rc, "quick_check");
    if (rows != 1 || verdict != "ok") return fail(Status::damaged, "quick_check: " + verdict);

    // Our SQL is fixed, so a plain SQL error preparing it means a table of the
    // same name with other columns: somebody else's database.
    std::string found;
    rc = query_text(db.get(), "SELECT name FROM sqlite_schema WHERE type = 'table' AND name = 'entries'",
                    found, rows);
    if (rc != SQLITE_OK) return fail_db(db.get(), rc, "read schema");
    sqlite::Stmt all;
    constexpr const char* kSelectAll = "SELECT key, type, value, sum FROM entries";
    constexpr const char* kSelectUnsummed = "SELECT key, type, value FROM entries";  // files from before sums
    bool unsummed = false;
    if (rows > 0 && (rc = prepare(db.get(), kSelectAll, all)) != SQLITE_OK) {
        unsummed = (rc & 0xff) == SQLITE_ERROR;
        if (unsummed) rc = prepare(db.get(), kSelectUnsummed, all);
        if (rc != SQLITE_OK) {
            StoreFile bad = fail_db(db.get(), rc, "not a store");
            if ((rc & 0xff) == SQLITE_ERROR) bad.status = Status::damaged;
            return bad;
        }
    }
    auto read_rows = [&](StoreFile& out) {
        while ((rc = sqlite3_step(all.get())) == SQLITE_ROW)
            if (!load_row(all.get(), out.rows)) {
                const auto* key = reinterpret_cast<const char*>(sqlite3_column_text(all.get(), 0));
                out = fail(Status::damaged, std::string("the value of \"") + (key ? key : "") + "\" fails its checksum");
                return false;
            }
        if (rc != SQLITE_DONE) {
            out = fail_db(db.get(), rc, "read");
            return false;
        }
        all.reset();
        return true;
    };

    if (!writable) {
        StoreFile out;
        if (!all) {
            out.status = Status::ok;  // an empty store: no table yet
            out.db = std::move(db);
            return out;
        }
        if (!read_rows(out)) return out;
        out.status = Status::ok;
        out.db = std::move(db);
        return out;
    }

    // NORMAL in WAL mode: a commit is in the log, in the OS's hands, when it
    // returns, so a killed or crashed game loses nothing; only the OS going
    // down (power loss) can drop the commits since the last sync, never
    // corrupt the file. Each checkpoint (flush, when the game leaves or goes
    // to the background) syncs. FULL waited for the disk on every coin. Set
    // before the journal mode. A new file holds nothing to lose yet (damaged,
    // it is moved aside like any other), so turning it to WAL does not wait
    // for the disk at all.
    rc = sqlite3_exec(db.get(), new_file ? "PRAGMA synchronous=OFF" : "PRAGMA synchronous=NORMAL", nullptr,
                      nullptr, nullptr);
    if (rc != SQLITE_OK) return fail_db(db.get(), rc, "set synchronous");
    std::string mode;
    rc = query_text(db.get(), "PRAGMA journal_mode=WAL", mode, rows);
    if (rc != SQLITE_OK) return fail_db(db.get(), rc, "set journal mode");
    if (new_file && (rc = sqlite3_exec(db.get(), "PRAGMA synchronous=NORMAL", nullptr, nullptr, nullptr)) != SQLITE_OK)
        return fail_db(db.get(), rc, "set synchronous");
    rc = sqlite3_exec(db.get(),
                      "CREATE TABLE IF NOT EXISTS entries ("
                      "key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value, sum INTEGER) WITHOUT ROWID",
                      nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) return fail_db(db.get(), rc, "create table");
    if (unsummed) {
        rc = sqlite3_exec(db.get(), "ALTER TABLE entries ADD COLUMN sum INTEGER", nullptr, nullptr, nullptr);
        if (rc != SQLITE_OK) return fail_db(db.get(), rc, "add the checksum column");
    }

    StoreFile out;
    if (!all && (rc = prepare(db.get(), kSelectAll, all)) != SQLITE_OK)
        return fail_db(db.get(), rc, "prepare");
    rc = prepare(db.get(),
                 "INSERT INTO entries(key, type, value, sum) VALUES(?1, ?2, ?3, ?4) "
                 "ON CONFLICT(key) DO UPDATE SET type = excluded.type, value = excluded.value, sum = excluded.sum",
                 out.put);
    if (rc != SQLITE_OK) return fail_db(db.get(), rc, "prepare");
    rc = prepare(db.get(), "DELETE FROM entries WHERE key = ?1", out.erase);
    if (rc != SQLITE_OK) return fail_db(db.get(), rc, "prepare");

    if (!read_rows(out)) return out;

    // From here on the file is ours: let the last close fold the log back in.
    sqlite3_db_config(db.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    out.status = Status::ok;
    out.db = std::move(db);
    return out;
}

}  // namespace

}  // namespace gb
