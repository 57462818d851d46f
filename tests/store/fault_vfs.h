#pragma once
// A SQLite VFS over the default one that makes every Nth write, sync or
// truncate of a file fail, as a disk would with EIO or ENOSPC. Installed as
// the default VFS for as long as it lives; "unix" stays reachable by name for
// looking at what really reached the disk.
#include <sqlite3.h>

namespace gb::test {

class FaultVfs {
public:
    // `every` 0 turns faults off; `code` is SQLITE_IOERR_WRITE or SQLITE_FULL.
    FaultVfs();
    ~FaultVfs();
    FaultVfs(const FaultVfs&) = delete;
    FaultVfs& operator=(const FaultVfs&) = delete;

    void fail_every(int every, int code) {
        every_ = every;
        code_ = code;
        count_ = 0;
    }
    int faults() const { return faults_; }

    // Called by the file methods: the result the next operation should have.
    int next_result();

private:
    sqlite3_vfs vfs_{};
    sqlite3_vfs* real_ = nullptr;
    int every_ = 0, code_ = SQLITE_OK, count_ = 0, faults_ = 0;
};

}  // namespace gb::test
