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
    if (game_object().name() != toping_placing_MN::kOwnName) return;
    auto* ctrl = decoration_controler_script::inst.get();
    gb::World& w = world();
    ++count;
    const float s = w.random().range(toping_placing_MN::kMinScale, toping_placing_MN::kMaxScale);
    if (gb::GameObject* h = hand.get()) kitchen::hide_hint(*h);
    const gb::Vec3 at{event.world.x, event.world.y, 0};
    if (ctrl && !ctrl->cv) {
        decor::play(ctrl->candies_vo);
        decor::play(ctrl->win);
        ctrl->cv = true;
    }
    const int choice = ctrl ? ctrl->cheak_val : 0;
    const gb::Ref<gb::GameObject>* candles[] = {&candle1, &candle2, &candle3};
    gb::GameObject* piece = nullptr;
    if (choice >= toping_placing_MN::kFirstCandle && choice < toping_placing_MN::kFirstCandle + 3) {
        const int k = choice - toping_placing_MN::kFirstCandle;
        if (gb::GameObject* original = candles[k]->get()) {
            piece = &w.instantiate(*original, at);
            if (piece->child_count() > 0) {
                gb::GameObject* picture = piece->child(0);
                picture->set_scale({1, 1, 1});
                picture->set_position({0, toping_placing_MN::kCandleRise[k], 0});
                if (auto* sp = picture->get<gb::Sprite>()) sp->order = count;
            }
        }
    } else if (gb::GameObject* original = prefabe_object.get()) {
        piece = &w.instantiate(*original, at);
    }
    if (!piece) return;
    prefab_list.push_back(piece->ref());
    const int mode = mainMenuScript::Mode;
    gb::GameObject* holder = nullptr;
    if (ctrl) {
        if (mode == mainMenuScript::kOrderMode)
            holder = ctrl->tray.get();
        else if (mode == mainMenuScript::kFreeMode)
            holder = ctrl->trya_free.get();
        else if (mode == mainMenuScript::kMenuMode)
            holder = MenuSelection::chake_shap_cheak == MenuSelection::kWithoutFace ? ctrl->free_mode_tray.get()
                                                                                    : ctrl->tray.get();
    }
    if (holder) piece->set_parent(holder, true);
    if (mode == mainMenuScript::kOrderMode) gb::tween::move_local_z(*piece, 0, toping_placing_MN::kSettleSeconds);
    if (auto* sp = piece->get<gb::Sprite>()) sp->order = count;
    piece->set_scale({s, s, s});
    instantiateObj = isMouseDown = insideToping = true;
    lastObject = active_object = piece->ref();
}

void toping_placing_MN1::on_frame() {
    gb::World& w = world();
    const gb::InputState& in = w.input();
    if (isMouseDown)
        if (gb::GameObject* piece = lastObject.get()) {
            gb::Vec3 p = w.camera().screen_to_world(in.pointer);
            piece->set_world_position({p.x, p.y, piece->world_position().z});
        }
    if (!in.pointer_went_up) return;
    isMouseDown = false;
    std::erase_if(prefab_list, [](const gb::Ref<gb::GameObject>& r) { return r.get() == nullptr; });
    if (!insideToping && instantiateObj && !prefab_list.empty()) {
        if (gb::GameObject* last = prefab_list.back().get()) w.destroy(*last);
        prefab_list.pop_back();
    } else if (insideToping && !prefab_list.empty()) {
        decor::set_area(prefab_list.back(), false);
    }
    instantiateObj = false;
}

void toping_placing_MN1::Destbine() {
    std::erase_if(prefab_list, [](const gb::Ref<gb::GameObject>& r) { return r.get() == nullptr; });
    if (prefab_list.empty()) return;
    if (gb::GameObject* last = prefab_list.back().get()) world().destroy(*last);
    prefab_list.pop_back();
}
