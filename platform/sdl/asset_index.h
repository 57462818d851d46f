#pragma once
// Where the game's asset files are, by asset name. Pictures and fonts are
// found by file stem anywhere under assets/pictures and assets/fonts; sounds
// by their path under assets/sounds without extension ("Sound/click3"), or by
// stem alone when the name has no folder part. The folders are scanned once.
#include <filesystem>
#include <map>
#include <string>
#include <string_view>

namespace gb {

class AssetIndex {
public:
    AssetIndex() = default;
    explicit AssetIndex(const std::filesystem::path& assets_dir);

    // nullptr when no file provides the name. A picture with both an SVG and a
    // PNG uses the SVG; among files of one kind the first path in sorted order wins.
    const std::filesystem::path* picture(std::string_view name) const;
    const std::filesystem::path* sound(std::string_view name) const;
    const std::filesystem::path* font(std::string_view name) const;

    const std::filesystem::path& dir() const { return dir_; }
    size_t picture_count() const { return pictures_.size(); }

    static bool is_svg(const std::filesystem::path& p);

private:
    using Table = std::map<std::string, std::filesystem::path, std::less<>>;
    std::filesystem::path dir_;
    Table pictures_;
    Table sounds_by_path_;
    Table sounds_by_stem_;
    Table fonts_;
};

}  // namespace gb
