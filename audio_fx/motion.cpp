/*
 * Builds tweens from the pose the object has at the call, so the scene placement must be set
 * first.
 */
#include "audio_fx/motion.h"

namespace motion {

gb::Tween swing(gb::GameObject& obj, float kick, float to, double pace, bool per_second, gb::LoopMode loop) {
    // Read before the kick, so both ends are measured from it: at 10 degrees with kick -3 and `to`
    // 3, it jumps to 7 and turns to 13.
    const float angle = obj.rotation();
    obj.set_rotation(angle + kick);
    gb::Tween t = gb::tween::rotate_local(obj, angle + to, pace).ease(gb::Ease::Linear);
    if (per_second) t.speed_based();
    if (loop != gb::LoopMode::None) t.loop(loop);
    return t;
}

gb::Tween bob(gb::GameObject& obj, float dx, float dy, float z, double seconds) {
    const gb::Vec3 at = obj.world_position();
    // `dx` and `dy` are offsets, but `z` is the absolute depth to reach.
    return gb::tween::move(obj, {at.x + dx, at.y + dy, z}, seconds)
        .ease(gb::Ease::OutSine)
        .loop(gb::LoopMode::PingPong);
}

}  // namespace motion
