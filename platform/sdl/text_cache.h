#pragma once
// Texts as textures: one white rendering per Text component, redone only when
// its words, font, size, wrap width or alignment change; the colour is applied
// when drawing. Fonts are found by name under assets/fonts; a missing font
// falls back to Quicksand-Bold (or any font there), named once on stderr.
#include <cstdint>
#include <vector>
#include <map>
#include <string>
#include <unordered_map>
#include <utility>

#include "platform/engine/visuals.h"

struct SDL_Renderer;
struct SDL_Texture;
typedef struct _TTF_Font TTF_Font;

namespace gb {

class AssetIndex;

class TextCache {
public:
    struct Rendered {
        SDL_Texture* texture = nullptr;
        int w = 0, h = 0;  // texture pixels
    };

    TextCache(SDL_Renderer* renderer, const AssetIndex& index);
    ~TextCache();
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;

    // `t` rendered with its font at `px` pixels, lines wrapped at `wrap_px`
    // (0: only at line breaks) and aligned as t.align; nullptr for empty text
    // or when no font can be had.
    const Rendered* get(const Text& t, int px, int wrap_px);
    // Drops the rendering of a text that is going away.
    void forget(const Text* t) { release(t); }
    // Called once per frame; frees renderings unused for a while.
    void end_frame();
    size_t size() const { return entries_.size(); }

    // Textures made since forget_fresh() (a new one may sit where a freed one was).
    const std::vector<SDL_Texture*>& fresh_textures() const { return fresh_; }
    void forget_fresh() { fresh_.clear(); }

private:
    struct Entry {
        std::string text, font;
        int px = 0, wrap = 0;
        TextAlign align = TextAlign::Center;
        Rendered rendered;
        uint64_t last_used = 0;
    };
    TTF_Font* font(const std::string& name, int px);
    const std::string& resolve_font(const std::string& name);
    void release(const Text* t);

    SDL_Renderer* renderer_;
    const AssetIndex& index_;
    std::unordered_map<const Text*, Entry> entries_;
    std::map<std::pair<std::string, int>, TTF_Font*> fonts_;
    std::map<std::string, std::string> font_files_;  // asked-for name -> path used ("" = none)
    uint64_t frame_ = 0;
    bool ttf_ok_ = false;
    std::vector<SDL_Texture*> fresh_;
};

}  // namespace gb
