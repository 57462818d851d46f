/*
 * Runs the star through an endless loop of rest, sparkle and flight. fly restarts that loop, while
 * stop ends only the current flight.
 */
#include "orders/flying_star.h"

#include <string>

#include "platform/engine/particles.h"
#include "platform/engine/path.h"
#include "platform/engine/world.h"

void flying_star::on_start() {
    fly();
}

void flying_star::fly() {
    // Without this, two loops would run and steer the same star.
    if (loop_) stop_sequence(loop_);
    loop_ = start_sequence(loop());
}

void flying_star::stop() {
    flight_.stop();
}

void flying_star::sparkle(bool on) {
    if (auto* p = game_object().get_in_children<gb::ParticleEmitter>(true)) {
        if (on)
            p->play();
        else
            p->stop();
    }
}

gb::Task flying_star::loop() {
    for (;;) {
        co_await gb::wait(kRest);
        sparkle(true);
        // The upper bound is exclusive: range(1, 5) draws 1 to 4.
        last_path_ = world().random().range(1, kPaths + 1);
        const std::string name = kPathPrefix + std::to_string(last_path_);
        if (const gb::Path* path = gb::find_path(world(), name)) {
            const std::vector<gb::Vec3> points = path->world_points();
            if (!points.empty()) {
                game_object().set_world_position(points.front());
                flight_ = gb::tween::path(game_object(), points, kFlight).ease(gb::Ease::Linear);
            }
        }
        // The 7 s flight runs inside this wait, so a round takes 9 + 8 = 17 s.
        co_await gb::wait(kAfter);
        sparkle(false);
    }
}
