#pragma once
// Handing a picture the game made (a screenshot) to the grown-up. On a phone
// this is the system's share sheet; on the desktop the picture is kept in the
// user's pictures folder (platform/desktop/picture_folder_share.h). A world
// without the service shares nothing and says so.
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/system.h"
#include "platform/engine/world.h"

namespace gb {

struct ShareResult {
    bool ok = false;
    std::string where;  // where the picture went now (a file), when ok
    std::string place;  // its folder as a person would write it ("~/Pictures"), when known
    std::string error;  // why not, otherwise

    static ShareResult done(std::string file) {
        ShareResult r;
        r.ok = true;
        r.where = std::move(file);
        return r;
    }
    static ShareResult failed(std::string why) {
        ShareResult r;
        r.error = std::move(why);
        return r;
    }
};

class ImageShare : public System {
public:
    static ImageShare* of(const World& world) { return world.system<ImageShare>(); }
    // Takes over the PNG at `png_file` (it is moved, not copied: nothing is
    // left behind where it was written) and says where it went.
    virtual ShareResult share_png(const std::string& png_file) = 0;
};

// Keeps the files it was handed where they are (tests).
class RecordingImageShare : public ImageShare {
public:
    ShareResult share_png(const std::string& png_file) override {
        handed.push_back(png_file);
        return ShareResult::done(png_file);
    }
    std::vector<std::string> handed;
};

inline ShareResult share_png(const World& world, const std::string& png_file) {
    if (ImageShare* s = ImageShare::of(world)) return s->share_png(png_file);
    return ShareResult::failed("this run has no way to share a picture");
}

}  // namespace gb
