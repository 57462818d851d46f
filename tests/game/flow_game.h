#pragma once
// A headless game for the flow tests: the real scenes, or a scratch scenes
// folder made of some real scenes, the real templates and fixture scenes of
// this folder; the driver's ad service records what was asked.
#include <filesystem>
#include <initializer_list>
#include <string>

#include "platform/headless/game.h"
#include "platform/services/ads.h"

namespace flow_test {

inline const std::filesystem::path kSource = GB_SOURCE_DIR;

// A scenes folder of its own for one test, removed when the test ends.
class ScratchScenes {
public:
    ScratchScenes(std::initializer_list<const char*> real_scenes,
                  std::initializer_list<const char*> fixtures);
    ~ScratchScenes();
    ScratchScenes(const ScratchScenes&) = delete;
    ScratchScenes& operator=(const ScratchScenes&) = delete;

    const std::filesystem::path& dir() const { return dir_; }

private:
    std::filesystem::path dir_;
};

class FlowGame {
public:
    // `scenes_dir` empty: the game's own scenes/.
    explicit FlowGame(const std::filesystem::path& scenes_dir = {});

    gb::Game& game() { return game_; }
    gb::Game* operator->() { return &game_; }
    const std::string& scene() { return game_.world().scenes().current(); }

private:
    gb::Game game_;

public:
    gb::RecordingAdService& ads;
};

}  // namespace flow_test
