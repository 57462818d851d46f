/*
 * Runs coin_churn as a child process, kills it at a random moment and compares the saved store
 * with what the child reported through a pipe. The rounds of a test share one data folder, so each
 * continues from what the last one left. The test thread reads lines while a killer thread waits
 * for the started flag, sleeps and sends SIGKILL. Once the pipe closes, the killer is joined, the
 * child reaped and only then the store opened, so nobody else is writing to it.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstring>
#include <cstdio>
#include <random>
#include <string>
#include <thread>

#include "platform/store/sqlite_store.h"
#include "platform/engine/store.h"
#include "tests/economy/economy_game.h"

namespace {

using namespace economy_test;

// The defaults stand for a pipe that could not be made; otherwise the caller closes out and reaps
// pid.
struct Churn {
    pid_t pid = -1;
    FILE* out = nullptr;
};

// Points the child's stdout at a pipe and returns its reading end. If the exec fails, the child
// leaves with 127, which the tests notice as an exit without a signal.
Churn start_churn(const std::filesystem::path& data, unsigned seed, bool claims = false) {
    int fds[2];
    if (::pipe(fds) != 0) return {};
    pid_t pid = ::fork();
    if (pid == 0) {
        ::dup2(fds[1], STDOUT_FILENO);
        ::close(fds[0]);
        ::close(fds[1]);
        const std::string seed_text = std::to_string(seed);
        if (claims)
            ::execl(COIN_CHURN, COIN_CHURN, kFixtures.c_str(), data.c_str(), seed_text.c_str(), "claims", nullptr);
        else
            ::execl(COIN_CHURN, COIN_CHURN, kFixtures.c_str(), data.c_str(), seed_text.c_str(), nullptr);
        ::_exit(127);
    }
    ::close(fds[1]);
    // With the parent's own writing end closed, the child's death is what ends the file; were it
    // still open, fgets would wait forever.
    return {pid, ::fdopen(fds[0], "r")};
}

TEST(WalletKill, AKilledWalletNeverLosesOrDoublesAnAcknowledgedCoin) {
    TempDir dir;
    std::mt19937 random(20261224);
    int expected = 0;  // the balance after the last acknowledged operation
    int operations = 0;
    constexpr int kRounds = 12;
    for (int round = 0; round < kRounds; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        Churn c = start_churn(dir.path(), random());
        ASSERT_GT(c.pid, 0);
        ASSERT_NE(c.out, nullptr);
        // Let it run a random while once it is going (well within a few
        // seconds in all), reading as it goes.
        const auto run_for = std::chrono::milliseconds(std::uniform_int_distribution<int>(10, 150)(random));
        std::atomic<bool> started{false};
        // The delay is counted from the child's start line, so the time it takes to load is not
        // part of it.
        std::thread killer([&c, &started, run_for] {
            while (!started) std::this_thread::sleep_for(std::chrono::milliseconds(1));
            std::this_thread::sleep_for(run_for);
            ::kill(c.pid, SIGKILL);
        });
        char line[64];
        int pending = 0;  // change of the operation under way, 0 when none
        while (std::fgets(line, sizeof line, c.out)) {
            int value = 0;
            char sign = 0;
            if (std::sscanf(line, "start %d", &value) == 1) {
                EXPECT_EQ(value, expected) << "the saved balance at restart";
                started = true;
            } else if (std::sscanf(line, "try %c%d", &sign, &value) == 2) {
                // With 40 acknowledged, "try -7" makes this -7 and the next line has to be "ok
                // 33".
                pending = sign == '-' ? -value : value;
            } else if (std::sscanf(line, "ok %d", &value) == 1) {
                EXPECT_EQ(value, expected + pending);
                expected = value;
                pending = 0;
                ++operations;
            }
        }
        // Without this the killer would wait for the flag forever and the join below would hang.
        // The child is not reaped yet, so its pid cannot belong to another process.
        if (!started) {
            started = true;  // it ended before starting: release the killer
            ::kill(c.pid, SIGKILL);
        }
        killer.join();
        std::fclose(c.out);
        int status = 0;
        ::waitpid(c.pid, &status, 0);
        // Both loops of the churn are endless, so an ordinary exit means it failed to start or to
        // load.
        ASSERT_TRUE(WIFSIGNALED(status)) << "the churn ended on its own: " << status;

        // The operation under way at the kill is either wholly there or not at all.
        gb::SqliteStore store(dir.path());
        const int saved = store.get_int("TotalCoin");
        // With 33 acknowledged and "try +5" unanswered, 33 and 38 are both right. With nothing
        // pending, only 33 is.
        if (saved != expected) {
            EXPECT_NE(pending, 0) << "saved " << saved << ", acknowledged " << expected;
            EXPECT_EQ(saved, expected + pending);
        }
        // An unanswered operation that did reach the store counts from here on: the next round's
        // start line must show it.
        expected = saved;
    }
    EXPECT_GT(operations, kRounds) << "the kills came before any work was done";
}

TEST(WalletKill, AKilledClaimIsPaidAndMarkedTogetherOrNotAtAll) {
    TempDir dir;
    std::mt19937 random(1224);
    int acknowledged = 0;  // claims seen done
    constexpr int kRounds = 10;
    for (int round = 0; round < kRounds; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        Churn c = start_churn(dir.path(), random(), true);
        ASSERT_GT(c.pid, 0);
        const auto run_for = std::chrono::milliseconds(std::uniform_int_distribution<int>(10, 150)(random));
        std::atomic<bool> started{false};
        std::thread killer([&c, &started, run_for] {
            while (!started) std::this_thread::sleep_for(std::chrono::milliseconds(1));
            std::this_thread::sleep_for(run_for);
            ::kill(c.pid, SIGKILL);
        });
        char line[64];
        while (std::fgets(line, sizeof line, c.out)) {
            int value = 0;
            if (std::sscanf(line, "ok %d", &value) == 1) ++acknowledged;
            if (std::strncmp(line, "start", 5) == 0) started = true;
        }
        if (!started) {
            started = true;
            ::kill(c.pid, SIGKILL);
        }
        killer.join();
        std::fclose(c.out);
        int status = 0;
        ::waitpid(c.pid, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status));

        // A wallet starting on the saved game finishes what the kill cut off.
        reset_statics();
        {
            // The game lives in its own block so that it is gone before the store is opened on the
            // same folder.
            gb::Game g(options(kFixtures, dir.path()));
            ASSERT_TRUE(g.load("wallet"));
            g.frame();
        }
        reset_statics();
        gb::SqliteStore store(dir.path());
        int marked = 0;
        while (store.get_int("isChurn" + std::to_string(marked)) == 1) ++marked;
        // Claims are made in key order, so the key after the first unmarked one must be unmarked
        // too.
        EXPECT_EQ(store.get_int("isChurn" + std::to_string(marked + 1)), 0) << "a claim skipped";
        EXPECT_EQ(store.get_int("TotalCoin"), 10 * marked) << "paid and marked claims differ";
        // After six acknowledged claims, a kill during the seventh leaves six or seven marked, and
        // so 60 or 70 coins.
        EXPECT_TRUE(marked == acknowledged || marked == acknowledged + 1)
            << marked << " marked, " << acknowledged << " acknowledged";
        EXPECT_FALSE(store.has_key("coinJournal"));
        // The next churn starts at the first unmarked key, so a claim finished without its "ok"
        // must be counted here.
        acknowledged = marked;
    }
    EXPECT_GT(acknowledged, kRounds);
}

}  // namespace
