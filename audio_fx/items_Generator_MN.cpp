/*
 * Makes items on press and moves the newest one with the pointer frame by frame. `held_` links the
 * two: the press sets it, and on_frame follows it until the pointer is up. `prefabs_List` keeps
 * the items in order of making, for RemoveLastItem to take from the end.
 */
#include "audio_fx/items_Generator_MN.h"

#include "platform/engine/world.h"

void items_Generator_MN::on_start() {
    // The first instance to start takes `_inst`; later ones leave it alone while it still refers
    // to something.
    if (!_inst) _inst = gb::Ref<items_Generator_MN>(std::static_pointer_cast<items_Generator_MN>(shared_from_this()));
    insideToping = false;
}

void items_Generator_MN::on_pointer_pressed(const gb::PointerEvent& event) {
    gb::GameObject& self = game_object();
    gb::GameObject* pref = prefabe_object.get();
    // On an object with another name, or with no template set, a press makes nothing.
    if (self.name() != kDispenser || !pref) return;
    gb::World& w = world();
    gb::GameObject& item = w.instantiate(*pref, {event.world.x, event.world.y, 0}, Fries_Box_Parent.get());
    item.set_active(true);
    item.set_rotation(static_cast<float>(w.random().range(kTiltFrom, kTiltTo)));
    const gb::Vec3 here = self.position();
    // This replaces the pointer position given to instantiate: the item starts at the dispenser's
    // local x and y until on_frame moves it.
    item.set_position({here.x, here.y, 0});
    prefabs_List.push_back(item.ref());
    held_ = item.ref();
}

void items_Generator_MN::on_frame() {
    gb::GameObject* item = held_.get();
    if (!item) return;
    const gb::InputState& in = world().input();
    if (in.pointer_held) {
        const gb::Vec3 at = world().camera().screen_to_world(in.pointer);
        item->set_world_position({at.x, at.y, 0});
    } else {
        held_.reset();  // dropped: it stays
    }
}

void items_Generator_MN::RemoveLastItem() {
    // Entries whose object is already gone are dropped on the way: with A alive and a later B
    // gone, one call discards B's entry and destroys A.
    while (!prefabs_List.empty()) {
        gb::Ref<gb::GameObject> last = prefabs_List.back();
        prefabs_List.pop_back();
        if (gb::GameObject* obj = last.get()) {
            world().destroy(*obj);
            return;
        }
    }
}
