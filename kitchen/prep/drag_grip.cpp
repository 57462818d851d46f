/*
 * Moves a prop with the pointer while it is held and puts it back on release. A press records the
 * grip and ends by pausing the tweens and storing the place; a release undoes that before its hook
 * and event run. held_ links the steps, so a drag or release without a press does nothing.
 */
#include "kitchen/prep/drag_grip.h"

#include "core/GameManager.h"
#include "platform/engine/area.h"
#include "platform/engine/camera.h"
#include "platform/engine/object.h"
#include "platform/engine/tween.h"
#include "platform/engine/world.h"

namespace kitchen {

gb::Vec3 DragGrip::pointer_point(const gb::GameObject& prop, const gb::PointerEvent& event) const {
    gb::Vec3 at = event.world;
    if (gb::canvas_of(prop))
        at = gb::Camera::screen_to_canvas(event.screen, prop.world().camera().screen_size);
    // Press and drag use the same depth, so it cancels out in follow() and the prop keeps its own
    // z.
    at.z = screenPoint.z;
    return at;
}

void DragGrip::grab(gb::GameObject& prop, const gb::PointerEvent& event) {
    // With the prop at x 100 and the finger at 90 the offset is 10; a drag to 150 puts the prop at
    // 160.
    offset = prop.world_position() - pointer_point(prop, event);
    held_ = true;
}

void DragGrip::hold(gb::GameObject& prop) {
    if (auto* tweens = prop.world().system<gb::TweenSystem>()) tweens->pause(prop);
    GameManager::Instance().is_old_position = prop.world_position();
}

bool DragGrip::follow(gb::GameObject& prop, const gb::PointerEvent& event) {
    if (!held_) return false;
    prop.set_world_position(pointer_point(prop, event) + offset);
    return true;
}

bool DragGrip::let_go(gb::GameObject& prop) {
    if (!held_) return false;
    held_ = false;
    if (auto* tweens = prop.world().system<gb::TweenSystem>()) tweens->resume(prop);
    prop.set_world_position(GameManager::Instance().is_old_position);
    return true;
}

void DragScript::on_pointer_pressed(const gb::PointerEvent& event) {
    gb::GameObject& prop = game_object();
    grip_.grab(prop, event);
    pressed_hook();
    ActionDownEvent.raise();
    // Comes last so that the stored place includes a move made by the hook or a listener.
    grip_.hold(prop);
}

void DragScript::on_pointer_dragged(const gb::PointerEvent& event) {
    if (grip_.follow(game_object(), event)) ActionMoveEvent.raise();
}

void DragScript::on_pointer_released(const gb::PointerEvent&) {
    if (!grip_.let_go(game_object())) return;
    released_hook();
    world().input().cursor_visible = true;
    ActionUpEvent.raise();
}

}  // namespace kitchen
