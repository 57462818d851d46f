// The notifier opens libnotify at its first message: without the library (or
// with a wrong one) a message fails naming it, and never crashes.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "platform/desktop/libnotify_notifier.h"

namespace {

// A session bus that is named but not there, so the notifier gets as far as libnotify.
struct AbsentBus {
    std::string old;
    bool had = false;
    AbsentBus() {
        if (const char* v = std::getenv("DBUS_SESSION_BUS_ADDRESS")) old = v, had = true;
        setenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/gb-test-bus", 1);
    }
    ~AbsentBus() {
        if (had) setenv("DBUS_SESSION_BUS_ADDRESS", old.c_str(), 1);
        else unsetenv("DBUS_SESSION_BUS_ADDRESS");
    }
};

const gb::Notification kNote{"reminders", "Cakes are waiting", "Come back and bake", "", ""};

}  // namespace

TEST(LibnotifyNotifier, WithoutItsLibraryAMessageFailsNamingIt) {
    AbsentBus bus;
    struct Case {
        const char* library;
        std::string said;
    } cases[] = {
        {"libgb_no_notify.so.4", "libgb_no_notify.so.4 cannot be loaded"},
        {"libm.so.6", "libm.so.6 has no function notify_init"},
    };
    for (const Case& c : cases) {
        gb::LibnotifyNotifier notifier(c.library);
        std::string error;
        EXPECT_FALSE(notifier.show(kNote, error)) << c.library;
        if (error.find("this build has no") != std::string::npos) GTEST_SKIP() << error;
        EXPECT_NE(error.find(c.said), std::string::npos) << error;
        std::string again;
        EXPECT_FALSE(notifier.show(kNote, again));
        EXPECT_EQ(again, error) << "the same answer, without looking again";
    }
}

TEST(LibnotifyNotifier, TheRealLibraryWithNoBusFailsWithAReason) {
    AbsentBus bus;
    gb::LibnotifyNotifier notifier;
    std::string error;
    EXPECT_FALSE(notifier.show(kNote, error));
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(error.find("cannot be loaded"), std::string::npos) << error;
    EXPECT_EQ(error.find("has no function"), std::string::npos) << error;
}
