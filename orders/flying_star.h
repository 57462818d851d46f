#pragma once
// A star that flies across the screen now and then: every 24 s it waits 9 s,
// sparkles and flies along one of the scene's paths "coin_path_1" to
// "coin_path_4" (chosen at random) for 7 s, and 8 s later stops sparkling.
// Tapping it (star_gotopos.flyingstar_press) stops it.
#include <vector>

#include "platform/engine/handle.h"
#include "platform/engine/object.h"
#include "platform/engine/script.h"
#include "platform/engine/tween.h"

class flying_star : public gb::Script {
public:
    static constexpr double kRest = 9.0;
    static constexpr double kFlight = 7.0;
    static constexpr double kAfter = 8.0;
    static constexpr int kPaths = 4;
    static constexpr const char* kPathPrefix = "coin_path_";

    // Extra paths to choose from by index; the scene's named paths are used.
    std::vector<gb::Ref<gb::GameObject>> paths;

    static void describe(gb::Describe<flying_star>& d) {
        d.field("paths", &flying_star::paths).method("stop", &flying_star::stop).method("fly", &flying_star::fly);
    }

    void on_start() override;
    // Halts the flight where it is; the loop goes on.
    void stop();
    // Starts the loop again from its rest.
    void fly();

    bool flying() const { return static_cast<bool>(flight_); }
    int last_path() const { return last_path_; }

private:
    gb::Task loop();
    void sparkle(bool on);

    gb::Tween flight_;
    int loop_ = 0;
    int last_path_ = 0;
};
