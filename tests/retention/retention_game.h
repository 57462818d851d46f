#pragma once
// A headless game on the real scenes with the outside services of the
// rating, reminders, analytics and sharing replaced by recording ones, a
// calendar clock the test moves, and the three links configured.
#include <array>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/ParentalGate.h"
#include "platform/headless/game.h"
#include "platform/services/analytics.h"
#include "platform/services/clock.h"
#include "platform/services/error_reporter.h"
#include "platform/services/notifications.h"
#include "platform/services/remote_config.h"
#include "platform/services/share.h"
#include "platform/services/toast.h"

namespace retention_test {

inline constexpr const char* kStoreUrl = "https://store.test/glimmerbake";
inline constexpr const char* kMakerUrl = "https://store.test/maker";
inline constexpr const char* kPrivacyUrl = "https://pages.test/privacy";

struct Services {
    gb::RecordingNotifier notifier;
    gb::RecordingAnalytics analytics;
    gb::FixedWallClock clock;
    gb::MemoryRemoteConfig config;
    gb::RecordingToasts toasts;
    gb::RecordingErrorReporter reporter;
};

// The services are members before the game, so they outlive the world that calls them.
class RetentionGame {
public:
    // `links`: configure the three links (the shipped defaults have none).
    explicit RetentionGame(bool links = true, const std::filesystem::path& data_dir = {});

    gb::Game& operator*() { return *game_; }
    gb::Game* operator->() { return game_.get(); }
    Services s;

    // "MainMene" with the consent given, after its first frames.
    void open_menu();
    // The gate over the scene now, or null.
    ParentalGate* gate();
    // Taps the four keys of `digits` on the gate's keypad.
    void answer(const std::array<int, ParentalGate::kDigits>& digits);
    void answer_right();
    void answer_wrong();
    const std::vector<std::string>& opened() { return game_->host().opened_urls; }

private:
    std::unique_ptr<gb::Game> game_;
};

std::filesystem::path temp_dir(std::string_view tag);

}  // namespace retention_test
