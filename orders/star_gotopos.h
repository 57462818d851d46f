#pragma once
// A star the child can tap: a hidden star or the flying one. A tapped star
// pops away and a copy flies to the star bar; half a second later the next
// star of the bar lights up. The sixth fills the bar ("star_submit") and the
// count starts again.
#include <vector>

#include "platform/engine/handle.h"
#include "platform/engine/math.h"
#include "platform/engine/object.h"
#include "platform/engine/script.h"

class star_gotopos : public gb::Script {
public:
    static constexpr double kFlySeconds = 0.5;
    static constexpr double kSparkleSeconds = 0.6;
    static constexpr double kRestartFlight = 4.0;
    static constexpr float kCopyScale = 1.4f;
    static constexpr float kOffscreenX = -1624;
    static constexpr int kLastBarStar = 5;
    static constexpr const char* kPressSound = "star_press";
    static constexpr const char* kFullSound = "star_submit";
    static constexpr const char* kBar = "star_bar";
    static constexpr const char* kFlyingTag = "flying_star";

    // Stars collected minus one; -1 when the bar is empty.
    static inline int counter = -1;

    gb::Vec3 pos{};                           // where flying copies start: this star, on start
    gb::Ref<gb::GameObject> posx;             // the star bar they fly to
    std::vector<gb::Ref<gb::GameObject>> stars;  // the bar's six stars
    std::vector<gb::Ref<gb::GameObject>> star;   // every tappable star
    gb::Ref<gb::GameObject> flyingstar;          // the template of the flying copy
    bool chk = false;

    static void describe(gb::Describe<star_gotopos>& d) {
        d.field("posx", &star_gotopos::posx)
            .field("stars", &star_gotopos::stars)
            .field("star", &star_gotopos::star)
            .field("flyingstar", &star_gotopos::flyingstar)
            .method("star_press", &star_gotopos::star_press)
            .method("flyingstar_press", &star_gotopos::flyingstar_press)
            .method("counterzero", &star_gotopos::counterzero);
    }

    void on_start() override;

    void star_press();
    void flyingstar_press();
    void counterzero() { counter = -1; }

private:
    gb::Task count_step();
    gb::Task fly_copy();
    gb::Task restart_flight();
    void set_star_buttons(bool on);
    void play_named(const char* name);

    bool busy_ = false;
};
