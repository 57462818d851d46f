/*
 * Moves a PNG file into the user's pictures folder under a time-stamped name. share_png() checks
 * the first bytes of the file, finds or makes the folder, then tries one name after another until
 * move_no_replace() meets a free one. Every failure is told through the error text of the result.
 */
#include "platform/desktop/picture_folder_share.h"

#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>

#include "platform/desktop/xdg_folders.h"

namespace gb {

namespace fs = std::filesystem;

namespace {

constexpr int kMaxNameTries = 1000;

// Compares the eight signature bytes and nothing after them. A file that is missing or shorter
// than that fails the read and gives false.
bool looks_like_png(const std::string& file) {
    static constexpr unsigned char kMagic[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    std::ifstream in(file, std::ios::binary);
    unsigned char head[8] = {};
    return in.read(reinterpret_cast<char*>(head), 8) && std::memcmp(head, kMagic, 8) == 0;
}

// Local time, or the word "picture" when the conversion fails.
std::string stamp_now() {
    std::time_t t = std::time(nullptr);
    std::tm local{};
    char text[32] = "picture";
    if (localtime_r(&t, &local)) std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
    return text;
}

// Moves `from` to `to` only if `to` does not exist yet; errno-style result.
int move_no_replace(const fs::path& from, const fs::path& to) {
    // link() fails with EEXIST when the name is taken, so the test and the creation are one step.
    // A rename() would replace the existing file.
    if (::link(from.c_str(), to.c_str()) == 0) {
        ::unlink(from.c_str());
        return 0;
    }
    if (errno != EXDEV && errno != EPERM && errno != ENOTSUP) return errno;
    // Another file system (or one without hard links): copy, refusing to overwrite.
    std::error_code ec;
    // A taken name comes out as EEXIST here as well, so the caller's retry works for both ways of
    // moving.
    if (!fs::copy_file(from, to, fs::copy_options::none, ec)) return ec ? ec.value() : EEXIST;
    fs::remove(from, ec);
    return 0;
}

// "~/Pictures" for a folder in the home folder, else the folder itself.
std::string for_people(const fs::path& dir) {
    const char* home = std::getenv("HOME");
    if (!home || !*home) return dir.string();
    // Compares the paths as text. With HOME=/home/user, /home/user/Pictures becomes "~/Pictures",
    // the home folder itself gives "." and becomes "~", and /mnt/art gives "../../mnt/art" and is
    // shown in full.
    fs::path rel = dir.lexically_relative(fs::path(home).lexically_normal());
    if (rel.empty() || *rel.begin() == "..") return dir.string();
    return rel == "." ? "~" : "~/" + rel.string();
}

}  // namespace

ShareResult PictureFolderShare::share_png(const std::string& png_file) {
    ShareResult r;
    if (!looks_like_png(png_file)) {
        r.error = "\"" + png_file + "\" is not a PNG picture";
        return r;
    }
    fs::path dir = xdg::pictures_dir(r.error);
    if (dir.empty()) return r;
    std::error_code ec;
    fs::create_directories(dir, ec);
    // Decides by whether the folder is there now, not by the result of creating it.
    if (!fs::is_directory(dir, ec)) {
        r.error = "cannot make the pictures folder " + dir.string();
        return r;
    }
    const std::string base = "Glimmerbake-" + stamp_now();
    // The stamp is taken once, so the names tried are base.png, base-2.png and so on up to
    // base-1000.png. Only EEXIST leads to the next name; another error would most likely repeat,
    // so it ends the search.
    for (int n = 1; n <= kMaxNameTries; ++n) {
        fs::path to = dir / (base + (n == 1 ? "" : "-" + std::to_string(n)) + ".png");
        int err = move_no_replace(png_file, to);
        if (err == 0) {
            r.ok = true;
            r.where = to.string();
            r.place = for_people(dir);
            return r;
        }
        if (err != EEXIST) {
            r.error = "cannot save the picture in " + dir.string() + ": " + std::strerror(err);
            return r;
        }
    }
    r.error = "too many pictures named " + base + " in " + dir.string();
    return r;
}

}  // namespace gb
