#pragma once
// The calendar clock, for what is counted in days (reminders, the retention
// event, the names of saved pictures). Game code never reads a clock of its
// own: it asks the world's, so tests can fix the date. A world without one
// reads the computer's clock.
#include <chrono>
#include <cstdint>
#include <ctime>

#include "platform/engine/system.h"
#include "platform/engine/world.h"

namespace gb {

class WallClock : public System {
public:
    static WallClock* of(const World& world) { return world.system<WallClock>(); }
    // Microseconds since 1970-01-01 00:00 UTC.
    virtual int64_t unix_micros() const = 0;
    // Seconds the local time is ahead of UTC now (daylight saving included).
    virtual int64_t utc_offset_seconds() const = 0;
};

class SystemWallClock : public WallClock {
public:
    int64_t unix_micros() const override {
        using namespace std::chrono;
        return duration_cast<microseconds>(system_clock::now().time_since_epoch()).count();
    }
    int64_t utc_offset_seconds() const override {
        std::time_t t = std::time(nullptr);
        std::tm local{};
        if (!localtime_r(&t, &local)) return 0;
        return local.tm_gmtoff;
    }
};

// A clock that reads what the test set, and moves only when told.
class FixedWallClock : public WallClock {
public:
    int64_t now_micros = 1'767'225'600'000'000;  // 2026-01-01 00:00 UTC
    int64_t offset_seconds = 0;
    int64_t unix_micros() const override { return now_micros; }
    int64_t utc_offset_seconds() const override { return offset_seconds; }
    void advance_days(double days) { now_micros += static_cast<int64_t>(days * 86'400'000'000.0); }
};

// A calendar that starts at a fixed date and runs with the world's game time,
// so a play script replays the same way (and stores the same dates)
// whenever it is run.
class GameTimeWallClock : public WallClock {
public:
    static constexpr int64_t kStart = 1'767'225'600'000'000;  // 2026-01-01 00:00 UTC
    explicit GameTimeWallClock(const World& world) : world_(world) {}
    int64_t unix_micros() const override { return kStart + static_cast<int64_t>(world_.time() * 1e6); }
    int64_t utc_offset_seconds() const override { return 0; }

private:
    const World& world_;
};

// The world's clock, or the computer's.
inline int64_t unix_micros(const World& world) {
    if (WallClock* c = WallClock::of(world)) return c->unix_micros();
    return SystemWallClock().unix_micros();
}
inline int64_t utc_offset_seconds(const World& world) {
    if (WallClock* c = WallClock::of(world)) return c->utc_offset_seconds();
    return SystemWallClock().utc_offset_seconds();
}

}  // namespace gb
