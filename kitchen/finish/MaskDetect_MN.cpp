/*
 * Turns hover frames into cream while the knife flag is on. Each counted frame goes through the
 * wrong-cream charge, the hint and tray, the stamp and then the cover test, in that order. The
 * knife flag is class-wide and outlives the scene, so on_start clears it along with the count and
 * the once-per-visit flags.
 */
#include "kitchen/finish/MaskDetect_MN.h"

#include "kitchen/finish/creaming_cake_MN.h"
#include "kitchen/finish/finish_moves.h"
#include "kitchen/finish/menu_score_bar.h"
#include "kitchen/prep/step_grammar.h"
#include "menus/Menu_order_selection.h"
#include "menus/mainMenuScript.h"
#include "platform/engine/mask.h"
#include "platform/engine/tween.h"
#include "platform/engine/world.h"

void MaskDetect_MN::on_start() {
    finish::set_active(Next_btn, false);
    gerated_count = 0;
    check_is_knif = false;
    winCheak = true;
    creamCheak = true;
}

void MaskDetect_MN::on_pointer_hovering(const gb::PointerEvent& event) {
    if (!check_is_knif) return;
    ++gerated_count;
    if (mainMenuScript::Mode == mainMenuScript::kMenuMode && creamCheak) charge_wrong_cream();
    if (gb::GameObject* h = hand.get()) kitchen::hide_hint(*h);
    if (creaming_cake_MN* c = creaming_cake_MN::Inst.get()) finish::set_active(c->retray, false);
    stamp(event.world);
    if (gerated_count >= kStampsToCover) complete();
}

void MaskDetect_MN::charge_wrong_cream() {
    creamCheak = false;  // charged at most once per visit
    if (!creaming_cake_MN::wrong_cream()) return;
    // creamCheak is already spent here, so a visit that starts with too few points is not charged
    // later either.
    if (Menu_order_selection::Menu_order_points < finish::kPenaltyGuard) return;
    gb::World& w = world();
    creaming_cake_MN* c = creaming_cake_MN::Inst.get();
    const gb::Ref<gb::GameObject> star = c ? c->star : gb::Ref<gb::GameObject>{};
    const float x = finish::star_pos(w, star) - finish::kCreamStarStep;
    // The end place is stored before the tween starts, so the stored value is right while the star
    // is still moving, or when there is no star to move.
    finish::set_star_pos(w, x);
    if (gb::GameObject* s = star.get()) gb::tween::move_local_x(*s, x, 0.5).ease(gb::Ease::Linear);
    finish::charge_menu_points();
    // Read after the charge, so the bar shows the new points.
    if (c)
        if (gb::UiImage* fill = c->FillBar.get()) fill->fill_amount = Menu_order_selection::Menu_order_points;
}

void MaskDetect_MN::stamp(gb::Vec3 at) {
    // Started only when silent; otherwise every stamped frame would restart it.
    if (gb::SoundSource* own = game_object().get<gb::SoundSource>(); own && !own->is_playing()) own->play();
    gb::GameObject* original = prefa.get();
    if (!original) return;
    gb::GameObject& copy = world().instantiate(*original, ParentObj.get());
    copy.set_scale(kStampScale);
    copy.set_world_position({at.x, at.y, kStampZ});
    mask = copy.ref();
}

void MaskDetect_MN::complete() {
    if (gb::GameObject* t = tool.get()) t->set_position(kToolAway);
    finish::set_active(cup, false);
    finish::play(Winsound);
    if (gb::Sprite* cream = creem.get()) gb::set_always_visible(*cream, true);
    finish::set_active(Next_btn, true);
    // The count stays at 100 or more, so a later call repeats only the lines above.
    if (!winCheak) return;
    winCheak = false;
    kitchen::set_touchable(game_object(), false);
    finish::play(winParticle);
    finish::play(Winsound1);
}
