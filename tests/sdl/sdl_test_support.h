#pragma once
// Helpers of the SDL backend tests: environment switches that undo
// themselves, a scratch folder, and images read back for comparison.
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <stdlib.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace gb::test {

// Sets (or, with nullopt, removes) an environment variable for one scope.
class ScopedEnv {
public:
    ScopedEnv(const char* name, std::optional<std::string> value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        if (value)
            setenv(name, value->c_str(), 1);
        else
            unsetenv(name);
    }
    ~ScopedEnv() {
        if (old_)
            setenv(name_.c_str(), old_->c_str(), 1);
        else
            unsetenv(name_.c_str());
    }
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    std::string name_;
    std::optional<std::string> old_;
};

class ScratchDir {
public:
    ScratchDir() {
        std::string pattern = (std::filesystem::temp_directory_path() / "gb-sdl-XXXXXX").string();
        if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed for " + pattern);
        path_ = pattern;
    }
    ~ScratchDir() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    ScratchDir(const ScratchDir&) = delete;
    ScratchDir& operator=(const ScratchDir&) = delete;

    const std::filesystem::path& path() const { return path_; }
    // Creates `rel` (and its folders) with `text` in it; returns its path.
    std::filesystem::path write(const std::string& rel, const std::string& text = "x") const {
        auto p = path_ / rel;
        std::filesystem::create_directories(p.parent_path());
        std::ofstream(p, std::ios::binary) << text;
        return p;
    }

private:
    std::filesystem::path path_;
};

// An RGBA picture in memory, 8 bits a channel.
struct Image {
    int w = 0, h = 0;
    std::vector<uint8_t> rgba;

    const uint8_t* at(int x, int y) const { return &rgba[(static_cast<size_t>(y) * w + x) * 4]; }

    static std::optional<Image> load(const std::filesystem::path& file) {
        SDL_Surface* s = IMG_Load(file.string().c_str());
        if (!s) return std::nullopt;
        SDL_Surface* c = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(s);
        if (!c) return std::nullopt;
        Image img;
        img.w = c->w;
        img.h = c->h;
        img.rgba.resize(static_cast<size_t>(c->w) * c->h * 4);
        for (int y = 0; y < c->h; ++y)
            std::memcpy(&img.rgba[static_cast<size_t>(y) * c->w * 4], static_cast<uint8_t*>(c->pixels) + y * c->pitch,
                        static_cast<size_t>(c->w) * 4);
        SDL_FreeSurface(c);
        return img;
    }
};

struct ImageDiff {
    double mean = 0;       // mean absolute difference per colour channel, 0..255
    double far_share = 0;  // share of pixels with a channel off by more than 40
};

inline ImageDiff compare(const Image& a, const Image& b) {
    ImageDiff d;
    if (a.w != b.w || a.h != b.h) return {255, 1};
    uint64_t sum = 0, far = 0;
    const size_t n = static_cast<size_t>(a.w) * a.h;
    for (size_t i = 0; i < n; ++i) {
        int worst = 0;
        for (int c = 0; c < 3; ++c) {
            int diff = std::abs(int(a.rgba[i * 4 + c]) - int(b.rgba[i * 4 + c]));
            sum += static_cast<uint64_t>(diff);
            worst = std::max(worst, diff);
        }
        if (worst > 40) ++far;
    }
    d.mean = double(sum) / (3.0 * n);
    d.far_share = double(far) / n;
    return d;
}

}  // namespace gb::test
