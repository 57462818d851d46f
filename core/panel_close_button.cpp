#include "core/panel_close_button.h"

#include "platform/engine/sound.h"
#include "platform/engine/tween.h"

void panel_close_button::Close() {
    if (auto* sound = game_object().get<gb::SoundSource>()) sound->play();
    gb::GameObject* p = panel.get();
    if (!p) return;
    gb::tween::stop(*p);
    p->set_scale({0, 0, 0});
}
