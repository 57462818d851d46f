/*
 * Decides once, in the constructor, whether back-buffer copies can replace swaps, and does the
 * copying in put(). The copy function, display and drawable are stored together after the last
 * check, so any early return leaves copy_ null and put() does nothing. Otherwise put() flushes the
 * renderer and copies the areas, unless a window change has asked for one swap first.
 */
#include "platform/sdl/partial_present.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string_view>

namespace gb {

namespace {

// Only the first character counts: unset, empty and "0" are off, and so is "01", while "no" is on.
bool env_on(const char* name) {
    const char* v = std::getenv(name);
    return v && *v && *v != '0';
}

// Compares whole words between spaces, because a substring search would also accept a longer name
// that contains the wanted one.
bool has_word(const char* list, std::string_view word) {
    if (!list) return false;
    for (std::string_view rest = list; !rest.empty();) {
        size_t end = rest.find(' ');
        if (rest.substr(0, end) == word) return true;
        // After the last word there is no space, and npos + 1 wraps to 0: without this break
        // nothing would be removed and the loop would never end.
        if (end == std::string_view::npos) break;
        rest.remove_prefix(end + 1);
    }
    return false;
}

template <class F>
F gl_function(const char* name) {
    return reinterpret_cast<F>(SDL_GL_GetProcAddress(name));
}

}  // namespace

PartialPresent::PartialPresent(SDL_Renderer* renderer) : renderer_(renderer) {
    // Drawing every frame stands for the game as it was: swapped whole.
    if (!renderer_ || env_on("GB_SWAP_BUFFERS") || env_on("GB_REDRAW_EVERY_FRAME")) return;
    const char* driver = SDL_GetCurrentVideoDriver();
    SDL_RendererInfo info{};
    // Comparing six characters also lets through longer names such as "opengles2"; the checks
    // below then decide.
    if (!driver || std::strcmp(driver, "x11") != 0 || SDL_GetRendererInfo(renderer_, &info) != 0 || !info.name ||
        std::strncmp(info.name, "opengl", 6) != 0)
        return;
    using GetContext = void* (*)();
    using GetDisplay = void* (*)();
    using GetDrawable = unsigned long (*)();
    using QueryContext = int (*)(void*, void*, int, int*);
    using QueryExtensions = const char* (*)(void*, int);
    using GetString = const unsigned char* (*)(unsigned);
    auto context = gl_function<GetContext>("glXGetCurrentContext");
    auto display = gl_function<GetDisplay>("glXGetCurrentDisplay");
    auto drawable = gl_function<GetDrawable>("glXGetCurrentDrawable");
    auto query_context = gl_function<QueryContext>("glXQueryContext");
    auto extensions = gl_function<QueryExtensions>("glXQueryExtensionsString");
    auto get_string = gl_function<GetString>("glGetString");
    auto copy = gl_function<CopySubBuffer>("glXCopySubBufferMESA");
    if (!context || !display || !drawable || !query_context || !extensions || !get_string || !copy) return;
    void* ctx = context();
    void* dpy = display();
    unsigned long win = drawable();
    if (!ctx || !dpy || !win) return;  // EGL, or no context: not ours to copy from
    constexpr int kGlxScreen = 0x800C;
    int screen = 0;
    if (query_context(dpy, ctx, kGlxScreen, &screen) != 0) return;
    // A non-null pointer from the GL loader does not prove that the function is supported, so the
    // extension list has to name it too.
    if (!has_word(extensions(dpy, screen), "GLX_MESA_copy_sub_buffer")) return;
    // Only a software rasteriser: a GPU swaps (flips, waits for vsync) far cheaper than it copies.
    constexpr unsigned kGlRenderer = 0x1F01;
    const char* name = reinterpret_cast<const char*>(get_string(kGlRenderer));
    if (!name || !(std::strstr(name, "llvmpipe") || std::strstr(name, "softpipe") || std::strstr(name, "Software Rasterizer")))
        return;
    copy_ = copy;
    display_ = dpy;
    drawable_ = win;
}

bool PartialPresent::put(const std::vector<SDL_Rect>* areas) {
    if (!copy_) return true;
    // The swap shows the whole frame, so `areas` is ignored this once.
    if (swap_next_) {
        swap_next_ = false;
        SDL_RenderPresent(renderer_);
        return false;
    }
    // SDL batches its draws; without the flush the copies could miss the newest ones.
    SDL_RenderFlush(renderer_);
    int w = 0, h = 0;
    if (SDL_GetRendererOutputSize(renderer_, &w, &h) != 0) return true;
    if (!areas) {
        copy_(display_, drawable_, 0, 0, w, h);
        return true;
    }
    for (const SDL_Rect& a : *areas) {
        // GL counts rows from the bottom.
        int x0 = std::max(a.x, 0), y0 = std::max(a.y, 0);
        int x1 = std::min(a.x + a.w, w), y1 = std::min(a.y + a.h, h);
        // With h = 600, an area at y = 10 of height 20 has y1 = 30 and is copied from row 570. One
        // wholly outside the output ends with x1 <= x0 or y1 <= y0 and is skipped.
        if (x1 > x0 && y1 > y0) copy_(display_, drawable_, x0, h - y1, x1 - x0, y1 - y0);
    }
    return true;
}

}  // namespace gb
