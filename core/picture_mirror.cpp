/*
 * Copies the source image's picture to this object's own image when they differ.
 */
#include "core/picture_mirror.h"

#include "platform/engine/object.h"

void picture_mirror::copy() {
    const gb::UiImage* from = source.get();
    gb::UiImage* to = game_object().get<gb::UiImage>();
    if (from && to && to->picture != from->picture) to->picture = from->picture;
}
