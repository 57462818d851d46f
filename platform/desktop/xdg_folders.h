#pragma once
// The user's pictures folder, found the way xdg-user-dir finds it, without
// running it: $XDG_PICTURES_DIR when it is an absolute path, else the
// XDG_PICTURES_DIR line of $XDG_CONFIG_HOME/user-dirs.dirs (or
// ~/.config/user-dirs.dirs), else ~/Pictures. Read from the environment at
// each call, so a test can point HOME elsewhere.
#include <filesystem>
#include <string>
#include <string_view>

namespace gb::xdg {

// Empty with the reason when there is no home folder to start from.
std::filesystem::path pictures_dir(std::string& error);

// The XDG_PICTURES_DIR value of a user-dirs.dirs text, with "$HOME" put in;
// empty when the text has no usable line (relative paths are ignored, as
// xdg-user-dirs does).
std::filesystem::path pictures_from_user_dirs(std::string_view text, const std::filesystem::path& home);

}  // namespace gb::xdg
