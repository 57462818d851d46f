/*
 * Keeps one streaming texture per picture name and uploads pixels only when the frame's version
 * differs from the one last uploaded. Each upload is also noted in changed_, which grows until
 * forget_changed(). end_frame() then drops the names that are no longer live.
 */
#include "platform/sdl/live_textures.h"

#include <SDL2/SDL.h>

namespace gb {

LiveTextures::~LiveTextures() {
    for (auto& [name, e] : textures_)
        if (e.texture) SDL_DestroyTexture(e.texture);
}

SDL_Texture* LiveTextures::texture(std::string_view name, const LivePictures::Frame& frame) {
    // A 2x2 frame needs 16 bytes; a shorter buffer would be read past its end by the upload.
    if (frame.w <= 0 || frame.h <= 0 || frame.rgba.size() < size_t(frame.w) * size_t(frame.h) * 4) return nullptr;
    auto it = textures_.find(name);
    if (it == textures_.end()) it = textures_.emplace(std::string(name), Entry{}).first;
    Entry& e = it->second;
    if (e.texture && (e.w != frame.w || e.h != frame.h)) {
        SDL_DestroyTexture(e.texture);
        e.texture = nullptr;
    }
    if (!e.texture) {
        e.texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STREAMING, frame.w, frame.h);
        // The entry stays with a null texture, so the next call tries again.
        if (!e.texture) return nullptr;
        SDL_SetTextureBlendMode(e.texture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(e.texture, SDL_ScaleModeLinear);
        e.w = frame.w;
        e.h = frame.h;
        e.version = 0;
    }
    if (e.version != frame.version) {
        SDL_UpdateTexture(e.texture, nullptr, frame.rgba.data(), frame.w * 4);
        e.version = frame.version;
        changed_.push_back(e.texture);
    }
    return e.texture;
}

// A null `live` frees every texture.
void LiveTextures::end_frame(const LivePictures* live) {
    for (auto it = textures_.begin(); it != textures_.end();) {
        if (live && live->find(it->first)) {
            ++it;
            continue;
        }
        if (it->second.texture) SDL_DestroyTexture(it->second.texture);
        it = textures_.erase(it);
    }
}

}  // namespace gb
