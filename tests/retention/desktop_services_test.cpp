// The desktop's own services: the local analytics log, and the game binary
// with a reminder due on a machine without a notification service.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "ads/retention/retention_ops.h"
#include "core/persistent_keys.h"
#include "platform/desktop/analytics_log.h"
#include "platform/engine/store.h"
#include "tests/retention/retention_game.h"

using namespace retention_test;
namespace fs = std::filesystem;

namespace {
std::vector<std::string> lines_of(const fs::path& file) {
    std::ifstream in(file);
    std::vector<std::string> out;
    for (std::string line; std::getline(in, line);) out.push_back(line);
    return out;
}
}  // namespace

TEST(AnalyticsLog, OneJsonLinePerEventInTheDataFolder) {
    const fs::path data = temp_dir("analytics");
    gb::AnalyticsLog log(data);
    log.send({"Self Retention", {{"AssignAdIds", "0.250000"}}});
    // The newline has to be escaped inside the JSON string; written raw, it would split this event
    // over two lines and break the count of three below.
    log.send({"Quote\"and\nnewline", {}});
    // Neither 0xff nor a lone 0xc3 is valid UTF-8. The test asks only that the line still parses,
    // not what the bytes become.
    log.send({"bad utf8 \xff", {{"k", "v\xc3"}}});
    std::vector<std::string> lines = lines_of(data / "analytics.jsonl");
    ASSERT_EQ(lines.size(), 3u);
    auto first = nlohmann::json::parse(lines[0]);
    EXPECT_EQ(first["event"], "Self Retention");
    EXPECT_EQ(first["entries"]["AssignAdIds"], "0.250000");
    EXPECT_EQ(first["time"].get<std::string>().size(), 20u);  // 2026-12-24T22:00:00Z
    EXPECT_EQ(nlohmann::json::parse(lines[1])["event"], "Quote\"and\nnewline");
    EXPECT_TRUE(nlohmann::json::accept(lines[2]));
    fs::remove_all(data);
}

TEST(AnalyticsLog, StartsAfreshPastItsSizeAndKeepsThePreviousOne) {
    const fs::path data = temp_dir("analytics_cap");
    gb::AnalyticsLog log(data);
    const std::string big(4096, 'x');
    // The blobs alone come to 300 * 4096 = 1,228,800 bytes, which must exceed kMaxBytes for the
    // log to start afresh.
    for (int i = 0; i < 300; ++i) log.send({"Big", {{"blob", big}}});
    // The 8192 spare bytes leave room for one whole event, a little over 4096 bytes, to run past
    // the limit.
    EXPECT_LE(fs::file_size(data / "analytics.jsonl"), gb::AnalyticsLog::kMaxBytes + 8192);
    EXPECT_TRUE(fs::exists(data / "analytics.jsonl.1"));
    // Just the current log and one previous one: older logs must not pile up.
    EXPECT_EQ(std::distance(fs::directory_iterator(data), fs::directory_iterator()), 2);
    fs::remove_all(data);
}

TEST(AnalyticsLog, AnUnwritableFolderDropsEventsQuietly) {
    // /proc takes no new directories, even from root, so this fails whatever user runs the test.
    gb::AnalyticsLog log("/proc/no-such-folder");
    EXPECT_NO_THROW(log.send({"Self Retention", {}}));
    EXPECT_NO_THROW(log.send({"Self Retention", {}}));
}

// The game itself, headless, with a reminder due and no desktop session bus:
// the failed notification is reported and the game plays on.
TEST(GameBinary, ADueReminderWithoutANotificationServiceIsReportedNotACrash) {
    const fs::path data = temp_dir("binary");
    {
        // The inner scope ends this game before the binary opens the same folder.
        RetentionGame g(false, data);  // the real save file in `data`
        gb::SystemWallClock now;
        // The test's clock gives way to the real one, which the binary will also go by.
        g->world().remove_system(g.s.clock);
        g->world().add_system(now);
        g->store().set_int(keys::AlreadyStarted, 1);
        // One reminder lies far in the past and so is due; the other, read as Unix seconds, falls
        // at the start of 2100 and stays pending.
        g->store().set_string(keys::reminderSchedule, "day1 1000 pending\nday3 4102444800 pending\n");
        g->store().flush();
        // `now` is declared after `g` and so destroyed before it; it must leave the world while
        // both still exist.
        g->world().remove_system(now);
    }
    const fs::path err = data / "stderr.txt";
    // Unsetting the address is not enough, as D-Bus clients may fall back to a socket named bus in
    // XDG_RUNTIME_DIR; the data folder has none.
    std::string cmd = "env -u DBUS_SESSION_BUS_ADDRESS XDG_RUNTIME_DIR='" + data.string() +
                      "' '" GB_BINARY_DIR "/app/glimmerbake' --headless --frames 30 --data-dir '" +
                      data.string() + "' 2> '" + err.string() + "' > /dev/null";
    int rc = std::system(cmd.c_str());
    std::ifstream in(err);
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_EQ(rc, 0) << text.str();
    EXPECT_NE(text.str().find("reminders: \"day1\" could not be shown"), std::string::npos) << text.str();
    fs::remove_all(data);
}
