// Shows the fixture scene in a real window (under Xvfb on a machine without a
// screen) and, given a file name, saves a screenshot of it there and quits.
//   sdl_fixture_view [OUT.png] [--frames N] [--size WxH]
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

#include "platform/engine/world.h"
#include "platform/sdl/sdl_backend.h"
#include "tests/sdl/fixture_world.h"

// Opens the backend, loads the fixture scene, attaches its world and then repeats pump, step and
// present until the window is closed or enough frames are drawn. The screenshot is taken after the
// loop and before close(), while the backend is still open. The exit code is 0 on success, 1 when
// the picture can't be saved and 2 when the window or the scene fails to open.
int main(int argc, char** argv) {
    std::string out;
    int frames = 30, w = 1280, h = 720;
    for (int i = 1; i < argc; ++i) {
        if (!std::strcmp(argv[i], "--frames") && i + 1 < argc)
            frames = std::atoi(argv[++i]);
        else if (!std::strcmp(argv[i], "--size") && i + 1 < argc)
            std::sscanf(argv[++i], "%dx%d", &w, &h);
        else
            out = argv[i];
    }
    gb::SdlBackend backend;
    gb::BackendOptions options;
    options.title = "Glimmerbake fixture";
    options.width = w;
    options.height = h;
    options.assets_dir = GB_SOURCE_DIR "/assets";
    options.data_dir = (std::filesystem::temp_directory_path() / "gb-fixture-view").string();
    std::string error;
    if (!backend.open(options, error)) {
        std::fprintf(stderr, "sdl_fixture_view: %s\n", error.c_str());
        return 2;
    }
    gb::test::FixtureWorld fixture;
    if (!fixture.load()) return 2;
    backend.attach(fixture.world);
    // The frame limit counts only when a file name was given: with the default of 30 the loop ends
    // after frame 29 is presented. Otherwise it runs until pump() returns false.
    for (int frame = 0; backend.pump(fixture.world.input()); ++frame) {
        fixture.world.step(backend.frame_time());
        backend.present();
        if (!out.empty() && frame + 1 >= frames) break;
    }
    int code = 0;
    if (!out.empty()) {
        std::string shot = backend.capture_screen();
        std::error_code ec;
        // The overload with an error code reports a failed copy through ec instead of throwing, so
        // both kinds of failure meet in the check below.
        if (!shot.empty()) std::filesystem::copy_file(shot, out, std::filesystem::copy_options::overwrite_existing, ec);
        if (shot.empty() || ec) {
            std::fprintf(stderr, "sdl_fixture_view: cannot save %s\n", out.c_str());
            code = 1;
        } else {
            std::printf("saved %s\n", out.c_str());
        }
    }
    backend.close();
    return code;
}
