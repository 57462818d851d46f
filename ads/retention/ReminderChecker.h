#pragma once
// Shows the reminders whose day has come: once at the first frame (the
// game's start) and then every few minutes while it runs. After a failed
// show (no notification service) it waits for the next start instead of
// retrying every few minutes. Added to the world by the app.
#include "platform/engine/system.h"

namespace retention {

class ReminderChecker : public gb::System {
public:
    static constexpr double kEverySeconds = 120.0;  // of game time

    void on_animate(gb::World& world, double dt) override;
    bool given_up() const { return given_up_; }

private:
    double since_check_ = 0;
    bool checked_once_ = false;
    bool given_up_ = false;
};

}  // namespace retention
