#pragma once
// Turns the pointer of InputState into object events (System::on_input).
//
// The pointer hits the topmost thing drawn under it: UI above the world,
// higher canvas order above lower, later in the tree above earlier within a
// canvas; world objects by Sprite order, then nearer (smaller z), then later
// in the tree. What can be hit: enabled Areas, and UI objects without any
// Area that carry a raycast-target UiImage or a Button (a box of the image's
// size, else of the Text box). A disabled Area is not there at all.
//
// Events, each to every enabled script of the object:
//   pressed   the pointer went down on it
//   dragged   each frame the pointer moves while held (to the pressed object)
//   released  the pointer went up (to the pressed object, wherever it is now)
//   tapped    released over the object that got the press
//   hovering  every frame the pointer is over it, held or not
// A Button's click() follows a tap on it. A button that is not interactable
// still covers what lies beneath but gets nothing. A UI object without
// scripts or button inside a button (its icon, its label) hands the pointer to
// that button.
#include "platform/engine/handle.h"
#include "platform/engine/math.h"
#include "platform/engine/system.h"

namespace gb {

class GameObject;
class World;

class PointerSystem : public System {
public:
    void on_input(World& world) override;

    // The object a press at `screen` (logical pixels, y down) would go to;
    // nullptr when nothing is there or a non-interactable button covers it.
    GameObject* hit_test(World& world, Vec2 screen) const;
    // The topmost object under `screen`, whether or not it takes presses.
    GameObject* topmost(World& world, Vec2 screen) const;
    // Whether the object takes pointer events now (false for a button that is not interactable).
    static bool takes_pointer(const GameObject& obj);

    // The screen point (logical pixels) of the centre of the object's touch
    // area, or of the object itself when it has none.
    static Vec2 screen_point_of(World& world, const GameObject& obj);
    // A point `at` of the space the object lives in (its canvas, or the world) on the screen.
    static Vec2 to_screen(World& world, const GameObject& obj, Vec2 at);

    // The object holding the current press, if any.
    GameObject* pressed() const { return pressed_.get(); }

private:
    Ref<GameObject> pressed_;
    Vec2 last_pointer_{};
};

}  // namespace gb
