/*
 * Keeps rasters as files of raw pixels, named by content hash and size, and finds them again. find
 * looks among the rasters read ahead, then on disk, and gives the surface to the caller; keep
 * writes the file that a later find opens. Until first_frame_done is called, find also notes the
 * names it is asked for; that call writes them to a list, which start_reading_ahead works through
 * on the next run. The state for this sits in Ahead, under its mutex.
 */
#include "platform/sdl/raster_store.h"

#include <algorithm>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

#include "platform/sdl/sdl_thread.h"

namespace gb {

namespace {

// Raw pixels with a small header: reading them back is a copy, not a decode.
constexpr char kMagic[8] = {'G', 'B', 'R', 'A', 'S', 'T', '0', '1'};
// Written and read as plain memory, in the machine's own byte order. If the layout changes, kMagic
// must change too, or old files would be read as new ones.
struct Header {
    char magic[8];
    uint64_t hash;
    uint64_t length;  // of the content, so two contents sharing a hash still differ
    int32_t w, h;
};
// Larger than any raster the picture cache makes; a header claiming more is not believed.
constexpr int32_t kLargestSide = 16384;
// A first frame asks for a few dozen rasters; a longer list is not the game's.
constexpr size_t kLongestList = 4096;

struct Read {
    Header header;
    SDL_Surface* surface;
};

// One whole raster file, pixels read in one go; nullptr for a missing, damaged or cut-short file.
SDL_Surface* read_raster(const std::filesystem::path& file, Header& hd) {
    std::FILE* f = std::fopen(file.c_str(), "rb");
    if (!f) return nullptr;
    SDL_Surface* s = nullptr;
    // The sides are checked before the surface is made, so a damaged header cannot ask for a huge
    // allocation. `hd` may be filled even when nullptr comes back; it means something only along
    // with a surface.
    if (std::fread(&hd, sizeof hd, 1, f) == 1 && std::memcmp(hd.magic, kMagic, sizeof kMagic) == 0 && hd.w > 0 &&
        hd.h > 0 && hd.w <= kLargestSide && hd.h <= kLargestSide) {
        s = SDL_CreateRGBSurfaceWithFormat(0, hd.w, hd.h, 32, SDL_PIXELFORMAT_RGBA32);
        const size_t row = size_t(hd.w) * 4;
        bool whole = s != nullptr;
        if (whole && size_t(s->pitch) == row) {
            std::setvbuf(f, nullptr, _IONBF, 0);  // straight into the pixels
            whole = std::fread(s->pixels, row * size_t(hd.h), 1, f) == 1;
        } else {
            // The surface pads its rows but the file does not, so each row is read to its own
            // pitch offset. Without a surface, `whole` is false and the loop does not run.
            for (int y = 0; whole && y < hd.h; ++y)
                whole = std::fread(static_cast<char*>(s->pixels) + y * s->pitch, row, 1, f) == 1;
        }
        if (!whole && s) {
            SDL_FreeSurface(s);
            s = nullptr;  // rasterised again and written over
        }
    }
    std::fclose(f);
    return s;
}

}  // namespace

struct RasterStore::Ahead {
    std::mutex m;
    std::condition_variable done;
    bool reading = false;
    bool listing = true;  // until the first frame is drawn
    std::vector<std::string> asked;
    std::unordered_map<std::string, Read> read;
    std::thread thread;

    // Joins first, because the thread writes into this object until it ends. Rasters nobody
    // claimed are freed after that.
    ~Ahead() {
        if (thread.joinable()) thread.join();
        for (auto& [name, r] : read) SDL_FreeSurface(r.surface);
    }
};

RasterStore::RasterStore(std::filesystem::path dir) : dir_(std::move(dir)) {
    if (on()) ahead_ = std::make_shared<Ahead>();
}

std::filesystem::path RasterStore::user_folder() {
    const char* xdg = std::getenv("XDG_CACHE_HOME");
    // A variable that is set but empty counts as unset. With neither, the empty path makes a store
    // that is off.
    if (xdg && *xdg) return std::filesystem::path(xdg) / "glimmerbake" / "rasters";
    const char* home = std::getenv("HOME");
    if (home && *home) return std::filesystem::path(home) / ".cache" / "glimmerbake" / "rasters";
    return {};
}

uint64_t RasterStore::content_hash(std::string_view content) {
    uint64_t h = 1469598103934665603ull;  // FNV-1a
    // Taken as unsigned: a signed char above 0x7f would be widened with one bits and give another
    // hash.
    for (unsigned char c : content) {
        h ^= c;
        h *= 1099511628211ull;
    }
    return h;
}

std::string RasterStore::file_name(std::string_view content, int w, int h) const {
    // A 64x32 raster gets sixteen hex digits and then "-64x32.raw". The longest name two ints can
    // give is 44 characters, so it fits.
    char name[64];
    std::snprintf(name, sizeof name, "%016llx-%dx%d.raw", static_cast<unsigned long long>(content_hash(content)), w,
                  h);
    return name;
}

namespace {

// Only names the store itself makes: a list edited by hand names no other file.
bool raster_file_name(const std::string& name) {
    if (name.size() < 21 || name.size() > 48 || name.compare(name.size() - 4, 4, ".raw") != 0) return false;
    // No slash gets through, so `dir / name` stays inside the folder.
    return std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || c == 'x' || c == '-' || c == '.' || c == 'r' ||
               c == 'w';
    });
}

}  // namespace

// Does something once per store and its copies, since the thread stays joinable until Ahead is
// destroyed. `reading` is set without the lock, so this belongs before any other thread uses the
// store.
void RasterStore::start_reading_ahead() {
    if (!ahead_ || ahead_->thread.joinable()) return;
    ahead_->reading = true;
    // The thread gets a plain pointer, which ~Ahead keeps valid by joining. Holding a shared_ptr,
    // the thread could be the last owner and end up joining itself.
    ahead_->thread = sdl_thread([a = ahead_.get(), dir = dir_] {
        std::vector<std::string> names;
        std::ifstream list(dir / kFirstFrameList);
        for (std::string line; names.size() < kLongestList && std::getline(list, line);)
            if (raster_file_name(line)) names.push_back(line);
        // Filled without the lock and moved over in one step, so the mutex is not held during disk
        // reads.
        std::unordered_map<std::string, Read> read;
        for (const auto& name : names) {
            Header hd{};
            // A name listed twice would have its second surface refused by emplace, with nobody
            // left to free it.
            if (read.count(name)) continue;
            if (SDL_Surface* s = read_raster(dir / name, hd)) read.emplace(name, Read{hd, s});
        }
        std::lock_guard lock(a->m);
        a->read = std::move(read);
        a->reading = false;
        a->done.notify_all();
    });
}

SDL_Surface* RasterStore::find(std::string_view content, int w, int h) const {
    if (!on() || w <= 0 || h <= 0) return nullptr;
    const std::string name = file_name(content, w, h);
    Header hd{};
    SDL_Surface* s = nullptr;
    {
        std::unique_lock lock(ahead_->m);
        // Noted before it is known whether the raster exists, so one that is missing now and kept
        // later is still read ahead next time.
        if (ahead_->listing && std::find(ahead_->asked.begin(), ahead_->asked.end(), name) == ahead_->asked.end())
            ahead_->asked.push_back(name);
        // Waits for the whole list, not just this name; the wait lets go of the mutex so the
        // thread can deliver.
        ahead_->done.wait(lock, [&] { return !ahead_->reading; });
        if (auto it = ahead_->read.find(name); it != ahead_->read.end()) {
            hd = it->second.header;
            s = it->second.surface;
            // Erased because the caller now owns the surface. A second find for the same raster
            // reads the file.
            ahead_->read.erase(it);
        }
    }
    if (!s) s = read_raster(dir_ / name, hd);
    // The name carries just the hash and the size; the length in the header tells apart two
    // contents that share a hash.
    if (s && (hd.hash != content_hash(content) || hd.length != content.size() || hd.w != w || hd.h != h)) {
        SDL_FreeSurface(s);
        return nullptr;
    }
    return s;
}

// Counts what is still unclaimed: each raster find has taken lowers the number, and after
// first_frame_done it is 0.
size_t RasterStore::read_ahead() const {
    if (!ahead_) return 0;
    std::unique_lock lock(ahead_->m);
    ahead_->done.wait(lock, [&] { return !ahead_->reading; });
    return ahead_->read.size();
}

void RasterStore::first_frame_done() {
    if (!ahead_) return;
    std::vector<std::string> asked;
    std::unordered_map<std::string, Read> unclaimed;
    {
        std::unique_lock lock(ahead_->m);
        if (!ahead_->listing) return;
        // Cleared under the lock, so a second call returns above and later finds add no names.
        ahead_->listing = false;
        ahead_->done.wait(lock, [&] { return !ahead_->reading; });
        asked.swap(ahead_->asked);
        unclaimed.swap(ahead_->read);
    }
    for (auto& [name, r] : unclaimed) SDL_FreeSurface(r.surface);
    // A first frame that asked for nothing leaves the former list in place.
    if (asked.empty()) return;
    std::error_code ec;
    std::filesystem::create_directories(dir_, ec);
    auto file = dir_ / kFirstFrameList;
    auto part = file;
    part += ".part";
    {
        std::ofstream out(part, std::ios::trunc);
        for (const auto& name : asked) out << name << '\n';
        if (!out) ec = std::make_error_code(std::errc::io_error);
    }
    // The rename puts the new list in place in one step; if anything failed, the old list stays
    // and the part file goes.
    if (!ec) std::filesystem::rename(part, file, ec);
    if (ec) std::filesystem::remove(part, ec);
}

void RasterStore::keep(std::string_view content, int w, int h, SDL_Surface* s) const {
    if (!on() || !s || s->w != w || s->h != h) return;
    // A surface already in RGBA32 is written as it is; otherwise `c` is a converted copy, freed
    // below, while `s` remains the caller's.
    const bool same = s->format->format == SDL_PIXELFORMAT_RGBA32;
    SDL_Surface* c = same ? s : SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
    if (!c) return;
    std::error_code ec;
    std::filesystem::create_directories(dir_, ec);
    // Written aside and renamed, so a reader never meets half a file.
    auto file = dir_ / file_name(content, w, h);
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
        const size_t row = size_t(w) * 4;
        if (size_t(c->pitch) == row)
            out.write(static_cast<const char*>(c->pixels), static_cast<std::streamsize>(row * size_t(h)));
        else
            for (int y = 0; y < h; ++y)
                out.write(static_cast<const char*>(c->pixels) + y * c->pitch, static_cast<std::streamsize>(row));
        if (!out) ec = std::make_error_code(std::errc::io_error);
    }
    if (!same) SDL_FreeSurface(c);
    if (!ec) std::filesystem::rename(part, file, ec);
    if (ec) std::filesystem::remove(part, ec);
}

}  // namespace gb
