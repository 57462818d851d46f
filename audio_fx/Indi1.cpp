/*
 * Sets its own object on a looping move at start, while the mover made at creation waits for
 * endscene, which hands it and this script to the shared scene_end code.
 */
#include "audio_fx/Indi1.h"

#include "audio_fx/scene_end.h"
#include "platform/engine/object.h"
#include "platform/engine/tween.h"
#include "platform/engine/world.h"

void Indi1::on_created() {
    moveobj = scene_end::make_mover(*this);
}

void Indi1::on_start() {
    gb::GameObject& self = game_object();
    gb::tween::move(self, {kToX, kToY, self.world_position().z}, kSeconds)
        .ease(gb::Ease::Linear)
        .loop(gb::LoopMode::Restart);
}

void Indi1::endscene() {
    scene_end::play(world(), moveobj.get(), *this);
}

void Indi1::nexteffect() {
    scene_end::next_effect(world());
}
