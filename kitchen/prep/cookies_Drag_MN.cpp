/*
 * Passes the finger's press, drag and release to grip_, which moves the prop, and raises the
 * matching action event.
 */
#include "kitchen/prep/cookies_Drag_MN.h"

#include "platform/engine/world.h"

void cookies_Drag_MN::on_pointer_pressed(const gb::PointerEvent& event) {
    gb::GameObject& prop = game_object();
    grip_.grab(prop, event);
    ActionDownEvent.raise();
    grip_.hold(prop);
}

void cookies_Drag_MN::on_pointer_dragged(const gb::PointerEvent& event) {
    if (grip_.follow(game_object(), event)) ActionMoveEvent.raise();
}

void cookies_Drag_MN::on_pointer_released(const gb::PointerEvent&) {
    // When the grip reports nothing to let go, neither the cursor nor ActionUpEvent is touched.
    if (!grip_.let_go(game_object())) return;
    world().input().cursor_visible = true;
    ActionUpEvent.raise();
}
