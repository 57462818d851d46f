#pragma once
// A thread of ours that calls SDL: SDL keeps each thread's error text in
// storage it frees only for threads it started itself, so ours free it as
// they end.
#include <SDL2/SDL.h>

#include <thread>
#include <utility>

namespace gb {

template <class F>
std::thread sdl_thread(F work) {
    return std::thread([work = std::move(work)]() mutable {
        work();
        SDL_TLSCleanup();
    });
}

}  // namespace gb
