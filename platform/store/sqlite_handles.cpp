#include "platform/store/sqlite_handles.h"

#include <sqlite3.h>

namespace gb::sqlite {

// close_v2 rather than close: it cannot fail with SQLITE_BUSY and leak the
// connection if a statement somehow outlives it.
void CloseDb::operator()(sqlite3* db) const {
    sqlite3_close_v2(db);
}

void FinalizeStmt::operator()(sqlite3_stmt* stmt) const {
    sqlite3_finalize(stmt);
}

}  // namespace gb::sqlite
