/*
 * Refills the image on each showing and drains it per frame, so 200 frames take about 3.3 s at 60
 * fps.
 */
#include "audio_fx/FillDown.h"

#include <algorithm>

#include "platform/engine/object.h"
#include "platform/engine/visuals.h"

void FillDown::on_shown() {
    if (auto* image = game_object().get<gb::UiImage>()) image->fill_amount = 1;
}

void FillDown::on_frame() {
    auto* image = game_object().get<gb::UiImage>();
    if (image && image->fill_amount > 0)
        image->fill_amount = std::max(image->fill_amount - kStepPerFrame, 0.0f);
}
