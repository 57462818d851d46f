/*
 * Empties the image on each showing, then fills it by a fixed step per frame, capped at 1; speed
 * follows the frame rate.
 */
#include "audio_fx/FillUpFast.h"

#include <algorithm>

#include "platform/engine/object.h"
#include "platform/engine/visuals.h"

void FillUpFast::on_shown() {
    if (auto* image = game_object().get<gb::UiImage>()) image->fill_amount = 0;
}

void FillUpFast::on_frame() {
    auto* image = game_object().get<gb::UiImage>();
    if (image && image->fill_amount < 1)
        image->fill_amount = std::min(image->fill_amount + kStepPerFrame, 1.0f);
}
