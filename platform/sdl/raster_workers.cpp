/*
 * Makes SVG rasters on a few threads that share one mutex. A job goes from queue_ to running_ to
 * finished_, where take or take_finished collects it along with its surface. A newly made raster
 * also leaves a copy in keeps_, which a worker writes to the store once no job is queued. wake_
 * calls the workers; done_ calls those waiting in take and wait_idle.
 */
#include "platform/sdl/raster_workers.h"

#include <SDL2/SDL_image.h>

#include <algorithm>

#include "platform/sdl/draw_ops.h"
#include "platform/sdl/sdl_thread.h"

namespace gb {

namespace {

// Leaves a core to the main thread, which keeps drawing (a loading screen) meanwhile.
unsigned default_threads() {
    // hardware_concurrency may return 0 when the count is unknown, which gives one thread. Eight
    // cores give 7 threads, and so do sixteen.
    unsigned hw = std::thread::hardware_concurrency();
    return std::clamp(hw > 1 ? hw - 1 : 1u, 1u, 7u);
}

}  // namespace

RasterWorkers::RasterWorkers(const RasterStore& store, unsigned threads)
    : store_(store), thread_count_(threads ? threads : default_threads()) {}

RasterWorkers::~RasterWorkers() {
    {
        std::lock_guard lock(m_);
        // Set under the lock, so a worker about to wait cannot miss it. Workers drain keeps_
        // before they return, and finished_ is freed after the joins, when no worker can add to
        // it.
        stop_ = true;
        queue_.clear();  // what was made is still kept: the next start finds it
    }
    wake_.notify_all();
    for (auto& t : threads_) t.join();
    for (auto& d : finished_) SDL_FreeSurface(d.surface);
}

void RasterWorkers::start_threads() {
    // Started on first use: most caches never prepare anything ahead.
    if (!threads_.empty()) return;
    // Called with m_ held by add; the new threads block on it until add lets go.
    for (unsigned i = 0; i < thread_count_; ++i) threads_.push_back(sdl_thread([this] { run(); }));
}

bool RasterWorkers::has(Key key) const {
    std::lock_guard lock(m_);
    return has_locked(key);
}

// Needs m_ held. Jobs change lists under that same lock, so a key on its way from queue to taker
// is found at every moment.
bool RasterWorkers::has_locked(Key key) const {
    return std::any_of(queue_.begin(), queue_.end(), [&](const Job& j) { return j.key == key; }) ||
           std::find(running_.begin(), running_.end(), key) != running_.end() ||
           std::any_of(finished_.begin(), finished_.end(), [&](const Done& d) { return d.key == key; });
}

bool RasterWorkers::add(Key key, const std::string* svg, int w, int h) {
    {
        std::lock_guard lock(m_);
        if (has_locked(key)) return false;
        queue_.push_back({key, svg, w, h});
        start_threads();
    }
    wake_.notify_one();
    return true;
}

// Reads only the job's text and the store: safe on any thread.
RasterWorkers::Done RasterWorkers::make(const Job& job, Keep& keep) const {
    Done d{job.key, nullptr, false, false, false};
    // copy stays null for a raster found in the store, so it is not written back. The text is
    // borrowed, not copied, and store_.keep reads it again.
    keep = {job.svg, job.w, job.h, nullptr};
    if ((d.surface = store_.find(*job.svg, job.w, job.h))) {
        d.opaque = surface_opaque(d.surface);
        return d;
    }
    if (SDL_RWops* rw = SDL_RWFromConstMem(job.svg->data(), static_cast<int>(job.svg->size()))) {
        d.surface = IMG_LoadSizedSVG_RW(rw, job.w, job.h);
        SDL_RWclose(rw);
    }
    if (d.surface) {
        d.rasterised = true;
        d.opaque = surface_opaque(d.surface);
        // A copy of its own, since the taker may free d.surface before the store has written it.
        // If the conversion fails, the raster is handed over but not kept.
        if (store_.on()) keep.copy = SDL_ConvertSurfaceFormat(d.surface, SDL_PIXELFORMAT_RGBA32, 0);
    }
    return d;
}

// Under the lock: the raster is handed over, and its copy waits to be kept.
void RasterWorkers::finish(const Done& d, const Keep& keep) {
    std::erase(running_, d.key);
    finished_.push_back(d);
    if (keep.copy) keeps_.push_back(keep);
    // All are woken, because each waiter may want another key.
    done_.notify_all();
    if (keep.copy) wake_.notify_one();
}

void RasterWorkers::run() {
    std::unique_lock lock(m_);
    for (;;) {
        wake_.wait(lock, [&] { return stop_ || !queue_.empty() || !keeps_.empty(); });
        if (!queue_.empty() && !stop_) {
            Job job = queue_.front();
            queue_.pop_front();
            running_.push_back(job.key);
            // Unlocked while the raster is made, so other threads can queue, take and work
            // meanwhile.
            lock.unlock();
            Keep keep{};
            Done d = make(job, keep);
            lock.lock();
            finish(d, keep);
        } else if (!keeps_.empty()) {
            // Rasters first: a frame may be waiting for one; the store only for the next start.
            Keep keep = keeps_.front();
            keeps_.pop_front();
            // Counts writes under way: the entry has left keeps_, and wait_idle would otherwise
            // return before the file is written.
            ++keeping_;
            lock.unlock();
            store_.keep(*keep.svg, keep.w, keep.h, keep.copy);
            SDL_FreeSurface(keep.copy);
            lock.lock();
            --keeping_;
            done_.notify_all();
        } else {
            return;  // stopped, and everything made is kept
        }
    }
}

// Returns true with a null surface when the text would not rasterise, so the caller must check
// out.surface.
bool RasterWorkers::take(Key key, Done& out, bool wait) {
    std::unique_lock lock(m_);
    for (;;) {
        auto f = std::find_if(finished_.begin(), finished_.end(), [&](const Done& d) { return d.key == key; });
        if (f != finished_.end()) {
            out = *f;
            finished_.erase(f);
            return true;
        }
        auto q = std::find_if(queue_.begin(), queue_.end(), [&](const Job& j) { return j.key == key; });
        const bool running = std::find(running_.begin(), running_.end(), key) != running_.end();
        // A key neither queued nor running will not finish by itself; waiting for it could last
        // for ever.
        if (!wait || (q == queue_.end() && !running)) return false;
        // With an empty queue the key is running on another thread, and there is nothing left to
        // help with.
        if (queue_.empty()) {
            done_.wait(lock);
            continue;
        }
        // Rather than wait idle, make a queued raster here: ours first, if still queued.
        Job job = q != queue_.end() ? *q : queue_.front();
        queue_.erase(q != queue_.end() ? q : queue_.begin());
        running_.push_back(job.key);
        lock.unlock();
        Keep keep{};
        Done d = make(job, keep);
        // Marks each raster made here, even one for another key, which then waits in finished_ for
        // its own taker.
        d.on_caller = true;
        lock.lock();
        finish(d, keep);
    }
}

std::vector<RasterWorkers::Done> RasterWorkers::take_finished(size_t pixels) {
    std::lock_guard lock(m_);
    std::vector<Done> out;
    size_t used = 0;
    // The first raster goes out whatever its size. With `pixels` at 1000 and areas of 600 and 500,
    // the first is returned and the second stays for the next call. A failed raster counts as 0.
    while (!finished_.empty() && (out.empty() || used < pixels)) {
        Done d = finished_.front();
        size_t area = d.surface ? size_t(d.surface->w) * size_t(d.surface->h) : 0;
        if (!out.empty() && used + area > pixels) break;
        used += area;
        out.push_back(d);
        finished_.erase(finished_.begin());
    }
    return out;
}

size_t RasterWorkers::unfinished() const {
    std::lock_guard lock(m_);
    return queue_.size() + running_.size();
}

void RasterWorkers::wait_idle() {
    std::unique_lock lock(m_);
    // Finished rasters nobody has taken do not hold this up.
    done_.wait(lock, [&] { return queue_.empty() && running_.empty() && keeps_.empty() && keeping_ == 0; });
}

}  // namespace gb
