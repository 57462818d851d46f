#pragma once
// Where a play script's press would really go. A press aimed at an object goes
// through the normal pointer path, so a panel over it, a button that is not
// interactable, or an object with nothing to press takes or swallows it; this
// says which, in words a play-script failure can show.
#include <string>

#include "platform/engine/math.h"

namespace gb {

class GameObject;
class World;

struct PressAim {
    Vec2 point{};                      // screen point the press lands on
    GameObject* receiver = nullptr;    // what gets the press there (may be null)
    bool reaches = false;              // the target (or the button it sits in) gets it
    std::string why;                   // when it does not: a plain reason
};

// Aims a press at the centre of `target`'s touch area (or at the object itself).
PressAim aim_press(World& world, GameObject& target);

// A screen point as "(x, y)" in whole logical pixels.
std::string point_text(Vec2 p);

}  // namespace gb
