// A save file the game can read but not write (a read-only folder or mount, a
// full disk, a disk failing with I/O errors) must still show the child's
// progress, keep new writes, write them through once it can, and never claim
// a write is saved that is not.
#include <gtest/gtest.h>
#include <sys/mount.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <string>

#include "platform/store/sqlite_store.h"
#include "tests/store/fault_vfs.h"
#include "tests/store/sqlite_peek.h"
#include "tests/store/store_cases.h"
#include "tests/support/temp_dir.h"

namespace gb {
namespace {

namespace fs = std::filesystem;

// What a second process reading the file finds under `key` ("" when absent).
std::string on_disk(const fs::path& file, const std::string& key) {
    return test::query_one(file, "SELECT value FROM entries WHERE key = ?1", key).value_or("");
}

size_t count_files(const fs::path& dir) {
    return static_cast<size_t>(std::distance(fs::directory_iterator(dir), fs::directory_iterator()));
}

// A real mount over a folder, undone when it goes. Needs the right to mount;
// without it the test that asked is skipped.
class Mount {
public:
    bool tmpfs(const fs::path& at, const char* size) {
        ok_ = ::mount("tmpfs", at.c_str(), "tmpfs", 0, (std::string("size=") + size).c_str()) == 0;
        at_ = at;
        return ok_;
    }
    bool bind_read_only(const fs::path& at) {
        at_ = at;
        ok_ = ::mount(at.c_str(), at.c_str(), nullptr, MS_BIND, nullptr) == 0;
        return ok_ && read_only(true);
    }
    bool read_only(bool on) {
        return ::mount(nullptr, at_.c_str(), nullptr, MS_REMOUNT | MS_BIND | (on ? MS_RDONLY : 0), nullptr) == 0;
    }
    ~Mount() {
        if (ok_) ::umount2(at_.c_str(), MNT_DETACH);
    }

private:
    fs::path at_;
    bool ok_ = false;
};

TEST(SqliteStoreUnwritable, ReadOnlyFolderShowsProgressKeepsWritesAndWritesThemLater) {
    test::TempDir dir;
    const fs::path data = dir / "data";
    {
        SqliteStore s(data);
        s.set_int("TotalCoin", 120);
        s.set_int("levelNo", 7);
        s.flush();
    }
    const size_t files_before = count_files(data);
    Mount ro;
    if (!ro.bind_read_only(data)) GTEST_SKIP() << "cannot mount here: " << std::strerror(errno);

    ::testing::internal::CaptureStderr();
    {
        SqliteStore s(data);
        const std::string said = ::testing::internal::GetCapturedStderr();
        EXPECT_TRUE(s.read_only());
        EXPECT_FALSE(s.persistent());
        EXPECT_EQ(s.get_int("TotalCoin"), 120) << "the child's progress shows";
        EXPECT_EQ(s.get_int("levelNo"), 7);
        EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
        EXPECT_NE(said.find(s.file().string()), std::string::npos) << said;

        s.set_int("TotalCoin", 135);
        s.set_int("levelC7", 1);
        s.remove("levelNo");
        EXPECT_EQ(s.get_int("TotalCoin"), 135);
        EXPECT_EQ(s.unsaved(), 3u);
        EXPECT_FALSE(s.saved("TotalCoin"));
        EXPECT_FALSE(s.write_through()) << "still read-only";
        EXPECT_EQ(count_files(data), files_before) << "nothing moved aside or added";

        ASSERT_TRUE(ro.read_only(false));
        ::testing::internal::CaptureStderr();
        EXPECT_TRUE(s.write_through());
        ::testing::internal::GetCapturedStderr();
        EXPECT_EQ(s.unsaved(), 0u);
        EXPECT_TRUE(s.saved("TotalCoin"));
        EXPECT_EQ(on_disk(s.file(), "TotalCoin"), "135");
    }
    SqliteStore again(data);
    EXPECT_EQ(again.get_int("TotalCoin"), 135);
    EXPECT_EQ(again.get_int("levelC7"), 1);
    EXPECT_FALSE(again.has_key("levelNo"));
}

// A full disk at start: what is there shows; what does not fit is kept and
// written once room is made.
TEST(SqliteStoreUnwritable, FullDiskKeepsWritesUntilThereIsRoom) {
    test::TempDir dir;
    const fs::path disk = dir / "disk";
    fs::create_directories(disk);
    Mount small;
    if (!small.tmpfs(disk, "1m")) GTEST_SKIP() << "cannot mount here: " << std::strerror(errno);
    const fs::path data = disk / "data";
    {
        SqliteStore s(data);
        s.set_int("TotalCoin", 40);
        s.flush();
    }
    {
        std::ofstream filler(disk / "filler", std::ios::binary);
        const std::string block(4096, 'x');
        while (filler.write(block.data(), block.size())) {
        }
    }
    ::testing::internal::CaptureStderr();
    {
        SqliteStore s(data);
        EXPECT_EQ(s.get_int("TotalCoin"), 40);
        for (int i = 0; i < 200; ++i) s.set_string(test::numbered("deco", i), std::string(200, 'a' + i % 26));
        s.set_int("TotalCoin", 55);
        EXPECT_GT(s.unsaved(), 0u) << "a full disk took every write";
        for (int i = 0; i < 200; ++i) {
            const std::string key = test::numbered("deco", i);
            if (s.saved(key)) {
                EXPECT_EQ(on_disk(s.file(), key), std::string(200, 'a' + i % 26)) << key;
            }
        }
        fs::remove(disk / "filler");
        s.flush();
        EXPECT_EQ(s.unsaved(), 0u);
    }
    const std::string said = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find("saved the changes kept in memory"), std::string::npos) << said;
    SqliteStore again(data);
    EXPECT_EQ(again.get_int("TotalCoin"), 55);
    EXPECT_EQ(again.get_string("deco199"), std::string(200, 'a' + 199 % 26));
}

// Injected EIO and ENOSPC at every Nth write, sync or truncate: no crash, every
// key the store calls saved is on disk with its latest value, and once the
// faults stop everything is written through.
TEST(SqliteStoreUnwritable, InjectedIoFaultsNeverReportUnsavedWritesAsSaved) {
    test::FaultVfs faults;
    for (const int code : {SQLITE_IOERR_WRITE, SQLITE_FULL}) {
        for (const int every : {2, 3, 5, 7, 13}) {
            SCOPED_TRACE(testing::Message() << "code " << code << ", every " << every);
            test::TempDir dir;
            std::map<std::string, std::string> expected;
            std::mt19937 rng(static_cast<unsigned>(every * 31 + code));
            ::testing::internal::CaptureStderr();
            {
                faults.fail_every(every, code);
                SqliteStore s(dir.path());  // faults may hit the open itself
                for (int i = 0; i < 120; ++i) {
                    const std::string key = test::numbered("k", static_cast<int>(rng() % 20));
                    if (rng() % 5 == 0) {
                        s.remove(key);
                        expected.erase(key);
                    } else {
                        s.set_int(key, i);
                        expected[key] = std::to_string(i);
                    }
                    if (s.saved(key) && fs::exists(s.file())) {
                        faults.fail_every(0, code);
                        const std::string want = expected.contains(key) ? expected[key] : "";
                        EXPECT_EQ(on_disk(s.file(), key), want) << key << " was called saved";
                        faults.fail_every(every, code);
                    }
                }
                faults.fail_every(0, code);
                EXPECT_TRUE(s.write_through());
                EXPECT_EQ(s.unsaved(), 0u);
            }
            ::testing::internal::GetCapturedStderr();
            SqliteStore again(dir.path());
            ASSERT_TRUE(again.persistent());
            for (int k = 0; k < 20; ++k) {
                const std::string key = test::numbered("k", k);
                if (expected.contains(key)) {
                    EXPECT_EQ(std::to_string(again.get_int(key, -1)), expected[key]) << key;
                } else {
                    EXPECT_FALSE(again.has_key(key)) << key;
                }
            }
        }
    }
    EXPECT_GT(faults.faults(), 0);
}

}  // namespace
}  // namespace gb
