/*
 * Builds one tween from its arguments and hands it back to the caller, with the delay and the
 * closing call added only when given.
 */
#include "audio_fx/MoveTo.h"

#include "platform/engine/object.h"

gb::Tween MoveTo::Moveto(gb::GameObject* target, float X, float Y, double time, double delaytime, gb::Ease easingEffect,
                         std::string_view oncompltefunction, gb::Script& obj) {
    if (!target) return {};
    // The depth is read at the call, not when the delay ends.
    gb::Tween t = gb::tween::move(*target, {X, Y, target->world_position().z}, time).ease(easingEffect);
    if (delaytime > 0) t.delay(delaytime);
    if (!oncompltefunction.empty()) t.on_complete(obj, oncompltefunction);
    return t;
}
