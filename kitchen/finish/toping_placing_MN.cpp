/*
 * Makes, carries, judges and removes the pieces on the cake. A press runs make_piece, then place,
 * which adds the piece to prefab_list and sets the flags that carry reads each frame until the
 * pointer goes up. In menu mode Cheak_1 then judges the newest piece. The newest piece is at the
 * back of the list, so code that takes it from there first clears out dead references with
 * drop_dead. make_piece, place and carry are templates that work on the state of whichever placer
 * they are given.
 */
#include "kitchen/finish/toping_placing_MN.h"

#include <algorithm>

#include "kitchen/finish/decoration_controler_script.h"
#include "kitchen/finish/decor_moves.h"
#include "kitchen/finish/toping_placing_MN1.h"
#include "kitchen/prep/step_grammar.h"
#include "menus/MenuSelection.h"
#include "menus/Menu_order_selection.h"
#include "menus/mainMenuScript.h"
#include "platform/engine/area.h"
#include "platform/engine/sound.h"
#include "platform/engine/tween.h"
#include "platform/engine/visuals.h"
#include "platform/engine/world.h"

namespace {

// A reference whose object has been destroyed resolves to null; such entries go and the order of
// the rest is kept.
void drop_dead(std::vector<gb::Ref<gb::GameObject>>& list) {
    std::erase_if(list, [](const gb::Ref<gb::GameObject>& r) { return r.get() == nullptr; });
}

// The picture a piece is known by, "" for a sprinkle burst (it has none of its own).
std::string piece_picture(const gb::GameObject& piece) {
    const auto* s = piece.get<gb::Sprite>();
    return s ? s->picture : std::string{};
}

}  // namespace

void toping_placing_MN::on_start() {
    if (!_instance) _instance = game_object().get_ref<toping_placing_MN>();
    topping1_cheak = topping2_cheak = topping3_cheak = topping4_cheak = true;
}

// Returns null when the needed template is not set. Without a controller the choice counts as 0,
// which means the plain topping template.
template <class P>
gb::GameObject* toping_placing_MN::make_piece(P& placer, gb::Vec3 at) {
    gb::World& w = placer.world();
    auto* ctrl = decoration_controler_script::inst.get();
    const int choice = ctrl ? ctrl->cheak_val : 0;
    const gb::Ref<gb::GameObject>* candles[] = {&placer.candle1, &placer.candle2, &placer.candle3};
    // Choices 12, 13 and 14 are the candles: 13 gives k = 1, so candle2 is copied and its picture
    // raised by 0.66.
    if (choice >= kFirstCandle && choice < kFirstCandle + 3) {
        const int k = choice - kFirstCandle;
        gb::GameObject* original = candles[k]->get();
        if (!original) return nullptr;
        gb::GameObject& copy = w.instantiate(*original, at);
        if (copy.child_count() > 0) {
            gb::GameObject* picture = copy.child(0);
            picture->set_scale({1, 1, 1});
            picture->set_position({0, kCandleRise[k], 0});
            // place sets the order on the piece's own sprite, so a candle's child picture has to
            // get it here.
            if (auto* s = picture->get<gb::Sprite>()) s->order = placer.count;
        }
        return &copy;
    }
    gb::GameObject* original = placer.prefabe_object.get();
    if (!original) return nullptr;
    return &w.instantiate(*original, at);
}

template <class P>
void toping_placing_MN::place(P& placer, gb::GameObject& piece, float scale) {
    placer.prefab_list.push_back(piece.ref());
    const auto* ctrl = decoration_controler_script::inst.get();
    const int mode = mainMenuScript::Mode;
    // Stays null without a controller or in another mode; the piece then keeps the parent it was
    // made with.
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
    if (holder) piece.set_parent(holder, true);
    // Set after the parent, so this is the piece's final scale whatever set_parent did to it.
    piece.set_scale({scale, scale, scale});
    if (mode == mainMenuScript::kOrderMode) gb::tween::move_local_z(piece, 0, kSettleSeconds);
    if (auto* sprite = piece.get<gb::Sprite>()) sprite->order = placer.count;
    placer.instantiateObj = placer.isMouseDown = placer.insideToping = true;
    placer.lastObject = placer.active_object = piece.ref();
}

// Moves the held piece first and handles the release afterwards, so on the release frame the piece
// still reaches the pointer's last position. Each placer must call this every frame, or it would
// miss the frame in which the pointer goes up.
template <class P>
void toping_placing_MN::carry(P& placer) {
    gb::World& w = placer.world();
    const gb::InputState& in = w.input();
    if (placer.isMouseDown)
        if (gb::GameObject* piece = placer.lastObject.get()) {
            gb::Vec3 p = w.camera().screen_to_world(in.pointer);
            piece->set_world_position({p.x, p.y, piece->world_position().z});
        }
    if (!in.pointer_went_up) return;
    placer.isMouseDown = false;
    auto& list = placer.prefab_list;
    drop_dead(list);
    // Removal needs both flags: insideToping false, and a piece made since the last release. The
    // piece removed is the newest in the list.
    if (!placer.insideToping && placer.instantiateObj) {
        if (!list.empty()) {
            if (gb::GameObject* last = list.back().get()) w.destroy(*last);
            list.pop_back();
        }
    } else if (placer.insideToping && !list.empty()) {
        decor::set_area(list.back(), false);
    }
    // Cleared at each release, so a later release outside the cake cannot remove a piece that was
    // already let go.
    placer.instantiateObj = false;
}

// The template bodies are in this source file, so other sources can link to them just for the
// placers instantiated here. A further placer type needs its own three lines, below the
// definitions.
template gb::GameObject* toping_placing_MN::make_piece(toping_placing_MN&, gb::Vec3);
template gb::GameObject* toping_placing_MN::make_piece(toping_placing_MN1&, gb::Vec3);
template void toping_placing_MN::place(toping_placing_MN&, gb::GameObject&, float);
template void toping_placing_MN::place(toping_placing_MN1&, gb::GameObject&, float);
template void toping_placing_MN::carry(toping_placing_MN&);
template void toping_placing_MN::carry(toping_placing_MN1&);

void toping_placing_MN::on_pointer_pressed(const gb::PointerEvent& event) {
    if (game_object().name() != kOwnName) return;
    auto* ctrl = decoration_controler_script::inst.get();
    gb::World& w = world();
    // Raised before make_piece and place read it as the draw order: from the default 10, the first
    // piece gets 11 and each later one is drawn higher.
    ++count;
    if (!cliks.empty()) decor::play(cliks[static_cast<size_t>(w.random().range(0, static_cast<int>(cliks.size())))]);
    if (ctrl) ctrl->Cheak_pass();
    const float s = w.random().range(kMinScale, kMaxScale);
    if (gb::GameObject* h = hand.get()) kitchen::hide_hint(*h);
    const gb::Vec3 at{event.world.x, event.world.y, 0};
    // cv makes the voice and the win sound play on one press; later presses find it set.
    if (ctrl && !ctrl->cv) {
        decor::play(ctrl->candies_vo);
        decor::play(ctrl->win);
        ctrl->cv = true;
    }
    gb::GameObject* piece = make_piece(*this, at);
    if (!piece) return;
    place(*this, *piece, s);
    const int mode = mainMenuScript::Mode;
    // The score is judged first, so the failed panel follows the placement that used it up.
    if (mode == mainMenuScript::kMenuMode) {
        Cheak_1();
        if (ctrl) ctrl->LevelFaildPanel();
    }
}

// Starts the same hold as place but leaves parent, scale and draw order alone, so the caller sets
// those itself.
void toping_placing_MN::hold(gb::GameObject& piece) {
    instantiateObj = insideToping = isMouseDown = true;
    lastObject = active_object = piece.ref();
    prefab_list.push_back(piece.ref());
}

// Matches by address, so it has to be called while the piece is still alive; a dead reference
// would resolve to null and not match.
void toping_placing_MN::forget(const gb::GameObject& piece) {
    std::erase_if(prefab_list, [&](const gb::Ref<gb::GameObject>& r) { return r.get() == &piece; });
}

void toping_placing_MN::on_frame() {
    carry(*this);
}

void toping_placing_MN::Destbine() {
    drop_dead(prefab_list);
    if (prefab_list.empty()) return;
    gb::GameObject* last = prefab_list.back().get();
    prefab_list.pop_back();
    if (!last) return;
    // Told before the destroy, while the reference it receives is still valid.
    if (auto* ctrl = decoration_controler_script::inst.get()) ctrl->forget_sprinkle(*last);
    world().destroy(*last);
}

void toping_placing_MN::Cheak_1() {
    auto* ctrl = decoration_controler_script::inst.get();
    const Menu_order_selection* menu = Menu_order_selection::Ins.get();
    drop_dead(prefab_list);
    if (!menu || prefab_list.empty()) return;
    const auto& book = menu->MenuOrder;
    // A negative menu_value becomes a huge number in this cast, so the size checks below turn it
    // away too.
    const auto dish = static_cast<size_t>(MenuSelection::menu_value);
    bool wrong = false;
    if (MenuSelection::chake_shap_cheak == MenuSelection::kWithFace) {
        if (dish >= book.orders1.size()) return;
        const auto& wanted = book.orders1[dish].deco1;
        isItemFound1 = false;
        // With a face, the piece judged is lastObject, not the back of the list. If it is gone,
        // its picture is empty and nothing is judged.
        gb::GameObject* last = lastObject.get();
        const std::string picture = last ? piece_picture(*last) : std::string{};
        // Only a piece with a picture of its own is a decoration to judge; a
        // wrong one costs one step, however many the dish lists.
        if (picture.empty() || wanted.empty()) return;
        isItemFound1 = std::find(wanted.begin(), wanted.end(), picture) != wanted.end();
        wrong = !isItemFound1;
    } else {
        if (dish >= book.Orders.size()) return;
        // drop_dead and the empty check above guarantee that this pointer is not null.
        const gb::GameObject* last = prefab_list.back().get();
        const std::string picture = piece_picture(*last);
        const auto& listed = book.Orders[dish].toppings;
        // A dish that asks for no sprinkle does not judge bursts: otherwise
        // every shake of the sprinkler would cost a step and fail the dish.
        if (picture.empty() && std::none_of(listed.begin(), listed.end(), [](const std::string& t) {
                // rfind from position 0 can match at the start only, which makes this a prefix
                // test.
                return t.rfind("sprinkle_", 0) == 0;
            }))
            return;
        isItemFound = false;
        for (const std::string& t : book.Orders[dish].toppings) {
            // A burst is known by its name: the sprinkle's name and "(Clone)".
            const bool match = picture.empty() ? (last->name() == t || last->name() == t + "(Clone)") : picture == t;
            if (match) {
                isItemFound = true;
                break;
            }
        }
        wrong = !isItemFound;
    }
    // A wrong piece is charged only while the points still cover a whole penalty; below that it
    // costs nothing.
    if (wrong && Menu_order_selection::Menu_order_points >= decor::kPenalty && ctrl)
        decor::menu_penalty(world(), ctrl->star, ctrl->fillBar, decoration_controler_script::kMenuStarSeconds);
}
