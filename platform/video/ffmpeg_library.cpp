/*
 * Opens four FFmpeg libraries with dlopen and fills a table of function pointers from them, all or
 * nothing. ffmpeg() does this under a mutex and stores the outcome, so later calls only read it.
 * The test hook sets the stored outcome aside, which makes the next ffmpeg() load again under the
 * new names.
 */
#include "platform/video/ffmpeg_library.h"

extern "C" {
#include <libavcodec/version.h>
#include <libavformat/version.h>
#include <libavutil/version.h>
#include <libswscale/version.h>
}

#include <dlfcn.h>

#include <memory>
#include <string_view>
#include <mutex>

namespace gb {

namespace {

// soname("swscale", 6) gives "libswscale.so.6".
std::string soname(const char* lib, int major) { return std::string("lib") + lib + ".so." + std::to_string(major); }

// Either functions is set and error is empty, or functions is null and error says why.
struct Loaded {
    std::unique_ptr<Ffmpeg> functions;  // null when loading failed
    std::string error;
};

// The mutex guards every field. A null current means the next ffmpeg() has to load.
struct State {
    std::mutex mutex;
    FfmpegLibraryNames names = ffmpeg_library_names();
    std::unique_ptr<Loaded> current;
    // Earlier outcomes stay alive: a decoder opened before a reload keeps its table.
    std::vector<std::unique_ptr<Loaded>> earlier;
};

State& state() {
    static State s;
    return s;
}

std::unique_ptr<Loaded> load(const FfmpegLibraryNames& names) {
    auto out = std::make_unique<Loaded>();
    // Dependencies come first: the other three need avutil, and avformat needs avcodec, so a
    // missing base library is reported under its own name.
    struct Lib {
        const char* role;
        const std::string* file;
        void* handle = nullptr;
    } libs[] = {{"avutil", &names.avutil}, {"swscale", &names.swscale}, {"avcodec", &names.avcodec},
                {"avformat", &names.avformat}};
    for (Lib& l : libs) {
        // Never unloaded: FFmpeg keeps global state (codec lists, log callbacks).
        l.handle = dlopen(l.file->c_str(), RTLD_NOW | RTLD_LOCAL);
        if (!l.handle) {
            // dlerror() may return null, which must not be added to a string.
            const char* why = dlerror();
            out->error = *l.file + " cannot be loaded (" + (why ? why : "not found") + ")";
            return out;
        }
    }
    auto handle_of = [&](const char* role) -> Lib& {
        for (Lib& l : libs)
            if (std::string_view(l.role) == role) return l;
        return libs[0];
    };
    auto f = std::make_unique<Ffmpeg>();
// Each list entry becomes one block: (avutil, av_strerror) looks up "av_strerror" in avutil's
// handle and stores it in f->av_strerror. The first missing name returns from load(), and the
// half-filled table is dropped with f.
#define GB_FFMPEG_RESOLVE(lib, name)                                                                   \
    {                                                                                                  \
        Lib& l = handle_of(#lib);                                                                      \
        f->name = reinterpret_cast<decltype(f->name)>(dlsym(l.handle, #name));                         \
        if (!f->name) {                                                                                \
            out->error = *l.file + " has no function " #name;                                         \
            return out;                                                                                \
        }                                                                                              \
    }
    GB_FFMPEG_FUNCTIONS(GB_FFMPEG_RESOLVE)
#undef GB_FFMPEG_RESOLVE
    // FFmpeg's own messages about damaged files would flood stderr; ours name the file.
    f->av_log_set_level(AV_LOG_FATAL);
    out->functions = std::move(f);
    return out;
}

}  // namespace

FfmpegLibraryNames ffmpeg_library_names() {
    return {soname("avutil", LIBAVUTIL_VERSION_MAJOR), soname("swscale", LIBSWSCALE_VERSION_MAJOR),
            soname("avcodec", LIBAVCODEC_VERSION_MAJOR), soname("avformat", LIBAVFORMAT_VERSION_MAJOR)};
}

const Ffmpeg* ffmpeg(std::string& error) {
    State& s = state();
    std::lock_guard lock(s.mutex);
    // A failed load is stored too, so it is not tried again on the next call. The lock is held
    // throughout, so a second thread waits for the result.
    if (!s.current) s.current = load(s.names);
    error = s.current->error;
    return s.current->functions.get();
}

void reload_ffmpeg_from_for_tests(const FfmpegLibraryNames& names) {
    State& s = state();
    std::lock_guard lock(s.mutex);
    s.names = names;
    // The move leaves current null, which is what triggers the new load.
    if (s.current) s.earlier.push_back(std::move(s.current));
}

}  // namespace gb
