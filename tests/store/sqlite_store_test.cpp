// SqliteStore as a file on disk: what survives a reopen, what another
// connection sees, and what happens when there is nowhere to write.
#include "platform/store/sqlite_store.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <string>

#include "tests/store/sqlite_peek.h"
#include "tests/store/store_cases.h"
#include "tests/support/temp_dir.h"

namespace gb {
namespace {

namespace fs = std::filesystem;
using test::awkward_keys;

// Gives each type its own entry under the same awkward key, such as "i:plain" and "s:plain", so
// the three writes do not replace each other. An embedded NUL in the key is kept.
std::string with_type(const std::string& key, char type) {
    return std::string(1, type) + ":" + key;
}

TEST(SqliteStoreReopen, EveryTypeUnderEveryKeySurvivesCloseAndReopen) {
    test::TempDir dir;
    const float nan = std::numeric_limits<float>::quiet_NaN();
    {
        SqliteStore s(dir.path());
        ASSERT_TRUE(s.persistent());
        // The eight keys outnumber the six ints and six strings, so the modulo starts those lists
        // again: key 6 gets int 0 once more. Each sample is still used at least once.
        for (size_t i = 0; i < awkward_keys().size(); ++i) {
            const std::string& key = awkward_keys()[i];
            s.set_int(with_type(key, 'i'), test::sample_ints()[i % test::sample_ints().size()]);
            s.set_float(with_type(key, 'f'), test::sample_floats()[i % test::sample_floats().size()]);
            s.set_string(with_type(key, 's'), test::sample_strings()[i % test::sample_strings().size()]);
        }
        // SQLite turns a NaN bound as a double into NULL, so NaN also gets a plain key and a check
        // of its own.
        s.set_float("nan", nan);
        s.set_int("changed_type", 5);
        s.set_string("changed_type", "now text");
        s.set_int("removed", 1);
        s.remove("removed");
    }
    // The first store closed at the end of its scope, so whatever is read from here on came from
    // the file.
    SqliteStore s(dir.path());
    ASSERT_TRUE(s.persistent());
    for (size_t i = 0; i < awkward_keys().size(); ++i) {
        const std::string& key = awkward_keys()[i];
        SCOPED_TRACE(key);
        // The fallbacks 99, 99.0f and "unset" are not among the samples, so a lost entry cannot
        // pass for a stored one.
        EXPECT_EQ(s.get_int(with_type(key, 'i'), 99), test::sample_ints()[i % test::sample_ints().size()]);
        const float f = test::sample_floats()[i % test::sample_floats().size()];
        EXPECT_TRUE(test::same_float(s.get_float(with_type(key, 'f'), 99.0f), f)) << f;
        EXPECT_EQ(s.get_string(with_type(key, 's'), "unset"),
                  test::sample_strings()[i % test::sample_strings().size()]);
        // Types survive too: the int key is still not a string.
        EXPECT_EQ(s.get_string(with_type(key, 'i'), "typed"), "typed");
    }
    EXPECT_TRUE(std::isnan(s.get_float("nan", 1.0f)));
    EXPECT_EQ(s.get_string("changed_type"), "now text");
    // The fallback shows that the older int 5 did not come back beside the text that replaced it.
    EXPECT_EQ(s.get_int("changed_type", -1), -1);
    EXPECT_FALSE(s.has_key("removed"));
}

// A second connection is what a restarted game would be: if it sees the
// write while the store is still open, the write was committed, not buffered.
TEST(SqliteStoreFile, EachWriteIsCommittedBeforeItReturns) {
    test::TempDir dir;
    SqliteStore s(dir.path());
    ASSERT_TRUE(s.persistent());
    EXPECT_EQ(test::query_one(s.file(), "PRAGMA journal_mode"), "wal");

    s.set_int("cakes_baked", 12);
    // query_one opens a new connection for each call and reads the column as text, so the int 12
    // arrives as "12".
    EXPECT_EQ(test::query_one(s.file(), "SELECT value FROM entries WHERE key = ?1", "cakes_baked"), "12");
    s.set_string("cakes_baked", "a dozen");
    EXPECT_EQ(test::query_one(s.file(), "SELECT value FROM entries WHERE key = ?1", "cakes_baked"),
              "a dozen");
    s.remove("cakes_baked");
    // nullopt means the row itself is gone; a row left behind with a NULL value would come back as
    // an empty string.
    EXPECT_EQ(test::query_one(s.file(), "SELECT value FROM entries WHERE key = ?1", "cakes_baked"),
              std::nullopt);
}

TEST(SqliteStoreFile, FlushFoldsTheLogIntoTheFile) {
    test::TempDir dir;
    const fs::path wal = dir / (std::string(SqliteStore::kFileName) + "-wal");
    {
        SqliteStore s(dir.path());
        for (int i = 0; i < 50; ++i) s.set_int(test::numbered("k", i), i);
        // Makes sure the log holds something first, or the zero size after the flush would prove
        // nothing.
        ASSERT_GT(fs::file_size(wal), 0u);
        s.flush();
        // An ordinary checkpoint copies the pages but leaves the log at its length, so zero bytes
        // means the log was truncated too.
        EXPECT_EQ(fs::file_size(wal), 0u);
        // A write after the flush starts the log again, and the reopen below must find it together
        // with the flushed entries.
        s.set_int("after_flush", 1);
        EXPECT_EQ(s.get_int("k49"), 49);
    }
    SqliteStore s(dir.path());
    // k0 was stored as 0, which is also the default fallback, so -1 is passed to tell a stored
    // zero from a missing key.
    EXPECT_EQ(s.get_int("k0", -1), 0);
    EXPECT_EQ(s.get_int("k49"), 49);
    EXPECT_EQ(s.get_int("after_flush"), 1);
}

TEST(SqliteStoreFile, CreatesMissingFolders) {
    test::TempDir dir;
    const fs::path folder = dir / "a/b/profile";
    {
        SqliteStore s(folder);
        ASSERT_TRUE(s.persistent());
        s.set_int("first_launch_done", 1);
    }
    EXPECT_TRUE(fs::is_regular_file(folder / SqliteStore::kFileName));
    // The temporary store opens the folder afresh, now that it exists, and closes at the end of
    // the statement.
    EXPECT_EQ(SqliteStore(folder).get_int("first_launch_done"), 1);
}

// Permission bits do not stop root, so the folder is made impossible by
// putting it under a plain file.
TEST(SqliteStoreFallback, UnusableFolderKeepsDataInMemoryAndSaysSoOnce) {
    test::TempDir dir;
    std::ofstream(dir / "not_a_folder") << "x";
    const fs::path folder = dir / "not_a_folder/profile";

    ::testing::internal::CaptureStderr();
    {
        SqliteStore s(folder);
        EXPECT_FALSE(s.persistent());
        s.set_int("stars", 3);
        s.set_string("name", "Pip");
        EXPECT_EQ(s.get_int("stars"), 3);
        EXPECT_EQ(s.get_string("name"), "Pip");
        s.remove("stars");
        EXPECT_FALSE(s.has_key("stars"));
        s.flush();
    }
    const std::string err = ::testing::internal::GetCapturedStderr();
    // The capture runs from construction to destruction, so the single newline also covers the
    // writes, the remove and the flush: none of them may add a second message.
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
    EXPECT_NE(err.find(folder.string()), std::string::npos) << err;
}

// Pulling the table out from under the store makes every write fail at once,
// standing in for a full or vanished disk.
TEST(SqliteStoreFallback, RefusedWritesStayVisibleAndAreReportedOnce) {
    test::TempDir dir;
    SqliteStore s(dir.path());
    ASSERT_TRUE(s.persistent());
    s.set_int("kept", 1);
    // The drop goes through a separate connection, so the store still counts itself persistent and
    // meets the error only at its next write. A statement without rows is no error for query_one.
    test::query_one(s.file(), "DROP TABLE entries");

    ::testing::internal::CaptureStderr();
    s.set_int("stars", 3);
    s.set_string("name", "Pip");
    s.remove("kept");
    const std::string err = ::testing::internal::GetCapturedStderr();

    // Three operations fail in a row, yet only one line may appear.
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
    EXPECT_NE(err.find(s.file().string()), std::string::npos) << err;
    EXPECT_EQ(s.get_int("stars"), 3);
    EXPECT_EQ(s.get_string("name"), "Pip");
    // "kept" did reach the disk before the table went, so the remove has to hide it even though
    // its row could not be deleted.
    EXPECT_FALSE(s.has_key("kept"));
}

}  // namespace
}  // namespace gb
