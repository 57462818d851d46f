/*
 * Turns remote values for the maker's clip, icon and name into something usable, with the packaged
 * default as the fallback. The clip and icon must pass a strict character check, while the name
 * only needs a sensible length.
 */
#include "ads/promotion/promotion_assets.h"

#include "ads/promotion/promotion_settings.h"
#include "platform/services/app_folders.h"
#include "platform/services/remote_config.h"

namespace promotion {

namespace {

constexpr size_t kMaxNameLength = 80;

// With dots and slashes refused, a remote value such as "../x" can't lead the clip path out of the
// videos folder.
bool plain_asset_name(std::string_view name) {
    if (name.empty() || name.size() > kMaxNameLength) return false;
    for (char c : name)
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-'))
            return false;
    return true;
}

std::string asset_value(const gb::World& world, const char* key, const char* fallback) {
    std::string v = gb::remote_string(world, key, fallback);
    return plain_asset_name(v) ? v : std::string(fallback);
}

}  // namespace

std::filesystem::path account_clip_path(const gb::World& world) {
    std::filesystem::path assets = gb::assets_folder(world);
    if (assets.empty()) return {};
    return assets / "videos" / (asset_value(world, kAccountClip, kDefaultAccountClip) + ".mkv");
}

std::string account_icon(const gb::World& world) { return asset_value(world, kAccountIcon, kDefaultAccountIcon); }

std::string account_name(const gb::World& world) {
    std::string v = gb::remote_string(world, kAccountName, kDefaultAccountName);
    // The limit counts bytes, so a name in accented letters reaches 80 sooner.
    if (v.empty() || v.size() > kMaxNameLength) return kDefaultAccountName;
    return v;
}

}  // namespace promotion
