/*
 * Runs the timed eating of the cake as a cycle: Ontap_To_eat starts the first round, countdown
 * brings time_count to zero, eaten turns count into a mood, and Eat_agin starts another round. The
 * is_active flag of GameManager is the gate: a press counts as a bite only while it is true, which
 * eaten ends. Each bite raises count, stamps a copy of the bite template and knocks placed pieces
 * loose. countdown does not set time_count itself, so it must be filled before each round.
 */
#include "orders/Eating_Scripts.h"

#include <string>

#include "core/GameManager.h"
#include "menus/scene_moves.h"
#include "orders/falling_piece.h"
#include "orders/judge_rules.h"
#include "orders/placed_pieces.h"
#include "platform/engine/animation.h"
#include "platform/engine/area.h"
#include "platform/engine/button.h"
#include "platform/engine/particles.h"
#include "platform/engine/world.h"

namespace {

void show(const gb::Ref<gb::GameObject>& obj, bool on) {
    if (gb::GameObject* o = obj.get()) o->set_active(on);
}

void play(const gb::Ref<gb::SoundSource>& sound) {
    if (gb::SoundSource* s = sound.get()) s->play();
}

// The object is activated before its emitter is started, so the particles do not play on an object
// that is itself still hidden.
void play_particles(const gb::Ref<gb::GameObject>& obj) {
    gb::GameObject* o = obj.get();
    if (!o) return;
    o->set_active(true);
    if (auto* p = o->get_in_children<gb::ParticleEmitter>(true)) p->play();
}

// The plain lookup comes first; the visit over all objects then catches a hidden one. The test on
// found keeps the first match.
gb::GameObject* find_any(gb::World& w, const char* name) {
    if (gb::GameObject* o = w.find(name)) return o;
    gb::GameObject* found = nullptr;
    w.visit_all([&](gb::GameObject& o) {
        if (!found && !o.destroyed() && o.name() == name) found = &o;
    });
    return found;
}

}  // namespace

void Eating_Scripts::describe(gb::Describe<Eating_Scripts>& d) {
    using E = Eating_Scripts;
    d.field("tab_s", &E::tab_s)
        .field("crunches", &E::crunches)
        .field("Hide_Eat_tap", &E::Hide_Eat_tap)
        .field("eat_agin_btn", &E::eat_agin_btn)
        .field("hit", &E::hit)
        .field("tap_to_eat_btn", &E::tap_to_eat_btn)
        .field("timer", &E::timer)
        .field("text_runing", &E::text_runing)
        .field("happy", &E::happy)
        .field("sad", &E::sad)
        .field("excited", &E::excited)
        .field("happy_sound", &E::happy_sound)
        .field("sad_sound", &E::sad_sound)
        .field("exited_sound", &E::exited_sound)
        .field("effect_happy", &E::effect_happy)
        .field("effect_sad", &E::effect_sad)
        .field("hand", &E::hand)
        .field("TempParent", &E::TempParent)
        .field("bite", &E::bite)
        .method("Ontap_To_eat", &E::Ontap_To_eat)
        .method("Eat_agin", &E::Eat_agin)
        .method("hit_particle", &E::hit_particle);
}

void Eating_Scripts::on_created() {
    // Only an empty reference is filled, so a later instance does not replace the one already
    // held.
    if (!_ins_topping_col)
        _ins_topping_col = gb::Ref<Eating_Scripts>(std::static_pointer_cast<Eating_Scripts>(shared_from_this()));
}

void Eating_Scripts::on_start() {
    GameManager::Instance().is_active = false;
    doen_obj = [this]() -> gb::Ref<gb::GameObject> {
        gb::GameObject* o = find_any(world(), kDoneButton);
        return o ? o->ref() : gb::Ref<gb::GameObject>();
    }();
    count = 0;
    time_count = kSeconds;
    show(timer, false);
}

void Eating_Scripts::set_own_area(bool on) {
    for (gb::Area* a : game_object().get_all<gb::Area>()) a->set_enabled(on);
}

void Eating_Scripts::Ontap_To_eat() {
    GameManager::Instance().is_active = true;
    // The newest piece may still be held for moving; once eating starts every
    // bite belongs to the cake, so no placed piece takes a press any more.
    world().visit_active([](gb::GameObject& piece) {
        if (!piece.compare_tag(kFallingTag)) return true;
        const gb::Body* body = piece.get<gb::Body>();
        // A falling piece keeps its area, because that area is its shape while it falls.
        if (body && body->type == gb::BodyType::Dynamic) return true;  // already falling
        for (gb::Area* a : piece.get_all<gb::Area>()) a->set_enabled(false);
        return true;
    });
    show(hand, true);
    set_own_area(true);
    show(tap_to_eat_btn, false);
    if (gb::Text* t = text_runing.get()) t->text = std::to_string(time_count);
    countdown_ = start_sequence(countdown());
}

void Eating_Scripts::on_pointer_pressed(const gb::PointerEvent& e) {
    if (!GameManager::Instance().is_active) return;
    show(Hide_Eat_tap, false);
    show(hand, false);
    gb::World& w = world();
    // The crunch and the falling pieces depend on this flag; the count and the bite stamp below do
    // not.
    if (w.input().pointer_went_down) {
        // A crunch still playing is left to finish, so quick taps neither cut it off nor swap its
        // clip. With no clips listed, the source keeps the one it has.
        if (gb::SoundSource* s = tab_s.get(); s && !s->is_playing()) {
            if (!crunches.empty())
                s->set_clip(crunches[static_cast<size_t>(w.random().range(0, static_cast<int>(crunches.size())))].name);
            s->play();
        }
        knock_pieces_off();
    }
    ++count;
    // Stored because hit_particle runs later through invoke and has no event to read the position
    // from.
    last_bite_ = {e.world.x, e.world.y, 0};
    if (gb::GameObject* original = bite.get()) {
        gb::GameObject& b = w.instantiate(*original, last_bite_, TempParent.get());
        b.set_world_position(last_bite_);
        b.set_rotation(game_object().rotation());
        // make_whole_later finds the stamps by this tag, so a stamp without it would stay on the
        // cake.
        b.set_tag(kBiteTag);
        b.set_active(true);
    }
    invoke("hit_particle", kHitDelay);
}

void Eating_Scripts::press_through(const gb::PointerEvent& e) {
    // The is_active gate in on_pointer_pressed still applies, so a press passed on outside a round
    // takes no bite.
    if (over_cake({e.world.x, e.world.y})) on_pointer_pressed(e);
}

// One enabled area containing the point is enough; with all areas switched off the cake covers
// nothing.
bool Eating_Scripts::over_cake(gb::Vec2 at) const {
    const gb::Placement placed = gb::placement_of(game_object());
    for (const gb::Area* a : game_object().get_all<gb::Area>())
        if (a->enabled() && gb::area_contains(*a, placed, at)) return true;
    return false;
}

void Eating_Scripts::hit_particle() {
    gb::GameObject* h = hit.get();
    if (!h) return;
    h->set_world_position(last_bite_);
    play_particles(hit);
}

// Called again on later bites, yet each piece is pushed once: its body is dynamic afterwards and
// the check below skips it.
void Eating_Scripts::knock_pieces_off() {
    const auto* list = placed_piece_list();
    if (!list) return;
    for (const auto& ref : *list) {
        gb::GameObject* piece = ref.get();  // pieces removed since (the burst cap) are skipped
        if (!piece || !piece->compare_tag(kFallingTag)) continue;
        // A piece keeps the kinematic body it was placed with; falling makes it dynamic.
        gb::Body* body = piece->get<gb::Body>();
        if (body && body->type == gb::BodyType::Dynamic) continue;
        if (!body) body = &piece->add<gb::Body>();
        body->type = gb::BodyType::Dynamic;
        body->collide = true;
        // A placed piece's area was switched off; it is its shape while it falls.
        if (piece->get_all<gb::Area>().empty()) piece->add<gb::Area>(gb::Area::circle(0.2f));
        for (gb::Area* a : piece->get_all<gb::Area>()) a->set_enabled(true);
        if (!piece->get<falling_piece>()) scene_moves::add_effect<falling_piece>(*piece);
        // Ties the piece back to this script, whose press_through takes presses that meet a fallen
        // piece first.
        if (auto* hand_on = piece->get<falling_piece>())
            hand_on->eater = game_object().get_ref<Eating_Scripts>();
        // A little push to the side, so the pieces tumble off rather than sink.
        gb::Random& rnd = world().random();
        body->velocity = {rnd.range(-1.5f, 1.5f), rnd.range(0.5f, 2.0f)};
        body->angular_velocity = rnd.range(-120.0f, 120.0f);
    }
}

gb::Task Eating_Scripts::countdown() {
    counting_ = true;
    show(timer, true);
    while (time_count > 0) {
        // The number drops before the wait and the label changes after it: from 10, the label
        // reads 10 for the first second, 9 after 1 s and 0 after 10 s, when eaten follows at once.
        --time_count;
        co_await gb::wait(1.0);
        if (gb::Text* t = text_runing.get()) t->text = std::to_string(time_count);
    }
    // Cleared before eaten shows the eat-again button, since Eat_agin ignores taps while this is
    // true.
    counting_ = false;
    eaten();
}

// Hides the other figures first, so one mood shows at a time; with an empty figure they are all
// hidden and nothing is shown.
void Eating_Scripts::show_mood(const gb::Ref<gb::GameObject>& figure) {
    for (const auto* f : {&happy, &sad, &excited})
        if (f->get() != figure.get()) show(*f, false);
    gb::GameObject* o = figure.get();
    if (!o) return;
    o->set_active(true);
    if (auto* anim = o->get<gb::Animation>()) {
        anim->set_enabled(true);
        // Starts the animation from its beginning even when the same mood comes twice in a row.
        anim->restart();
    }
}

void Eating_Scripts::eaten() {
    // Closes the gate before count is judged, so later presses add no bites to a finished round.
    GameManager::Instance().is_active = false;
    switch_done_button(true);
    show(timer, false);
    switch (judge::mood(count)) {
        case judge::Mood::Sad:
            show(eat_agin_btn, true);
            show_mood(sad);
            play(sad_sound);
            play_particles(effect_sad);
            break;
        case judge::Mood::Happy:
            show_mood(happy);
            show(eat_agin_btn, true);
            play(happy_sound);
            play_particles(effect_happy);
            break;
        case judge::Mood::Excited:
            show_mood(excited);
            play(exited_sound);
            show(eat_agin_btn, true);
            play_particles(effect_happy);
            break;
    }
    count = 0;
}

// Switching off leaves the object active and only disables its picture and its button; switching
// on also wakes an object that started hidden.
void Eating_Scripts::switch_done_button(bool on) {
    gb::GameObject* d = doen_obj.get();
    if (!d) return;
    if (on) d->set_active(true);
    if (auto* s = d->get<gb::Sprite>()) s->set_enabled(on);
    if (auto* i = d->get<gb::UiImage>()) i->set_enabled(on);
    if (auto* b = d->get<gb::Button>()) b->interactable = on;
}

void Eating_Scripts::Eat_agin() {
    if (counting_) return;  // a second tap while eating changes nothing
    count = 0;
    start_sequence(make_whole_later());
    show(timer, true);
    // The last round left this at 0; without the reset, countdown would skip its loop and call
    // eaten immediately.
    time_count = kSeconds;
    if (gb::Text* t = text_runing.get()) t->text = std::to_string(kSeconds);
    show(hand, true);
    GameManager::Instance().is_active = true;
    show(eat_agin_btn, false);
    switch_done_button(false);
    countdown_ = start_sequence(countdown());
}

gb::Task Eating_Scripts::make_whole_later() {
    co_await gb::wait(kWholeAgainDelay);
    gb::World& w = world();
    // Removes the stamps only; fallen pieces are not put back here. A bite made in the first 0.1 s
    // of the new round goes too, and resetting count below keeps the number in step with the
    // stamps.
    for (gb::GameObject* b : w.find_all_with_tag(kBiteTag)) w.destroy(*b);
    count = 0;
}
