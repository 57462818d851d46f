#pragma once
// A move with a call at its end, for the scene-end helpers: Moveto sends
// `target` to world (X, Y) at its own depth over `time` after `delaytime`
// with `easingEffect`, then calls `oncompltefunction` on `obj`.
#include <string>
#include <string_view>

#include "platform/engine/easing.h"
#include "platform/engine/script.h"
#include "platform/engine/tween.h"

class MoveTo : public gb::Script {
public:
    static void describe(gb::Describe<MoveTo>&) {}

    // An empty tween when `target` is gone.
    gb::Tween Moveto(gb::GameObject* target, float X, float Y, double time, double delaytime, gb::Ease easingEffect,
                     std::string_view oncompltefunction, gb::Script& obj);
};
