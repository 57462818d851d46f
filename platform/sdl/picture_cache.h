#pragma once
// Pictures as textures, by asset name. An SVG is rasterised at the size it is
// drawn (rounded up to a step of 2^(1/4), so a picture that grows or shrinks
// smoothly is rasterised a handful of times, not every frame) and each size is
// cached; a PNG is one texture. A picture no file provides draws as a
// magenta-and-white checker and is named once on stderr with the scene that
// asked for it. Textures unused for a while are freed.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/sdl/raster_store.h"
#include "platform/sdl/raster_workers.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Surface;

namespace gb {

class AssetIndex;

// Heterogeneous lookup by string_view, so per-frame lookups allocate nothing.
struct NameHash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};

class PictureCache {
public:
    struct Picture {
        std::string name;
        std::filesystem::path path;
        bool missing = false;
        bool svg = false;
        int native_w = 0, native_h = 0;  // pixels; 0 when the file could not be read
        std::string svg_text;            // kept so new sizes need no file reads
        struct Raster {
            int step;  // log2 of the scale, in quarters
            SDL_Texture* texture;
            uint64_t last_used;
        };
        std::vector<Raster> rasters;
    };

    PictureCache(SDL_Renderer* renderer, const AssetIndex& index);
    ~PictureCache();
    PictureCache(const PictureCache&) = delete;
    PictureCache& operator=(const PictureCache&) = delete;

    // The picture of that name (found or missing); `scene` names who asked, for
    // the one message about a missing picture.
    Picture& get(std::string_view name, std::string_view scene);
    // A texture for drawing `p` at about `w` x `h` output pixels; the placeholder
    // for a missing or unreadable picture. Never null.
    SDL_Texture* texture(Picture& p, float w, float h);
    // The picture's own size in pixels ({1,1} units' worth for the placeholder).
    void native_size(const Picture& p, int& w, int& h) const;

    // Where rasters are kept between runs (default: nowhere); set before any raster is made.
    void set_store(RasterStore store) { store_ = std::move(store); }
    struct RasterSize {
        std::filesystem::path file;
        int w, h;
    };
    // Every SVG raster held now, or only those the last frame drew: which file
    // at which size (benchmarks replay them).
    std::vector<RasterSize> raster_sizes(bool last_frame_only = false) const;
    // While gathering, a raster not made yet is noted and the placeholder
    // returned; rasterise_wanted() then makes all the noted ones on several
    // threads (false: none were wanted).
    void gather(bool on) { gathering_ = on; }
    bool rasterise_wanted();
    // SVG rasters made by rasterising, not found in the store.
    int rasterised() const { return rasterised_; }
    // SVG rasters a drawing had to make (rasterise or read from the store) or
    // wait for, because they were not ready when it asked.
    int made_when_drawn() const { return made_when_drawn_; }

    // Starts making, on worker threads, the raster a drawing of `p` at about
    // `w` x `h` will want (a scene that is about to be shown); finished ones
    // become textures at the end of the following frames, a few at a time, so
    // that the frame drawing them only finds them. Prepared rasters are not
    // freed for disuse until release_prepared(). `now`: for the frame being
    // drawn, so a raster it sets going counts as made when drawn.
    void prepare(Picture& p, float w, float h, bool now = false);
    void release_prepared() { pinned_.clear(); }
    // Rasters being prepared that are not finished yet.
    size_t preparing() const { return workers_ ? workers_->unfinished() : 0; }
    // Blocks until every raster being prepared is finished (tests, benchmarks).
    void wait_prepared() {
        if (workers_) workers_->wait_idle();
    }

    // Called once per frame: counts frames and frees long-unused rasters;
    // uploads some prepared rasters (`upload`; else upload_prepared() does later).
    void end_frame(bool upload = true);
    // Also lists, the first time, the rasters asked for so far for the next start.
    void upload_prepared();
    // Every name asked for that no file provides, in the order first asked.
    const std::vector<std::string>& missing() const { return missing_; }
    size_t raster_count() const;
    // Textures made since forget_fresh() (a new one may sit where a freed one was).
    const std::vector<SDL_Texture*>& fresh_textures() const { return fresh_; }
    void forget_fresh() { fresh_.clear(); }

    // The scale step a drawing of `scale` times the native size rasterises at.
    static int scale_step(float scale);
    static float step_scale(int step);

private:
    int step_for(const Picture& p, float w, float h) const;
    static void raster_size(const Picture& p, int step, int& w, int& h);
    RasterWorkers& workers();
    SDL_Texture* rasterise(Picture& p, int step);
    SDL_Surface* raster_surface(const Picture& p, int step, bool& rasterised) const;
    // `opaque`: whether every pixel is opaque, when known (-1: judged here).
    SDL_Texture* adopt(Picture& p, int step, SDL_Surface* s, bool rasterised, int opaque = -1);
    SDL_Texture* adopt(Picture& p, const RasterWorkers::Done& d) {
        return adopt(p, d.key.step, d.surface, d.rasterised, d.surface ? int(d.opaque) : -1);
    }
    SDL_Texture* placeholder();
    void load_info(Picture& p);

    SDL_Renderer* renderer_;
    const AssetIndex& index_;
    std::unordered_map<std::string, std::unique_ptr<Picture>, NameHash, std::equal_to<>> pictures_;
    std::vector<std::string> missing_;
    SDL_Texture* placeholder_ = nullptr;
    uint64_t frame_ = 0;
    std::vector<SDL_Texture*> fresh_;
    RasterStore store_;
    int rasterised_ = 0;
    bool gathering_ = false;
    std::vector<std::pair<Picture*, int>> wanted_;
    int made_when_drawn_ = 0;
    std::vector<RasterWorkers::Key> pinned_;
    std::unique_ptr<RasterWorkers> workers_;  // reads pictures_ and store_: declared after them
};

}  // namespace gb
