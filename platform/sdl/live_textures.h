#pragma once
// Textures for the live pictures (platform/engine/live_pictures.h): one
// streaming texture per name, refreshed when its frame changes and freed when
// the name goes or its size changes.
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/engine/live_pictures.h"
#include "platform/sdl/picture_cache.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace gb {

class LiveTextures {
public:
    explicit LiveTextures(SDL_Renderer* renderer) : renderer_(renderer) {}
    ~LiveTextures();
    LiveTextures(const LiveTextures&) = delete;
    LiveTextures& operator=(const LiveTextures&) = delete;

    // The texture showing `frame` now; nullptr when it cannot be made.
    SDL_Texture* texture(std::string_view name, const LivePictures::Frame& frame);
    // Frees the textures of names no longer live (once per frame).
    void end_frame(const LivePictures* live);
    // Textures whose pixels changed since forget_changed(): the frame that shows them is drawn.
    const std::vector<SDL_Texture*>& changed() const { return changed_; }
    void forget_changed() { changed_.clear(); }
    size_t count() const { return textures_.size(); }

private:
    struct Entry {
        SDL_Texture* texture = nullptr;
        int w = 0, h = 0;
        uint64_t version = 0;
    };
    SDL_Renderer* renderer_;
    std::unordered_map<std::string, Entry, NameHash, std::equal_to<>> textures_;
    std::vector<SDL_Texture*> changed_;
};

}  // namespace gb
