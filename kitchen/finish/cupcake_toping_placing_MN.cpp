/*
 * Carries a candy or cone from press to release. The press makes the copy and sets three flags on
 * the controller, on_frame moves the copy and settles it on release, and the exit script clears
 * insideToping when the piece leaves the cupcake. The flags live on the controller because the two
 * scripts sit on different objects.
 */
#include "kitchen/finish/cupcake_toping_placing_MN.h"

#include <algorithm>

#include "achievements/AchievementUpdater.h"
#include "achievements/achievement_keys.h"
#include "kitchen/finish/cupcake_decoration_controler_script.h"
#include "kitchen/finish/decor_moves.h"
#include "kitchen/prep/step_grammar.h"
#include "platform/engine/visuals.h"
#include "platform/engine/world.h"

void cupcake_toping_placing_MN::on_pointer_pressed(const gb::PointerEvent& event) {
    auto* ctrl = cupcake_decoration_controler_script::_inst.get();
    gb::GameObject* original = prefabe_object.get();
    if (!ctrl || !original || !game_object().compare_tag(kTag)) return;
    gb::World& w = world();
    // Raised before use: from the starting 10 the first piece gets order 11, the next 12, each
    // above the one before.
    ++count;
    const float s = w.random().range(kMinScale, kMaxScale);
    const float turn = w.random().range(-kMaxTurn, kMaxTurn);
    if (gb::GameObject* h = hand.get()) kitchen::hide_hint(*h);
    gb::GameObject& piece = w.instantiate(*original, gb::Vec3{event.world.x, event.world.y, 0}, ctrl->tray.get());
    piece.set_active(true);
    ctrl->prefab_list.push_back(piece.ref());
    if (auto* sprite = piece.get<gb::Sprite>()) sprite->order = count;
    piece.set_scale({s, s, s});
    piece.set_rotation(turn);
    // A piece is born under a finger that is on the cupcake, so it counts as inside. Nothing sets
    // insideToping back to true during the drag: once the piece has left, bringing it back does
    // not keep it.
    ctrl->instantiateObj = ctrl->insideToping = ctrl->isMouseDown = true;
    lastObject = active_object = piece.ref();
    if (AchievementUpdater* a = AchievementUpdater::Instance.get())
        a->AddQuietly(achievement_keys::DecorationsPlaced, 1);
}

void cupcake_toping_placing_MN::on_frame() {
    auto* ctrl = cupcake_decoration_controler_script::_inst.get();
    // The flags are shared, so only the script on the shown cupcake may act on them.
    if (!ctrl || ctrl->shown_cupcake() != &game_object()) return;
    gb::World& w = world();
    const gb::InputState& in = w.input();
    if (ctrl->isMouseDown)
        if (gb::GameObject* piece = lastObject.get()) {
            gb::Vec3 p = w.camera().screen_to_world(in.pointer);
            piece->set_world_position({p.x, p.y, piece->world_position().z});
        }
    if (!in.pointer_went_up || !ctrl->instantiateObj) return;
    // Cleared before the piece's area is switched off below, so the overlap ending that this
    // causes is not taken for leaving the cupcake.
    ctrl->isMouseDown = false;
    ctrl->instantiateObj = false;
    gb::GameObject* piece = lastObject.get();
    if (!piece) return;
    if (!ctrl->insideToping) {
        // Taken out of the list as well, so the delete button does not meet a piece that is
        // already gone.
        std::erase_if(ctrl->prefab_list, [&](const gb::Ref<gb::GameObject>& r) { return r.get() == piece; });
        w.destroy(*piece);
    } else {
        // A fixed piece gives up its touches, leaving the cupcake beneath free to take the next
        // press.
        kitchen::set_touchable(*piece, false);
    }
}

void cupcake_Exit_Chaking_MN::on_overlap_end(gb::GameObject& other, gb::AreaKind kind) {
    if (kind != gb::AreaKind::TwoD) return;
    const gb::GameObject& self = game_object();
    if (!self.compare_tag("cupcake_topping") || !other.compare_tag(cupcake_toping_placing_MN::kTag)) return;
    auto* ctrl = cupcake_decoration_controler_script::_inst.get();
    if (!ctrl || !ctrl->shown_cupcake()) return;
    // Only the piece under the finger: a fixed piece's area switching off ends its overlaps too.
    if (cupcake_toping_placing_MN* placer = ctrl->shown_cupcake()->get<cupcake_toping_placing_MN>())
        if (placer->lastObject.get() == &self && ctrl->isMouseDown) ctrl->insideToping = false;
}
