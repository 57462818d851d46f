/*
 * Looks up each asset use by kind in an index built once per call, and turns every failed lookup
 * into a message.
 */
#include "platform/sdl/missing_assets.h"

#include "platform/sdl/asset_index.h"

namespace gb {

std::vector<std::string> missing_assets(const std::vector<AssetUse>& uses, const std::filesystem::path& assets_dir) {
    AssetIndex index(assets_dir);
    std::vector<std::string> out;
    // Nothing is deduplicated: a missing name used in two places gives two messages, each with its
    // own place.
    for (auto& u : uses) {
        if (u.name.empty()) continue;
        const char* what = nullptr;
        std::string looked;
        switch (u.kind) {
            case AssetKind::Picture:
                // This continue acts on the loop, not the switch, so a use whose file is found
                // never reaches the push_back below.
                if (index.picture(u.name)) continue;
                what = "picture";
                looked = "assets/pictures/**/" + u.name + ".svg or .png";
                break;
            case AssetKind::Sound:
                if (index.sound(u.name)) continue;
                what = "sound";
                looked = "assets/sounds/" + u.name + ".ogg or .wav";
                break;
            case AssetKind::Font:
                if (index.font(u.name)) continue;
                what = "font";
                looked = "assets/fonts/**/" + u.name + ".ttf or .otf";
                break;
        }
        // A use without a place starts directly at "no", without a stray colon.
        out.push_back((u.where.empty() ? std::string() : u.where + ": ") + "no " + what + " \"" + u.name + "\" (" +
                      looked + ")");
    }
    return out;
}

}  // namespace gb
