/*
 * Renders texts with SDL_ttf and keeps the textures, keyed by the address of the Text they came
 * from. get() returns the stored texture while its inputs are unchanged; otherwise it opens the
 * font through font() and resolve_font(), which remember failures as well as successes, and
 * renders again. end_frame() advances the frame count that get() stamps on entries, and uses those
 * stamps to drop the idle ones.
 */
#include "platform/sdl/text_cache.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <cstdio>

#include "platform/sdl/asset_index.h"

namespace gb {

namespace {
// Sweeps fall on multiples of 120, so a rendering goes 301 to 420 frames after its last use: one
// last used in frame 60 survives the sweep at 360 (60 + 300 is not below 360) and is freed at 480.
constexpr uint64_t kSweepEvery = 120;
constexpr uint64_t kUnusedFrames = 300;
constexpr int kMaxPx = 1024;
constexpr const char* kFallbackFont = "Quicksand-Bold";
}  // namespace

TextCache::TextCache(SDL_Renderer* renderer, const AssetIndex& index) : renderer_(renderer), index_(index) {
    ttf_ok_ = TTF_Init() == 0;
    if (!ttf_ok_) std::fprintf(stderr, "text: cannot start SDL_ttf (%s); texts are not drawn\n", TTF_GetError());
}

// Must run while the renderer still exists, because SDL frees a renderer's textures along with it.
// Fonts are closed before TTF_Quit, which is called only to match a successful TTF_Init.
TextCache::~TextCache() {
    for (auto& [t, e] : entries_)
        if (e.rendered.texture) SDL_DestroyTexture(e.rendered.texture);
    for (auto& [key, f] : fonts_)
        if (f) TTF_CloseFont(f);
    if (ttf_ok_) TTF_Quit();
}

const std::string& TextCache::resolve_font(const std::string& name) {
    auto it = font_files_.find(name);
    if (it != font_files_.end()) return it->second;
    std::string path;
    if (auto* p = index_.font(name)) {
        path = p->string();
    } else if (auto* q = index_.font(kFallbackFont)) {
        path = q->string();
        std::fprintf(stderr, "font \"%s\" not found under %s/fonts; using %s\n", name.c_str(),
                     index_.dir().string().c_str(), kFallbackFont);
    } else {
        std::fprintf(stderr, "font \"%s\" not found under %s/fonts and no %s either; its texts are not drawn\n",
                     name.c_str(), index_.dir().string().c_str(), kFallbackFont);
    }
    // An empty path is stored too, so the search and its message happen once per name. Map nodes
    // do not move, so the returned reference stays valid as more names are added.
    return font_files_.emplace(name, std::move(path)).first->second;
}

TTF_Font* TextCache::font(const std::string& name, int px) {
    auto key = std::make_pair(name, px);
    auto it = fonts_.find(key);
    if (it != fonts_.end()) return it->second;
    TTF_Font* f = nullptr;
    const std::string& path = resolve_font(name);
    if (!path.empty()) {
        f = TTF_OpenFont(path.c_str(), px);
        if (!f) std::fprintf(stderr, "font \"%s\": cannot open %s (%s)\n", name.c_str(), path.c_str(), TTF_GetError());
    }
    // A failed open is stored as nullptr and not tried again for this name and size.
    fonts_.emplace(key, f);
    return f;
}

void TextCache::release(const Text* t) {
    auto it = entries_.find(t);
    if (it == entries_.end()) return;
    if (it->second.rendered.texture) SDL_DestroyTexture(it->second.rendered.texture);
    entries_.erase(it);
}

const TextCache::Rendered* TextCache::get(const Text& t, int px, int wrap_px) {
    if (!ttf_ok_ || t.text.empty()) return nullptr;
    // Clamped before the comparison below, so a request for 2000 is stored as 1024 and matches
    // when it is repeated.
    px = std::clamp(px, 1, kMaxPx);
    wrap_px = std::max(wrap_px, 0);
    Entry& e = entries_[&t];
    e.last_used = frame_;
    if (e.rendered.texture && e.text == t.text && e.font == t.font && e.px == px && e.wrap == wrap_px &&
        e.align == t.align)
        return &e.rendered;

    // Clearing the old rendering first means a failure further down leaves a null texture, not a
    // dangling one; the next call then finds no match and tries again.
    if (e.rendered.texture) SDL_DestroyTexture(e.rendered.texture);
    e.rendered = {};
    e.text = t.text;
    e.font = t.font;
    e.px = px;
    e.wrap = wrap_px;
    e.align = t.align;
    TTF_Font* f = font(t.font, px);
    if (!f) return nullptr;
    // The font object is shared by texts of the same name and size, so alignment has to be set
    // before each rendering.
    TTF_SetFontWrappedAlign(f, t.align == TextAlign::Left    ? TTF_WRAPPED_ALIGN_LEFT
                               : t.align == TextAlign::Right ? TTF_WRAPPED_ALIGN_RIGHT
                                                             : TTF_WRAPPED_ALIGN_CENTER);
    SDL_Surface* s = TTF_RenderUTF8_Blended_Wrapped(f, t.text.c_str(), SDL_Color{255, 255, 255, 255},
                                                    static_cast<Uint32>(wrap_px));
    if (!s) return nullptr;
    e.rendered.texture = SDL_CreateTextureFromSurface(renderer_, s);
    if (e.rendered.texture) fresh_.push_back(e.rendered.texture);
    e.rendered.w = s->w;
    e.rendered.h = s->h;
    SDL_FreeSurface(s);
    if (!e.rendered.texture) return nullptr;
    SDL_SetTextureBlendMode(e.rendered.texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(e.rendered.texture, SDL_ScaleModeLinear);
    return &e.rendered;
}

void TextCache::end_frame() {
    ++frame_;
    if (frame_ % kSweepEvery != 0) return;
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (it->second.last_used + kUnusedFrames < frame_) {
            if (it->second.rendered.texture) SDL_DestroyTexture(it->second.rendered.texture);
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace gb
