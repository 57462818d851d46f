#pragma once
// Rasterised pictures kept on disk between runs (the user's cache folder), so
// a second start does not rasterise again. A raster is found by the picture
// file's content and the raster size, so an edited picture is rasterised anew;
// a damaged or foreign file in the folder is ignored and written over.
#include <SDL2/SDL.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace gb {

class RasterStore {
public:
    RasterStore() = default;  // off: finds nothing, keeps nothing
    explicit RasterStore(std::filesystem::path dir) : dir_(std::move(dir)) {}

    // $XDG_CACHE_HOME/glimmerbake/rasters, else ~/.cache/glimmerbake/rasters; empty without either.
    static std::filesystem::path user_folder();

    bool on() const { return !dir_.empty(); }
    // A surface of exactly w x h (RGBA32) for this content, or nullptr.
    SDL_Surface* find(std::string_view content, int w, int h) const;
    // Keeps `s` (any format) for this content and size; quietly does nothing if it cannot.
    void keep(std::string_view content, int w, int h, SDL_Surface* s) const;

    static uint64_t content_hash(std::string_view content);

private:
    std::filesystem::path file_for(std::string_view content, int w, int h) const;
    std::filesystem::path dir_;
};

}  // namespace gb
