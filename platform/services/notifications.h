#pragma once
// Messages to the grown-up outside the game window: the desktop's
// notification service (libnotify on Linux). Showing may fail (no
// notification daemon, a headless run): the caller gets false and the reason,
// never a crash. A world without the service shows nothing and says so.
//
// Scheduling lives above this: what is due when is kept in the store by the
// game (ads/retention/reminder_schedule.h), which shows each due reminder
// here while it runs or at its next start.
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/system.h"
#include "platform/engine/world.h"

namespace gb {

struct Notification {
    std::string channel;  // groups messages of one kind ("day3", "share")
    std::string title;
    std::string text;
    std::string small_icon;  // asset names; a desktop may use only one
    std::string large_icon;
};

class Notifier : public System {
public:
    static Notifier* of(const World& world) { return world.system<Notifier>(); }
    // Shows `n` now; false with the reason when the desktop did not take it.
    virtual bool show(const Notification& n, std::string& error) = 0;
};

// Remembers every message; `refuse` makes it fail like a desktop without a
// notification daemon (tests).
class RecordingNotifier : public Notifier {
public:
    bool refuse = false;
    bool show(const Notification& n, std::string& error) override {
        attempts.push_back(n);
        if (refuse) {
            error = "no notification service (test)";
            return false;
        }
        shown.push_back(n);
        return true;
    }
    std::vector<Notification> attempts;
    std::vector<Notification> shown;
};

// Shows `n` through the world's notifier; false with the reason otherwise.
inline bool notify(const World& world, const Notification& n, std::string& error) {
    Notifier* s = Notifier::of(world);
    if (!s) {
        error = "this run has no notification service";
        return false;
    }
    return s->show(n, error);
}

}  // namespace gb
