#pragma once
// Rasterised pictures kept on disk between runs (the user's cache folder), so
// a second start does not rasterise again. A raster is found by the picture
// file's content and the raster size, so an edited picture is rasterised anew;
// a damaged or foreign file in the folder is ignored and written over.
//
// The rasters the first frame asked for are listed in the folder; the next
// start reads them on a thread of its own while the window and the renderer
// are made (start_reading_ahead), so its first frame finds them in memory.
#include <SDL2/SDL.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace gb {

class RasterStore {
public:
    RasterStore() = default;  // off: finds nothing, keeps nothing
    explicit RasterStore(std::filesystem::path dir);

    // $XDG_CACHE_HOME/glimmerbake/rasters, else ~/.cache/glimmerbake/rasters; empty without either.
    static std::filesystem::path user_folder();

    bool on() const { return !dir_.empty(); }
    // A surface of exactly w x h (RGBA32) for this content, or nullptr. Safe on any thread.
    SDL_Surface* find(std::string_view content, int w, int h) const;
    // Keeps `s` (any format) for this content and size; quietly does nothing if it cannot.
    void keep(std::string_view content, int w, int h, SDL_Surface* s) const;

    // Starts reading, on a thread, the rasters the last run's first frame asked for.
    void start_reading_ahead();
    // The first frame is drawn: what it asked for is listed for the next start,
    // and what was read ahead and not asked for is let go.
    void first_frame_done();
    // Waits for the reading ahead to end: how many rasters it read (tests).
    size_t read_ahead() const;

    static uint64_t content_hash(std::string_view content);
    // The list of the first frame's rasters, in the folder.
    static constexpr const char* kFirstFrameList = "first-frame.list";

private:
    struct Ahead;
    std::string file_name(std::string_view content, int w, int h) const;
    std::filesystem::path dir_;
    std::shared_ptr<Ahead> ahead_;  // shared by copies: one store, one read-ahead
};

}  // namespace gb
