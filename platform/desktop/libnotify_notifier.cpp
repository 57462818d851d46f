/*
 * Shows desktop notifications through libnotify functions looked up at run time. show() first
 * checks for a session bus, then has load() open the library and fill the function table, then
 * starts libnotify once, and only then builds and shows the message. The table, the started flag
 * and any load failure are kept for later messages. Built without GB_HAVE_LIBNOTIFY, load() and
 * with it show() fail with a fixed reason.
 */
#include "platform/desktop/libnotify_notifier.h"

#include <cstdlib>
#include <filesystem>

#ifdef GB_HAVE_LIBNOTIFY
#include <libnotify/notify.h>

#include "platform/late/late_library.h"
#endif

namespace gb {

#ifdef GB_HAVE_LIBNOTIFY
// Every function used, libnotify's and GLib's (found through libnotify's own
// dependencies). G_OBJECT() and its kind call GLib too: not used here.
#define GB_LIBNOTIFY_FUNCTIONS(X)        \
    X(notify_init)                       \
    X(notify_uninit)                     \
    X(notify_notification_new)           \
    X(notify_notification_set_hint)      \
    X(notify_notification_set_category)  \
    X(notify_notification_show)          \
    X(g_variant_new_string)              \
    X(g_error_free)                      \
    X(g_object_unref)

// One pointer for each listed function, its type taken from the header. decltype does not evaluate
// its operand, so naming the functions here creates no link-time need for the library. A function
// must be in the list above before it can be called through fn_.
struct LibnotifyNotifier::Functions {
#define GB_LIBNOTIFY_MEMBER(name) decltype(&::name) name = nullptr;
    GB_LIBNOTIFY_FUNCTIONS(GB_LIBNOTIFY_MEMBER)
#undef GB_LIBNOTIFY_MEMBER
};
#else
// Empty but defined, because unique_ptr needs the complete type where it destroys fn_.
struct LibnotifyNotifier::Functions {};
#endif

namespace {

// libnotify would otherwise ask D-Bus to start a session bus (dbus-launch).
bool session_bus_known() {
    // A non-empty address is enough. Otherwise the bus socket must exist: with
    // XDG_RUNTIME_DIR=/run/user/1000 the path tried is /run/user/1000/bus. An error while looking
    // lands in ec and counts as no bus.
    const char* address = std::getenv("DBUS_SESSION_BUS_ADDRESS");
    if (address && *address) return true;
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    std::error_code ec;
    return runtime && *runtime && std::filesystem::exists(std::filesystem::path(runtime) / "bus", ec);
}

}  // namespace

LibnotifyNotifier::LibnotifyNotifier(std::string library) : library_(std::move(library)) {}

LibnotifyNotifier::~LibnotifyNotifier() {
#ifdef GB_HAVE_LIBNOTIFY
    // started_ is set only after load() has succeeded, so fn_ is not null here.
    if (started_) fn_->notify_uninit();
#endif
}

bool LibnotifyNotifier::load(std::string& error) {
#ifdef GB_HAVE_LIBNOTIFY
    if (fn_) return true;
    if (!load_error_.empty()) {
        error = load_error_;
        return false;
    }
    // Never closed: GLib keeps its types registered for the life of the process.
    void* handle = late::open(library_, load_error_);
    if (!handle) {
        error = load_error_;
        return false;
    }
    // Filled as a local first: when a symbol is missing the macro returns early and fn_ stays
    // null, so a half-filled table never passes for a loaded one.
    auto f = std::make_unique<Functions>();
#define GB_LIBNOTIFY_RESOLVE(name)                                        \
    if (!late::resolve(handle, #name, f->name, library_, load_error_)) { \
        error = load_error_;                                              \
        return false;                                                     \
    }
    GB_LIBNOTIFY_FUNCTIONS(GB_LIBNOTIFY_RESOLVE)
#undef GB_LIBNOTIFY_RESOLVE
    fn_ = std::move(f);
    return true;
#else
    error = "this build has no desktop notifications (libnotify was not found)";
    return false;
#endif
}

bool LibnotifyNotifier::show(const Notification& n, std::string& error) {
#ifdef GB_HAVE_LIBNOTIFY
    if (!session_bus_known()) {
        error = "no desktop session bus, so no notification service";
        return false;
    }
    if (!load(error)) return false;
    const Functions& f = *fn_;
    if (!started_) {
        if (!f.notify_init("Glimmerbake")) {
            error = "the notification service could not be started";
            return false;
        }
        // Set only on success, so a failed notify_init is tried again with the next message.
        started_ = true;
    }
    // The installed app icon stands for the phone build's small and large icons.
    NotifyNotification* note = f.notify_notification_new(n.title.c_str(), n.text.c_str(), "glimmerbake");
    if (!note) {
        error = "the notification could not be made";
        return false;
    }
    // The new variant has a floating reference, which the hint takes over, so it needs no unref
    // here.
    f.notify_notification_set_hint(note, "desktop-entry", f.g_variant_new_string("glimmerbake"));
    // A channel "gifts" becomes the category "x-glimmerbake.gifts".
    if (!n.channel.empty()) f.notify_notification_set_category(note, ("x-glimmerbake." + n.channel).c_str());
    GError* gerror = nullptr;
    bool ok = f.notify_notification_show(note, &gerror);
    // The call can fail without filling gerror, hence the fixed text. The message is copied into
    // `error` before g_error_free releases it.
    if (!ok) error = gerror && gerror->message ? gerror->message : "the notification service did not answer";
    if (gerror) f.g_error_free(gerror);
    f.g_object_unref(note);
    return ok;
#else
    (void)n;
    return load(error);
#endif
}

}  // namespace gb
