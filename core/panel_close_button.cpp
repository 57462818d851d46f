/*
 * Shuts a panel by setting its scale to zero, on a tap through Close or on the back key through
 * on_frame. Close leaves the object active, so panel_open has to read the scale too.
 */
#include "core/panel_close_button.h"

#include "platform/engine/sound.h"
#include "platform/engine/tween.h"
#include "platform/engine/world.h"

bool panel_close_button::panel_open() const {
    const gb::GameObject* p = panel.get();
    return p && p->active() && p->scale().x > 0;
}

void panel_close_button::on_frame() {
    if (!world().input().back_went_up || !panel_open()) return;
    closed_by_back_at_ = world().frame();
    Close();
}

bool panel_close_button::handles_back_key() const {
    // Still the key's owner in the frame it closed the panel, whatever runs after.
    return panel_open() || closed_by_back_at_ == world().frame();
}

void panel_close_button::Close() {
    if (auto* sound = game_object().get<gb::SoundSource>()) sound->play();
    gb::GameObject* p = panel.get();
    if (!p) return;
    // A growing tween left running would scale the panel up again after the zero below.
    gb::tween::stop(*p);
    p->set_scale({0, 0, 0});
}
