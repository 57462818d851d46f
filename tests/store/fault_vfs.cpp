/*
 * Passes SQLite's file calls through to the "unix" VFS, but lets writes, truncates and syncs fail
 * on demand. SQLite enters through plain functions that get no FaultVfs pointer, so they find the
 * live instance and the real VFS through two file-level pointers the constructor sets. x_open
 * hands SQLite a wrapper whose method table leads back here, and the three faulting methods ask
 * next_result() before touching the real file. Connections opened through it must be closed before
 * it is destroyed, since SQLite keeps a pointer to vfs_.
 */
#include "tests/store/fault_vfs.h"

#include <cstring>

namespace gb::test {

namespace {

FaultVfs* g_active = nullptr;
sqlite3_vfs* g_real = nullptr;

// Our file wraps the real one, which lives right after it in the same block.
struct File {
    sqlite3_file base;
    sqlite3_file* real;
};

// The cast holds because base is the first member of File, so SQLite's pointer to the file is also
// the address of the wrapper.
sqlite3_file* real_of(sqlite3_file* f) { return reinterpret_cast<File*>(f)->real; }

int fault() { return g_active ? g_active->next_result() : SQLITE_OK; }

int x_close(sqlite3_file* f) { return real_of(f)->pMethods->xClose(real_of(f)); }
int x_read(sqlite3_file* f, void* b, int n, sqlite3_int64 off) {
    return real_of(f)->pMethods->xRead(real_of(f), b, n, off);
}
// The fault is drawn before the real call, so a failed write leaves no bytes behind, not even a
// partial page.
int x_write(sqlite3_file* f, const void* b, int n, sqlite3_int64 off) {
    if (int rc = fault(); rc != SQLITE_OK) return rc;
    return real_of(f)->pMethods->xWrite(real_of(f), b, n, off);
}
int x_truncate(sqlite3_file* f, sqlite3_int64 size) {
    // SQLITE_FULL becomes the truncate's own I/O error, while another code passes unchanged:
    // SQLITE_IOERR_WRITE comes out of a truncate as it is. x_sync does the same with its own code.
    if (int rc = fault(); rc != SQLITE_OK) return rc == SQLITE_FULL ? SQLITE_IOERR_TRUNCATE : rc;
    return real_of(f)->pMethods->xTruncate(real_of(f), size);
}
int x_sync(sqlite3_file* f, int flags) {
    if (int rc = fault(); rc != SQLITE_OK) return rc == SQLITE_FULL ? SQLITE_IOERR_FSYNC : rc;
    return real_of(f)->pMethods->xSync(real_of(f), flags);
}
int x_file_size(sqlite3_file* f, sqlite3_int64* size) { return real_of(f)->pMethods->xFileSize(real_of(f), size); }
int x_lock(sqlite3_file* f, int l) { return real_of(f)->pMethods->xLock(real_of(f), l); }
int x_unlock(sqlite3_file* f, int l) { return real_of(f)->pMethods->xUnlock(real_of(f), l); }
int x_check(sqlite3_file* f, int* out) { return real_of(f)->pMethods->xCheckReservedLock(real_of(f), out); }
int x_control(sqlite3_file* f, int op, void* arg) { return real_of(f)->pMethods->xFileControl(real_of(f), op, arg); }
int x_sector(sqlite3_file* f) { return real_of(f)->pMethods->xSectorSize(real_of(f)); }
int x_device(sqlite3_file* f) { return real_of(f)->pMethods->xDeviceCharacteristics(real_of(f)); }
int x_shm_map(sqlite3_file* f, int page, int size, int extend, void volatile** p) {
    return real_of(f)->pMethods->xShmMap(real_of(f), page, size, extend, p);
}
int x_shm_lock(sqlite3_file* f, int offset, int n, int flags) {
    return real_of(f)->pMethods->xShmLock(real_of(f), offset, n, flags);
}
void x_shm_barrier(sqlite3_file* f) { real_of(f)->pMethods->xShmBarrier(real_of(f)); }
int x_shm_unmap(sqlite3_file* f, int del) { return real_of(f)->pMethods->xShmUnmap(real_of(f), del); }
int x_fetch(sqlite3_file* f, sqlite3_int64 off, int n, void** p) {
    return real_of(f)->pMethods->xFetch(real_of(f), off, n, p);
}
int x_unfetch(sqlite3_file* f, sqlite3_int64 off, void* p) { return real_of(f)->pMethods->xUnfetch(real_of(f), off, p); }

// SQLite reads this table by position. Version 3 tells it that the shared-memory methods, which
// WAL mode needs, and the fetch pair are both present.
const sqlite3_io_methods kMethods = {
    3,          x_close,   x_read,      x_write,     x_truncate,    x_sync,     x_file_size,
    x_lock,     x_unlock,  x_check,     x_control,   x_sector,      x_device,   x_shm_map,
    x_shm_lock, x_shm_barrier, x_shm_unmap, x_fetch, x_unfetch,
};

int x_open(sqlite3_vfs*, const char* name, sqlite3_file* f, int flags, int* out_flags) {
    File* file = reinterpret_cast<File*>(f);
    file->real = reinterpret_cast<sqlite3_file*>(file + 1);
    file->base.pMethods = nullptr;
    const int rc = g_real->xOpen(g_real, name, file->real, flags, out_flags);
    // SQLite calls xClose even after a failed open if pMethods is set. The wrapper therefore gets
    // its methods only when the real file got some, or x_close would follow a null table.
    if (file->real->pMethods) file->base.pMethods = &kMethods;
    return rc;
}
int x_delete(sqlite3_vfs*, const char* name, int sync) { return g_real->xDelete(g_real, name, sync); }
int x_access(sqlite3_vfs*, const char* name, int flags, int* out) { return g_real->xAccess(g_real, name, flags, out); }
int x_full(sqlite3_vfs*, const char* name, int n, char* out) { return g_real->xFullPathname(g_real, name, n, out); }
void* x_dlopen(sqlite3_vfs*, const char* name) { return g_real->xDlOpen(g_real, name); }
void x_dlerror(sqlite3_vfs*, int n, char* out) { g_real->xDlError(g_real, n, out); }
void (*x_dlsym(sqlite3_vfs*, void* h, const char* sym))(void) { return g_real->xDlSym(g_real, h, sym); }
void x_dlclose(sqlite3_vfs*, void* h) { g_real->xDlClose(g_real, h); }
int x_random(sqlite3_vfs*, int n, char* out) { return g_real->xRandomness(g_real, n, out); }
int x_sleep(sqlite3_vfs*, int us) { return g_real->xSleep(g_real, us); }
int x_time(sqlite3_vfs*, double* t) { return g_real->xCurrentTime(g_real, t); }
int x_last_error(sqlite3_vfs*, int n, char* out) { return g_real->xGetLastError(g_real, n, out); }
int x_time64(sqlite3_vfs*, sqlite3_int64* t) { return g_real->xCurrentTimeInt64(g_real, t); }

}  // namespace

FaultVfs::FaultVfs() {
    real_ = g_real = sqlite3_vfs_find("unix");
    // Version 2 covers xCurrentTimeInt64 and ends before the system-call hooks of version 3, which
    // stay unset.
    vfs_.iVersion = 2;
    // SQLite allocates this many bytes per file, so the block must hold the wrapper and the real
    // file x_open places behind it.
    vfs_.szOsFile = static_cast<int>(sizeof(File)) + real_->szOsFile;
    vfs_.mxPathname = real_->mxPathname;
    vfs_.zName = "gb-faults";
    vfs_.xOpen = x_open;
    vfs_.xDelete = x_delete;
    vfs_.xAccess = x_access;
    vfs_.xFullPathname = x_full;
    vfs_.xDlOpen = x_dlopen;
    vfs_.xDlError = x_dlerror;
    vfs_.xDlSym = x_dlsym;
    vfs_.xDlClose = x_dlclose;
    vfs_.xRandomness = x_random;
    vfs_.xSleep = x_sleep;
    vfs_.xCurrentTime = x_time;
    vfs_.xGetLastError = x_last_error;
    vfs_.xCurrentTimeInt64 = x_time64;
    g_active = this;
    // The 1 makes this the default, so a connection that names no VFS goes through it.
    sqlite3_vfs_register(&vfs_, 1);
}

FaultVfs::~FaultVfs() {
    sqlite3_vfs_unregister(&vfs_);
    // Registering a VFS that is already known is allowed and here only makes it the default again.
    sqlite3_vfs_register(real_, 1);
    g_active = nullptr;
}

int FaultVfs::next_result() {
    // Writes, truncates and syncs of all files share one count. With every_ at 3, calls 1 and 2
    // pass, 3 fails, 4 and 5 pass, 6 fails. While faults are off the test stops at every_ and
    // nothing is counted.
    if (every_ <= 0 || ++count_ % every_ != 0) return SQLITE_OK;
    ++faults_;
    return code_;
}

}  // namespace gb::test
