/*
 * Captures the screen into a file, passes it to the share service and tells the outcome by toast,
 * on stderr and, after a success, by notification. TakeScreenShot goes on to ShareImage once it
 * has a file. Both return the ShareResult, so a caller can show a message of its own.
 */
#include "ads/retention/screenshot_share.h"

#include <cstdio>
#include <filesystem>

#include "platform/engine/host.h"
#include "platform/engine/world.h"
#include "platform/services/error_reporter.h"
#include "platform/services/notifications.h"
#include "platform/services/toast.h"

namespace retention {

// An empty `place` falls back to the folder part of `where`: "/a/b/c.png" gives "Picture saved in
// /a/b as c.png".
std::string saved_note(const gb::ShareResult& r) {
    std::filesystem::path file(r.where);
    std::string folder = r.place.empty() ? file.parent_path().string() : r.place;
    return "Picture saved in " + folder + " as " + file.filename().string();
}

gb::ShareResult TakeScreenShot(gb::World& world) {
    std::string file = world.host().capture_screen();
    if (file.empty()) {
        gb::ShareResult r = gb::ShareResult::failed("the screen could not be captured");
        gb::toast(world, "The picture could not be taken.");
        std::fprintf(stderr, "share: %s\n", r.error.c_str());
        return r;
    }
    return ShareImage(world, file);
}

gb::ShareResult ShareImage(gb::World& world, const std::string& png_file) {
    gb::ShareResult r = gb::share_png(world, png_file);
    if (!r.ok) {
        std::error_code ec;
        // The form with an error_code reports a failed deletion without throwing; `ec` is not
        // looked at, so the share's own error is the one told.
        std::filesystem::remove(png_file, ec);
        std::fprintf(stderr, "share: %s\n", r.error.c_str());
        gb::ErrorReporter::report(world, r.error, "function not set");
        gb::toast(world, "The picture could not be saved: " + r.error);
        return r;
    }
    std::string note = saved_note(r);
    std::fprintf(stderr, "share: %s\n", note.c_str());
    gb::toast(world, note);
    std::string error;
    // The note outside the window is a courtesy: without a notification service the toast says it.
    gb::notify(world, {"share", "Glimmerbake", note, "icon_0", "icon_1"}, error);
    return r;
}

}  // namespace retention
