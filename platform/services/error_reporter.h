#pragma once
// Where game code hands a failure it has caught and carries on from. The
// game's own reporter ignores what it is given; tests add a recording one to
// the world to see what was handed over. A world without a reporter drops
// every report.
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/system.h"
#include "platform/engine/world.h"

namespace gb {

class ErrorReporter : public System {
public:
    // Hands `message` and the caller's note to the world's reporter, if any.
    static void report(const World& world, std::string_view message, std::string_view note) {
        if (auto* r = world.system<ErrorReporter>()) r->on_error(message, note);
    }

    // Ignores the report: failures here are never shown to the child.
    virtual void on_error(std::string_view /*message*/, std::string_view /*note*/) {}
};

// Keeps every report, in order (tests).
class RecordingErrorReporter : public ErrorReporter {
public:
    struct Report {
        std::string message;
        std::string note;
    };
    void on_error(std::string_view message, std::string_view note) override {
        reports.push_back({std::string(message), std::string(note)});
    }
    std::vector<Report> reports;
};

}  // namespace gb
