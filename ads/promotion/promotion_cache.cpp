/*
 * Keeps one promotion's descriptor and numbered media on disk, and replaces them as a set by
 * renaming folders. An update goes begin_set, stage_media for each item, then commit_set, or
 * abandon_set to give up. Until commit_set the readers see only the old folder. File errors come
 * back as false or nothing through error codes.
 */
#include "ads/promotion/promotion_cache.h"

#include <cstdio>
#include <fstream>

#include "ads/promotion/promotion_descriptor.h"

namespace promotion {

namespace fs = std::filesystem;

PromotionCache::PromotionCache(fs::path folder) : folder_(std::move(folder)) {}

// A folder "stills" gets the siblings "stills.new" and "stills.old". Sharing a parent lets the
// swap be plain renames rather than copies.
fs::path PromotionCache::staging() const { return fs::path(folder_.string() + ".new"); }
fs::path PromotionCache::retired() const { return fs::path(folder_.string() + ".old"); }

// A run that stopped halfway through a swap left the old set aside: it is
// the cache again. An unfinished new set is dropped.
void PromotionCache::recover() {
    if (!usable()) return;
    std::error_code ec;
    // This must come before the removals below: with the main folder gone, the retired one is the
    // only complete set left.
    if (!fs::exists(folder_, ec) && fs::is_directory(retired(), ec)) fs::rename(retired(), folder_, ec);
    fs::remove_all(retired(), ec);
    fs::remove_all(staging(), ec);
}

std::optional<std::string> PromotionCache::descriptor() const {
    if (!usable()) return std::nullopt;
    std::ifstream in(folder_ / kDescriptorFile, std::ios::binary);
    if (!in) return std::nullopt;
    // One byte more than the limit is asked for, so a file of 262145 bytes or more fills the
    // buffer and is refused, while one of exactly 262144 passes.
    std::string text(kMaxDescriptorBytes + 1, '\0');
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    text.resize(static_cast<size_t>(in.gcount()));
    if (text.size() > kMaxDescriptorBytes) return std::nullopt;
    return text;
}

fs::path PromotionCache::media_path(size_t index) const { return folder_ / ("media_" + std::to_string(index)); }

bool PromotionCache::has_media(size_t index) const {
    std::error_code ec;
    return usable() && fs::is_regular_file(media_path(index), ec) && fs::file_size(media_path(index), ec) > 0;
}

bool PromotionCache::write_file(const fs::path& path, std::string_view bytes) {
    fs::path tmp = path;
    tmp += ".part";
    {
        // The inner block closes the stream before the rename, so the final name never refers to a
        // file still being written.
        std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
        if (!out) return false;
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        out.flush();
        if (!out) {
            out.close();
            std::error_code ec;
            fs::remove(tmp, ec);
            return false;
        }
    }
    std::error_code ec;
    fs::rename(tmp, path, ec);
    if (ec) fs::remove(tmp, ec);
    return !ec;
}

bool PromotionCache::add_media(size_t index, std::string_view bytes) {
    if (!usable() || bytes.empty()) return false;
    std::error_code ec;
    fs::create_directories(folder_, ec);
    return write_file(media_path(index), bytes);
}

bool PromotionCache::begin_set() {
    if (!usable()) return false;
    std::error_code ec;
    fs::remove_all(staging(), ec);
    // create_directories returns false for a folder that already exists, so leftovers that could
    // not be removed also stop the new set here.
    return fs::create_directories(staging(), ec) && !ec;
}

bool PromotionCache::stage_media(size_t index, std::string_view bytes) {
    if (!usable() || bytes.empty()) return false;
    return write_file(staging() / media_path(index).filename(), bytes);
}

bool PromotionCache::commit_set(std::string_view descriptor_text) {
    if (!usable()) return false;
    std::error_code ec;
    // The descriptor is written last, after the media, and a failure here still leaves the current
    // set untouched.
    if (!fs::is_directory(staging(), ec) || !write_file(staging() / kDescriptorFile, descriptor_text)) {
        abandon_set();
        return false;
    }
    // The old set steps aside, the new one takes its name, the old one goes.
    // Stopped in between, recover() brings the old set back.
    fs::remove_all(retired(), ec);
    // On a first download there is no old set, so there is nothing to step aside or to bring back.
    bool had_old = fs::exists(folder_, ec);
    if (had_old) {
        fs::rename(folder_, retired(), ec);
        if (ec) {
            abandon_set();
            return false;
        }
    }
    fs::rename(staging(), folder_, ec);
    if (ec) {
        std::error_code back;
        if (had_old) fs::rename(retired(), folder_, back);
        abandon_set();
        return false;
    }
    fs::remove_all(retired(), ec);
    return true;
}

void PromotionCache::abandon_set() {
    std::error_code ec;
    fs::remove_all(staging(), ec);
}

}  // namespace promotion
