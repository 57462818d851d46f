#pragma once
// The scene end that NewClass and Indi1 share: the "next" button bounces in
// to (8.91, -1.14) and then bobs; the particles "subpar1" and "subpar2" and
// the sounds "task5" and "task4" play. Anything the scene lacks is skipped.
#include "platform/engine/handle.h"

class MoveTo;
namespace gb {
class Script;
class World;
}  // namespace gb

namespace scene_end {

inline constexpr float kNextX = 8.91f;
inline constexpr float kNextY = -1.14f;
inline constexpr double kNextSeconds = 1.0;

// `mover` makes the move and calls `nexteffect` on `owner` when "next" lands.
void play(gb::World& world, MoveTo* mover, gb::Script& owner);
// What "nexteffect" does: "next" bobs (LeftArrowEffect).
void next_effect(gb::World& world);
// Makes the MoveTo that a scene-end script moves with, on its own object.
gb::Ref<MoveTo> make_mover(gb::Script& owner);

}  // namespace scene_end
