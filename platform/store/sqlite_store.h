#pragma once
// The game's save file: a key-value Store kept in <folder>/store.sqlite3.
//
// Every set_* and remove is its own committed SQLite transaction (WAL journal,
// synchronous=NORMAL) before it returns, so a crash or a killed process never
// loses a write the game already saw succeed. Power loss or an OS crash can
// drop the writes since the last flush (never corrupt the file or tear a
// write); flush() syncs them to disk. Reads come from an in-memory copy loaded
// at open; this process is the file's only writer.
//
// Typing rules are MemoryStore's: a key read through the accessor of another
// type gives the fallback. NaN floats are saved as NULL and read back as NaN.
//
// Opening never throws. A damaged file (not a database, fails quick_check, a
// folder in its place) is moved aside and the store starts empty. A file that
// is only unwritable (a read-only folder or mount, a full disk) is never moved:
// it is read as it is, so the player's progress shows, and new writes are kept
// in memory and written through as soon as the file takes writes again (tried
// at most every few seconds, on flush, and when the store closes). Writes the
// disk refuses later (full, I/O error) are kept and retried the same way.
// Either way one line on stderr says what happened and where.
//
// Not thread-safe: use it from one thread, like the rest of the engine.
#include <chrono>
#include <filesystem>
#include <set>
#include <string>
#include <string_view>

#include "platform/engine/store.h"
#include "platform/store/memory_store.h"
#include "platform/store/sqlite_handles.h"

namespace gb {

class SqliteStore final : public Store {
public:
    static constexpr const char* kFileName = "store.sqlite3";

    // `folder` is the user data folder (SDL_GetPrefPath or --data-dir); it is
    // created if missing.
    explicit SqliteStore(const std::filesystem::path& folder);

    SqliteStore(const SqliteStore&) = delete;
    SqliteStore& operator=(const SqliteStore&) = delete;

    int get_int(std::string_view key, int fallback = 0) override;
    void set_int(std::string_view key, int value) override;
    float get_float(std::string_view key, float fallback = 0.0f) override;
    void set_float(std::string_view key, float value) override;
    std::string get_string(std::string_view key, std::string_view fallback = {}) override;
    void set_string(std::string_view key, std::string_view value) override;
    bool has_key(std::string_view key) override;
    void remove(std::string_view key) override;
    // From the in-memory copy, so unsaved writes are listed too.
    bool entries(std::vector<StoreEntry>& out) override { return cache_.entries(out); }

    // Folds the write-ahead log back into the main file, synced, and truncates
    // it: after it, the writes so far outlast a power loss too.
    void flush() override;

    ~SqliteStore() override;

    // False when no save file takes writes now and new data lives only in memory.
    bool persistent() const { return db_ != nullptr; }
    // True when the store shows a file it could only read.
    bool read_only() const { return read_only_; }
    // Keys whose latest value (or removal) is not on disk yet. Zero means
    // every write the game made is durable.
    size_t unsaved() const { return unsaved_.size(); }
    bool saved(std::string_view key) const { return db_ && !unsaved_.contains(key); }
    // Tries at once to write the unsaved keys through; true when none remain.
    bool write_through();
    const std::filesystem::path& file() const { return file_; }

private:
    void open();
    bool open_for_writing();
    void write(std::string_view key, MemoryStore::Value value);
    bool store_row(std::string_view key);
    void report_failure(std::string_view why);
    void retry_now_and_then();
    // After a change of `key` in the cache: writes it, or lists it as unsaved.
    void settle(std::string_view key);

    std::filesystem::path file_;
    MemoryStore cache_;
    // Declared before the statements so they are finalized first.
    sqlite::Db db_;
    sqlite::Stmt put_;
    sqlite::Stmt erase_;
    bool write_failure_reported_ = false;
    bool read_only_ = false;
    // Ordered so keys are written through in a stable order.
    std::set<std::string, std::less<>> unsaved_;
    std::chrono::steady_clock::time_point next_retry_{};
};

}  // namespace gb
