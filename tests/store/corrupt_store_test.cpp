// A save file the game cannot read must never stop it from starting: the file
// is kept aside for a look later and the store starts over empty.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "platform/store/sqlite_store.h"
#include "tests/store/store_cases.h"
#include "tests/support/temp_dir.h"

namespace gb {
namespace {

namespace fs = std::filesystem;

// A file that can't be opened reads as an empty string, the same as an empty file, so a caller
// that cares about the difference checks the path first.
std::string read_file(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Replaces whatever the file held. The temporary stream closes at the end of the statement, so the
// bytes are written out before a store opens the file.
void write_file(const fs::path& p, const std::string& bytes) {
    std::ofstream(p, std::ios::binary | std::ios::trunc) << bytes;
}

// The same size and seed give the same bytes, so a test can make the expected contents again
// instead of keeping them.
std::string random_bytes(size_t n, unsigned seed) {
    std::mt19937 rng(seed);
    std::string out(n, '\0');
    for (char& c : out) c = static_cast<char>(rng() & 0xff);
    return out;
}

// A real store big enough to span many pages, flushed so it all sits in the
// main file, then cut in half.
void truncated_store(const fs::path& file) {
    // Built in a folder of its own, so that only the half file reaches the folder under test.
    const test::TempDir scratch;
    {
        SqliteStore s(scratch.path());
        // 2000 values of 100 bytes come to at least 200,000 bytes; the letter repeats every 26
        // keys, so key 27 holds a run of 'b'.
        for (int i = 0; i < 2000; ++i)
            s.set_string(test::numbered("recipe", i), std::string(100, 'a' + i % 26));
        s.flush();
    }
    const std::string whole = read_file(scratch / SqliteStore::kFileName);
    // The first half keeps SQLite's header, so the file begins like a sound one and only its later
    // pages are missing.
    write_file(file, whole.substr(0, whole.size() / 2));
}

// A healthy SQLite file that belongs to something else.
void foreign_database(const fs::path& file) {
    sqlite3* db = nullptr;
    sqlite3_open(file.c_str(), &db);
    sqlite3_exec(
        db,
        "CREATE TABLE entries(id INTEGER PRIMARY KEY, payload BLOB); INSERT INTO entries VALUES(1, x'00')",
        nullptr, nullptr, nullptr);
    // Closing lets go of the file before the store under test opens it.
    sqlite3_close(db);
}

struct BrokenFile {
    const char* name;
    // Called with the full path of the store's main file, in a folder that holds nothing yet.
    std::function<void(const fs::path& file)> make;
    // False where the store is expected to use the file in place and print nothing: SQLite takes a
    // zero-length file for a new, empty database.
    bool moved_aside;
};

const std::vector<BrokenFile>& broken_files() {
    static const std::vector<BrokenFile> cases = {
        {"random bytes", [](const fs::path& f) { write_file(f, random_bytes(8192, 7)); }, true},
        {"random bytes with a stale log beside it",
         [](const fs::path& f) {
             write_file(f, random_bytes(4096, 8));
             write_file(f.string() + "-wal", random_bytes(4096, 9));
         },
         true},
        {"sqlite header then garbage",
         [](const fs::path& f) {
             // The length 16 takes in the literal's closing null: the text is 15 characters and
             // SQLite's header string ends with a zero byte. With 8176 random bytes the file comes
             // to 8192.
             write_file(f, std::string("SQLite format 3", 16) + random_bytes(8176, 10));
         },
         true},
        {"plain text", [](const fs::path& f) { write_file(f, "shopping list: eggs, flour, sugar\n"); }, true},
        {"truncated store", truncated_store, true},
        {"another program's database", foreign_database, true},
        {"a folder in its place",
         [](const fs::path& f) {
             fs::create_directory(f);
             write_file(f / "inside.txt", "hello");
         },
         true},
        {"zero-length file", [](const fs::path& f) { write_file(f, ""); }, false},
    };
    return cases;
}

// The size is compared first, because the unsigned subtraction would wrap round for a name shorter
// than the tail.
bool ends_with(const std::string& s, const std::string& tail) {
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

// The moved-aside main files; their -wal/-shm companions are left out.
std::vector<fs::path> moved_aside_files(const fs::path& dir) {
    const std::string prefix = std::string(SqliteStore::kFileName) + ".corrupt-";
    std::vector<fs::path> out;
    for (const auto& entry : fs::directory_iterator(dir)) {
        const std::string name = entry.path().filename().string();
        if (name.rfind(prefix, 0) == 0 && !ends_with(name, "-wal") && !ends_with(name, "-shm")) {
            out.push_back(entry.path());
        }
    }
    // A directory is listed in no set order; sorting by path makes the result repeatable.
    std::sort(out.begin(), out.end());
    return out;
}

TEST(SqliteStoreCorrupt, BrokenFilesAreMovedAsideAndTheStoreStartsEmpty) {
    for (const BrokenFile& broken : broken_files()) {
        SCOPED_TRACE(broken.name);
        const test::TempDir dir;
        const fs::path file = dir / SqliteStore::kFileName;
        broken.make(file);
        // The state before is recorded here, since opening the store changes what lies at this
        // path.
        const bool was_file = fs::is_regular_file(file);
        const std::string original = was_file ? read_file(file) : "";
        const bool had_log = fs::exists(file.string() + "-wal");
        const std::string original_log = had_log ? read_file(file.string() + "-wal") : "";

        ::testing::internal::CaptureStderr();
        {
            SqliteStore s(dir.path());
            EXPECT_TRUE(s.persistent());
            EXPECT_FALSE(s.has_key("recipe0"));
            // Read back after the reopening below, which shows that the new store reached the
            // disk.
            s.set_int("fresh_start", 1);
        }
        const std::string err = ::testing::internal::GetCapturedStderr();

        const std::vector<fs::path> aside = moved_aside_files(dir.path());
        if (!broken.moved_aside) {
            EXPECT_EQ(err, "");
            EXPECT_TRUE(aside.empty());
        } else {
            // One newline means one line of message, which must name both the old path and the new
            // one.
            EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
            EXPECT_NE(err.find(file.string()), std::string::npos) << err;
            // Stops the test here on any other count, as the next line needs an element to refer
            // to.
            ASSERT_EQ(aside.size(), 1u);
            const fs::path& moved = aside[0];
            EXPECT_NE(err.find(moved.string()), std::string::npos) << err;
            if (was_file) {
                // Comparing inside EXPECT_TRUE keeps thousands of raw bytes out of a failure
                // message.
                EXPECT_TRUE(read_file(moved) == original) << "moved file differs from the original";
            } else {
                EXPECT_EQ(read_file(moved / "inside.txt"), "hello");
            }
            if (had_log) {
                EXPECT_TRUE(read_file(moved.string() + "-wal") == original_log)
                    << "log was not moved with its file";
            }
        }

        // The new store is a real one: it keeps what was written and opens quietly.
        ::testing::internal::CaptureStderr();
        {
            SqliteStore s(dir.path());
            EXPECT_EQ(s.get_int("fresh_start"), 1);
        }
        EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
    }
}

TEST(SqliteStoreCorrupt, RepeatedDamageKeepsEveryEarlierCopy) {
    const test::TempDir dir;
    const fs::path file = dir / SqliteStore::kFileName;
    for (unsigned round = 0; round < 3; ++round) {
        // Overwrites the store that the round before left at this path, with a new seed so that
        // each copy can be told apart.
        write_file(file, random_bytes(4096, round));
        ::testing::internal::CaptureStderr();
        { SqliteStore s(dir.path()); }
        ::testing::internal::GetCapturedStderr();
    }
    const std::vector<fs::path> aside = moved_aside_files(dir.path());
    ASSERT_EQ(aside.size(), 3u);
    std::vector<std::string> contents;
    for (const fs::path& p : aside) contents.push_back(read_file(p));
    for (unsigned round = 0; round < 3; ++round) {
        // Looked up by content, not by position, because the sorted names need not follow the
        // order of the rounds.
        EXPECT_NE(std::find(contents.begin(), contents.end(), random_bytes(4096, round)), contents.end())
            << round;
    }
}

}  // namespace
}  // namespace gb
