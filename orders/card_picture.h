#pragma once
// The picture an order card's image shows, read the same way by the card and
// by the controller that names the order: "" for an unwired or gone image.
#include <string>

#include "platform/engine/handle.h"
#include "platform/engine/visuals.h"

inline std::string picture_of(const gb::Ref<gb::UiImage>& image) {
    const gb::UiImage* im = image.get();
    return im ? im->picture : std::string();
}
