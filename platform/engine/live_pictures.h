#pragma once
// Pictures whose pixels change while the game runs (a playing clip, a frame
// kept as a still). Whoever makes the pixels puts them here under a name
// starting with "live:"; a UI image showing that name draws the latest
// pixels. The window backend turns them into textures; headless runs only
// keep them. One frame is held per name, so memory is bounded by the names
// in use: remove a name when its picture goes.
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/system.h"
#include "platform/engine/world.h"

namespace gb {

class LivePictures : public System {
public:
    static constexpr std::string_view kPrefix = "live:";
    static bool is_live(std::string_view name) { return name.substr(0, kPrefix.size()) == kPrefix; }
    static LivePictures* of(const World& world) { return world.system<LivePictures>(); }

    struct Frame {
        int w = 0, h = 0;
        std::vector<uint8_t> rgba;  // w * h * 4 bytes, rows top down
        uint64_t version = 0;       // grows with every new frame
    };

    // Replaces the pixels of `name` with a copy of `rgba` (w * h * 4 bytes).
    // A name without the prefix, or a size that is not positive, is ignored.
    void set(std::string_view name, int w, int h, const uint8_t* rgba);
    const Frame* find(std::string_view name) const;
    void remove(std::string_view name);
    size_t count() const { return frames_.size(); }

    static constexpr int kMaxSide = 4096;

private:
    std::map<std::string, Frame, std::less<>> frames_;
    uint64_t next_version_ = 1;
};

}  // namespace gb
