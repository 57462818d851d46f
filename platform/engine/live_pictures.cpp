/*
 * Keeps the latest pixels for each live picture name, copying them in on set and handing out a
 * pointer to the stored frame on find.
 */
#include "platform/engine/live_pictures.h"

#include <cstring>

namespace gb {

void LivePictures::set(std::string_view name, int w, int h, const uint8_t* rgba) {
    if (!is_live(name) || w <= 0 || h <= 0 || w > kMaxSide || h > kMaxSide || !rgba) return;
    auto it = frames_.find(name);
    if (it == frames_.end()) it = frames_.emplace(std::string(name), Frame{}).first;
    Frame& f = it->second;
    f.w = w;
    f.h = h;
    f.rgba.resize(size_t(w) * size_t(h) * 4);  // reuses its storage when the size holds
    std::memcpy(f.rgba.data(), rgba, f.rgba.size());
    // One counter serves all names, so a name that is removed and set again still gets a higher
    // version than before.
    f.version = next_version_++;
}

const LivePictures::Frame* LivePictures::find(std::string_view name) const {
    auto it = frames_.find(name);
    return it == frames_.end() ? nullptr : &it->second;
}

void LivePictures::remove(std::string_view name) {
    auto it = frames_.find(name);
    if (it != frames_.end()) frames_.erase(it);
}

}  // namespace gb
