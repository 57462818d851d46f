/*
 * Runs a drag from press to release. The start records the home position and draw order, the press
 * takes the grip and lifts the prop in front, each drag moves it, and the release puts both
 * recorded values back. Each notification is raised last, so listeners find the prop already
 * updated.
 */
#include "audio_fx/drag_home.h"

#include "platform/engine/object.h"
#include "platform/engine/tween.h"
#include "platform/engine/visuals.h"
#include "platform/engine/world.h"

namespace drag_home {

void DragHome::set_order(int order) {
    if (auto* s = game_object().get<gb::Sprite>()) s->order = order;
}

void DragHome::on_start() {
    // This is a local position, so it must go back through set_position, not the world setter used
    // while dragging.
    myPos = game_object().position();
    if (auto* s = game_object().get<gb::Sprite>()) Sortorder = s->order;
}

void DragHome::on_pointer_pressed(const gb::PointerEvent& event) {
    grip_.grab(game_object(), event);
    set_order(kHeldOrder);
    grip_.hold(game_object());
    ActionDownEvent.raise();
}

void DragHome::on_pointer_dragged(const gb::PointerEvent& event) {
    gb::GameObject& prop = game_object();
    // Refusing here leaves the grip held, so the release still sends the prop home.
    if (!may_follow()) return;
    if (!grip_.follow(prop, event)) return;
    gb::Vec3 at = prop.world_position();
    prop.set_world_position({at.x, at.y, kHeldDepth});
    Pos = prop.world_position();
    set_order(kHeldOrder);
    if (auto* tweens = world().system<gb::TweenSystem>()) tweens->pause(prop);
    ActionMoveEvent.raise();
}

void DragHome::on_pointer_released(const gb::PointerEvent&) {
    gb::GameObject& prop = game_object();
    // A release that ends no grip changes nothing and raises nothing.
    if (!grip_.let_go(prop)) return;
    world().input().cursor_visible = true;
    set_order(Sortorder);
    prop.set_position(myPos);
    ActionUpEvent.raise();
}

}  // namespace drag_home
