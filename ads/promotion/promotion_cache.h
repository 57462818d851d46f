#pragma once
// A promotion's files in the data folder: the descriptor as downloaded and
// one media file per item, named by the item's index only (nothing from a
// download ever names a file). Every file is written to a temporary name
// and then renamed. A new set (a higher version) is built beside the cache
// and swapped in only when it is complete, so the cache is always either
// the old set, byte for byte, or the new one whole.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace promotion {

class PromotionCache {
public:
    // `folder`: this promotion's own folder (data/promotion/<name>); empty: keeps nothing.
    explicit PromotionCache(std::filesystem::path folder);

    bool usable() const { return !folder_.empty(); }
    // Undoes what a run stopped halfway left behind; call before an update
    // (never while another update of the same folder runs).
    void recover();
    const std::filesystem::path& folder() const { return folder_; }

    // The cached descriptor text, if there is one (and it is not oversized).
    std::optional<std::string> descriptor() const;
    std::filesystem::path media_path(size_t index) const;
    bool has_media(size_t index) const;
    // Adds the missing media file of `index` to the current set.
    bool add_media(size_t index, std::string_view bytes);

    // --- replacing the whole set
    // Starts a new set (drops an unfinished one).
    bool begin_set();
    bool stage_media(size_t index, std::string_view bytes);
    // The new set, with its descriptor, becomes the cache; false: the old one stays.
    bool commit_set(std::string_view descriptor_text);
    // Drops the new set; the old one stays as it was.
    void abandon_set();

    static constexpr const char* kDescriptorFile = "descriptor.json";

private:
    static bool write_file(const std::filesystem::path& path, std::string_view bytes);
    std::filesystem::path staging() const;
    std::filesystem::path retired() const;

    std::filesystem::path folder_;
};

}  // namespace promotion
