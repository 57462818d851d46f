#include "platform/desktop/libnotify_notifier.h"

#include <cstdlib>
#include <filesystem>

#ifdef GB_HAVE_LIBNOTIFY
#include <libnotify/notify.h>
#endif

namespace gb {

namespace {

// libnotify would otherwise ask D-Bus to start a session bus (dbus-launch).
bool session_bus_known() {
    const char* address = std::getenv("DBUS_SESSION_BUS_ADDRESS");
    if (address && *address) return true;
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    std::error_code ec;
    return runtime && *runtime && std::filesystem::exists(std::filesystem::path(runtime) / "bus", ec);
}

}  // namespace

LibnotifyNotifier::~LibnotifyNotifier() {
#ifdef GB_HAVE_LIBNOTIFY
    if (started_) notify_uninit();
#endif
}

bool LibnotifyNotifier::show(const Notification& n, std::string& error) {
#ifdef GB_HAVE_LIBNOTIFY
    if (!session_bus_known()) {
        error = "no desktop session bus, so no notification service";
        return false;
    }
    if (!started_) {
        if (!notify_init("Glimmerbake")) {
            error = "the notification service could not be started";
            return false;
        }
        started_ = true;
    }
    // The installed app icon stands for the phone build's small and large icons.
    NotifyNotification* note = notify_notification_new(n.title.c_str(), n.text.c_str(), "glimmerbake");
    if (!note) {
        error = "the notification could not be made";
        return false;
    }
    notify_notification_set_hint(note, "desktop-entry", g_variant_new_string("glimmerbake"));
    if (!n.channel.empty()) notify_notification_set_category(note, ("x-glimmerbake." + n.channel).c_str());
    GError* gerror = nullptr;
    bool ok = notify_notification_show(note, &gerror);
    if (!ok) error = gerror && gerror->message ? gerror->message : "the notification service did not answer";
    if (gerror) g_error_free(gerror);
    g_object_unref(G_OBJECT(note));
    return ok;
#else
    (void)n;
    error = "this build has no desktop notifications (libnotify was not found)";
    return false;
#endif
}

}  // namespace gb
