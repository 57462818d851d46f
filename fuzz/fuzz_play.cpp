// libFuzzer target: the play-script parser, and every script it accepts run
// for at most two seconds of game time on the play-script fixture scenes.
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/headless/game.h"
#include "platform/headless/play_script.h"
#include "tests/play/play_test_scripts.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    gb::PlayScript play;
    std::string error;
    if (!gb::PlayScript::parse(text, "fuzz.play", play, error)) {
        // A refusal always names its file and line.
        if (error.rfind("fuzz.play:", 0) != 0) __builtin_trap();
        return 0;
    }
    gb::Game::Options opts;
    opts.scenes_dir = std::string(GB_SOURCE_DIR) + "/tests/play/fixtures/scenes";
    opts.register_scripts = PlayTicker::register_all;
    gb::Game game(opts);
    game.play(play, 2.0);
    return 0;
}
