#pragma once
// Headless games for the sound and motion-effect tests: the real scenes with
// every game script, or this folder's fixture scenes (scenes/).
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/game_scripts.h"
#include "platform/engine/sound.h"
#include "platform/headless/game.h"

namespace sound_test {

inline const std::filesystem::path kFixtures = std::filesystem::path(GB_SOURCE_DIR) / "tests/audio_fx/scenes";

inline gb::Game::Options options(const std::filesystem::path& scenes_dir = {},
                                 const std::filesystem::path& data_dir = {}) {
    gb::Game::Options o;
    o.scenes_dir = scenes_dir;
    o.data_dir = data_dir;
    o.register_scripts = register_game_scripts;
    return o;
}

// Loads a scene and runs its first frame; throws when it does not load.
inline void open(gb::Game& g, const std::string& scene) {
    if (!g.load(scene)) throw std::runtime_error(scene + " did not load: " + g.world().scenes().last_error());
    g.frame();
}

inline gb::GameObject& obj(gb::Game& g, const std::string& name) {
    gb::GameObject* o = g.find(name);
    if (!o) throw std::logic_error("no object " + name);
    return *o;
}

// Voices of `clip` started and not yet stopped or run out.
inline int playing(const gb::RecordingMixer& m, std::string_view clip) {
    int n = 0;
    for (const auto& r : m.records())
        if (r.clip == clip) n += r.kind == gb::RecordingMixer::Kind::Start ? 1 : -1;
    return n;
}

// The clips heard now: playing, at a volume above nothing, with the master volume up.
inline std::vector<std::string> audible(const gb::RecordingMixer& m) {
    std::vector<std::string> out;
    for (const auto& r : m.records())
        if (r.kind == gb::RecordingMixer::Kind::Start && m.audible_volume(r.voice) > 0.01f) out.push_back(r.clip);
    return out;
}

// The game's scene list, in build order, as the game reads it.
inline std::vector<std::string> scene_list() {
    gb::Game g(options());
    return g.world().scenes().source()->scene_list();
}

}  // namespace sound_test
