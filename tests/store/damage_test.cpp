// A real save file damaged at many places: the game must never show a wrong
// coin balance. Either the damage is found (the file is moved aside and the
// child starts again), or the file is one SQLite refuses outright (a format
// number from a newer version): then it is kept untouched, nothing shows from
// it and nothing is written to it; or every value reads right.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "platform/store/sqlite_store.h"
#include "tests/store/store_cases.h"
#include "tests/support/temp_dir.h"

namespace gb {
namespace {

namespace fs = std::filesystem;

std::string read_file(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

bool moved_aside(const fs::path& dir) {
    for (auto& e : fs::directory_iterator(dir))
        if (e.path().filename().string().find(".corrupt-") != std::string::npos) return true;
    return false;
}

TEST(SqliteStoreDamage, NoFlippedByteShowsAWrongCoinBalance) {
    std::string whole;
    {
        const test::TempDir scratch;
        {
            SqliteStore s(scratch.path());
            s.set_int("TotalCoin", 4321);
            s.set_int("levelNo", 12);
            s.set_float("SkillBarValue", 0.75f);
            s.set_string("StartDate", "2026-12-24");
            for (int i = 0; i < 40; ++i) s.set_int(test::numbered("levelC", i), 1);
            s.flush();
        }
        whole = read_file(scratch / SqliteStore::kFileName);
    }
    ASSERT_GT(whole.size(), 4096u);

    int detected = 0, harmless = 0;
    // Every byte of the file header and around the balance's own row, a stride through the rest.
    const size_t row = whole.find("TotalCoin");
    ASSERT_NE(row, std::string::npos);
    auto dense = [&](size_t at) { return at < 100 || (at + 24 >= row && at <= row + 24); };
    for (size_t at = 0; at < whole.size(); at += dense(at) ? 1 : 11) {
        for (const unsigned char flip : {0x01, 0x80}) {
            const test::TempDir dir;
            std::string bytes = whole;
            bytes[at] = static_cast<char>(bytes[at] ^ flip);
            std::ofstream(dir / SqliteStore::kFileName, std::ios::binary) << bytes;
            ::testing::internal::CaptureStderr();
            int coins = -1, level = -1;
            bool refused = false;
            {
                SqliteStore s(dir.path());
                coins = s.get_int("TotalCoin", -1);
                level = s.get_int("levelNo", -1);
                refused = !s.persistent() && !s.read_only();
            }
            ::testing::internal::GetCapturedStderr();
            if (refused) {
                ++detected;
                EXPECT_EQ(coins, -1) << "offset " << at << ": refused, yet a balance shows";
                EXPECT_EQ(read_file(dir / SqliteStore::kFileName), bytes) << "offset " << at << ": a refused file is kept";
            } else if (moved_aside(dir.path())) {
                ++detected;
                EXPECT_EQ(coins, -1) << "offset " << at << ": moved aside, yet a balance shows";
            } else {
                ++harmless;
                EXPECT_EQ(coins, 4321) << "offset " << at << " flip " << int(flip) << ": a wrong balance";
                EXPECT_EQ(level, 12) << "offset " << at;
            }
        }
    }
    EXPECT_GT(detected, 0);
    EXPECT_GT(harmless, 0);
}

// Save files written before rows carried checksums read as they are, and
// take checksums from the next write on.
TEST(SqliteStoreDamage, FilesFromBeforeChecksumsStillRead) {
    const test::TempDir dir;
    {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open((dir / SqliteStore::kFileName).c_str(), &db), SQLITE_OK);
        sqlite3_exec(db,
                     "CREATE TABLE entries (key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value) WITHOUT ROWID;"
                     "INSERT INTO entries VALUES('TotalCoin', 0, 250), ('name', 2, 'Pip');",
                     nullptr, nullptr, nullptr);
        sqlite3_close(db);
    }
    {
        SqliteStore s(dir.path());
        ASSERT_TRUE(s.persistent());
        EXPECT_EQ(s.get_int("TotalCoin"), 250);
        EXPECT_EQ(s.get_string("name"), "Pip");
        s.set_int("TotalCoin", 260);
    }
    SqliteStore again(dir.path());
    EXPECT_EQ(again.get_int("TotalCoin"), 260);
    EXPECT_EQ(again.get_string("name"), "Pip");
    EXPECT_FALSE(moved_aside(dir.path()));
}

}  // namespace
}  // namespace gb
