#pragma once
// The game's own analytics sink: each event is one JSON line appended to
// <data folder>/analytics.jsonl ({"time": UTC ISO-8601, "event": name,
// "entries": {...}}). Nothing leaves the computer. Past 1 MiB the log starts
// afresh and keeps the previous one as analytics.jsonl.1. A log that cannot
// be written says so once and drops events.
#include <filesystem>

#include "platform/services/analytics.h"

namespace gb {

class AnalyticsLog : public Analytics {
public:
    static constexpr std::uintmax_t kMaxBytes = 1024 * 1024;

    explicit AnalyticsLog(std::filesystem::path data_dir) : file_(std::move(data_dir) / "analytics.jsonl") {}
    void send(const AnalyticsEvent& event) override;
    const std::filesystem::path& file() const { return file_; }

private:
    std::filesystem::path file_;
    bool warned_ = false;
};

}  // namespace gb
