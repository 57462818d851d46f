#pragma once
// Custom analytics events ("Self Retention"). The game's own sink writes them
// to a local log in the data folder (platform/desktop/analytics_log.h); a
// real service would implement the same interface. Nothing is sent over the
// network. A world without a sink drops every event.
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/system.h"
#include "platform/engine/world.h"

namespace gb {

struct AnalyticsEvent {
    std::string name;
    std::vector<std::pair<std::string, std::string>> entries;  // in the caller's order
};

class Analytics : public System {
public:
    static Analytics* of(const World& world) { return world.system<Analytics>(); }
    virtual void send(const AnalyticsEvent& event) = 0;
};

// Keeps every event, in order (tests).
class RecordingAnalytics : public Analytics {
public:
    void send(const AnalyticsEvent& event) override { events.push_back(event); }
    std::vector<AnalyticsEvent> events;
};

inline void send_analytics(const World& world, const AnalyticsEvent& event) {
    if (Analytics* a = Analytics::of(world)) a->send(event);
}

}  // namespace gb
