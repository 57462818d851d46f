/*
 * Turns each analytics event into one JSON line and appends it to the log, moving a full log aside
 * first. The file is opened anew for each event, so the only state kept in between is its path and
 * whether a failure was reported.
 */
#include "platform/desktop/analytics_log.h"

#include <cstdio>
#include <ctime>
#include <fstream>
#include <nlohmann/json.hpp>

namespace gb {

namespace fs = std::filesystem;

namespace {

std::string utc_now() {
    std::time_t t = std::time(nullptr);
    std::tm utc{};
    char text[32] = "";
    // If the conversion fails, the time is an empty string and the event is still logged.
    if (gmtime_r(&t, &utc)) std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &utc);
    return text;
}

}  // namespace

void AnalyticsLog::send(const AnalyticsEvent& event) {
    nlohmann::json entries = nlohmann::json::object();
    for (const auto& [key, value] : event.entries) entries[key] = value;
    nlohmann::json line = {{"time", utc_now()}, {"event", event.name}, {"entries", entries}};
    // Invalid UTF-8 from a caller is replaced, never thrown.
    std::string text = line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);

    std::error_code ec;
    // For a missing file file_size returns the largest value and sets ec, so the !ec test, made
    // after the call, prevents a pointless rename.
    if (fs::file_size(file_, ec) >= kMaxBytes && !ec) fs::rename(file_, fs::path(file_.string() + ".1"), ec);
    std::ofstream out(file_, std::ios::app | std::ios::binary);
    if (out) out << text << '\n';
    if (!out && !warned_) {
        warned_ = true;
        std::fprintf(stderr, "analytics: cannot write %s; events are dropped\n", file_.string().c_str());
    }
}

}  // namespace gb
