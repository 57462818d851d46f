/*
 * Plays the game at random to shake out faults. run() repeats step() until enough frames have
 * passed, and each step rolls one action: tap, drag, back, tilt or pause. Actions add to shared
 * counters, and run() uses the frame counter both to know when to stop and to credit frames to
 * scenes. While `stay` is set, presses that would start on a home button and the back action are
 * skipped.
 */
#include "tests/reliability/monkey.h"

#include <vector>

#include "platform/engine/area.h"
#include "platform/engine/button.h"
#include "platform/engine/camera.h"
#include "platform/engine/object.h"
#include "platform/engine/visuals.h"
#include "platform/engine/world.h"
#include "platform/engine/pointer_system.h"
#include "platform/headless/game.h"
#include "tests/reliability/way_home.h"

namespace monkey {

gb::Vec2 Monkey::random_point() {
    const gb::Vec2 screen = game_.world().camera().screen_size;
    std::uniform_real_distribution<float> x(0, screen.x), y(0, screen.y);
    return {x(rng_), y(rng_)};
}

// The centre of a random active object that could take a press; a random
// point when there is none. Random points alone would mostly hit backgrounds.
gb::Vec2 Monkey::some_target() {
    std::vector<gb::GameObject*> targets;
    game_.world().visit_active([&](gb::GameObject& o) {
        if (o.get<gb::Button>() || o.get<gb::Area>()) targets.push_back(&o);
        return true;
    });
    if (targets.empty()) return random_point();
    // The list must not be empty here: size() - 1 would wrap round to a huge number.
    std::uniform_int_distribution<size_t> pick(0, targets.size() - 1);
    return game_.screen_point(*targets[pick(rng_)]);
}

bool Monkey::would_go_home(gb::Vec2 at) {
    if (!stay) return false;
    // Walks up from the object hit, because a press on a picture or label inside a home button
    // counts as well.
    for (gb::GameObject* o = gb::PointerSystem().hit_test(game_.world(), at); o; o = o->parent())
        if (is_home_button(*o)) return true;
    return false;
}

void Monkey::step() {
    std::uniform_int_distribution<int> roll(0, 99);
    // A roll from 0 to 99 gives 45% taps, 25% drags, 3% back, 7% tilts and 20% pauses.
    const int r = roll(rng_);
    auto frame = [&] {
        game_.frame();
        ++counts_.frames;
    };
    if (r < 45) {  // a tap
        const gb::Vec2 at = roll(rng_) < 60 ? some_target() : random_point();
        // Skipped before anything is counted, so the step costs no frames and run() simply rolls
        // again.
        if (would_go_home(at)) return;
        game_.press_at(at);
        ++counts_.frames;
        game_.release_at(at);
        ++counts_.frames;
        ++counts_.taps;
    } else if (r < 70) {  // a drag, from a target or anywhere, to anywhere
        const gb::Vec2 from = roll(rng_) < 60 ? some_target() : random_point();
        const gb::Vec2 to = random_point();
        // 2 to 21 moves; with the press and the release a drag counts 4 to 23 frames.
        const int steps = 2 + roll(rng_) % 20;
        if (would_go_home(from)) return;
        game_.press_at(from);
        ++counts_.frames;
        for (int i = 1; i <= steps; ++i) {
            game_.move_to(from + (to - from) * (static_cast<float>(i) / steps));
            ++counts_.frames;
        }
        game_.release_at(to);
        ++counts_.frames;
        ++counts_.drags;
    } else if (r < 73) {
        if (stay) return;
        game_.back();
        counts_.frames += 2;
        ++counts_.backs;
    } else if (r < 80) {
        std::uniform_real_distribution<float> g(-2, 2);
        game_.tilt({g(rng_), g(rng_), g(rng_)});
        frame();
        ++counts_.tilts;
    } else {  // a pause: what a child watching does
        const int n = 1 + roll(rng_) % 90;
        for (int i = 0; i < n; ++i) frame();
    }
}

void Monkey::run(long long frames) {
    // Steps are never cut short, so the total may overshoot: a pause of 90 begun one frame before
    // the end runs 89 over.
    const long long until = counts_.frames + frames;
    while (counts_.frames < until) {
        const long long before = counts_.frames;
        // Read before the step, so its frames go to the scene it began in, even if the step leads
        // to another.
        const std::string scene = game_.world().scenes().current();
        step();
        scene_frames_[scene] += counts_.frames - before;
    }
}

}  // namespace monkey
