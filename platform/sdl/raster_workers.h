#pragma once
// SVG rasters made on worker threads. The picture cache hands over a
// picture's text and the raster size and later takes the finished surface
// back on the main thread, where its texture is made (textures belong to the
// renderer's thread). A job is known by a key (the picture and its scale
// step) until its surface is taken, so the same raster is never made twice.
#include <SDL2/SDL.h>

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/sdl/raster_store.h"

namespace gb {

class RasterWorkers {
public:
    struct Key {
        const void* picture;
        int step;
        bool operator==(const Key&) const = default;
    };
    struct Done {
        Key key;
        SDL_Surface* surface;  // nullptr: the text would not rasterise; the taker frees it
        bool rasterised;       // made anew, not read from the store
        bool on_caller;        // made on the taking thread while it waited
        bool opaque;           // every pixel opaque (judged here, off the main thread)
    };

    // `store` (where rasters are looked up and kept) must outlive the workers,
    // which keep every raster they made in it before they go.
    explicit RasterWorkers(const RasterStore& store, unsigned threads = 0);
    ~RasterWorkers();
    RasterWorkers(const RasterWorkers&) = delete;
    RasterWorkers& operator=(const RasterWorkers&) = delete;

    // Queues a raster of `svg` (which must stay unchanged until taken) at w x h.
    // A key already queued, under way or finished is not queued again (false).
    bool add(Key key, const std::string* svg, int w, int h);
    // Queued, under way or finished and not yet taken.
    bool has(Key key) const;
    // The finished raster of `key`, waiting for it if need be (`wait`); while
    // waiting, the caller makes queued rasters itself. False if `key` is not
    // known, or not finished and `wait` is false.
    bool take(Key key, Done& out, bool wait = true);
    // Finished rasters, without waiting; at most about `pixels` of them
    // (always at least one when any is finished).
    std::vector<Done> take_finished(size_t pixels = SIZE_MAX);
    // Jobs queued or under way.
    size_t unfinished() const;
    // Blocks until nothing is queued or under way, and every new raster is
    // in the store (tests, benchmarks).
    void wait_idle();

private:
    struct Job {
        Key key;
        const std::string* svg;
        int w, h;
    };
    // A new raster is kept in the store after it is handed over, off the
    // path of whoever waits for it.
    struct Keep {
        const std::string* svg;
        int w, h;
        SDL_Surface* copy;
    };
    void run();
    bool has_locked(Key key) const;
    Done make(const Job& job, Keep& keep) const;
    void finish(const Done& d, const Keep& keep);
    void start_threads();

    const RasterStore& store_;
    unsigned thread_count_;
    mutable std::mutex m_;
    std::condition_variable wake_;  // workers: a job was queued, or stop
    std::condition_variable done_;  // takers: a job finished
    std::deque<Job> queue_;
    std::vector<Key> running_;
    std::vector<Done> finished_;
    std::deque<Keep> keeps_;
    int keeping_ = 0;
    std::vector<std::thread> threads_;
    bool stop_ = false;
};

}  // namespace gb
