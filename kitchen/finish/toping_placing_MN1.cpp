/*
 * Each press makes a piece at the pressed point and hands it to the shared placing code with a
 * random scale, and the frame hook lets that code carry it on. Destbine works the other way and
 * destroys the newest live entry of prefab_list.
 */
#include "kitchen/finish/toping_placing_MN1.h"

#include <algorithm>

#include "kitchen/finish/decoration_controler_script.h"
#include "kitchen/finish/decor_moves.h"
#include "kitchen/finish/toping_placing_MN.h"
#include "kitchen/prep/step_grammar.h"
#include "menus/MenuSelection.h"
#include "menus/mainMenuScript.h"
#include "platform/engine/tween.h"
#include "platform/engine/visuals.h"
#include "platform/engine/world.h"

void toping_placing_MN1::on_start() {
    if (!_instance) _instance = game_object().get_ref<toping_placing_MN1>();
    topping1_cheak = topping2_cheak = topping3_cheak = topping4_cheak = true;
}

void toping_placing_MN1::on_pointer_pressed(const gb::PointerEvent& event) {
    // The object's name decides whether presses count, so the script does nothing on an object
    // named otherwise.
    if (game_object().name() != toping_placing_MN::kOwnName) return;
    auto* ctrl = decoration_controler_script::inst.get();
    gb::World& w = world();
    ++count;
    const float s = w.random().range(toping_placing_MN::kMinScale, toping_placing_MN::kMaxScale);
    if (gb::GameObject* h = hand.get()) kitchen::hide_hint(*h);
    const gb::Vec3 at{event.world.x, event.world.y, 0};
    // cv latches on the first press, so these two sounds do not repeat with later pieces.
    if (ctrl && !ctrl->cv) {
        decor::play(ctrl->candies_vo);
        decor::play(ctrl->win);
        ctrl->cv = true;
    }
    gb::GameObject* piece = toping_placing_MN::make_piece(*this, at);
    if (piece) toping_placing_MN::place(*this, *piece, s);
}

void toping_placing_MN1::on_frame() {
    toping_placing_MN::carry(*this);
}

void toping_placing_MN1::Destbine() {
    // Pieces destroyed elsewhere leave empty references; with those gone first, back() is a live
    // piece.
    std::erase_if(prefab_list, [](const gb::Ref<gb::GameObject>& r) { return r.get() == nullptr; });
    if (prefab_list.empty()) return;
    if (gb::GameObject* last = prefab_list.back().get()) world().destroy(*last);
    prefab_list.pop_back();
}
