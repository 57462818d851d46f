// Kill a writing process at random moments and check that every write it had
// seen return is on disk, intact, when the game starts again.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <random>
#include <string>

#include "platform/store/sqlite_store.h"
#include "tests/store/sqlite_peek.h"
#include "tests/store/store_cases.h"
#include "tests/support/temp_dir.h"

namespace gb {
namespace {

namespace fs = std::filesystem;

constexpr int32_t kMaxWrites = 1'000'000;  // far more than a round ever gets to

std::string key(int round, int32_t i) {
    return test::numbered(test::numbered("r", round) + "k", i);
}
std::string last_key(int round) {
    return test::numbered("r", round) + "last";
}

// Writes alternate types so every kind of row is in flight at some kill.
void write_entry(Store& s, int round, int32_t i) {
    switch (i % 3) {
        case 0:
            s.set_int(key(round, i), i * 7 + round);
            break;
        case 1:
            s.set_float(key(round, i), static_cast<float>(i) + 0.25f);
            break;
        default:
            s.set_string(key(round, i), test::numbered("batch ", i));
            break;
    }
}

void expect_entry(Store& s, int round, int32_t i) {
    switch (i % 3) {
        case 0:
            EXPECT_EQ(s.get_int(key(round, i), -1), i * 7 + round) << key(round, i);
            break;
        case 1:
            EXPECT_EQ(s.get_float(key(round, i), -1.0f), static_cast<float>(i) + 0.25f) << key(round, i);
            break;
        default:
            EXPECT_EQ(s.get_string(key(round, i)), test::numbered("batch ", i)) << key(round, i);
            break;
    }
}

// The child: entry i, then the round's "last" counter, then the ack. An entry
// is acknowledged only after both writes returned.
[[noreturn]] void run_writer(const fs::path& dir, int round, int ack_fd) {
    SqliteStore store(dir);
    for (int32_t i = 0; i < kMaxWrites; ++i) {
        write_entry(store, round, i);
        store.set_int(last_key(round), i);
        if (write(ack_fd, &i, sizeof i) != sizeof i) _exit(3);
    }
    _exit(0);
}

// Reads acks until `wanted` have arrived or the pipe closes; returns the
// highest index seen so far (or `highest` unchanged).
int32_t read_acks(int fd, int32_t highest, int64_t& count, int64_t wanted) {
    int32_t i = 0;
    while (count < wanted) {
        ssize_t n = read(fd, &i, sizeof i);
        if (n < 0 && errno == EINTR) continue;
        if (n != sizeof i) break;  // pipe writes this small are atomic: n is 0 or 4
        EXPECT_EQ(i, highest + 1) << "acks arrive in order";
        highest = i;
        ++count;
    }
    return highest;
}

TEST(SqliteStoreDurability, NoAcknowledgedWriteIsLostWhenTheWriterIsKilled) {
    constexpr unsigned kSeed = 20240611;
    constexpr int kRounds = 10;
    SCOPED_TRACE(test::numbered("seed ", kSeed));
    std::mt19937 rng(kSeed);
    test::TempDir dir;
    std::vector<int32_t> acked(kRounds, -1);  // highest acknowledged index per round

    for (int round = 0; round < kRounds; ++round) {
        SCOPED_TRACE(test::numbered("round ", round));
        int fds[2];
        ASSERT_EQ(pipe(fds), 0) << std::strerror(errno);
        const pid_t pid = fork();
        ASSERT_GE(pid, 0) << std::strerror(errno);
        if (pid == 0) {
            close(fds[0]);
            run_writer(dir.path(), round, fds[1]);
        }
        close(fds[1]);

        // Kill after a random number of acks plus a random sliver of time, so
        // the kill falls anywhere inside a write. The first rounds wait for no
        // ack at all, which lands the kill while the store is being created.
        int64_t count = 0;
        const int64_t wanted = round < 2 ? 0 : std::uniform_int_distribution<int64_t>(1, 150)(rng);
        acked[round] = read_acks(fds[0], -1, count, wanted);
        usleep(std::uniform_int_distribution<useconds_t>(0, 2000)(rng));
        kill(pid, SIGKILL);
        acked[round] = read_acks(fds[0], acked[round], count, INT64_MAX);
        close(fds[0]);
        int status = 0;
        ASSERT_EQ(waitpid(pid, &status, 0), pid);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
            << "writer ended early, status " << status;

        const fs::path file = dir / SqliteStore::kFileName;
        if (fs::exists(file)) {
            EXPECT_EQ(test::integrity_check(file), "ok");
        }

        // A kill must never look like damage: reopening is silent.
        ::testing::internal::CaptureStderr();
        SqliteStore store(dir.path());
        EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
        ASSERT_TRUE(store.persistent());
        for (int r = 0; r <= round; ++r) {
            // "last" was written after its entry and before the ack, so it is
            // at least the last ack, and at most one unacknowledged write ahead.
            const int32_t last = store.get_int(last_key(r), -1);
            EXPECT_GE(last, acked[r]);
            EXPECT_LE(last, acked[r] + 1);
            for (int32_t i = 0; i <= last; ++i) expect_entry(store, r, i);
        }
    }
}

}  // namespace
}  // namespace gb
