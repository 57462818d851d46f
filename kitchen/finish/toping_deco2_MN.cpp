/*
 * Turns a press on the area into a copy of prefabe_object, sets its parent, draw order and scale,
 * then hands it to the topping placer, whose list and per-frame carry take over from there.
 */
#include "kitchen/finish/toping_deco2_MN.h"

#include "kitchen/finish/decoration_controler_script.h"
#include "kitchen/finish/toping_placing_MN.h"
#include "kitchen/prep/step_grammar.h"
#include "menus/mainMenuScript.h"
#include "platform/engine/visuals.h"
#include "platform/engine/world.h"

void toping_deco2_MN::on_start() {
    if (!_instance) _instance = game_object().get_ref<toping_deco2_MN>();
    deco3_cheak = deco3_cheak_wrong = true;
}

void toping_deco2_MN::on_pointer_pressed(const gb::PointerEvent&) {
    gb::GameObject& self = game_object();
    if (self.name() != kOwnName) return;
    // Counted before the template check, so a press without a template still uses up a number.
    ++count;
    if (gb::GameObject* h = hand.get()) kitchen::hide_hint(*h);
    if (gb::GameObject* h = hand1.get()) kitchen::hide_hint(*h);
    gb::GameObject* original = prefabe_object.get();
    auto* ctrl = decoration_controler_script::inst.get();
    toping_placing_MN* placer = toping_placing_MN::_instance.get();
    if (!original) return;
    gb::GameObject& piece = world().instantiate(*original, self.world_position());
    if (ctrl)
        if (gb::GameObject* holder = ctrl->trya_free.get()) piece.set_parent(holder, true);
    if (auto* s = piece.get<gb::Sprite>()) s->order = count;
    piece.set_scale(kPieceScale);
    lastObject = active_object = piece.ref();
    if (placer) {
        // hold must come before Cheak_1: it adds the piece to prefab_list and sets lastObject,
        // which the judge reads.
        placer->hold(piece);
        if (mainMenuScript::Mode == mainMenuScript::kMenuMode) placer->Cheak_1();
    }
    if (ctrl && ctrl->sprincal_val == 0) {
        gb::Vec3 p = piece.world_position();
        // Just x and y are replaced; the piece keeps its own z.
        piece.set_world_position({kFirstSprinkleX, self.world_position().y, p.z});
        piece.set_scale(kFirstSprinkleScale);
    }
}
