#pragma once
// Where the game's scenes and assets are: the folders given on the command
// line, else the install layout next to the binary,
// <binary's folder>/../share/glimmerbake/{scenes,assets}. The build tree has
// the same layout (links made when the build is configured), so an installed
// copy and a build run the same way and nothing depends on where the source is.
#include <filesystem>
#include <string>

struct AppOptions;

struct DataPaths {
    std::filesystem::path scenes;
    std::filesystem::path assets;
};

// The folder of the running binary ("" when it cannot be told).
std::filesystem::path executable_dir();
// Resolves both folders; false with a message naming what is missing.
bool find_data_paths(const AppOptions& options, DataPaths& out, std::string& error);
// The default folder of the saved progress and screenshots, without creating it.
std::string default_data_dir_text();
