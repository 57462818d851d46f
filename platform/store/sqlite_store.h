#pragma once
// The game's save file: a key-value Store kept in <folder>/store.sqlite3.
//
// Every set_* and remove is its own committed SQLite transaction (WAL journal,
// synchronous=FULL) before it returns, so a crash or a killed process never
// loses a write the game already saw succeed. Reads come from an in-memory
// copy loaded at open; this process is the file's only writer.
//
// Typing rules are MemoryStore's: a key read through the accessor of another
// type gives the fallback. NaN floats are saved as NULL and read back as NaN.
//
// Opening never throws. A damaged file (not a database, fails quick_check, a
// folder in its place) is moved aside and the store starts empty; if no file
// can be used at all the store keeps data in memory for this run. Either way
// one line on stderr says what happened and where.
//
// Not thread-safe: use it from one thread, like the rest of the engine.
#include <filesystem>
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

    // Folds the write-ahead log back into the main file and truncates it.
    // Nothing depends on it for durability; it keeps the folder tidy.
    void flush() override;

    // False when no save file could be used and data lives only in memory.
    bool persistent() const { return db_ != nullptr; }
    const std::filesystem::path& file() const { return file_; }

private:
    void open();
    void write(std::string_view key, MemoryStore::Value value);
    void check_step(int rc);

    std::filesystem::path file_;
    MemoryStore cache_;
    // Declared before the statements so they are finalized first.
    sqlite::Db db_;
    sqlite::Stmt put_;
    sqlite::Stmt erase_;
    bool write_failure_reported_ = false;
};

}  // namespace gb
