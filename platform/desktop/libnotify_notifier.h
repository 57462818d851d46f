#pragma once
// Desktop notifications through libnotify (the freedesktop notification
// service over D-Bus). Started on the first message; a desktop without a
// session bus or a notification daemon makes show() fail with the reason,
// and it never starts a bus of its own. libnotify (and the GLib it pulls in)
// is opened at that first message too, not at every start; without it show()
// fails naming the library.
#include <memory>
#include <string>

#include "platform/services/notifications.h"

namespace gb {

class LibnotifyNotifier : public Notifier {
public:
    static constexpr const char* kLibrary = "libnotify.so.4";

    // `library` is for tests: the file opened instead of libnotify's.
    explicit LibnotifyNotifier(std::string library = kLibrary);
    ~LibnotifyNotifier() override;
    bool show(const Notification& n, std::string& error) override;

    struct Functions;

private:
    bool load(std::string& error);

    std::string library_;
    std::unique_ptr<Functions> fn_;
    std::string load_error_;  // kept: a missing library is not looked for again
    bool started_ = false;
};

}  // namespace gb
