#include "platform/sdl/raster_store.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <string>
#include <thread>
#include <vector>

namespace gb {

namespace {

// Raw pixels with a small header: reading them back is a copy, not a decode.
constexpr char kMagic[8] = {'G', 'B', 'R', 'A', 'S', 'T', '0', '1'};
struct Header {
    char magic[8];
    uint64_t hash;
    uint64_t length;  // of the content, so two contents sharing a hash still differ
    int32_t w, h;
};

}  // namespace

std::filesystem::path RasterStore::user_folder() {
    const char* xdg = std::getenv("XDG_CACHE_HOME");
    if (xdg && *xdg) return std::filesystem::path(xdg) / "glimmerbake" / "rasters";
    const char* home = std::getenv("HOME");
    if (home && *home) return std::filesystem::path(home) / ".cache" / "glimmerbake" / "rasters";
    return {};
}

uint64_t RasterStore::content_hash(std::string_view content) {
    uint64_t h = 1469598103934665603ull;  // FNV-1a
    for (unsigned char c : content) {
        h ^= c;
        h *= 1099511628211ull;
    }
    return h;
}

std::filesystem::path RasterStore::file_for(std::string_view content, int w, int h) const {
    char name[64];
    std::snprintf(name, sizeof name, "%016llx-%dx%d.raw", static_cast<unsigned long long>(content_hash(content)), w,
                  h);
    return dir_ / name;
}

SDL_Surface* RasterStore::find(std::string_view content, int w, int h) const {
    if (!on() || w <= 0 || h <= 0) return nullptr;
    std::ifstream in(file_for(content, w, h), std::ios::binary);
    if (!in) return nullptr;
    Header hd{};
    if (!in.read(reinterpret_cast<char*>(&hd), sizeof hd)) return nullptr;
    if (std::memcmp(hd.magic, kMagic, sizeof kMagic) != 0 || hd.hash != content_hash(content) ||
        hd.length != content.size() || hd.w != w || hd.h != h)
        return nullptr;
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    if (!s) return nullptr;
    for (int y = 0; y < h; ++y) {
        if (!in.read(static_cast<char*>(s->pixels) + y * s->pitch, static_cast<std::streamsize>(w) * 4)) {
            SDL_FreeSurface(s);
            return nullptr;  // cut short: rasterised again and written over
        }
    }
    return s;
}

void RasterStore::keep(std::string_view content, int w, int h, SDL_Surface* s) const {
    if (!on() || !s || s->w != w || s->h != h) return;
    const bool same = s->format->format == SDL_PIXELFORMAT_RGBA32;
    SDL_Surface* c = same ? s : SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
    if (!c) return;
    std::error_code ec;
    std::filesystem::create_directories(dir_, ec);
    // Written aside and renamed, so a reader never meets half a file.
    auto file = file_for(content, w, h);
    // One part file per thread: two threads may keep the same raster at once.
    auto part = file;
    part += "." + std::to_string(std::hash<std::thread::id>{}(std::this_thread::get_id())) + ".part";
    {
        std::ofstream out(part, std::ios::binary | std::ios::trunc);
        Header hd{};
        std::memcpy(hd.magic, kMagic, sizeof kMagic);
        hd.hash = content_hash(content);
        hd.length = content.size();
        hd.w = w;
        hd.h = h;
        out.write(reinterpret_cast<const char*>(&hd), sizeof hd);
        for (int y = 0; y < h; ++y)
            out.write(static_cast<const char*>(c->pixels) + y * c->pitch, static_cast<std::streamsize>(w) * 4);
        if (!out) ec = std::make_error_code(std::errc::io_error);
    }
    if (!same) SDL_FreeSurface(c);
    if (!ec) std::filesystem::rename(part, file, ec);
    if (ec) std::filesystem::remove(part, ec);
}

}  // namespace gb
