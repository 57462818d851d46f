#pragma once
// The outside services of the game on a Linux desktop, made together and
// added to the world by the app: libnotify notifications, the local
// analytics log in the data folder, the pictures folder for shares, and the
// computer's calendar clock (or, for replayable runs, one that runs with game
// time from a fixed date). Keep it alive as long as the world.
#include <memory>
#include <string>

#include "platform/desktop/analytics_log.h"
#include "platform/desktop/libnotify_notifier.h"
#include "platform/desktop/picture_folder_share.h"
#include "platform/services/clock.h"

namespace gb {

class World;

class DesktopServices {
public:
    explicit DesktopServices(const std::string& data_dir) : analytics_(data_dir) {}
    void attach(World& world, bool replayable_calendar = false);

private:
    LibnotifyNotifier notifier_;
    AnalyticsLog analytics_;
    PictureFolderShare share_;
    SystemWallClock clock_;
    std::unique_ptr<GameTimeWallClock> replay_clock_;
};

}  // namespace gb
