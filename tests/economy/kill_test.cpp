#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <random>
#include <string>
#include <thread>

#include "platform/store/sqlite_store.h"
#include "tests/economy/economy_game.h"

namespace {

using namespace economy_test;

struct Churn {
    pid_t pid = -1;
    FILE* out = nullptr;
};

Churn start_churn(const std::filesystem::path& data, unsigned seed) {
    int fds[2];
    if (::pipe(fds) != 0) return {};
    pid_t pid = ::fork();
    if (pid == 0) {
        ::dup2(fds[1], STDOUT_FILENO);
        ::close(fds[0]);
        ::close(fds[1]);
        const std::string seed_text = std::to_string(seed);
        ::execl(COIN_CHURN, COIN_CHURN, kFixtures.c_str(), data.c_str(), seed_text.c_str(), nullptr);
        ::_exit(127);
    }
    ::close(fds[1]);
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
        // Let it run a random while (well within a few seconds in all), reading as it goes.
        const auto kill_at = std::chrono::steady_clock::now() +
                             std::chrono::milliseconds(std::uniform_int_distribution<int>(20, 180)(random));
        std::thread killer([&c, kill_at] {
            std::this_thread::sleep_until(kill_at);
            ::kill(c.pid, SIGKILL);
        });
        char line[64];
        int pending = 0;  // change of the operation under way, 0 when none
        bool started = false;
        while (std::fgets(line, sizeof line, c.out)) {
            int value = 0;
            char sign = 0;
            if (std::sscanf(line, "start %d", &value) == 1) {
                EXPECT_EQ(value, expected) << "the saved balance at restart";
                started = true;
            } else if (std::sscanf(line, "try %c%d", &sign, &value) == 2) {
                pending = sign == '-' ? -value : value;
            } else if (std::sscanf(line, "ok %d", &value) == 1) {
                EXPECT_EQ(value, expected + pending);
                expected = value;
                pending = 0;
                ++operations;
            }
        }
        killer.join();
        std::fclose(c.out);
        int status = 0;
        ::waitpid(c.pid, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the churn ended on its own: " << status;
        ASSERT_TRUE(started) << "killed before it opened the store";

        // The operation under way at the kill is either wholly there or not at all.
        gb::SqliteStore store(dir.path());
        const int saved = store.get_int("TotalCoin");
        if (saved != expected) {
            EXPECT_NE(pending, 0) << "saved " << saved << ", acknowledged " << expected;
            EXPECT_EQ(saved, expected + pending);
        }
        expected = saved;
    }
    EXPECT_GT(operations, kRounds) << "the kills came before any work was done";
}

}  // namespace
