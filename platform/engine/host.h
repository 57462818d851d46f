#pragma once
// What the game asks of the app around it: links, quitting, screen capture.
#include <string>
#include <vector>

namespace gb {

class AppHost {
public:
    virtual ~AppHost() = default;
    virtual void open_url(const std::string& url) = 0;
    virtual void quit() = 0;
    // Writes the whole screen to a PNG; returns the path, or "" on failure.
    virtual std::string capture_screen() = 0;
    // Writes the screen at the 1920x1080 canvas size to `file` (a play
    // script's `shot`); false with the reason when there is nothing to capture.
    virtual bool capture_screen_to(const std::string& file, std::string& error) {
        (void)file;
        error = "this run has no window, so there is nothing to capture";
        return false;
    }
};

// Records requests instead of acting on them (headless runs and tests).
class RecordingHost : public AppHost {
public:
    void open_url(const std::string& url) override { opened_urls.push_back(url); }
    void quit() override { quit_requested = true; }
    std::string capture_screen() override { return {}; }

    std::vector<std::string> opened_urls;
    bool quit_requested = false;
};

}  // namespace gb
