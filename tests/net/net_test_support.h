#pragma once
// Waiting for answers that arrive on another thread. The bound only keeps a
// broken build from hanging the suite; no test asserts how long anything took.
#include <chrono>
#include <functional>
#include <thread>

namespace gb::test {

inline bool wait_for(const std::function<bool()>& done, double max_seconds = 60.0) {
    auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(max_seconds);
    while (!done()) {
        if (std::chrono::steady_clock::now() > end) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

}  // namespace gb::test
