#pragma once
// Looks inside a store file with a connection of its own, the way a second
// process would, to check what really reached the disk.
#include <sqlite3.h>

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace gb::test {

// First column of the first row as text; nullopt if there is no row.
// `arg`, when given, is bound to ?1.
inline std::optional<std::string> query_one(const std::filesystem::path& file, const char* sql,
                                            std::optional<std::string_view> arg = std::nullopt) {
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
        sqlite3_close_v2(db);
        throw std::runtime_error("cannot open " + file.string());
    }
    sqlite3_stmt* stmt = nullptr;
    std::optional<std::string> out;
    int rc = sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr);
    if (rc == SQLITE_OK && arg) {
        sqlite3_bind_text64(stmt, 1, arg->empty() ? "" : arg->data(), arg->size(), SQLITE_TRANSIENT,
                            SQLITE_UTF8);
    }
    if (rc == SQLITE_OK) rc = sqlite3_step(stmt);
    if (rc == SQLITE_ROW) {
        const unsigned char* text = sqlite3_column_text(stmt, 0);
        out = text ? reinterpret_cast<const char*>(text) : "";
    }
    const std::string error = sqlite3_errmsg(db);
    sqlite3_finalize(stmt);
    sqlite3_close_v2(db);
    if (rc != SQLITE_ROW && rc != SQLITE_DONE) throw std::runtime_error(std::string(sql) + ": " + error);
    return out;
}

inline std::string integrity_check(const std::filesystem::path& file) {
    return query_one(file, "PRAGMA integrity_check").value_or("");
}

}  // namespace gb::test
