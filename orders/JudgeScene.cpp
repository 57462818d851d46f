/*
 * Judges the finished cake as timed sequences. on_start collects the objects kept from the
 * decoration scene, has the order controller add its points, then starts judge_reaction, which in
 * turn starts count_up to run beside it. count_up ends with the marks, the verdict and the next
 * button. The score is read from the controller each time it is needed, so the controller must
 * live until the count is over; Home_last_scene destroys it and then loads the order scene.
 */
#include "orders/JudgeScene.h"

#include <string>

#include "core/kept_objects.h"
#include "core/scene_names.h"
#include "orders/OrderControler.h"
#include "orders/judge_rules.h"
#include "platform/engine/animation.h"
#include "platform/engine/world.h"
#include "platform/services/ads.h"

namespace {

void show(const gb::Ref<gb::GameObject>& obj, bool on) {
    if (gb::GameObject* o = obj.get()) o->set_active(on);
}

void play(const gb::Ref<gb::SoundSource>& sound) {
    if (gb::SoundSource* s = sound.get()) s->play();
}

// Finds a scene object by name whether it is shown or not.
gb::GameObject* find_any(gb::World& w, const char* name) {
    if (gb::GameObject* o = w.find(name)) return o;
    gb::GameObject* found = nullptr;
    w.visit_all([&](gb::GameObject& o) {
        // The first match of the walk is kept, so later objects of the same name are ignored.
        if (!found && !o.destroyed() && o.name() == name) found = &o;
    });
    return found;
}

gb::Ref<gb::GameObject> ref_to(gb::GameObject* o) {
    return o ? o->ref() : gb::Ref<gb::GameObject>();
}

void show_one(const std::vector<gb::Ref<gb::GameObject>>& figures, int index) {
    // An index past the end shows nothing, so a short or empty list is allowed.
    if (index >= 0 && static_cast<size_t>(index) < figures.size()) show(figures[static_cast<size_t>(index)], true);
}

}  // namespace

void JudgeScene::describe(gb::Describe<JudgeScene>& d) {
    using J = JudgeScene;
    d.field("Totol_points", &J::Totol_points)
        .field("total_points1", &J::total_points1)
        .field("Total_points2", &J::Total_points2)
        .field("Total_points3", &J::Total_points3)
        .field("Total_points4", &J::Total_points4)
        .field("charter1", &J::charter1)
        .field("charter2", &J::charter2)
        .field("charter3", &J::charter3)
        .field("charecterANimations", &J::charecterANimations)
        .field("chairs", &J::chairs)
        .field("beepSound", &J::beepSound)
        .field("congratulation", &J::congratulation)
        .field("hummm", &J::hummm)
        .field("that_was_ok", &J::that_was_ok)
        .field("drum_roll", &J::drum_roll)
        .field("Loading", &J::Loading)
        .field("levelComplete", &J::levelComplete)
        .field("Ads_caller", &J::Ads_caller)
        .field("coin_panle", &J::coin_panle)
        .field("NextButton", &J::NextButton)
        .method("Home_last_scene", &J::Home_last_scene)
        .method("Juges_level_compelte", &J::Juges_level_compelte);
}

float JudgeScene::points() const {
    // Without a controller the score is 0, so count_up skips its loop and goes straight to the
    // marks.
    const OrderControler* c = OrderControler::inst.get();
    return c ? c->Points : 0.0f;
}

std::vector<gb::Text*> JudgeScene::boards() const {
    std::vector<gb::Text*> out;
    // Unwired boards are left out, so the result may be shorter than five or empty; callers loop
    // over it and never index it.
    for (const auto* t : {&Totol_points, &total_points1, &Total_points2, &Total_points3, &Total_points4})
        if (gb::Text* text = t->get()) out.push_back(text);
    return out;
}

void JudgeScene::on_start() {
    gb::World& w = world();
    show(Loading, false);
    w.input().multi_touch = false;

    // These lookups come before take_tray_over and the hiding of the backdrop, which both work
    // through the references set here.
    TRAY = ref_to(find_any(w, kTray));
    objBg = ref_to(find_any(w, kCakeBackdrop));
    sprinkle_parant = ref_to(find_any(w, kSprinkleHolder));
    show(NextButton, false);
    show(objBg, false);
    take_tray_over();

    // Must run before points() is read below: the check is what raises the score, and it adds to
    // it, so a second call would count on top of the first.
    if (OrderControler* c = OrderControler::inst.get()) c->Order_Cheaking(0);

    gb::Random& rnd = w.random();
    // The upper bound is exclusive, so each draw is 0 or 1.
    char1_val = rnd.range(0, 2);
    char2_val = rnd.range(0, 2);
    char3_val = rnd.range(0, 2);
    // The sprinkle bursts stay where the child put them: they are drawn at the
    // tray's own scale, so they follow it onto the table.
    show_one(charter1, char1_val);
    show_one(charter2, char2_val);
    show_one(charter3, char3_val);

    point_count = points();
    // Kept in a static so the score can still be read after the controller is destroyed on
    // leaving.
    judged_points = point_count;
    start_sequence(judge_reaction());
}

void JudgeScene::take_tray_over() {
    gb::GameObject* tray = TRAY.get();
    if (!tray) return;
    tray->set_active(true);
    tray->set_position(kTrayPosition);
    // What measured 100 units on the tray, one world unit before, now covers 100 x 0.0075 = 0.75.
    tray->set_scale(kTrayScale);
}

gb::Task JudgeScene::judge_reaction() {
    co_await gb::wait(kCountDelay);
    // Started, not awaited: the figures react while the points are still counting up.
    start_sequence(count_up());
    const bool happy = judge::judges_happy(points());
    for (const auto& figure : charecterANimations) {
        gb::GameObject* f = figure.get();
        gb::Animation* anim = f ? f->get<gb::Animation>() : nullptr;
        if (!anim) continue;
        anim->set_enabled(true);
        anim->play(happy ? kHappyState : kSadState, true);
    }
    point_count = judge::next_count(point_count);
    co_await gb::wait(kReactionHold);
}

gb::Task JudgeScene::count_up() {
    for (const auto& chair : chairs)
        if (gb::GameObject* c = chair.get())
            if (auto* anim = c->get<gb::Animation>()) anim->set_enabled(true);
    point_count = 0;
    // Each round shows the value, waits, steps and beeps. With steps of 0.1, a score of 5 takes
    // about 50 rounds, or 50 x 0.085 = 4.25 s. The loop ends once the count reaches the score, so
    // the full score itself is not written; the marks replace the last value.
    while (point_count < points()) {
        const std::string shown = judge::board_text(point_count);
        for (gb::Text* t : boards()) t->text = shown;
        co_await gb::wait(kCountStep);
        point_count = judge::next_count(point_count);
        play(beepSound);
    }
    if (gb::SoundSource* roll = drum_roll.get()) roll->stop();
    show_marks();
    play_verdict();
    show(NextButton, true);
    // Set last, so counted() is true only when the marks are up and the next button is shown.
    counted_ = true;
}

void JudgeScene::show_marks() {
    gb::Random& rnd = world().random();
    const float p = points();
    // The score is read once but a mark is drawn for each board, so the boards can differ for the
    // same cake.
    for (gb::Text* t : boards()) t->text = std::to_string(judge::draw_mark(p, rnd)) + "/10";
}

void JudgeScene::play_verdict() {
    switch (judge::verdict(points())) {
        case judge::Verdict::Congratulation: play(congratulation); break;
        case judge::Verdict::ThatWasOk: play(that_was_ok); break;
        case judge::Verdict::Hummm: play(hummm); break;
    }
    // The sound on this object plays along with the verdict, whichever one was chosen.
    if (gb::SoundSource* own = game_object().get<gb::SoundSource>()) own->play();
}

void JudgeScene::Juges_level_compelte() {
    show(levelComplete, true);
}

void JudgeScene::Home_last_scene() {
    // The scene stays up for another 0.5 s, so without this a second press would ask for another
    // ad and start a second load.
    if (leaving_) return;
    leaving_ = true;
    gb::World& w = world();
    // The end of an order is a natural break for a full-screen ad.
    if (gb::GameObject* caller = Ads_caller.get(); !caller || !caller->active_self()) {
        // An inactive caller is switched on and off again, which leaves it as it was found. A
        // missing caller still gets the interstitial below; a caller that is already active skips
        // both.
        if (caller) {
            caller->set_active(true);
            caller->set_active(false);
        }
        if (auto* ads = gb::AdService::of(w)) ads->show_interstitial();
    }
    show(coin_panle, false);
    show(Loading, true);
    // The controller has to go before the order scene starts: a new controller that finds a live
    // one removes itself, and the old order and points would stay.
    w.destroy_by_name(kept::OrderControler);
    if (gb::GameObject* tray = TRAY.get()) w.destroy(*tray);
    // A backdrop that belongs to this scene needs no destroying, as it goes when the next scene
    // loads.
    if (gb::GameObject* bg = objBg.get(); bg && bg->kept_across_loads()) w.destroy(*bg);
    start_sequence(leave());
}

gb::Task JudgeScene::leave() {
    co_await gb::wait(kLeaveDelay);
    // Hidden again in case the panel was shown during the wait.
    show(coin_panle, false);
    world().scenes().load(scene::orderScene);
}
