// The share button in a real (offscreen) window: the whole screen, drawn by
// the game's renderer, lands as one PNG in the pictures folder of a temp
// home, and the data folder keeps nothing of it.
#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "app/game_scripts.h"
#include "core/ParentalGate.h"
#include "platform/data/codecs.h"
#include "platform/data/scene_loader.h"
#include "platform/desktop/picture_folder_share.h"
#include "platform/engine/engine_systems.h"
#include "platform/engine/registry.h"
#include "platform/engine/world.h"
#include "platform/sdl/sdl_backend.h"
#include "platform/services/toast.h"
#include "platform/store/memory_store.h"

namespace fs = std::filesystem;

// Runs the share path once from end to end in a hidden window. A message to the scene's share
// button brings up a parental gate, the gate's own digits are typed back into it, and the picture
// that results is read from disk. The world gets its store, scene source, backend and systems
// before the scene loads, and each frame then goes pump, step, present. Home and data folder both
// sit under one temp root, so the test can count what was written to each.
TEST(ShareWindow, TheScreenshotOfTheJudgesLandsInThePicturesFolder) {
    // The process id keeps two runs at the same time in separate folders. An old folder left under
    // the same id is cleared before use.
    const fs::path root = fs::temp_directory_path() / ("gb_share_window_" + std::to_string(::getpid()));
    fs::remove_all(root);
    fs::create_directories(root / "home");
    fs::create_directories(root / "data");
    ::setenv("SDL_VIDEODRIVER", "dummy", 1);
    const char* old_home = std::getenv("HOME");
    // Copied into a string because the pointer from getenv may no longer be valid once setenv
    // changes HOME.
    const std::string saved_home = old_home ? old_home : "";
    ::setenv("HOME", (root / "home").c_str(), 1);
    ::unsetenv("XDG_PICTURES_DIR");
    ::unsetenv("XDG_CONFIG_HOME");

    gb::SdlOptions so;
    so.software_renderer = true;
    so.audio = false;
    so.vsync = false;
    so.hidden = true;
    so.frame_limit = 0;
    so.raster_cache = false;
    gb::SdlBackend backend(so);
    gb::BackendOptions bo;
    // Half the canvas on each side, so the 1920x1080 check below tells a picture of the full
    // canvas from a plain copy of the window's pixels.
    bo.width = 960;
    bo.height = 540;
    bo.assets_dir = GB_SOURCE_DIR "/assets";
    bo.data_dir = (root / "data").string();
    std::string error;
    ASSERT_TRUE(backend.open(bo, error)) << error;
    {
        gb::ScriptRegistry registry;
        register_game_scripts(registry);
        gb::ComponentCodecs codecs;
        gb::register_engine_codecs(codecs);
        gb::JsonSceneSource source(GB_SOURCE_DIR "/scenes", registry, codecs);
        gb::MemoryStore store;
        gb::EngineSystems systems;
        gb::PictureFolderShare share;
        gb::RecordingToasts toasts;
        // Declared after the store, source and systems it is given, so it is destroyed before
        // them.
        gb::World world(registry);
        world.set_store(&store);
        world.scenes().set_source(&source);
        systems.attach(world);
        backend.attach(world);
        world.add_system(share);
        world.add_system(toasts);
        ASSERT_TRUE(world.scenes().load_now("FinalScene")) << world.scenes().last_error();
        auto step = [&](int frames) {
            for (int i = 0; i < frames; ++i) {
                backend.pump(world.input());
                world.step(1.0 / 60);
                backend.present();
            }
        };
        step(5);
        gb::GameObject* button = world.find("Canvas/ShareButton");
        ASSERT_NE(button, nullptr);
        world.send_message(*button, "ShareScreenShot");
        step(1);
        gb::GameObject* gate_object = world.find("parental_gate(Clone)");
        ASSERT_NE(gate_object, nullptr);
        ParentalGate* gate = gate_object->get<ParentalGate>();
        // A copy, so the loop walks its own digits whatever Digit changes in the gate.
        const auto digits = gate->challenge();
        for (int d : digits) gate->Digit(d);
        step(3);
        backend.close();

        const fs::path pictures = root / "home" / "Pictures";
        ASSERT_TRUE(fs::is_directory(pictures));
        std::vector<fs::path> saved;
        for (auto& e : fs::directory_iterator(pictures)) saved.push_back(e.path());
        ASSERT_EQ(saved.size(), 1u);
        SDL_Surface* shot = IMG_Load(saved[0].c_str());
        ASSERT_NE(shot, nullptr) << IMG_GetError();
        EXPECT_EQ(shot->w, 1920);
        EXPECT_EQ(shot->h, 1080);
        SDL_FreeSurface(shot);
        // A default directory_iterator is the end position, so equality means the folder has no
        // entry at all.
        EXPECT_EQ(fs::directory_iterator(root / "data"), fs::directory_iterator())
            << "nothing left in the data folder";
        ASSERT_EQ(toasts.shown.size(), 1u);
        // The file name comes from the folder listing, so the toast must name the very file that
        // was saved.
        EXPECT_EQ(toasts.shown[0], "Picture saved in ~/Pictures as " + saved[0].filename().string());
    }
    if (old_home) ::setenv("HOME", saved_home.c_str(), 1);
    fs::remove_all(root);
}
