/*
 * Drives a two-phase fill from the frame callback, with `b_start` choosing the phase. Being shown
 * empties both images and starts again from the filling phase. The switch of phase takes a frame
 * of its own in which no amount changes.
 */
#include "audio_fx/filAmountBothOrigen.h"

#include <algorithm>

#include "platform/engine/object.h"
#include "platform/engine/visuals.h"

namespace {

gb::UiImage* child_image(gb::GameObject& obj) {
    return obj.children().empty() ? nullptr : obj.children().front()->get<gb::UiImage>();
}

void grow(gb::UiImage* image, float by) {
    // The clamp makes the amount land exactly on 0 or 1, which the phase tests rely on: 0.998 +
    // 0.005 becomes 1, not 1.003.
    if (image) image->fill_amount = std::clamp(image->fill_amount + by, 0.0f, 1.0f);
}

}  // namespace

void filAmountBothOrigen::on_shown() {
    for (gb::UiImage* image : {game_object().get<gb::UiImage>(), child_image(game_object())})
        if (image) {
            image->fill_amount = 0;
            image->fill_origin = 0;
        }
    b_start = false;
}

void filAmountBothOrigen::on_frame() {
    gb::UiImage* own = game_object().get<gb::UiImage>();
    if (!own) return;
    gb::UiImage* child = child_image(game_object());
    if (!b_start) {
        if (own->fill_amount < 1) {
            // At 0.005 a frame, a sweep takes about 200 frames whatever their length.
            grow(own, kStepPerFrame);
            grow(child, kStepPerFrame);
        } else {
            own->fill_origin = 1;
            if (child) child->fill_origin = 0;
            b_start = true;
        }
    } else {
        if (own->fill_amount > 0) {
            grow(own, -kStepPerFrame);
            // The child's step stays positive here too, so once full it is held at 1 by the clamp.
            grow(child, kStepPerFrame);
        } else {
            own->fill_origin = 0;
            if (child) child->fill_origin = 0;
            b_start = false;
        }
    }
}
