#pragma once
// The game's command line.
#include <optional>
#include <string>
#include <vector>

struct AppOptions {
    std::string scene;        // --scene NAME: start here instead of the first scene of the list
    std::string data_dir;     // --data-dir PATH: the store and screenshots (default: the user data folder)
    std::string scenes_dir;   // --scenes-dir DIR: scene files from another folder
    std::string assets_dir;   // --assets-dir DIR: pictures, sounds and fonts from another folder
    std::string play_file;    // --play FILE: run a play script, exit 0 when it passes
    bool headless = false;    // --headless: no window, no sound, fixed 1/60 s frames
    bool check_scenes = false;  // --check-scenes: validate every scene file and exit
    bool trace = false;       // --trace: one line per scene load and failed lookup
    long frames = -1;         // --frames N: quit after N frames
    std::optional<unsigned long long> seed;  // --seed N
    bool help = false;
};

// Parses argv; on error returns nullopt and sets `error` to a message.
std::optional<AppOptions> parse_options(const std::vector<std::string>& args, std::string& error);
const char* usage_text();
// The whole --help: every option, the scenes, the play-script commands and
// where the saved progress lives by default.
std::string help_text(const std::vector<std::string>& scenes, const std::string& data_dir);
// The scene names as a wrapped, indented list.
std::string scene_list_text(const std::vector<std::string>& scenes);
