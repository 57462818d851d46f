#pragma once
// Desktop notifications through libnotify (the freedesktop notification
// service over D-Bus). Started on the first message; a desktop without a
// session bus or a notification daemon makes show() fail with the reason,
// and it never starts a bus of its own.
#include "platform/services/notifications.h"

namespace gb {

class LibnotifyNotifier : public Notifier {
public:
    ~LibnotifyNotifier() override;
    bool show(const Notification& n, std::string& error) override;

private:
    bool started_ = false;
};

}  // namespace gb
