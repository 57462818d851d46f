/*
 * Plays the logo as a chain of stages, most of them started by the completion of a tween, which
 * names the next method as a string listed in describe. Objects are looked up by name in the stage
 * that uses them, and a missing one is skipped. In the paired stages only the pink tween carries
 * the chain and blue just moves alongside, so a missing pink object can end the sequence there.
 */
#include "core/SplashAnimation.h"

#include "audio_fx/DownArrowEffect.h"
#include "audio_fx/FillUpFast.h"
#include "core/named_objects.h"
#include "platform/engine/tween.h"
#include "platform/engine/visuals.h"
#include "platform/engine/world.h"

using gb::Ease;

namespace {

// A move relative to the parent that keeps the object's depth.
gb::Tween move_to(gb::GameObject& obj, float x, float y, double seconds) {
    return gb::tween::move_local(obj, {x, y, obj.position().z}, seconds);
}

}  // namespace

void SplashAnimation::on_start() {
    if (auto* pink = world().find("Pink-Arrow"))
        move_to(*pink, -1.55f, 0.01f, 2).ease(Ease::InOutBounce).on_complete(*this, "ShowAngularLines");
    if (auto* blue = world().find("Blue-Arrow")) move_to(*blue, 1.549f, -0.016f, 2).ease(Ease::InOutBounce);
}

void SplashAnimation::ShowAngularLines() {
    auto* pink = world().find("Pink-Angular-Line");
    auto* blue = world().find("Blue-Angular-Line");
    // Either line may be missing, so the null check comes before the image lookup.
    for (auto* line : {pink, blue})
        if (auto* image = line ? line->get<gb::UiImage>() : nullptr) image->set_enabled(true);
    if (pink) move_to(*pink, -1.73f, 0.57f, 0.2).ease(Ease::Linear).on_complete(*this, "SettleAngularLines");
    if (blue) move_to(*blue, 1.7f, 0.5f, 0.2).ease(Ease::Linear);
}

void SplashAnimation::SettleAngularLines() {
    if (auto* pink = world().find("Pink-Angular-Line"))
        move_to(*pink, -1.2f, 0, 0.5).ease(Ease::Linear).on_complete(*this, "FillAngularLines");
    if (auto* blue = world().find("Blue-Angular-Line")) move_to(*blue, 1.2f, 0, 0.5).ease(Ease::Linear);
}

void SplashAnimation::FillAngularLines() {
    for (const char* name : {"Pink-Angular-Line", "Blue-Angular-Line"})
        switch_named<FillUpFast>(world(), name, true);
    // This step starts no tween of its own whose completion could lead on, so a quarter-second
    // timer does, even when neither line was found.
    invoke("StretchStraightLines", 0.25);
}

void SplashAnimation::StretchStraightLines() {
    if (auto* pink = world().find("Pink-Straight-Line"))
        gb::tween::scale_y(*pink, 1.5f, 1).ease(Ease::Linear).on_complete(*this, "RestoreStraightLines");
    if (auto* blue = world().find("Blue-Straight-Line"))
        gb::tween::scale_y(*blue, 1.5f, 1).ease(Ease::Linear);
}

void SplashAnimation::RestoreStraightLines() {
    // These tweens have no completion handler: the face starts to drop while the lines are still
    // shrinking back.
    for (const char* name : {"Pink-Straight-Line", "Blue-Straight-Line"})
        if (auto* line = world().find(name)) gb::tween::scale(*line, gb::Vec2{1, 1}, 0.5).ease(Ease::Linear);
    // The face drops once: a second drop would stack a second bob on the eye
    // and a second endless pulse on the name.
    DropFace();
}

void SplashAnimation::DropFace() {
    if (face_dropped_) return;
    auto* face = FacialParent.get();
    if (!face) return;
    // Set only once the face is found, so a call without one leaves a later call free to try.
    face_dropped_ = true;
    face->set_active(true);
    move_to(*face, 0, -1, 1).ease(Ease::OutBounce).on_complete(*this, "ShowName");
}

void SplashAnimation::ShowName() {
    if (auto* eye = world().find("Open-Eye")) eye->add<DownArrowEffect>();
    // Both words grow over the same second, but only this one leads to the pulse.
    if (auto* kids = world().find("Kids"))
        gb::tween::scale_y(*kids, 1, 1).ease(Ease::Linear).on_complete(*this, "PulseName");
    if (auto* zumbo = world().find("Zumbo")) gb::tween::scale_y(*zumbo, 1, 1).ease(Ease::Linear);
}

void SplashAnimation::PulseName() {
    if (auto* name = world().find("NameParent"))
        gb::tween::scale(*name, gb::Vec2{0.9f, 0.9f}, 0.5).ease(Ease::Linear).loop(gb::LoopMode::PingPong);
}
