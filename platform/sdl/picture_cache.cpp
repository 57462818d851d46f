#include "platform/sdl/picture_cache.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <iterator>

#include "platform/sdl/asset_index.h"
#include "platform/sdl/draw_ops.h"
#include "platform/sdl/picture_limits.h"

namespace gb {

namespace {

constexpr int kMaxRasterSide = 4096;
constexpr int kMinStep = -24;              // 1/64 of the native size
constexpr uint64_t kSweepEvery = 120;      // frames
constexpr uint64_t kUnusedFrames = 600;    // a raster unused this long is freed
constexpr int kAnyStep = INT_MIN;          // a PNG has one texture for every size
// Prepared rasters uploaded at the end of a frame: about one full-screen
// picture's worth, so a loading screen keeps its pace meanwhile.
constexpr size_t kUploadPixelsPerFrame = 1920 * 1080;

SDL_Texture* to_texture(SDL_Renderer* r, SDL_Surface* s, SDL_ScaleMode mode, std::vector<SDL_Texture*>& made,
                        int opaque = -1) {
    SDL_Texture* t = SDL_CreateTextureFromSurface(r, s);
    if (t) {
        made.push_back(t);
        SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(t, mode);
        if (opaque < 0 ? surface_opaque(s) : opaque > 0) mark_opaque(t);
    }
    return t;
}

}  // namespace

PictureCache::PictureCache(SDL_Renderer* renderer, const AssetIndex& index) : renderer_(renderer), index_(index) {}

PictureCache::~PictureCache() {
    workers_.reset();  // no worker reads a picture past here
    for (auto& [name, p] : pictures_)
        for (auto& r : p->rasters) SDL_DestroyTexture(r.texture);
    if (placeholder_) SDL_DestroyTexture(placeholder_);
}

int PictureCache::scale_step(float scale) {
    if (!(scale > 0)) return kMinStep;
    int step = static_cast<int>(std::ceil(std::log2(scale) * 4 - 1e-3f));
    return std::max(step, kMinStep);
}

float PictureCache::step_scale(int step) { return std::exp2(step / 4.0f); }

PictureCache::Picture& PictureCache::get(std::string_view name, std::string_view scene) {
    auto it = pictures_.find(name);
    if (it != pictures_.end()) return *it->second;

    auto p = std::make_unique<Picture>();
    p->name = std::string(name);
    if (const auto* path = index_.picture(name)) {
        p->path = *path;
        p->svg = AssetIndex::is_svg(*path);
        load_info(*p);
    } else {
        p->missing = true;
        missing_.push_back(p->name);
        std::fprintf(stderr, "picture \"%s\" not found under %s/pictures (asked for by scene \"%.*s\"); drawing a placeholder\n",
                     p->name.c_str(), index_.dir().string().c_str(), static_cast<int>(scene.size()), scene.data());
    }
    return *pictures_.emplace(p->name, std::move(p)).first->second;
}

namespace {

// Reads at most `cap` + 1 bytes, so a huge file is known to be huge without
// being read whole. Read in pieces: a buffer of the cap for every picture
// would be filled and kept (the text stays with the picture) for a few KB.
bool read_capped(const std::filesystem::path& path, size_t cap, std::string& out) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    out.clear();
    char piece[64 * 1024];
    while (out.size() <= cap) {
        in.read(piece, static_cast<std::streamsize>(std::min(sizeof piece, cap + 1 - out.size())));
        out.append(piece, static_cast<size_t>(in.gcount()));
        if (!in) break;
    }
    out.shrink_to_fit();
    return true;
}

}  // namespace

// Every picture passes its caps (file size, claimed size, element count)
// before any raster exists; an SVG is only ever rasterised through the sized
// call, never at whatever natural size nanosvg would measure.
void PictureCache::load_info(Picture& p) {
    std::string bytes;
    std::string why;
    int w = 0, h = 0;
    if (!read_capped(p.path, max_picture_bytes(p.svg), bytes)) {
        why = "cannot be opened";
    } else if (check_picture(bytes, p.svg, w, h, why)) {
        why.clear();
    }
    if (!why.empty()) {
        std::fprintf(stderr, "picture \"%s\": %s %s; drawing a placeholder\n", p.name.c_str(),
                     p.path.string().c_str(), why.c_str());
        return;
    }
    if (p.svg) {
        // Its size is known; it is rasterised at the size it is drawn.
        p.svg_text = std::move(bytes);
        p.native_w = w;
        p.native_h = h;
        return;
    }
    SDL_Surface* s = nullptr;
    if (SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()))) {
        s = IMG_LoadPNG_RW(rw);
        SDL_RWclose(rw);
    }
    if (!s) {
        std::fprintf(stderr, "picture \"%s\": cannot read %s (%s); drawing a placeholder\n", p.name.c_str(),
                     p.path.string().c_str(), IMG_GetError());
        return;
    }
    p.native_w = s->w;
    p.native_h = s->h;
    if (SDL_Texture* t = to_texture(renderer_, s, SDL_ScaleModeLinear, fresh_)) p.rasters.push_back({kAnyStep, t, frame_});
    SDL_FreeSurface(s);
}

void PictureCache::native_size(const Picture& p, int& w, int& h) const {
    if (p.native_w > 0) {
        w = p.native_w;
        h = p.native_h;
    } else {
        w = h = 100;  // one world unit
    }
}

SDL_Texture* PictureCache::texture(Picture& p, float w, float h) {
    if (p.missing || p.native_w <= 0) return placeholder();
    if (!p.svg) {
        if (p.rasters.empty()) return placeholder();
        p.rasters.front().last_used = frame_;
        return p.rasters.front().texture;
    }
    int step = step_for(p, w, h);
    for (auto& r : p.rasters)
        if (r.step == step) {
            r.last_used = frame_;
            return r.texture;
        }
    const RasterWorkers::Key key{&p, step};
    RasterWorkers::Done done{};
    if (workers_ && workers_->has(key)) {
        // Being prepared: waited for (the workers make the others meanwhile) rather than noted.
        if (!workers_->take(key, done, false)) {
            ++made_when_drawn_;
            workers_->take(key, done);
        }
        if (SDL_Texture* t = adopt(p, done)) return t;
    } else if (gathering_) {
        std::pair<Picture*, int> want{&p, step};
        if (std::find(wanted_.begin(), wanted_.end(), want) == wanted_.end()) wanted_.push_back(want);
        return placeholder();
    } else {
        ++made_when_drawn_;
        if (SDL_Texture* t = rasterise(p, step)) return t;
    }
    // A file nanosvg will not draw is not parsed again every frame: it stays
    // the placeholder, said once.
    std::fprintf(stderr, "picture \"%s\": cannot draw %s (%s); drawing a placeholder\n", p.name.c_str(),
                 p.path.string().c_str(), IMG_GetError());
    p.native_w = p.native_h = 0;
    return placeholder();
}

int PictureCache::step_for(const Picture& p, float w, float h) const {
    int step = scale_step(std::max(w / p.native_w, h / p.native_h));
    int largest = static_cast<int>(std::floor(std::log2(float(kMaxRasterSide) / std::max(p.native_w, p.native_h)) * 4));
    return std::min(step, largest);
}

void PictureCache::raster_size(const Picture& p, int step, int& w, int& h) {
    float k = step_scale(step);
    w = std::max(1, static_cast<int>(std::ceil(p.native_w * k)));
    h = std::max(1, static_cast<int>(std::ceil(p.native_h * k)));
}

RasterWorkers& PictureCache::workers() {
    if (!workers_) workers_ = std::make_unique<RasterWorkers>(store_);
    return *workers_;
}

void PictureCache::prepare(Picture& p, float w, float h, bool now) {
    if (p.missing || !p.svg || p.native_w <= 0) return;
    const int step = step_for(p, w, h);
    const RasterWorkers::Key key{&p, step};
    if (std::find(pinned_.begin(), pinned_.end(), key) == pinned_.end()) pinned_.push_back(key);
    for (auto& r : p.rasters)
        if (r.step == step) return;
    int rw = 0, rh = 0;
    raster_size(p, step, rw, rh);
    if (workers().add(key, &p.svg_text, rw, rh) && now) ++made_when_drawn_;
}

// Reads only the picture and the store.
SDL_Surface* PictureCache::raster_surface(const Picture& p, int step, bool& rasterised) const {
    int w = 0, h = 0;
    raster_size(p, step, w, h);
    rasterised = false;
    if (SDL_Surface* s = store_.find(p.svg_text, w, h)) return s;
    SDL_RWops* rw = SDL_RWFromConstMem(p.svg_text.data(), static_cast<int>(p.svg_text.size()));
    if (!rw) return nullptr;
    SDL_Surface* s = IMG_LoadSizedSVG_RW(rw, w, h);
    SDL_RWclose(rw);
    if (!s) return nullptr;
    store_.keep(p.svg_text, w, h, s);
    rasterised = true;
    return s;
}

SDL_Texture* PictureCache::adopt(Picture& p, int step, SDL_Surface* s, bool rasterised, int opaque) {
    if (!s) return nullptr;
    if (rasterised) ++rasterised_;
    SDL_Texture* t = to_texture(renderer_, s, SDL_ScaleModeLinear, fresh_, opaque);
    SDL_FreeSurface(s);
    if (t) p.rasters.push_back({step, t, frame_});
    return t;
}

SDL_Texture* PictureCache::rasterise(Picture& p, int step) {
    bool rasterised = false;
    SDL_Surface* s = raster_surface(p, step, rasterised);
    return adopt(p, step, s, rasterised);
}

bool PictureCache::rasterise_wanted() {
    if (wanted_.empty()) return false;
    auto& w = workers();
    for (auto& [p, step] : wanted_) {
        int rw = 0, rh = 0;
        raster_size(*p, step, rw, rh);
        w.add({p, step}, &p->svg_text, rw, rh);
    }
    // Textures belong to the renderer's thread. A picture that did not rasterise
    // is tried again, and named, when it is next drawn.
    for (auto& [p, step] : wanted_) {
        RasterWorkers::Done d{};
        if (!w.take({p, step}, d)) continue;
        ++made_when_drawn_;
        adopt(*p, d);
    }
    wanted_.clear();
    return true;
}

SDL_Texture* PictureCache::placeholder() {
    if (placeholder_) return placeholder_;
    // A checker no real picture looks like, with a dark border so its size shows.
    constexpr int kSide = 64, kCell = 8, kBorder = 3;
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, kSide, kSide, 32, SDL_PIXELFORMAT_RGBA32);
    if (!s) return nullptr;
    for (int y = 0; y < kSide; ++y) {
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch);
        for (int x = 0; x < kSide; ++x) {
            bool border = x < kBorder || y < kBorder || x >= kSide - kBorder || y >= kSide - kBorder;
            bool magenta = ((x / kCell) + (y / kCell)) % 2 == 0;
            row[x] = border    ? SDL_MapRGBA(s->format, 70, 20, 80, 255)
                     : magenta ? SDL_MapRGBA(s->format, 255, 0, 200, 255)
                               : SDL_MapRGBA(s->format, 255, 255, 255, 255);
        }
    }
    placeholder_ = to_texture(renderer_, s, SDL_ScaleModeNearest, fresh_);
    SDL_FreeSurface(s);
    return placeholder_;
}

void PictureCache::upload_prepared() {
    store_.first_frame_done();  // cheap once done
    if (!workers_) return;
    for (auto& d : workers_->take_finished(kUploadPixelsPerFrame)) {
        auto* p = const_cast<Picture*>(static_cast<const Picture*>(d.key.picture));
        // One that would not rasterise is tried again, and named, when it is drawn.
        adopt(*p, d);
    }
}

void PictureCache::end_frame(bool upload) {
    if (upload) upload_prepared();
    ++frame_;
    if (frame_ % kSweepEvery != 0) return;
    for (auto& entry : pictures_) {
        Picture* p = entry.second.get();  // a name, not a binding: lambdas may capture it
        if (!p->svg) continue;
        std::erase_if(p->rasters, [&](const Picture::Raster& r) {
            if (r.last_used + kUnusedFrames >= frame_) return false;
            if (std::find(pinned_.begin(), pinned_.end(), RasterWorkers::Key{p, r.step}) != pinned_.end())
                return false;
            SDL_DestroyTexture(r.texture);
            return true;
        });
    }
}

std::vector<PictureCache::RasterSize> PictureCache::raster_sizes(bool last_frame_only) const {
    std::vector<RasterSize> out;
    for (auto& [name, p] : pictures_) {
        if (!p->svg) continue;
        for (auto& r : p->rasters) {
            if (last_frame_only && r.last_used + 1 != frame_) continue;
            float k = step_scale(r.step);
            out.push_back({p->path, std::max(1, static_cast<int>(std::ceil(p->native_w * k))),
                           std::max(1, static_cast<int>(std::ceil(p->native_h * k)))});
        }
    }
    return out;
}

size_t PictureCache::raster_count() const {
    size_t n = 0;
    for (auto& [name, p] : pictures_) n += p->rasters.size();
    return n;
}

}  // namespace gb
