#pragma once
// An SdlBackend on SDL's dummy video driver (no display needed) with the
// software renderer, hidden, silent and unthrottled.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/engine/backend.h"
#include "platform/sdl/sdl_backend.h"
#include "tests/sdl/sdl_test_support.h"

namespace gb::test {

inline SdlOptions quiet_options() {
    SdlOptions o;
    o.software_renderer = true;
    o.audio = false;
    o.vsync = false;
    o.hidden = true;
    o.frame_limit = 0;
    o.raster_cache = false;  // never the user's cache folder from tests
    return o;
}

class BackendTest : public ::testing::Test {
protected:
    // Opens a window of w x h pixels on `driver`; fails the test when it cannot.
    void open(int w, int h, const char* driver = "dummy", SdlOptions options = quiet_options()) {
        if (backend) backend->close();
        backend.reset();
        video_.reset();
        video_ = std::make_unique<ScopedEnv>("SDL_VIDEODRIVER", driver);
        backend = std::make_unique<SdlBackend>(options);
        BackendOptions bo;
        bo.width = w;
        bo.height = h;
        bo.assets_dir = GB_SOURCE_DIR "/assets";
        bo.data_dir = (data.path() / "user").string();
        std::string error;
        opened = backend->open(bo, error);
        open_error = error;
    }
    void TearDown() override {
        if (backend) backend->close();
        backend.reset();
    }
    // Queues an event and lets the backend read it into `in`.
    bool push_and_pump(SDL_Event e, InputState& in) {
        SDL_PushEvent(&e);
        return backend->pump(in);
    }

    ScratchDir data;
    std::unique_ptr<SdlBackend> backend;
    bool opened = false;
    std::string open_error;

private:
    std::unique_ptr<ScopedEnv> video_;
};

}  // namespace gb::test
