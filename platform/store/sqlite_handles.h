#pragma once
// Owning handles for SQLite objects, so every early return on the way through
// opening a store closes what it had opened. Declared without sqlite3.h so the
// store's header stays free of it.
#include <memory>

struct sqlite3;
struct sqlite3_stmt;

namespace gb::sqlite {

struct CloseDb {
    void operator()(sqlite3* db) const;
};
struct FinalizeStmt {
    void operator()(sqlite3_stmt* stmt) const;
};

using Db = std::unique_ptr<sqlite3, CloseDb>;
using Stmt = std::unique_ptr<sqlite3_stmt, FinalizeStmt>;

}  // namespace gb::sqlite
