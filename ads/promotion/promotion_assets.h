#pragma once
// The maker's own clip, icon and name, as configured (remote values with
// packaged defaults). A configured name that is not a plain asset name falls
// back to the packaged one.
#include <filesystem>
#include <string>

namespace gb {
class World;
}

namespace promotion {

// The file of the maker's clip (assets/videos/<name>.mkv); empty without an assets folder.
std::filesystem::path account_clip_path(const gb::World& world);
std::string account_icon(const gb::World& world);
std::string account_name(const gb::World& world);

}  // namespace promotion
