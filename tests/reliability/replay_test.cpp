// The same play with the same seed, run twice in the game binary, gives the
// same trace and leaves the same store behind.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace {

namespace fs = std::filesystem;

// Reads in binary mode so the bytes compare exactly; a file that cannot be opened gives an empty
// string.
std::string read_file(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Every row of the store as text, in key order.
std::string store_rows(const fs::path& file) {
    sqlite3* db = nullptr;
    std::string out;
    // Opened read-only, so a store the game never wrote is not created here: the open fails and
    // the result stays empty, which the test rejects.
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* st = nullptr;
        // quote() writes each value as an SQL literal, so text '1' and the number 1 stay distinct,
        // and blobs come out as hex.
        sqlite3_prepare_v2(db, "SELECT key, type, quote(value) FROM entries ORDER BY key", -1, &st, nullptr);
        // A failed prepare leaves `st` null, which skips the loop; finalizing null does nothing.
        while (st && sqlite3_step(st) == SQLITE_ROW)
            for (int c = 0; c < 3; ++c) {
                const unsigned char* t = sqlite3_column_text(st, c);
                out += t ? reinterpret_cast<const char*>(t) : "NULL";
                out += c == 2 ? "\n" : "\t";
            }
        sqlite3_finalize(st);
    }
    // Needed after a failed open too, since SQLite usually hands back a handle even then.
    sqlite3_close_v2(db);
    return out;
}

struct PlayRun {
    std::string trace, store;
    int rc = -1;
};

PlayRun run(const std::string& play, const std::string& tag, int seed) {
    const fs::path base = fs::path(GB_BINARY_DIR) / "replay" / tag;
    // A store left by an earlier test run would change where the play starts.
    fs::remove_all(base);
    fs::create_directories(base);
    // Both output streams go into the trace, so a line that printed the data folder would differ
    // between tags.
    const std::string cmd = std::string(GB_BINARY_DIR) + "/app/glimmerbake --headless --trace --seed " +
                            std::to_string(seed) + " --data-dir " + (base / "data").string() + " --play " +
                            std::string(GB_SOURCE_DIR) + "/tests/play/plays/" + play + " > " +
                            (base / "out.txt").string() + " 2>&1";
    PlayRun r;
    const int status = std::system(cmd.c_str());
    r.rc = status == -1 ? -1 : WEXITSTATUS(status);
    r.trace = read_file(base / "out.txt");
    r.store = store_rows(base / "data" / "store.sqlite3");
    return r;
}

TEST(Replay, SamePlaySameSeedSameTraceAndStore) {
    for (const char* play : {"walk_order_road.play", "walk_menu_book.play"}) {
        const PlayRun a = run(play, std::string(play) + ".a", 11);
        const PlayRun b = run(play, std::string(play) + ".b", 11);
        EXPECT_EQ(a.rc, 0) << a.trace;
        // Two runs that both traced nothing would compare equal, so the trace must show presses
        // first.
        EXPECT_NE(a.trace.find("trace: line"), std::string::npos) << "the trace shows each press";
        EXPECT_FALSE(a.store.empty()) << play;
        EXPECT_EQ(a.trace, b.trace) << play;
        EXPECT_EQ(a.store, b.store) << play;
    }
}

}  // namespace
